/*
 * Builds the tables that describe the sections of the internal and external competition documents
 * and answers questions about column places and line widths. Small helpers make one column apiece,
 * and a function per section strings them together in a static table, made on the first call and
 * shared read-only by later callers. The order of the columns is the layout itself: it fixes both
 * the place of a value in a record and, by adding up the widths before it, its position in a
 * fixed-column line. Moving, inserting or resizing a column therefore shifts what follows it, and
 * a new one belongs at the end, beyond the part that older lines must reach.
 */
#include "kolommen.h"

#include "exchange/engine/vastekolommen.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace club::competitiedoc {

namespace {

// Short ways to write a column: whole number, key, text, yes/no, points, date, character.
Kolom G(const char* tag, const char* kolom = nullptr) { return {QString::fromLatin1(tag), QString::fromLatin1(kolom ? kolom : tag)}; }
// Makes a key column: a whole number of five positions that also carries the reason for refusing a
// file when the key is no number. A filled `sleutel` is what marks the column as part of the key;
// the other helpers leave it empty.
Kolom S(const char* tag, const char* kolom, LeesReden reden)
{
    Kolom k = G(tag, kolom);
    k.sleutel = reden;
    return k;
}
// Makes a text column from two separate sizes: `breedte` is the room it takes in a fixed-column
// line, `max` the longest text written. They may differ, as with a class of at most 5 characters
// in 10 positions; a `max` of 0 sets no limit of its own.
Kolom T(const char* tag, const char* kolom, int breedte, int max = 0)
{
    Kolom k = G(tag, kolom);
    k.vorm = Vorm::Tekst;
    k.breedte = breedte;
    k.maxTekst = max;
    return k;
}
// Starts from G, so a yes/no takes the default five positions although its value is one letter.
// The same holds for the points and character columns below.
Kolom J(const char* tag, const char* kolom = nullptr)
{
    Kolom k = G(tag, kolom);
    k.vorm = Vorm::JaNee;
    return k;
}
Kolom P(const char* tag, const char* kolom = nullptr)
{
    Kolom k = G(tag, kolom);
    k.vorm = Vorm::Punten;
    return k;
}
Kolom D(const char* tag, const char* kolom)
{
    Kolom k = G(tag, kolom);
    k.vorm = Vorm::Datum;
    // Ten positions hold "dd-mm-yyyy" exactly, so a date leaves no blank before the next column.
    k.breedte = 10;
    return k;
}
Kolom C(const char* tag, const char* kolom = nullptr)
{
    Kolom k = G(tag, kolom);
    k.vorm = Vorm::Teken;
    return k;
}
using uitwisseling::Later;

// Why a key that is no whole number is refused.
constexpr LeesReden Lidnummer = LeesReden::LidnummerGeenGetal, Competitienummer = LeesReden::CompetitienummerGeenGetal,
                    Rondenummer = LeesReden::RondenummerGeenGetal, Indelingnummer = LeesReden::IndelingnummerGeenGetal,
                    ItemHoofdmenu = LeesReden::ItemHoofdmenuGeenGetal, ItemSleutel = LeesReden::ItemSleutelGeenGetal,
                    Redennummer = LeesReden::RedennummerGeenGetal, Wedstrijdtype = LeesReden::WedstrijdtypeGeenGetal,
                    Poulenummer = LeesReden::PoulenummerGeenGetal, Teamnummer = LeesReden::TeamnummerGeenGetal, Bordnummer = LeesReden::BordnummerGeenGetal;

} // namespace

// Walks the columns in order and gives the first match, or -1. Case is ignored because spellings
// differ between sections, such as "Lidnummer" and "LidNummer". Test for -1 before using the
// result as an index: turned into a size_t it becomes a huge number.
int Sectie::Index(const QString& kolom) const
{
    for (size_t i = 0; i < kolommen.size(); ++i)
        if (kolommen[i].kolom.compare(kolom, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Wraps Index for names written in the code, turning its -1 into an exception so that a misspelled
// name cannot become a wrong position in a row. `kolom` must not be null, since the message is
// built from it.
size_t Sectie::Plek(const char* kolom) const
{
    const int i = Index(QLatin1String(kolom));
    if (i < 0)
        throw std::logic_error(std::string("no column ") + kolom);
    return size_t(i);
}

// Unlike Index this compares case-sensitively, so the tag must be spelled exactly as in the table.
// It is the way to reach the captain's name fields of the club teams, which share an empty column
// name: a search by column would stop at the first of them.
size_t Sectie::TagPlek(const char* tag) const
{
    for (size_t i = 0; i < kolommen.size(); ++i)
        if (kolommen[i].tag == QLatin1String(tag))
            return i;
    throw std::logic_error(std::string("no field ") + tag);
}

// Adds up the widths, columns marked as later included. The rounds, for example, give 5 + 5 + 10 +
// 30 = 50.
int Sectie::Lengte() const
{
    int n = 0;
    for (const Kolom& k : kolommen)
        n += k.breedte;
    return n;
}

// Gives the shortest length a line may have, in one of two ways. With `vastTot` the named column
// is included, hence the + 1; without it the count stops before the first column marked later, and
// if there is none find_if returns the end and the result equals Lengte. A `vastTot` that names no
// column throws through Plek.
int Sectie::VasteLengte() const
{
    // Without a column named, every line reaches the columns the form had from its first version: a column
    // added later may be left out by the lines of an older file.
    const size_t tot = vastTot ? Plek(vastTot) + 1
                               : size_t(std::find_if(kolommen.begin(), kolommen.end(), [](const Kolom& k) { return k.later; })
                                        - kolommen.begin());
    int n = 0;
    for (size_t i = 0; i < tot; ++i)
        n += kolommen[i].breedte;
    return n;
}

// The eleven columns of five make a line of 55 positions, of which the first 10, up to and
// including StandaardGroep, must be there. Since that column has an empty tag, it can be found by
// its column name but not by a tag of its own.
const Sectie& SeizoenSectie()
{
    // StandaardGroep stands in the fixed-column form alone (no tag); no reader takes it over.
    static const Sectie s{QStringLiteral("Algemeen"), {}, QStringLiteral("// jaargegevens interne competitie"), // not a table
                          {G("AantalCompetities", "AantalGroepen"), G("", "StandaardGroep"), G("RatingFactor"),
                           J("RatingTotaal"), J("RatingExtern"), G("RatingFactorExtern"), G("SoortRatingFactorIntern"),
                           G("SoortRatingFactorExtern"), G("RatingBepaling"), G("RatingWinstBijOneven"),
                           G("RatingWinstBijExtern")},
                          false,
                          "StandaardGroep"};
    return s;
}

// The number, the name of 60 and the 23 columns of five up to AfbrekenToegestaan make 5 + 60 + 115
// = 180 positions that a line must reach; the settings after it may be missing from the end. The
// name's width counts in that sum, so a line with a shorter name field has to be widened before
// these positions apply.
const Sectie& CompetitieSectie()
{
    // The values are matched to the fields of Sectie by position. That is why `laatsteOpen` is
    // spelled out as false here and in similar tables: without it the last argument could not
    // reach `vastTot`.
    static const Sectie s{
        QStringLiteral("Competitiegegevens"), QStringLiteral("Competitie"), QStringLiteral("// Groepgegevens"),
        {S("Competitienummer", "Groep", Competitienummer), T("Competitienaam", "CompetitieNaam", 60, 60),
         G("AantalSubGroepen", "AantalSubgroepen"), G("LaatstIngevoerdeRonde"), G("LaatstIngedeeldeRonde"), J("Sorteren"),
         G("MaxAantalRonden"), G("AantalCycli"), G("MaxAantalAfzeggingen"), G("MaxAantalAfzLaatsteCyclus"),
         P("PuntenWinst"), P("PuntenRemise"), P("PuntenVerlies"), P("PuntenOneven"), P("PuntenAfgezegd"),
         P("PuntenVergetenAfzeggen"), P("PuntenNGBS"), P("PuntenVrijgesteld"), P("PuntenNaMaxAfzeggingen"),
         G("SorterenOp"), G("IndelenOp"), G("BarriereOp"), G("SubgroepenOp"), G("BarrierePunten"),
         J("AfbrekenToegestaan"), P("PuntenWinstExtern"), P("PuntenRemiseExtern"), P("PuntenVerliesExtern"),
         G("PuntenSysteem"), G("KleurHoogsteSpeler"), G("FactorWinst"), G("FactorRemise"), G("FactorVerlies"),
         G("FactorAfbreken"), G("FactorOneven"), G("FactorAfgezegd"), G("FactorVergetenAfzeggen"), G("FactorNGBS"),
         G("FactorVrijgesteld"), G("FactorWinstExtern"), G("FactorRemiseExtern"), G("FactorVerliesExtern"),
         G("FactorNietGespRonden"), G("FactorNaMaxAfzeggingen"), G("MaxAantalAfzKeizer"), G("HoogsteWaarde"),
         G("WaardeVerschil"), J("StartpuntenMeetellen"), G("RondenTotVolgendeIndeling"), G("MaxAantalZelfdeKleur"),
         P("PuntenWinstBeunder"), P("PuntenRemiseBeunder"), P("PuntenVerliesBeunder"), G("PercentageTegenstanders"),
         G("AantalHerberekeningen"), J("KleurExternMeetellen"), G("SorterenMinOp"), G("MinAantalVoorRanglijst"),
         J("PercAfgezegd"), J("PercAfgezegdNaMax"), J("PercOneven"), J("PercVrijgesteld"), J("PercNietGespeeld"),
         J("PercVergetenAfz"), J("PercExtern"), G("Sorteren2Op"), G("SorterenMin2Op"), G("ExtKeizer"),
         G("AantalBordenPerPartij", "AantalBordenPerpartij"), G("VolgnummerOp", "VolgNummerOp"),
         J("RangNummerInclVoorlopig"), G("MaxKleurSaldo"), G("StartwaardeOp", "StartWaardeOp"), G("MaxRangVerschil"),
         G("SoortCompetitie", "Soortcompetitie"), P("PuntenWinstKeizer"), P("PuntenRemiseKeizer"),
         P("PuntenVerliesKeizer"), J("VorigeRondenHerberekenen"), G("FactorStartwrdMeetellen"),
         G("AantalRondenAfbStartptn"), G("Sorteren3Op"), G("SorterenMin3Op"), G("Sorteren4Op"), G("SorterenMin4Op"),
         G("TypeZwitsers"), G("Indeling1eRonde"), G("AantalLaatsteRondenMaxAfz"), G("MaxAantalAfzLaatsteRonden"),
         G("LaatsteRondeNaarKNSB"), G("RatingWaardeMaxRating"), G("RatingWaardeBarriereFactor"),
         G("RatingwaardeBarrierepunten", "RatingWaardeBarrierePunten"), G("RemisePresentatie"),
         G("MaxAantalAfzPerCyclus"), C("CharSubgroepEerste"), J("CompetitiePerCyclus"), J("KnockoutCompetitie"),
         G("AantalTePromoveren"), J("RangNummerInclAfgevoerden"), J("MinAantInclExternePartijen"),
         G("MaxAantAfzVoorTeam"), J("SorterenOpSubgroep"), P("PuntenNietGespRonden"),
         G("AantPartijenTotVolgendeIndeling"), G("SoortWP"), G("WPBijNietgespeeld"), J("WPvoorAfzeggen"),
         J("Wisselkleur"), J("WPbijGeenUitslag"), G("StartrondeKnockoutComp"), G("SchemaNr"),
         G("FactorBovenStartrating"), G("StartratingAfzeggen"), J("OnevenVorigSeizoenMeetellen"),
         P("PuntenAfzLaatsteRondeCyclus"), J("StartSorterenOpEindVorigSeizoen"), G("HoogsteWaardeAlkmaar"),
         G("RemisePresentatieKeizer"), J("PercKeizerInclExt"), G("ExtraBarrierepunten", "ExtraBarrierePunten"),
         J("InterneplusExterneUislagenPerRonde"), J("VorigeWaardePuntenMeetellen"), J("BordpuntenInclOneven"),
         J("AantalInternInclReglementair")},
        false,
        "AfbrekenToegestaan"};
    return s;
}

// A member can stand in several competitions, so the key is the member number together with the
// competition number. Lines must reach StartWaarde, 11 columns or 55 positions; the nine columns
// after it bring a whole line to 100.
const Sectie& DeelnemerSectie()
{
    static const Sectie s{QStringLiteral("Leden"), QStringLiteral("Lid"), QStringLiteral("// interne ledengegevens per groep"), // not a table
                          {S("Lidnummer", "LidNummer", Lidnummer), S("Competitienummer", "Groep", Competitienummer),
                           C("SubGroep", "Subgroep"), P("Startpunten", "BeginPunten"), P("Barrierepunten", "BarrierePunten"),
                           G("StartAfzeggingen"), G("StartRating"), G("StartRondeOneven"),
                           G("RondeVanStartpunten", "RondeVanStartPunten"), J("Speelt"), G("StartWaarde"),
                           G("BeginPuntenBeunder"), G("StandaardAfwReden"), G("LidVolgnummer"),
                           G("RatingwaardeBarrierepunten", "RatingwaardeBarrierePunten"), G("AantalOnevenVorigSeizoen"),
                           G("SpeeltInTeam"), P("BeginPuntenKeizer"), J("MagNietOneven"), G("AantalExtraBarrierepunten")},
                          false,
                          "StartWaarde"};
    return s;
}

// `vastTot` is looked up among the stored column names, so it reads "Datum" and not the tag
// "RondeDatum". A line must reach 5 + 5 + 10 = 20 positions and may lack the description of 30.
const Sectie& RondeSectie()
{
    static const Sectie s{QStringLiteral("Rondegegevens"), QStringLiteral("Ronde"), QStringLiteral("// Ronde data"),
                          {S("Competitienummer", "Groep", Competitienummer), S("Rondenummer", "Ronde", Rondenummer),
                           D("RondeDatum", "Datum"), T("RondeOmschrijving", "RondeOmschrijving", 30, 30)},
                          false,
                          "Datum"};
    return s;
}

// The match type is the fourth part of the key, so one member can have results of different types
// in the same round. Nine columns, 45 positions, are required up to GeenUitslag; the six after
// them complete the line at 75.
const Sectie& UitslagSectie()
{
    static const Sectie s{QStringLiteral("Rondeuitslagen"), QStringLiteral("Uitslag"), QStringLiteral("// Rondeuitslagen"),
                          {S("Lidnummer", "Lidnummer", Lidnummer), S("Competitienummer", "Groep", Competitienummer),
                           S("Rondenummer", "Ronde", Rondenummer), S("WedstrijdType", "WedstrijdType", Wedstrijdtype),
                           G("LidnummerTegenstander"), G("Score"), C("Kleur"), J("Afgebroken"), J("GeenUitslag"),
                           P("Punten"), P("BordPunten"), G("RatingTegenstander"), G("Rating"), P("VoorlopigePunten"),
                           G("UitslagNummer", "Nr")},
                          false,
                          "GeenUitslag"};
    return s;
}

// No column is named as the last required one and none is marked later, so a line must hold all
// seven columns, 35 positions. The players are ordinary values: the pairing's number within its
// round is what identifies it.
const Sectie& IndelingSectie()
{
    static const Sectie s{QStringLiteral("Indelingen"), QStringLiteral("Indeling"), QStringLiteral("// Indelingen"), // not a table
                          {S("Competitienummer", "Groep", Competitienummer), S("Rondenummer", "Ronde", Rondenummer),
                           S("Indelingnummer", "Nr", Indelingnummer), G("LidnummerWitspeler", "LidNummerWitSpeler"),
                           G("LidnummerZwartspeler", "LidNummerZwartSpeler"), G("WedstrijdType"), J("Handmatig")}};
    return s;
}

// Reasons are numbered per competition, so the same reason number may return under another
// competition with its own text and points. A line takes 5 + 5 + 25 + 5 = 40 positions, all
// required.
const Sectie& RedenSectie()
{
    static const Sectie s{QStringLiteral("Afwezigheidsredenen"), QStringLiteral("Reden"), QStringLiteral("// AfwReden"),
                          {S("Competitienummer", "Groep", Competitienummer), S("Redennummer", "RedenNr", Redennummer),
                           T("Omschrijving", "Omschrijving", 25, 25), P("Punten")}};
    return s;
}

// The tag here is "Ronde", not "Rondenummer" as in the other round keys, while a bad value is
// refused for the same reason as there.
const Sectie& AfwezigSectie()
{
    static const Sectie s{QStringLiteral("AfwezigeRonden"), QStringLiteral("AfwezigeRonde"), QStringLiteral("// AfwRonden"),
                          {S("Lidnummer", "Lidnummer", Lidnummer), S("Competitienummer", "Groep", Competitienummer),
                           S("Ronde", "Ronde", Rondenummer), G("Reden")}};
    return s;
}

// Five numbers together form the key; the first has its own refusal reason and the other four
// share one. The true sets `laatsteOpen`: the text at the end is not filled up to its 50
// positions, so lines differ in length. They must still reach position 55, where the text starts,
// which also lets an item without text pass.
const Sectie& ItemSectie()
{
    static const Sectie s{QStringLiteral("ItemsInLijst"), QStringLiteral("Item"), QStringLiteral("//  de ItemsInLijstgegevens"), // not a table
                          {S("HoofdMenu", "Hoofdmenu", ItemHoofdmenu), S("Menu", "Menu", ItemSleutel),
                           S("SubMenu", "Submenu", ItemSleutel), S("Programma", "Prog", ItemSleutel),
                           S("Volgnummer", "VolgNr", ItemSleutel), J("InLijst"), J("Verplicht"), G("Uitlijnen"),
                           G("AsciiLengte"), G("VolgNrInLijst"), G("AantalCijfersAchterKomma"), T("Tekst", "Tekst", 50, 50)},
                          true,
                          "AantalCijfersAchterKomma"};
    return s;
}

// There is no element tag because the settings form a single record, and no key column for the
// same reason. All 16 columns are required, so a fixed-column line has 80 positions.
const Sectie& ExternSeizoenSectie()
{
    static const Sectie s{QStringLiteral("Competitiegegevens"), {}, QStringLiteral("// jaargegevens externe competitie"),
                          {G("AantalTeams"), G("AantalPoules"), P("PuntenWinstTeams"), P("PuntenRemiseTeams"),
                           P("PuntenVerliesTeams"), P("PuntenWinstExtSpeler", "PuntenWinstExternSpeler"),
                           P("PuntenRemiseExtSpeler", "PuntenRemiseExternSpeler"),
                           P("PuntenVerliesExtSpeler", "PuntenVerliesExternSpeler"), G("MaxAantalHogerTeam"), G("MinAantalEigenTeam"),
                           G("MinAantalExtRang"), G("ExternSorteren1Op"), G("ExternSorteren2Op"),
                           J("ExternAfbrekenToegestaan"), J("NietBondsledenExtern"), G("SorterenBondsPartijen")}};
    return s;
}

// Holds just the member number and the two team numbers, 15 positions. Names are not among its
// columns, so a record refers to a person by number alone.
const Sectie& ExternLidSectie()
{
    static const Sectie s{QStringLiteral("Leden"), QStringLiteral("Lid"), QStringLiteral("// externe ledengegevens"), // not a table
                          {S("Lidnummer", "LidNummer", Lidnummer), G("TeamBond"), G("TeamClub")}};
    return s;
}

// The class is cut to 5 characters but keeps 10 positions, so the columns after it start at 25 and
// not at 20. A line must reach 35 positions; Kleur1eBord, the last five, may be missing.
const Sectie& PouleSectie()
{
    static const Sectie s{QStringLiteral("Poulegegevens"), QStringLiteral("Poule"), QStringLiteral("// Poulegegevens"),
                          {S("Poulenummer", "Poule", Poulenummer), G("AantalTeamsInPoule"), G("AantalBordenPerTeam"),
                           T("Klasse", "Klasse", 10, 5), G("LaatstIngevoerdeTeamRonde"), G("LaatstIngedeeldeTeamRonde"),
                           G("Kleur1eBord")},
                          false,
                          "LaatstIngedeeldeTeamRonde"};
    return s;
}

// The three name fields get "" as their column and not a null pointer, because the helper would
// replace null by the tag and so give them a column name. Marked as later, they fall outside the
// required length: 5 columns, 25 positions, against 25 + 16 + 10 + 25 = 76 for a whole line.
const Sectie& ClubteamSectie()
{
    // The captain's first name, prefix and surname, as the member document writes a person's, stand beside the row:
    // a captain who is no member of the season is in no member document, and the installation that reads the file
    // takes him into its register by them.
    static const Sectie s{QStringLiteral("Clubteamgegevens"), QStringLiteral("Clubteam"), QStringLiteral("// Clubteam gegevens"), // not a table
                          {S("Teamnummer", "Team", Teamnummer), G("Poulenummer", "Poule"), G("LaatstIngevoerdeBordRonde"),
                           G("TeamLeider"), G("ClubTeamNummer"), Later(T("TeamLeiderVoorNaam", "", 16, 16)),
                           Later(T("TeamLeiderVoorvoegsel", "", 10, 10)), Later(T("TeamLeiderNaam", "", 25, 25))}};
    return s;
}

// The key is team, round and board, so the member number is a plain value and a board has one
// result per round. The match type is no key here, unlike in the internal results, and being
// marked later it leaves 45 of the 50 positions required. The element tag "Uitslag" also serves
// the team results of the same document, so the section's tag has to tell the two apart.
const Sectie& BordSectie()
{
    static const Sectie s{QStringLiteral("Borduitslagen"), QStringLiteral("Uitslag"), QStringLiteral("// Borduitslagen"),
                          {S("Teamnummer", "Team", Teamnummer), S("Rondenummer", "Ronde", Rondenummer),
                           S("Bordnummer", "Bord", Bordnummer), G("Lidnummer", "LidNummer"), G("Score"), C("Kleur"),
                           J("Afgebroken"), J("GeenUitslag"), G("RatingTegenstander"), Later(G("WedstrijdType"))}};
    return s;
}

// A whole line takes 5 + 5 + 25 + 5 = 40 positions. With a name of 20 the same columns end at 35,
// which is how a line of the older layout can be told by its length.
const Sectie& TeamSectie()
{
    // The team's name is cut to its 25 positions, so that the penalty points keep theirs.
    static const Sectie s{QStringLiteral("Teamgegevens"), QStringLiteral("Team"), QStringLiteral("// Teamgegevens"),
                          {S("Teamnummer", "TeamNummer", Teamnummer), G("Poulenummer", "Poule"),
                           T("TeamNaam", "Teamnaam", 25, 25), G("AantalStrafpunten")}};
    return s;
}

// Team and round form the key, so a team has one pairing per round, with the opponent as a plain
// value. The date closes the line: 4 x 5 + 10 = 30 positions, all required.
const Sectie& TeamIndelingSectie()
{
    static const Sectie s{QStringLiteral("Teamindeling"), QStringLiteral("Indeling"), QStringLiteral("// Teamindeling"), // not a table
                          {S("Teamnummer", "TeamNummer", Teamnummer), S("Rondenummer", "Ronde", Rondenummer),
                           G("Poulenummer", "Poule"), G("TeamnummerTegenstander"), D("Speeldatum", "Speeldatum")}};
    return s;
}

// Uses the same key as the team pairings, so a result and its pairing can be matched by team and
// round. Nine columns of five and the date give 55 positions; with no later columns a shorter line
// does not reach the required length.
const Sectie& TeamUitslagSectie()
{
    static const Sectie s{QStringLiteral("Teamuitslagen"), QStringLiteral("Uitslag"), QStringLiteral("// Teamuitslagen"),
                          {S("Teamnummer", "TeamNummer", Teamnummer), S("Rondenummer", "Ronde", Rondenummer),
                           G("Poulenummer", "Poule"), G("TeamnummerTegenstander"), C("Lokatie"), J("Afgebroken"),
                           J("GeenUitslag"), G("Score"), P("Bordpunten", "BordPunten"), D("Speeldatum", "Speeldatum")}};
    return s;
}

} // namespace club::competitiedoc
