// The schema of the database: its 39 tables in creation order, with every field in its order and
// type, the primary key and the named secondary indexes. The single place where they are fixed.
#include "schema.h"

namespace club::schema {

using db::FieldDef;
using db::FieldType;
using db::IndexDef;
using db::TableDef;

namespace {

// Makes one column description for the table list in build(). The size is meant for Text columns,
// each of which passes its own: F("Postcode", FieldType::Text, 7) carries 7, while F("Jaar",
// FieldType::Short) falls back to 0. Memo columns pass no size either. Nothing here checks the
// pairing, so a Text column written without a size still compiles and carries 0; whoever adds one
// must give the length. The name is kept letter for letter, and OntbrekendSchema reports it in
// that spelling.
FieldDef F(const char* name, FieldType type, int size = 0)
{
    // The values fill FieldDef by position: name, type, size. The name arrives as a pointer, not
    // as a literal, so QStringLiteral cannot be used here as it is for the table names; fromLatin1
    // builds the string at run time instead. It takes one byte as one character, which is exact
    // for the plain ASCII names used below. A name with a character outside Latin-1, saved as
    // UTF-8, would come out as several wrong characters.
    return FieldDef{QString::fromLatin1(name), type, size};
}

// Turns the compact notation for an index's columns into the list that IndexDef holds, for both
// primary() and index(). The order is part of the meaning: in an index over several columns the
// first one leads, so "Jaar;Groep" serves a search on Jaar alone or on both, but not one on Groep
// alone. Rekening shows the need for both orders: its key begins with Rekeningnummer, its
// JaarIndex with Jaar.
QStringList keys(const char* list)
{
    // "Jaar;Groep;Ronde;Nr" becomes four entries in that order, and a list without a semicolon,
    // such as "Jaar", becomes one. The split trims nothing and keeps empty parts: "Jaar; Groep"
    // would give a name that starts with a space, and "Jaar;" a second, empty name. Nor is a name
    // looked up among the table's fields. Some differ from their field in case, such as
    // TPRRangnummer for the field TPRRangNummer, which SQLite treats as the same column; any other
    // difference names no column.
    return QString::fromLatin1(list).split(QLatin1Char(';'));
}

// Describes a table's primary key. Its columns together must be unique, so the choice of columns
// decides what a row stands for. Leden has LidNummer alone as its key and Jaar as an ordinary
// field: one LidNummer therefore belongs to one season, and the same Spelernummer can return under
// another LidNummer. That is why AfwRonden can do with "Lidnummer;Groep;Ronde" and leave out Jaar,
// while Groepgeg, which has no such number, needs "Jaar;Groep".
IndexDef primary(const char* list)
{
    // The third value, true, is what sets the primary key apart from the indexes made by index(),
    // which pass false there. The last one is the descending flag, which is false for each key.
    // The name is the same for every table, so it says which index of a table is meant but not
    // which table. In build() the key stands first in a table's index list, with the secondary
    // indexes after it.
    return IndexDef{QStringLiteral("Primary"), keys(list), true, false};
}

// Describes a secondary index: it speeds up searching and sorting and, unlike primary(), does not
// ask for unique values. Many members can therefore share one Jaar and TypeLid in the JaarIndex of
// Leden. The name has to differ only from the others of the same table: JaarIndex, NaamIndex,
// DatumIndex and RangNrIndex each occur in more than one table, with other columns, so code that
// seeks an index by name needs the table's name too.
IndexDef index(const char* name, const char* list, bool descending = false)
{
    // The flag `descending` holds for the index as a whole; there is no way here to give one
    // column its own direction. Only the two DatumIndex entries, of Boekstuk and Boeking, pass
    // true, with "Invoerdatum;Boekstuknummer" as their columns, so that the latest dates come
    // first. The other indexes leave it out and ascend. The false before it marks the index as not
    // being the primary key.
    return IndexDef{QString::fromLatin1(name), keys(list), false, descending};
}

// Puts the whole list together, one push_back for each table, with the table's name, its fields
// and its indexes in that order. CreateSchema makes the tables from this list and OntbrekendSchema
// compares with it, so a change here alters both at once. A field added here reaches new databases
// by itself, but a database that already exists would be reported as lacking it, as "Spelers.X"
// for a new field X of Spelers, until the column is added there too; VoegLatereKolommenToe does
// that for the columns it knows.
std::vector<TableDef> build()
{
    // The order of the push_backs is the order of creation and of the missing tables and fields
    // that OntbrekendSchema names. The definitions declare no links between tables: that
    // Leden.Spelernummer points at a row of Spelers is known only to the code that reads them, and
    // the database is not told to guard it. Clubgeg and Algemeen have an empty index list, hence
    // no primary key, so nothing in their definition keeps a second row out or tells two rows
    // apart.
    std::vector<TableDef> t;

    // Clubgeg: 8 fields.
    t.push_back(TableDef{QStringLiteral("Clubgeg"), {
        F("Clubnaam", FieldType::Text, 50),
        F("ClubnaamKort", FieldType::Text, 20),
        F("Bondsnummer", FieldType::Long),
        F("Lokaal", FieldType::Text, 50),
        F("Adres", FieldType::Text, 50),
        F("Postcode", FieldType::Text, 7),
        F("Plaats", FieldType::Text, 50),
        F("Telefoon", FieldType::Text, 11),
    }, {
    }});
    // Algemeen: the record's 75 fields and three kept beside it.
    t.push_back(TableDef{QStringLiteral("Algemeen"), {
        F("Maand", FieldType::Short),
        F("Ledenregistratie", FieldType::YesNo),
        F("Internecompetitie", FieldType::YesNo),
        F("Externecompetitie", FieldType::YesNo),
        F("Financieleregistratie", FieldType::YesNo),
        F("Printvoorbeeld", FieldType::YesNo),
        F("LetterGrootte", FieldType::Short),
        F("LetterGrootteKop", FieldType::Short),
        F("AantalRegels", FieldType::Short),
        F("AantalRegelsPerGroep", FieldType::Short),
        F("AantalKolommen", FieldType::Short),
        F("AantalMMBovenmarge", FieldType::Short),
        F("AantalMMLinkermarge", FieldType::Short),
        F("AantalMMHoogte", FieldType::Short),
        F("LetterGrootteEtiket", FieldType::Short),
        F("Voorplaat", FieldType::Text, 100),
        F("AantalMMBovenmargeAccept", FieldType::Short),
        F("AantalMMLinkermargeAccept", FieldType::Short),
        F("AcceptGiroTekst", FieldType::Memo),
        F("HTMLBackgrnd", FieldType::Text, 6),
        F("LetterGrootteHTML", FieldType::Short),
        F("DataBaseVersie", FieldType::Text, 4),
        F("Gebruiker", FieldType::Text, 80),
        F("Wachtwoord", FieldType::Text, 80),
        F("WebsiteURL", FieldType::Text, 80),
        F("SMTPServer", FieldType::Text, 80),
        F("EmailAdressen", FieldType::Text, 250),
        F("EigenEmail", FieldType::Text, 80),
        F("ServerDir", FieldType::Text, 80),
        F("JaargegVergrendeld", FieldType::YesNo),
        F("Taal", FieldType::Short),
        F("ExportXML", FieldType::YesNo),
        F("TekstVersie", FieldType::Text, 6),
        F("AantalSchermRegels", FieldType::Short),
        F("LeeftijdSeniorenVanaf", FieldType::Short),
        F("StartSorterenOp", FieldType::Short),
        F("HTMLTransparant", FieldType::YesNo),
        F("HTMLHeaderBackgrnd", FieldType::Text, 6),
        F("HTMLHeaderKleurisLijstKleur", FieldType::YesNo),
        F("HTMLBorder", FieldType::YesNo),
        F("HTMLHeaderLetterGrootte", FieldType::Short),
        F("HTMLHeaderFontName", FieldType::Text, 50),
        F("HTMLHeaderFontStyle", FieldType::Short),
        F("HTMLLijstFontName", FieldType::Text, 50),
        F("HTMLLijstFontStyle", FieldType::Short),
        F("AlleenPartijenPrinten", FieldType::YesNo),
        F("AlleenPartijenInHTML", FieldType::YesNo),
        F("GeenKopInHTML", FieldType::YesNo),
        F("HTMLWebsiteBackgrnd", FieldType::Text, 6),
        F("HTMLEvenBackgrnd", FieldType::Text, 6),
        F("TekstVersieNL", FieldType::Text, 6),
        F("TekstVersieEN", FieldType::Text, 6),
        F("HTMLCharsetUTF8", FieldType::YesNo),
        F("Scoretabelopwebsite", FieldType::YesNo),
        F("Kruistabelopwebsite", FieldType::YesNo),
        F("HTMLWebsiteHeaderFontColor", FieldType::Text, 6),
        F("HTMLWebsiteLijstFontColor", FieldType::Text, 6),
        F("PrintLijstKopFontName", FieldType::Text, 50),
        F("PrintLijstKopFontStyle", FieldType::Short),
        F("PrintLijstFontName", FieldType::Text, 50),
        F("PrintLijstFontStyle", FieldType::Short),
        F("AllePartijenVanDatumPrinten", FieldType::YesNo),
        F("AllePartijenVanDatumInHTML", FieldType::YesNo),
        F("LaatstGetoondeVersie", FieldType::Short),
        F("Indelingopwebsite", FieldType::YesNo),
        F("VoorlopigeIndelingopwebsite", FieldType::YesNo),
        F("RuimteTussenCellen", FieldType::Short),
        F("SoortIndelingOpPrintout", FieldType::YesNo),
        F("AantalUitslagenRondenPerRegel", FieldType::Short),
        F("BackupHistorisch", FieldType::YesNo),
        F("InclRedenAfwezig", FieldType::YesNo),
        F("ToonWachtwoord", FieldType::YesNo),
        F("KruistabelMetBordpunten", FieldType::YesNo),
        F("RanglijstPerRondeOpWebsite", FieldType::YesNo),
        F("FTPTLSVerplicht", FieldType::YesNo),
        // The highest club member number ever handed out here (members/tabellen/nummering.h), outside the record.
        F("HoogsteLidnummer", FieldType::Short),
        // Whether the seasons an older version made have been linked to the seasons before them, outside the record.
        F("OudeSeizoenenGekoppeld", FieldType::YesNo),
        // The notices of the start not yet told, each kept with the change it tells of, outside the record.
        F("TeMelden", FieldType::Memo),
    }, {
    }});
    // Jaargeg: 43 fields.
    t.push_back(TableDef{QStringLiteral("Jaargeg"), {
        F("Jaar", FieldType::Short),
        F("AantalGroepen", FieldType::Short),
        F("StandaardGroep", FieldType::Short),
        F("AantalTeams", FieldType::Short),
        F("AantalPoules", FieldType::Short),
        F("PuntenWinstTeams", FieldType::Float),
        F("PuntenRemiseTeams", FieldType::Float),
        F("PuntenVerliesTeams", FieldType::Float),
        F("PuntenWinstExternSpeler", FieldType::Float),
        F("PuntenRemiseExternSpeler", FieldType::Float),
        F("PuntenVerliesExternSpeler", FieldType::Float),
        F("MaxAantalHogerTeam", FieldType::Short),
        F("MinAantalEigenTeam", FieldType::Short),
        F("MinAantalExtRang", FieldType::Short),
        F("ExternSorteren1Op", FieldType::Short),
        F("ExternSorteren2Op", FieldType::Short),
        F("KontributieSenioren", FieldType::Currency),
        F("KontributieSeniorenSpec", FieldType::Currency),
        F("KontributieJeugd", FieldType::Currency),
        F("KontributieJeugdSpec", FieldType::Currency),
        F("KontributieOverigeSpelers", FieldType::Currency),
        F("RekeningSenioren", FieldType::Long),
        F("RekeningJeugd", FieldType::Long),
        F("RekeningOverige", FieldType::Long),
        F("Valuta", FieldType::Short),
        F("ExternAfbrekenToegestaan", FieldType::YesNo),
        F("RatingFactor", FieldType::Short),
        F("RatingTotaal", FieldType::YesNo),
        F("RatingExtern", FieldType::YesNo),
        F("RatingFactorExtern", FieldType::Short),
        F("SoortRatingFactorIntern", FieldType::Short),
        F("SoortRatingFactorExtern", FieldType::Short),
        F("RatingBepaling", FieldType::Short),
        F("NietBondsledenExtern", FieldType::YesNo),
        F("KontributieSeniorenDubbel", FieldType::Currency),
        F("KontributieJeugdDubbellid", FieldType::Currency),
        F("RatingWinstBijOneven", FieldType::Short),
        F("RatingWinstBijExtern", FieldType::Short),
        F("IndexBetalingsAgenda", FieldType::Short),
        F("SorterenBondsPartijen", FieldType::Short),
        F("StandaardTeam", FieldType::Short),
        F("BondsspelersSorteren", FieldType::YesNo),
        F("BondsteamsSorteren", FieldType::YesNo),
    }, {
        primary("Jaar"),
    }});
    // Groepgeg: 127 fields.
    t.push_back(TableDef{QStringLiteral("Groepgeg"), {
        F("Jaar", FieldType::Short),
        F("Groep", FieldType::Short),
        F("Competitienaam", FieldType::Text, 60),
        F("VerantwoordelijkVoorGroep", FieldType::YesNo),
        F("AantalSubgroepen", FieldType::Short),
        F("LaatstIngevoerdeRonde", FieldType::Short),
        F("LaatstIngedeeldeRonde", FieldType::Short),
        F("Sorteren", FieldType::YesNo),
        F("MaxAantalRonden", FieldType::Short),
        F("AantalCycli", FieldType::Short),
        F("AfbrekenToegestaan", FieldType::YesNo),
        F("MaxAantalAfzeggingen", FieldType::Short),
        F("MaxAantalAfzLaatsteCyclus", FieldType::Short),
        F("PuntenWinst", FieldType::Float),
        F("PuntenRemise", FieldType::Float),
        F("PuntenVerlies", FieldType::Float),
        F("PuntenOneven", FieldType::Float),
        F("PuntenAfgezegd", FieldType::Float),
        F("PuntenVergetenAfzeggen", FieldType::Float),
        F("PuntenNGBS", FieldType::Float),
        F("PuntenVrijgesteld", FieldType::Float),
        F("PuntenNaMaxAfzeggingen", FieldType::Float),
        F("SorterenOp", FieldType::Short),
        F("IndelenOp", FieldType::Short),
        F("BarriereOp", FieldType::Short),
        F("SubgroepenOp", FieldType::Short),
        F("BarrierePunten", FieldType::Short),
        F("PuntenWinstExtern", FieldType::Float),
        F("PuntenRemiseExtern", FieldType::Float),
        F("PuntenVerliesExtern", FieldType::Float),
        F("KleurHoogsteSpeler", FieldType::Short),
        F("PuntenSysteem", FieldType::Short),
        F("FactorWinst", FieldType::Short),
        F("FactorRemise", FieldType::Short),
        F("FactorVerlies", FieldType::Short),
        F("FactorAfbreken", FieldType::Short),
        F("FactorOneven", FieldType::Short),
        F("FactorAfgezegd", FieldType::Short),
        F("FactorVergetenAfzeggen", FieldType::Short),
        F("FactorNGBS", FieldType::Short),
        F("FactorVrijgesteld", FieldType::Short),
        F("FactorWinstExtern", FieldType::Short),
        F("FactorRemiseExtern", FieldType::Short),
        F("FactorVerliesExtern", FieldType::Short),
        F("FactorNietGespRonden", FieldType::Short),
        F("FactorNaMaxAfzeggingen", FieldType::Short),
        F("MaxAantalAfzKeizer", FieldType::Short),
        F("HoogsteWaarde", FieldType::Short),
        F("WaardeVerschil", FieldType::Short),
        F("StartpuntenMeetellen", FieldType::YesNo),
        F("RondenTotVolgendeIndeling", FieldType::Short),
        F("MaxAantalZelfdeKleur", FieldType::Short),
        F("PuntenWinstBeunder", FieldType::Float),
        F("PuntenRemiseBeunder", FieldType::Float),
        F("PuntenVerliesBeunder", FieldType::Float),
        F("PercentageTegenstanders", FieldType::Short),
        F("AantalHerberekeningen", FieldType::Short),
        F("KleurExternMeetellen", FieldType::YesNo),
        F("SorterenMinOp", FieldType::Short),
        F("MinAantalVoorRanglijst", FieldType::Short),
        F("PercAfgezegd", FieldType::YesNo),
        F("PercAfgezegdNaMax", FieldType::YesNo),
        F("PercOneven", FieldType::YesNo),
        F("PercVrijgesteld", FieldType::YesNo),
        F("PercNietGespeeld", FieldType::YesNo),
        F("PercVergetenAfz", FieldType::YesNo),
        F("PercExtern", FieldType::YesNo),
        F("Sorteren2Op", FieldType::Short),
        F("SorterenMin2Op", FieldType::Short),
        F("ExtKeizer", FieldType::Short),
        F("AantalBordenPerPartij", FieldType::Short),
        F("VolgnummerOp", FieldType::Short),
        F("RangNummerInclVoorlopig", FieldType::YesNo),
        F("MaxKleurSaldo", FieldType::Short),
        F("StartwaardeOp", FieldType::Short),
        F("MaxRangVerschil", FieldType::Short),
        F("SoortCompetitie", FieldType::Short),
        F("PuntenWinstKeizer", FieldType::Float),
        F("PuntenRemiseKeizer", FieldType::Float),
        F("PuntenVerliesKeizer", FieldType::Float),
        F("VorigeRondenHerberekenen", FieldType::YesNo),
        F("FactorStartwrdMeetellen", FieldType::Short),
        F("AantalRondenAfbStartptn", FieldType::Short),
        F("Sorteren3Op", FieldType::Short),
        F("SorterenMin3Op", FieldType::Short),
        F("Sorteren4Op", FieldType::Short),
        F("SorterenMin4Op", FieldType::Short),
        F("TypeZwitsers", FieldType::Short),
        F("Indeling1eRonde", FieldType::Short),
        F("AantalLaatsteRondenMaxAfz", FieldType::Short),
        F("MaxAantalAfzLaatsteRonden", FieldType::Short),
        F("LaatsteRondeNaarKNSB", FieldType::Short),
        F("RatingWaardeMaxRating", FieldType::Short),
        F("RatingWaardeBarriereFactor", FieldType::Short),
        F("RatingWaardeBarrierePunten", FieldType::Short),
        F("RemisePresentatie", FieldType::Short),
        F("MaxAantalAfzPerCyclus", FieldType::Short),
        F("CharSubgroepEerste", FieldType::Text, 1),
        F("CompetitiePerCyclus", FieldType::YesNo),
        F("KnockoutCompetitie", FieldType::YesNo),
        F("AantalTePromoveren", FieldType::Short),
        F("RangNummerInclAfgevoerden", FieldType::YesNo),
        F("MinAantInclExternePartijen", FieldType::YesNo),
        F("MaxAantAfzVoorTeam", FieldType::Short),
        F("SorterenOpSubgroep", FieldType::YesNo),
        F("PuntenNietGespRonden", FieldType::Float),
        F("AantPartijenTotVolgendeIndeling", FieldType::Short),
        F("SoortWP", FieldType::Short),
        F("WPBijNietgespeeld", FieldType::Short),
        F("WPvoorAfzeggen", FieldType::YesNo),
        F("Wisselkleur", FieldType::YesNo),
        F("WPbijGeenUitslag", FieldType::YesNo),
        F("StartrondeKnockoutComp", FieldType::Short),
        F("SchemaNr", FieldType::Short),
        F("FactorBovenStartrating", FieldType::Short),
        F("StartratingAfzeggen", FieldType::Short),
        F("OnevenVorigSeizoenMeetellen", FieldType::YesNo),
        F("PuntenAfzLaatsteRondeCyclus", FieldType::Float),
        F("StartSorterenOpEindVorigSeizoen", FieldType::YesNo),
        F("HoogsteWaardeAlkmaar", FieldType::Short),
        F("RemisePresentatieKeizer", FieldType::Short),
        F("PercKeizerInclExt", FieldType::YesNo),
        F("ExtraBarrierePunten", FieldType::Short),
        F("InterneplusExterneUislagenPerRonde", FieldType::YesNo),
        F("VorigeWaardePuntenMeetellen", FieldType::YesNo),
        F("BordpuntenInclOneven", FieldType::YesNo),
        F("AantalInternInclReglementair", FieldType::YesNo),
    }, {
        primary("Jaar;Groep"),
    }});
    // CyclusGeg: 4 fields.
    t.push_back(TableDef{QStringLiteral("CyclusGeg"), {
        F("Jaar", FieldType::Short),
        F("Groep", FieldType::Short),
        F("Cyclus", FieldType::Short),
        F("CyclusNaam", FieldType::Text, 60),
    }, {
        primary("Jaar;Groep;Cyclus"),
    }});
    // AfwReden: 5 fields.
    t.push_back(TableDef{QStringLiteral("AfwReden"), {
        F("Jaar", FieldType::Short),
        F("Groep", FieldType::Short),
        F("RedenNr", FieldType::Short),
        F("Omschrijving", FieldType::Text, 25),
        F("Punten", FieldType::Float),
    }, {
        primary("Jaar;Groep;RedenNr"),
    }});
    // AfwRonden: 5 fields.
    t.push_back(TableDef{QStringLiteral("AfwRonden"), {
        F("Lidnummer", FieldType::Short),
        F("Groep", FieldType::Short),
        F("Ronde", FieldType::Short),
        F("Jaar", FieldType::Short),
        F("Reden", FieldType::Short),
    }, {
        primary("Lidnummer;Groep;Ronde"),
    }});
    // ClubTeam: 7 fields.
    t.push_back(TableDef{QStringLiteral("ClubTeam"), {
        F("Jaar", FieldType::Short),
        F("Team", FieldType::Short),
        F("Poule", FieldType::Short),
        F("LaatstIngevoerdeBordRonde", FieldType::Short),
        F("TeamLeider", FieldType::Short),
        F("SorterenBordSpelers", FieldType::Short),
        F("ClubTeamNummer", FieldType::Short),
    }, {
        primary("Jaar;Team"),
    }});
    // Poulegeg: 8 fields.
    t.push_back(TableDef{QStringLiteral("Poulegeg"), {
        F("Jaar", FieldType::Short),
        F("Poule", FieldType::Short),
        F("AantalTeamsInPoule", FieldType::Short),
        F("AantalBordenPerTeam", FieldType::Short),
        F("Klasse", FieldType::Text, 5),
        F("LaatstIngevoerdeTeamRonde", FieldType::Short),
        F("LaatstIngedeeldeTeamRonde", FieldType::Short),
        F("Kleur1eBord", FieldType::Short),
    }, {
        primary("Jaar;Poule"),
    }});
    // Rekening: 11 fields.
    t.push_back(TableDef{QStringLiteral("Rekening"), {
        F("Rekeningnummer", FieldType::Long),
        F("Jaar", FieldType::Short),
        F("Soort", FieldType::Short),
        F("Type", FieldType::Short),
        F("Omschrijving", FieldType::Text, 40),
        F("Startbedrag", FieldType::Currency),
        F("CreditStandaard", FieldType::YesNo),
        F("Verdichting", FieldType::Short),
        F("BTWStandaard", FieldType::Short),
        // A season made from another: the season whose closing this account's opening took over, and
        // the amount it took over last.
        F("OvergedragenVan", FieldType::Short),
        F("Overgedragen", FieldType::Currency),
    }, {
        primary("Rekeningnummer;Jaar"),
        // A season's accounts, in the order of their numbers.
        index("JaarIndex", "Jaar;Rekeningnummer"),
        // The accounts that took over from a season: which seasons were made from it.
        index("OvergedragenIndex", "OvergedragenVan;Jaar"),
    }});
    // Dagboek: 8 fields.
    t.push_back(TableDef{QStringLiteral("Dagboek"), {
        F("Dagboeknummer", FieldType::Short),
        F("Jaar", FieldType::Short),
        F("GrootboekRekening", FieldType::Long),
        F("Soort", FieldType::Short),
        F("Omschrijving", FieldType::Text, 40),
        F("Laatstingevoerdeboekstuk", FieldType::Short),
        F("Laatstingevoerdeafschrift", FieldType::Short),
        F("IBAN", FieldType::Text, 25),
    }, {
        primary("Dagboeknummer;Jaar"),
        index("SoortIndex", "Soort;Jaar"),
    }});
    // Boekstuk: 9 fields.
    t.push_back(TableDef{QStringLiteral("Boekstuk"), {
        F("Dagboeknummer", FieldType::Short),
        F("Jaar", FieldType::Short),
        F("Boekstuknummer", FieldType::Short),
        F("Invoerdatum", FieldType::Date),
        F("TotaalBedrag", FieldType::Currency),
        F("BeginBedrag", FieldType::Currency),
        F("EindBedrag", FieldType::Currency),
        F("Valuta", FieldType::Short),
        F("Afschriftnummer", FieldType::Short),
    }, {
        primary("Dagboeknummer;Jaar;Boekstuknummer"),
        index("DatumIndex", "Invoerdatum;Boekstuknummer", true),
        // A season's documents, by day book and number: what the financial document reads and writes.
        index("JaarIndex", "Jaar;Dagboeknummer;Boekstuknummer"),
    }});
    // Boeking: 12 fields.
    t.push_back(TableDef{QStringLiteral("Boeking"), {
        F("Dagboeknummer", FieldType::Short),
        F("Jaar", FieldType::Short),
        F("Boekstuknummer", FieldType::Short),
        F("Regelnummer", FieldType::Short),
        F("Rekeningnummer", FieldType::Long),
        F("Invoerdatum", FieldType::Date),
        F("Relatienummer", FieldType::Short),
        F("Debet", FieldType::Currency),
        F("Credit", FieldType::Currency),
        F("Omschrijving", FieldType::Text, 40),
        F("SoortBoeking", FieldType::Short),
        F("DebCredRekening", FieldType::Short),
    }, {
        primary("Dagboeknummer;Jaar;Boekstuknummer;Regelnummer"),
        index("BoekstukNrIndex", "Boekstuknummer;Jaar"),
        index("RekeningNrIndex", "Rekeningnummer;Jaar"),
        index("RelatieNrIndex", "Relatienummer;Jaar;Dagboeknummer;Regelnummer"),
        index("DatumIndex", "Invoerdatum;Boekstuknummer", true),
        // A season's bookings, by account: what the balances and the closings of a season read.
        index("JaarIndex", "Jaar;Rekeningnummer"),
    }});
    // Betalingsagenda: 14 fields.
    t.push_back(TableDef{QStringLiteral("Betalingsagenda"), {
        F("Jaar", FieldType::Short),
        F("Volgnummer", FieldType::Short),
        F("Rekeningnummer", FieldType::Long),
        F("Invoerdatum", FieldType::Date),
        F("Relatienummer", FieldType::Short),
        F("TegenRekening", FieldType::Long),
        F("TotaalBedrag", FieldType::Currency),
        F("Omschrijving", FieldType::Text, 40),
        F("DebetCredit", FieldType::Short),
        F("SoortBoeking", FieldType::Short),
        F("Frequentie", FieldType::Short),
        F("Dagboeknummer", FieldType::Short),
        F("Boekstuknummer", FieldType::Short),
        F("OorsprongVolgnr", FieldType::Short),
    }, {
        primary("Jaar;Volgnummer"),
    }});
    // LedenFin: 4 fields.
    t.push_back(TableDef{QStringLiteral("LedenFin"), {
        F("Lidnummer", FieldType::Short),
        F("Jaar", FieldType::Short),
        F("SoortKontributie", FieldType::Short),
        F("Kontributie", FieldType::Currency),
    }, {
        primary("Lidnummer"),
        // A season's contributions; with the number, so that a few members of a season are found by it too.
        index("JaarIndex", "Jaar;Lidnummer"),
    }});
    // Relaties: 24 fields.
    t.push_back(TableDef{QStringLiteral("Relaties"), {
        F("Relatienummer", FieldType::Short),
        F("SoortRelatie", FieldType::Short),
        F("SoortDebiteur", FieldType::Short),
        F("Lidnummer", FieldType::Short),
        F("Jaar", FieldType::Short),
        F("Naam", FieldType::Text, 30),
        F("Voornaam", FieldType::Text, 16),
        F("Voorvoegsel", FieldType::Text, 10),
        F("VoorLetters", FieldType::Text, 10),
        F("Geslacht", FieldType::Short),
        F("Adres", FieldType::Text, 30),
        F("Postcode", FieldType::Text, 7),
        F("Plaats", FieldType::Text, 20),
        F("Telefoon", FieldType::Text, 11),
        F("Faxnummer", FieldType::Text, 11),
        F("TelefoonPrive", FieldType::Text, 11),
        F("EMail", FieldType::Text, 40),
        F("StandGrootboekRekening", FieldType::Long),
        F("NaamContactpersoon", FieldType::Text, 30),
        F("VoornaamContactpersoon", FieldType::Text, 16),
        F("VoorvoegselContactpersoon", FieldType::Text, 10),
        F("VoorLettersContactpersoon", FieldType::Text, 10),
        // A relation of a season made from another: the relation of that season it follows, and the
        // open item it took over (positive on the credit side, as an account's opening).
        F("VorigeRelatie", FieldType::Short),
        F("Beginsaldo", FieldType::Currency),
    }, {
        primary("Relatienummer"),
        index("LidNrIndex", "Lidnummer;Jaar"),
        index("NaamIndex", "Naam;Voornaam;Voorvoegsel"),
        // A season's relations; with the number, so that a few relations of a season are found by it too.
        index("JaarIndex", "Jaar;Relatienummer"),
        // The relations that follow given relations of the season before, which a carry into the seasons that
        // follow seeks by their predecessors.
        index("VorigeIndex", "VorigeRelatie"),
    }});
    // DebCredt: 6 fields.
    t.push_back(TableDef{QStringLiteral("DebCredt"), {
        F("Relatienummer", FieldType::Short),
        F("Jaar", FieldType::Short),
        F("Invoerdatum", FieldType::Date),
        F("Debet", FieldType::Currency),
        F("Credit", FieldType::Currency),
        F("Omschrijving", FieldType::Text, 40),
    }, {
        primary("Relatienummer"),
        // A season's relations' totals; with the number, so that a few relations of a season are found by it too.
        index("JaarIndex", "Jaar;Relatienummer"),
    }});
    // BrdUitsl: 11 fields.
    t.push_back(TableDef{QStringLiteral("BrdUitsl"), {
        F("Jaar", FieldType::Short),
        F("Team", FieldType::Short),
        F("Ronde", FieldType::Short),
        F("Bord", FieldType::Short),
        F("LidNummer", FieldType::Short),
        F("Score", FieldType::Short),
        F("Kleur", FieldType::Text, 1),
        F("Afgebroken", FieldType::YesNo),
        F("GeenUitslag", FieldType::YesNo),
        F("RatingTegenstander", FieldType::Short),
        F("WedstrijdType", FieldType::Short),
    }, {
        primary("Jaar;Team;Ronde;Bord"),
        index("LidNrIndex", "LidNummer;Team;Ronde"),
    }});
    // Afgelint: 72 fields.
    t.push_back(TableDef{QStringLiteral("Afgelint"), {
        F("Lidnummer", FieldType::Short),
        F("Groep", FieldType::Short),
        F("Jaar", FieldType::Short),
        F("TotaalPunten", FieldType::Float),
        F("WaardePunten", FieldType::Float),
        F("Stijging", FieldType::Float),
        F("WeerstandsPunten", FieldType::Float),
        F("SonnebornBergerPunten", FieldType::Float),
        F("Rating", FieldType::Short),
        F("RondeOneven", FieldType::Short),
        F("AantalIntPartijen", FieldType::Short),
        F("PuntenIntern", FieldType::Float),
        F("AantalMetWit", FieldType::Short),
        F("ScoreMetWit", FieldType::Short),
        F("ScoreMetZwart", FieldType::Short),
        F("AantalWinstMetWit", FieldType::Short),
        F("AantalRemiseMetWit", FieldType::Short),
        F("AantalVerliesMetWit", FieldType::Short),
        F("AantalWinstMetZwart", FieldType::Short),
        F("AantalRemiseMetZwart", FieldType::Short),
        F("AantalVerliesMetZwart", FieldType::Short),
        F("Percentage", FieldType::Float),
        F("AantalAfzeggingen", FieldType::Short),
        F("AantalVrijstellingen", FieldType::Short),
        F("AantalAfgebroken", FieldType::Short),
        F("AantalOneven", FieldType::Short),
        F("AantalExtPartijen", FieldType::Short),
        F("PuntenExtern", FieldType::Float),
        F("AantalNietGespeeld", FieldType::Short),
        F("Toernooiprestatie", FieldType::Short),
        F("SubgroepsEerste", FieldType::Text, 1),
        F("RangNummerIntern", FieldType::Short),
        F("RatingRangNummer", FieldType::Short),
        F("StijgerRangNummer", FieldType::Short),
        F("TPRRangNummer", FieldType::Short),
        F("AantalLaatsteKleur", FieldType::Text, 2),
        F("AantalExtMetWit", FieldType::Short),
        F("ScoreExtMetWit", FieldType::Short),
        F("ScoreExtMetZwart", FieldType::Short),
        F("AantalExtWinstMetWit", FieldType::Short),
        F("AantalExtRemiseMetWit", FieldType::Short),
        F("AantalExtVerliesMetWit", FieldType::Short),
        F("AantalExtWinstMetZwart", FieldType::Short),
        F("AantalExtRemiseMetZwart", FieldType::Short),
        F("AantalExtVerliesMetZwart", FieldType::Short),
        F("VorigRangNummer", FieldType::Short),
        F("ScoreUitAantal", FieldType::Text, 10),
        F("AantalNietAfgezegd", FieldType::Short),
        F("Bordpunten", FieldType::Float),
        F("CompetitieRating", FieldType::Short),
        F("WSTotaalPunten", FieldType::Float),
        F("AantalAfwReden1", FieldType::Short),
        F("AantalAfwReden2", FieldType::Short),
        F("AantalAfwReden3", FieldType::Short),
        F("AantalAfwReden4", FieldType::Short),
        F("AantalAfwReden5", FieldType::Short),
        F("AantalAfwReden6", FieldType::Short),
        F("AantalAfwReden7", FieldType::Short),
        F("AantalAfwReden8", FieldType::Short),
        F("AantalAfwReden9", FieldType::Short),
        F("AantalAfwReden10", FieldType::Short),
        F("RangNummerIndelen", FieldType::Short),
        F("VoorlopigeTotaalPunten", FieldType::Float),
        F("VoorlopigeWSTotaalPunten", FieldType::Float),
        F("KleurHistorie", FieldType::Text, 3),
        F("AantalAfgezegdLaatsteCyclus", FieldType::Short),
        F("AantalAfgezegdLaatsteRonden", FieldType::Short),
        F("ToernooiprestatieIntern", FieldType::Short),
        F("ToernooiprestatieExtern", FieldType::Short),
        F("HoogsteBondsteam", FieldType::Short),
        F("OnderlingResultaat", FieldType::Float),
        F("VorigeWaardePunten", FieldType::Float),
    }, {
        primary("Lidnummer;Groep"),
        index("RangNrIndex", "RangNummerIntern"),
        index("RatingNrIndex", "RatingRangNummer"),
        index("StijgerNrIndex", "StijgerRangNummer"),
        index("TPRIndex", "TPRRangnummer"),
        // A competition's standings of a season: what the lists and the recalculation read.
        index("JaarIndex", "Jaar;Groep"),
    }});
    // Afgelext: 33 fields.
    t.push_back(TableDef{QStringLiteral("Afgelext"), {
        F("Lidnummer", FieldType::Short),
        F("Jaar", FieldType::Short),
        F("RangNummerExtern", FieldType::Short),
        F("LaagsteTeam", FieldType::Short),
        F("TotaalExtern", FieldType::Float),
        F("TotaalEigenTeam", FieldType::Float),
        F("ScoreMetWitEigenTeam", FieldType::Short),
        F("ScoreMetZwartEigenTeam", FieldType::Short),
        F("AantalPartijenExtern", FieldType::Short),
        F("AantalMetWitExtern", FieldType::Short),
        F("AantalWinstMetWitExt", FieldType::Short),
        F("AantalRemiseMetWitExt", FieldType::Short),
        F("AantalVerliesMetWitExt", FieldType::Short),
        F("AantalWinstMetZwartExt", FieldType::Short),
        F("AantalRemiseMetZwartExt", FieldType::Short),
        F("AantalVerliesMetZwartExt", FieldType::Short),
        F("AantalVoorEigenTeam", FieldType::Short),
        F("AantalMetWitEigenTeam", FieldType::Short),
        F("AantalWinstMetWitEt", FieldType::Short),
        F("AantalRemiseMetWitEt", FieldType::Short),
        F("AantalVerliesMetWitEt", FieldType::Short),
        F("AantalWinstMetZwartEt", FieldType::Short),
        F("AantalRemiseMetZwartEt", FieldType::Short),
        F("AantalVerliesMetZwartEt", FieldType::Short),
        F("AantalVoorHogerTeam", FieldType::Short),
        F("AantalMetWitHogerTeam", FieldType::Short),
        F("AantalWinstMetWitHt", FieldType::Short),
        F("AantalRemiseMetWitHt", FieldType::Short),
        F("AantalVerliesMetWitHt", FieldType::Short),
        F("AantalWinstMetZwartHt", FieldType::Short),
        F("AantalRemiseMetZwartHt", FieldType::Short),
        F("AantalVerliesMetZwartHt", FieldType::Short),
        F("AantalAfgebrokenExtern", FieldType::Short),
    }, {
        primary("Lidnummer"),
        index("RangNrIndex", "RangNummerExtern"),
    }});
    // Afgtmgeg: 7 fields.
    t.push_back(TableDef{QStringLiteral("Afgtmgeg"), {
        F("TeamNummer", FieldType::Short),
        F("Jaar", FieldType::Short),
        F("AantalPunten", FieldType::Float),
        F("AantalBordPunten", FieldType::Float),
        F("AantalGespeeld", FieldType::Short),
        F("AantalAfgebroken", FieldType::Short),
        F("RangNummer", FieldType::Short),
    }, {
        primary("TeamNummer"),
        index("RangNrIndex", "RangNummer"),
    }});
    // Indeling: 8 fields.
    t.push_back(TableDef{QStringLiteral("Indeling"), {
        F("Jaar", FieldType::Short),
        F("Groep", FieldType::Short),
        F("Ronde", FieldType::Short),
        F("Nr", FieldType::Short),
        F("LidNummerWitSpeler", FieldType::Short),
        F("LidNummerZwartSpeler", FieldType::Short),
        F("WedstrijdType", FieldType::Short),
        F("Handmatig", FieldType::YesNo),
    }, {
        primary("Jaar;Groep;Ronde;Nr"),
        index("WitSpelerIndex", "LidnummerWitSpeler;Groep;Ronde;Nr"),
        index("ZwartSpelerIndex", "LidnummerZwartSpeler;Groep;Ronde;Nr"),
        index("WedstrijdTypeIndex", "WedstrijdType;Nr"),
    }});
    // VerbodenInd: 5 fields.
    t.push_back(TableDef{QStringLiteral("VerbodenInd"), {
        F("Jaar", FieldType::Short),
        F("Groep", FieldType::Short),
        F("LidNr", FieldType::Short),
        F("LidNrTegenstander", FieldType::Short),
        F("Eerste", FieldType::YesNo),
    }, {
        primary("Jaar;Groep;LidNr;LidNrTegenstander"),
    }});
    // Spelers: 21 fields.
    t.push_back(TableDef{QStringLiteral("Spelers"), {
        F("Spelernummer", FieldType::Short),
        F("Voornaam", FieldType::Text, 16),
        F("Voorvoegsel", FieldType::Text, 10),
        F("Naam", FieldType::Text, 25),
        F("VoorLetters", FieldType::Text, 10),
        F("Geslacht", FieldType::Short),
        F("Adres", FieldType::Text, 30),
        F("Postcode", FieldType::Text, 7),
        F("Plaats", FieldType::Text, 20),
        F("Telefoon", FieldType::Text, 11),
        F("MobieleTelefoonnummer", FieldType::Text, 11),
        F("Faxnummer", FieldType::Text, 11),
        F("EMail", FieldType::Text, 40),
        F("Bondsnummer", FieldType::Text, 8),
        F("DatumBondslid", FieldType::Date),
        F("Geboortedatum", FieldType::Date),
        F("Bijzonderheden", FieldType::Text, 20),
        F("Afgevoerd", FieldType::YesNo),
        F("BondsRating", FieldType::Short),
        F("Titel", FieldType::Short),
        F("BeginJaar", FieldType::Short),
    }, {
        primary("Spelernummer"),
        index("NaamIndex", "Naam;Voornaam;Voorvoegsel"),
    }});
    // CompetitieTeams: 5 fields.
    t.push_back(TableDef{QStringLiteral("CompetitieTeams"), {
        F("Teamnummer", FieldType::Short),
        F("TeamNaam", FieldType::Text, 50),
        F("AantalBorden", FieldType::Short),
        F("Afgevoerd", FieldType::YesNo),
        F("BeginJaar", FieldType::Short),
    }, {
        primary("Teamnummer"),
    }});
    // Leden: 10 fields.
    t.push_back(TableDef{QStringLiteral("Leden"), {
        F("LidNummer", FieldType::Short),
        F("Spelernummer", FieldType::Short),
        F("Jaar", FieldType::Short),
        F("SoortLid", FieldType::Short),
        F("SpeeltIntern", FieldType::YesNo),
        F("SpeeltExtern", FieldType::YesNo),
        F("Opgezegd", FieldType::YesNo),
        F("TypeLid", FieldType::Short),
        F("Soort2Lid", FieldType::Short),
        F("Teamnummer", FieldType::Short),
    }, {
        primary("LidNummer"),
        index("SpelerNrIndex", "Spelernummer;Jaar;TypeLid"),
        // A season's members.
        index("JaarIndex", "Jaar;TypeLid"),
    }});
    // LedenGrp: 21 fields.
    t.push_back(TableDef{QStringLiteral("LedenGrp"), {
        F("LidNummer", FieldType::Short),
        F("Groep", FieldType::Short),
        F("Jaar", FieldType::Short),
        F("Speelt", FieldType::YesNo),
        F("Subgroep", FieldType::Text, 1),
        F("BeginPunten", FieldType::Float),
        F("RondeVanStartPunten", FieldType::Short),
        F("BarrierePunten", FieldType::Float),
        F("StartAfzeggingen", FieldType::Short),
        F("StartRating", FieldType::Short),
        F("StartRondeOneven", FieldType::Short),
        F("StartWaarde", FieldType::Short),
        F("BeginPuntenBeunder", FieldType::Short),
        F("StandaardAfwReden", FieldType::Short),
        F("LidVolgnummer", FieldType::Short),
        F("RatingwaardeBarrierePunten", FieldType::Short),
        F("AantalOnevenVorigSeizoen", FieldType::Short),
        F("SpeeltInTeam", FieldType::Short),
        F("BeginPuntenKeizer", FieldType::Float),
        F("MagNietOneven", FieldType::YesNo),
        F("AantalExtraBarrierepunten", FieldType::Short),
    }, {
        primary("LidNummer;Groep"),
        // A competition's participants of a season.
        index("JaarIndex", "Jaar;Groep"),
    }});
    // LedenExt: 4 fields.
    t.push_back(TableDef{QStringLiteral("LedenExt"), {
        F("LidNummer", FieldType::Short),
        F("Jaar", FieldType::Short),
        F("TeamBond", FieldType::Short),
        F("TeamClub", FieldType::Short),
    }, {
        primary("LidNummer"),
        index("TeamClubNrIndex", "TeamClub"),
    }});
    // Lidmschp: 3 fields.
    t.push_back(TableDef{QStringLiteral("Lidmschp"), {
        F("Spelernummer", FieldType::Short),
        F("Begindatum", FieldType::Date),
        F("Einddatum", FieldType::Date),
    }, {
        primary("Spelernummer;Begindatum"),
        index("EinddatumIndex", "Spelernummer;Einddatum"),
    }});
    // ParPTeam: 3 fields.
    t.push_back(TableDef{QStringLiteral("ParPTeam"), {
        F("Lidnummer", FieldType::Short),
        F("Team", FieldType::Short),
        F("AantalPartijen", FieldType::Short),
    }, {
        primary("Lidnummer;Team"),
    }});
    // RndUitsl: 16 fields.
    t.push_back(TableDef{QStringLiteral("RndUitsl"), {
        F("Lidnummer", FieldType::Short),
        F("Groep", FieldType::Short),
        F("Ronde", FieldType::Short),
        F("Jaar", FieldType::Short),
        F("LidnummerTegenstander", FieldType::Short),
        F("Score", FieldType::Short),
        F("Kleur", FieldType::Text, 1),
        F("Afgebroken", FieldType::YesNo),
        F("WedstrijdType", FieldType::Short),
        F("GeenUitslag", FieldType::YesNo),
        F("Punten", FieldType::Float),
        F("BordPunten", FieldType::Float),
        F("RatingTegenstander", FieldType::Short),
        F("Rating", FieldType::Short),
        F("VoorlopigePunten", FieldType::Float),
        F("Nr", FieldType::Short),
    }, {
        primary("Lidnummer;Groep;Ronde;WedstrijdType"),
        index("RondeIndex", "Ronde"),
        index("TegenstanderIndex", "LidnummerTegenstander;Groep;Ronde"),
        index("WedstrijdTypeIndex", "WedstrijdType;Nr"),
    }});
    // Rondedat: 5 fields.
    t.push_back(TableDef{QStringLiteral("Rondedat"), {
        F("Jaar", FieldType::Short),
        F("Groep", FieldType::Short),
        F("Ronde", FieldType::Short),
        F("Datum", FieldType::Date),
        F("RondeOmschrijving", FieldType::Text, 30),
    }, {
        primary("Jaar;Groep;Ronde"),
    }});
    // TeamIndg: 6 fields.
    t.push_back(TableDef{QStringLiteral("TeamIndg"), {
        F("TeamNummer", FieldType::Short),
        F("Ronde", FieldType::Short),
        F("Jaar", FieldType::Short),
        F("Speeldatum", FieldType::Date),
        F("Poule", FieldType::Short),
        F("TeamnummerTegenstander", FieldType::Short),
    }, {
        primary("Teamnummer;Ronde"),
    }});
    // TmUitsl: 11 fields.
    t.push_back(TableDef{QStringLiteral("TmUitsl"), {
        F("TeamNummer", FieldType::Short),
        F("Ronde", FieldType::Short),
        F("Jaar", FieldType::Short),
        F("Poule", FieldType::Short),
        F("TeamnummerTegenstander", FieldType::Short),
        F("Lokatie", FieldType::Text, 1),
        F("Afgebroken", FieldType::YesNo),
        F("GeenUitslag", FieldType::YesNo),
        F("Score", FieldType::Short),
        F("BordPunten", FieldType::Float),
        F("Speeldatum", FieldType::Date),
    }, {
        primary("Teamnummer;Ronde"),
        index("TeamNrsIndex", "Teamnummer;TeamnummerTegenstander"),
    }});
    // TeamGeg: 5 fields.
    t.push_back(TableDef{QStringLiteral("TeamGeg"), {
        F("TeamNummer", FieldType::Short),
        F("Jaar", FieldType::Short),
        F("Poule", FieldType::Short),
        F("Teamnaam", FieldType::Text, 30),
        F("AantalStrafpunten", FieldType::Short),
    }, {
        primary("Teamnummer"),
    }});
    // Teksten: 9 fields.
    t.push_back(TableDef{QStringLiteral("Teksten"), {
        F("Taal", FieldType::Short),
        F("Hoofdmenu", FieldType::Short),
        F("Menu", FieldType::Short),
        F("Submenu", FieldType::Short),
        F("Prog", FieldType::Short),
        F("SoortTekstItem", FieldType::Short),
        F("VolgNr", FieldType::Short),
        F("Tekst", FieldType::Text, 250),
        F("HintTekst", FieldType::Text, 250),
    }, {
        primary("Taal;Hoofdmenu;Menu;Submenu;Prog;SoortTekstItem;VolgNr"),
    }});
    // Lijsten: 5 fields.
    t.push_back(TableDef{QStringLiteral("Lijsten"), {
        F("Hoofdmenu", FieldType::Short),
        F("Menu", FieldType::Short),
        F("Submenu", FieldType::Short),
        F("Prog", FieldType::Short),
        F("VolgNr", FieldType::Short),
    }, {
        primary("Hoofdmenu;Menu;Submenu;Prog;VolgNr"),
    }});
    // LijstItems: 3 fields.
    t.push_back(TableDef{QStringLiteral("LijstItems"), {
        F("ItemNr", FieldType::Short),
        F("CijfersAchterKomma", FieldType::YesNo),
        F("DefAsciiLengte", FieldType::Short),
    }, {
        primary("ItemNr"),
    }});
    // ItemsInLijst: 11 fields.
    t.push_back(TableDef{QStringLiteral("ItemsInLijst"), {
        F("Hoofdmenu", FieldType::Short),
        F("Menu", FieldType::Short),
        F("Submenu", FieldType::Short),
        F("Prog", FieldType::Short),
        F("VolgNr", FieldType::Short),
        F("InLijst", FieldType::YesNo),
        F("Verplicht", FieldType::YesNo),
        F("Uitlijnen", FieldType::Short),
        F("AsciiLengte", FieldType::Short),
        F("VolgNrInLijst", FieldType::Short),
        F("AantalCijfersAchterKomma", FieldType::Short),
    }, {
        primary("Hoofdmenu;Menu;Submenu;Prog;VolgNr"),
    }});
    // Returning the local by its plain name lets the compiler build it in place or move it, so the
    // definitions are not copied. The list leaves here unchecked: a table entered twice, or an
    // index over a column that is not among the fields, is passed on as it stands. With a name
    // entered twice, Table() would find the first entry only, and a wrong column name would not
    // show before the index is made in a database.
    return t;
}

} // namespace

// Gives access to the one list of definitions that the whole program shares. It is built at the
// first call and kept until the program ends, so later calls cost next to nothing and return the
// same objects. Table() depends on this: the pointers it gives out point into this list and stay
// valid because the list is const and never grows or moves. Code that runs while static objects
// are being destroyed at exit should not count on it, since the list is one of them.
const std::vector<TableDef>& Tables()
{
    // A static inside a function is initialised once, when control first passes here; when several
    // threads arrive together, the others wait until build() is done. If build() throws, for want
    // of memory for instance, the list counts as not made and the next call tries again. build()
    // itself must not call Tables() or Table(), because entering this line again during its own
    // initialisation is undefined. Without `static` the function would return a reference to a
    // list that is gone.
    static const std::vector<TableDef> tables = build();
    // The caller gets the list itself, not a copy, and can only read it. Binding it as `const
    // auto&`, as the loops here do, keeps it so. Writing `auto x = Tables()` would copy all 39
    // definitions, and pointers taken into that copy would end with it, unlike those into the
    // shared list.
    return tables;
}

// Finds a definition by walking the list from the front; with 39 names a lookup table would gain
// little. The name must match as a whole, case aside: "LEDEN" passes over the 25 tables before it
// and matches Leden, the 26th, while "Lede" matches nothing and "Leden" is never taken for
// LedenGrp or LedenFin. The result points into the shared list, so the caller does not own it,
// must not delete it and may keep it for as long as the program runs.
const TableDef* Table(const QString& name)
{
    // The loop variable has to be a reference, since its address is what is returned. As a copy,
    // `t` would end with its turn of the loop and the caller would hold a pointer to nothing. The
    // comparison folds case by Qt's fixed rules and not by the user's language settings, so a name
    // is found alike on every machine. No two names in the list differ by case alone, so the first
    // match is also the only one.
    for (const auto& t : Tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    // Reached when all the names have been compared without a match. An empty name ends here as
    // well, because no table has one, and so does a name with its field attached, such as
    // "Spelers.Naam": the part before the dot must be passed alone. An unknown name is an ordinary
    // answer and not an error, so callers have to test the pointer before they use it.
    return nullptr;
}

// Brings the list from Tables() into the database, each table through one createTable call that
// receives the full definition, fields and indexes together. It does not look first at what the
// database holds; that it holds none of these tables is for the caller to see to. It is therefore
// no means of completing an older database, for which there are VoegLatereKolommenToe and
// MaakIndexenAlsSchema. It adds no rows, so the text and layout tables are still empty when it
// returns.
void CreateSchema(db::Database& db)
{
    // Opened before the first table, so that all of them fall under one transaction. SQLite counts
    // the making of tables and indexes as part of a transaction, like the writing of rows. Without
    // this line each statement would be committed by itself: an error at the 20th table would
    // leave 19 behind, and a second try would then meet tables that exist already. It also spares
    // a separate commit to disk for every table and index.
    db::Transaction t(db);
    // Takes the definitions by reference in the order build() put them in, from Clubgeg to
    // ItemsInLijst. As no definition refers to another table, none has to wait for another to
    // exist; the order is there to be the same each time. An exception from createTable leaves the
    // loop and the function at once, so that the tables after it are not tried and the commit
    // below is not reached.
    for (const auto& def : Tables())
        db.createTable(def);
    // Has to come after the loop and be the last step, for only this makes the tables lasting.
    // Until then other connections to the database do not see them, and SQLite discards the work
    // of a transaction that is never committed. A return added anywhere above this line would
    // therefore lose all the tables without an error. Committing writes to disk and can itself
    // fail, for instance when the disk is full, so the schema may be counted on only once this
    // call has returned.
    t.commit();
}

} // namespace club::schema
