// The upgrade steps 76 to 118 and the driver that runs them.
#include "upgrade.h"

#include "app/records/editie.h"
#include "database/schema.h"
#include "stap.h"
#include "tekst/upgrade.h"

#include <QFileInfo>
#include <functional>

namespace club::upgrade {

namespace {

// The upgrade's own texts (tekst::DatabaseBijwerken), beside the import dialogs': SleutelNietBijgewerkt
// (the key of the round results cannot change: duplicate rows), GeenKopie (%1 the copy's file, %2 the
// reason), Gestopt (%1 the step, %2 the reason, %3 the version kept, %4 the copy), OnleesbareVersie (%1
// the stored text) and Bezig, shown as the status (%1 from, %2 to).
namespace upgradetekst = tekst::DatabaseBijwerken;

// The text with %1, %2 ... filled in where it has them, in one pass: a database without texts (the
// upgrade comes before the text import) gives an empty text, which takes nothing and warns of nothing.
QString Vul(const QString& tekst, const QStringList& waarden)
{
    QString uit;
    uit.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const qsizetype j = i + 1;
        // Only one digit after the percent sign counts, so %12 is read as %1 followed by a 2. %0,
        // or a number beyond the list, stays in the text as it is. A value put in is not scanned
        // again: a file name holding %2 comes through unchanged.
        if (tekst[i] == QLatin1Char('%') && j < tekst.size() && tekst[j].isDigit()) {
            const int n = tekst[j].digitValue();
            if (n >= 1 && n <= waarden.size()) {
                uit += waarden[n - 1];
                ++i;
                continue;
            }
        }
        uit += tekst[i];
    }
    return uit;
}

// The steps name tables and columns exactly as the schema spells them, capitals included: one
// spelling for the column a step adds and the column a new database has.
const db::TableDef& SchemaTabel(const char* tabel)
{
    const db::TableDef* def = schema::Table(QString::fromLatin1(tabel));
    // The found name is compared once more, capitals included, so a step that spells a table
    // differently from the schema stops here, whatever the lookup itself accepts.
    if (!def || def->name != QLatin1String(tabel))
        throw db::DbError(db::ErrorKind::Schema, QStringLiteral("The schema has no table %1").arg(QLatin1String(tabel)));
    return *def;
}

const db::FieldDef& SchemaVeld(const char* tabel, const char* kolom)
{
    const db::FieldDef* f = SchemaTabel(tabel).field(QString::fromLatin1(kolom));
    if (!f || f->name != QLatin1String(kolom))
        throw db::DbError(db::ErrorKind::Schema,
                          QStringLiteral("The schema has no column %1.%2").arg(QLatin1String(tabel), QLatin1String(kolom)));
    return *f;
}

// Codes of earlier versions that the steps rewrite.
constexpr int OudSorterenOpPunten = 2;       // a first criterion that gains a second one (step 78)
constexpr int NieuwTweedeCriterium = 4;
constexpr int OudCriterium8 = 8, NieuwCriterium8 = 9;   // step 79
constexpr int OudeFrequentie = 2, NieuweFrequentie = 1; // step 100
constexpr int EersteVerschovenMethode = 5;              // step 110: pairing methods from 5 up move one up

void Stap76(Stap& s)
{
    s.db.exec(QStringLiteral("UPDATE %1 SET LidnummerTegenstander = 0 WHERE LidnummerTegenstander IS NULL").arg(tabel::RndUitsl));
}

void Stap77(Stap& s) { s.Tabel("AfwRonden"); }

// The standings' second criterion moved: a first criterion of points gains one before the others.
void Stap78(Stap& s)
{
    // SQL works out every right-hand side from the row as it was, so the three columns shift in
    // one statement without overwriting each other. A row with first criterion 2 followed by 5, 6,
    // 7 ends as 2 followed by 4, 5, 6: the last one drops out. Rows with another first criterion
    // are left alone.
    const QString schuif = QStringLiteral(
        "UPDATE %5 SET %1 = %2, %2 = %3, %3 = :nieuw WHERE %4 = :oud");
    const db::Values v{{QStringLiteral("nieuw"), NieuwTweedeCriterium}, {QStringLiteral("oud"), OudSorterenOpPunten}};
    s.db.exec(schuif.arg(QLatin1String("Sorteren4Op"), QLatin1String("Sorteren3Op"), QLatin1String("Sorteren2Op"),
                         QLatin1String("SorterenOp"), tabel::Groepgeg), v);
    s.db.exec(schuif.arg(QLatin1String("SorterenMin4Op"), QLatin1String("SorterenMin3Op"), QLatin1String("SorterenMin2Op"),
                         QLatin1String("SorterenMinOp"), tabel::Groepgeg), v);
}

void Stap79(Stap& s)
{
    for (const char* k : {"Sorteren2Op", "SorterenMin2Op", "Sorteren3Op", "SorterenMin3Op", "Sorteren4Op", "SorterenMin4Op"})
        s.db.exec(QStringLiteral("UPDATE %2 SET %1 = :nieuw WHERE %1 = :oud").arg(QLatin1String(k), tabel::Groepgeg),
                  {{QStringLiteral("nieuw"), NieuwCriterium8}, {QStringLiteral("oud"), OudCriterium8}});
    s.db.exec(QStringLiteral("UPDATE %1 SET Verplicht = 0 WHERE VolgNr = 2").arg(tabel::ItemsInLijst));
}

void Stap80(Stap& s)
{
    s.Kolom("Groepgeg", "AantalLaatsteRondenMaxAfz", "0");
    s.Kolom("Groepgeg", "MaxAantalAfzLaatsteRonden", "0");
    s.Kolom("Afgelint", "AantalAfgezegdLaatsteCyclus", "0");
    s.Kolom("Afgelint", "AantalAfgezegdLaatsteRonden", "0");
}

void Stap81(Stap& s) { s.Kolom("Groepgeg", "LaatsteRondeNaarKNSB", "0"); }
void Stap82(Stap& s) { s.Kolom("Spelers", "Titel", "0"); }

void Stap83(Stap& s)
{
    s.Kolom("Groepgeg", "RatingWaardeMaxRating", "2");
    s.Kolom("Groepgeg", "RatingWaardeBarriereFactor", "4");
}

void Stap84(Stap& s)
{
    s.Kolom("Groepgeg", "RatingWaardeBarrierePunten", "0");
    s.Kolom("Groepgeg", "RemisePresentatie", "0");
    s.Kolom("LedenGrp", "RatingwaardeBarrierePunten", "0");
}

void Stap85(Stap& s) { s.Kolom("Groepgeg", "MaxAantalAfzPerCyclus", "99"); }

// A person's first season: that of the first member row found for the person, else the current one.
void Stap86(Stap& s)
{
    // The order of the rows decides, not the lowest year: with a first row for 2009 and a later
    // one for 2007 the person gets 2009. Without a member row the subquery gives NULL and COALESCE
    // falls back to :jaar.
    const QString eersteSeizoen =
        QStringLiteral("COALESCE((SELECT l.Jaar FROM %1 l WHERE l.Spelernummer = %2.Spelernummer ORDER BY l.rowid LIMIT 1), :jaar)")
            .arg(tabel::Leden, tabel::Spelers);
    s.Kolom("Spelers", "BeginJaar", eersteSeizoen, {{QStringLiteral("jaar"), s.o.sel.HuidigJaar}});
}

void Stap87(Stap& s)
{
    // The start value may name another column of the same row, so the new column begins with the
    // size already stored there instead of a fixed one.
    s.Kolom("Algemeen", "HTMLHeaderLetterGrootte", "LetterGrootteHTML");
    s.Kolom("Algemeen", "HTMLHeaderBackgrnd", "HTMLBackgrnd");
    s.Kolom("Algemeen", "HTMLHeaderKleurisLijstKleur", "1");
    s.Kolom("Algemeen", "HTMLBorder", "1");
}

void Stap88(Stap& s)
{
    s.Tabel("CyclusGeg");
    // The start value goes into the statement as SQL, so a text carries its own single quotes; a
    // bare Verdana would be read as a column name.
    s.Kolom("Algemeen", "HTMLHeaderFontName", "'Verdana'");
    s.Kolom("Algemeen", "HTMLHeaderFontStyle", "0");
    s.Kolom("Algemeen", "HTMLLijstFontName", "'Verdana'");
    s.Kolom("Algemeen", "HTMLLijstFontStyle", "0");
    s.Kolom("Algemeen", "AlleenPartijenPrinten", "0");
    s.Kolom("Groepgeg", "CharSubgroepEerste", "'*'");
    s.Kolom("Groepgeg", "CompetitiePerCyclus", "0");
    s.Kolom("BrdUitsl", "RatingTegenstander", "0");
}

void Stap89(Stap& s)
{
    s.Kolom("Afgelint", "ToernooiprestatieIntern", "0");
    s.Kolom("Afgelint", "ToernooiprestatieExtern", "0");
    s.Kolom("Algemeen", "AlleenPartijenInHTML", "0");
    s.Kolom("Algemeen", "GeenKopInHTML", "0");
}

void Stap90(Stap& s)
{
    s.Kolom("ClubTeam", "SorterenBordSpelers", "0");
    s.Kolom("Algemeen", "HTMLWebsiteBackgrnd", "'FFFFFF'");
    s.Kolom("Algemeen", "HTMLEvenBackgrnd", "HTMLBackgrnd");
}

void Stap91(Stap& s) { s.Kolom("Rondedat", "RondeOmschrijving", "''"); }

void Stap92(Stap& s)
{
    s.Kolom("Algemeen", "HTMLCharsetUTF8", "0");
    s.Kolom("Algemeen", "Scoretabelopwebsite", "1");
    s.Kolom("Algemeen", "Kruistabelopwebsite", "1");
    s.Kolom("Algemeen", "TekstVersieNL", "TekstVersie");
    s.Kolom("Algemeen", "TekstVersieEN", "TekstVersie");
}

void Stap93(Stap& s)
{
    s.Kolom("Algemeen", "HTMLWebsiteHeaderFontColor", "'000000'");
    s.Kolom("Algemeen", "HTMLWebsiteLijstFontColor", "'000000'");
}

void Stap94(Stap& s)
{
    s.Kolom("Groepgeg", "KnockoutCompetitie", "0");
    s.Kolom("Groepgeg", "AantalTePromoveren", "2");
    s.Kolom("Groepgeg", "RangNummerInclAfgevoerden", "1");
    s.Kolom("Groepgeg", "MinAantInclExternePartijen", "0");
    s.Kolom("Algemeen", "PrintLijstKopFontName", "'Arial'");
    s.Kolom("Algemeen", "PrintLijstKopFontStyle", "1");
    s.Kolom("Algemeen", "PrintLijstFontName", "'Arial'");
    s.Kolom("Algemeen", "PrintLijstFontStyle", "0");
}

void Stap95(Stap& s)
{
    s.Kolom("Afgelint", "HoogsteBondsteam", "0");
    s.Kolom("Groepgeg", "MaxAantAfzVoorTeam", "0");
    s.Kolom("Groepgeg", "SorterenOpSubgroep", "0");
    s.Kolom("Algemeen", "AllePartijenVanDatumPrinten", "0");
}

// Copies the column that step 95 adds, so the steps must run in order; without that column the
// UPDATE would fail.
void Stap96(Stap& s) { s.Kolom("Algemeen", "AllePartijenVanDatumInHTML", "AllePartijenVanDatumPrinten"); }

void Stap97(Stap& s)
{
    s.Kolom("Groepgeg", "PuntenNietGespRonden", "PuntenRemise");
    s.Kolom("Algemeen", "LaatstGetoondeVersie", ":versie", {{QStringLiteral("versie"), ProgrammaTekstVersie}});
}

void Stap98(Stap& s)
{
    s.Kolom("Algemeen", "Indelingopwebsite", "0");
    s.Kolom("Indeling", "Handmatig", "0");
    s.Tabel("VerbodenInd");
    s.Kolom("Groepgeg", "AantPartijenTotVolgendeIndeling", "0");
}

// The column of step 99 that step 102 replaces by its opposite.
const db::FieldDef GeenWPvoorAfzeggen{QStringLiteral("GeenWPvoorAfzeggen"), db::FieldType::YesNo, 0};

void Stap99(Stap& s)
{
    // The definition comes from the constant above and not from the schema, so the step does not
    // depend on the schema knowing a column that step 102 drops again.
    s.OudeKolom("Groepgeg", GeenWPvoorAfzeggen, "0");
    s.Kolom("Groepgeg", "SoortWP", "0");
    s.Kolom("Groepgeg", "WPBijNietgespeeld", "0");
    s.Tabel("Betalingsagenda");
    s.Kolom("Jaargeg", "IndexBetalingsAgenda", "0");
}

void Stap100(Stap& s)
{
    // The quarterly repetition of the agenda's first version became a yearly one.
    const bool nieuw = s.Kolom("Betalingsagenda", "OorsprongVolgnr", "0");
    // Kolom returns true only when it added the column. If step 99 has just created the table, it
    // came from the present schema with OorsprongVolgnr in it, so this is false and its rows are
    // not recoded.
    if (nieuw)
        s.db.exec(QStringLiteral("UPDATE %1 SET Frequentie = :nieuw WHERE Frequentie = :oud").arg(tabel::Betalingsagenda),
                  {{QStringLiteral("nieuw"), NieuweFrequentie}, {QStringLiteral("oud"), OudeFrequentie}});
    s.Kolom("Boeking", "DebCredRekening", "0");
}

void Stap101(Stap& s) { s.Kolom("Groepgeg", "Wisselkleur", "1"); }

void Stap102(Stap& s)
{
    // Looked up before anything changes, because the answer chooses the start value and decides on
    // the drop. With the old column a 1 becomes 0, and 0 or NULL becomes 1; without it every row
    // gets 1. The drop has to follow the copy, which still reads the old column.
    const bool oud = s.HeeftKolom("Groepgeg", "GeenWPvoorAfzeggen");
    s.Kolom("Groepgeg", "WPvoorAfzeggen", oud ? "CASE WHEN GeenWPvoorAfzeggen <> 0 THEN 0 ELSE 1 END" : "1");
    if (oud)
        s.db.dropColumn(QStringLiteral("Groepgeg"), GeenWPvoorAfzeggen.name);
    s.Kolom("Groepgeg", "WPbijGeenUitslag", "0");
    s.Kolom("Groepgeg", "StartrondeKnockoutComp", "1");
}

void Stap103(Stap& s)
{
    s.Kolom("Algemeen", "VoorlopigeIndelingopwebsite", "0");
    s.Kolom("Algemeen", "RuimteTussenCellen", "0");
}

void Stap104(Stap& s)
{
    s.Kolom("Afgelint", "OnderlingResultaat", "0");
    s.Kolom("Groepgeg", "SchemaNr", "1");
    s.Kolom("Algemeen", "SoortIndelingOpPrintout", "0");
}

void Stap105(Stap& s)
{
    s.Kolom("Algemeen", "AantalUitslagenRondenPerRegel", "20");
    s.Kolom("Groepgeg", "FactorBovenStartrating", "FactorAfgezegd");
    s.Kolom("Groepgeg", "StartratingAfzeggen", "0");
    s.Kolom("Groepgeg", "OnevenVorigSeizoenMeetellen", "0");
    s.Kolom("LedenGrp", "AantalOnevenVorigSeizoen", "0");
}

void Stap106(Stap& s)
{
    s.Kolom("Jaargeg", "SorterenBondsPartijen", "1");
    s.Kolom("Jaargeg", "StandaardTeam", "1");
    s.Kolom("ClubTeam", "ClubTeamNummer", "0");
    // A null start value means no UPDATE at all, so existing rows are given no value. That differs
    // from the '' of step 91, which writes an empty text.
    s.Kolom("LijstItems", "DefAsciiLengte", nullptr);
}

void Stap107(Stap& s)
{
    s.Kolom("LedenGrp", "SpeeltInTeam", "0");
    // Empty for every member row but a team's, as the member register writes it.
    s.Kolom("Leden", "Teamnummer", nullptr);
    s.Kolom("Groepgeg", "PuntenAfzLaatsteRondeCyclus", "PuntenAfgezegd");
    // The conversion at the end of this step inserts into CompetitieTeams and fills
    // Leden.Teamnummer, so this table and that column must be there first.
    s.Tabel("CompetitieTeams");
    ZetToernooispelersEnTeamsOm(s);
}

// The list layouts of main menu 2, menus 3 and 4 moved to menus 5 and 6, unless the texts of the
// current language show they are there already.
void Stap108(Stap& s)
{
    // Only the current language is looked at, and one row stands for the whole move. The updates
    // below have no language condition, so they move the texts of every language together.
    const bool verplaatst = s.db.exists(tabel::Teksten, {{QStringLiteral("Taal"), s.o.sel.HuidigeTaal},
                                                                    {QStringLiteral("HoofdMenu"), 2},
                                                                    {QStringLiteral("Menu"), 6},
                                                                    {QStringLiteral("SubMenu"), 0},
                                                                    {QStringLiteral("Prog"), 0},
                                                                    {QStringLiteral("SoortTekstItem"), 0},
                                                                    {QStringLiteral("VolgNr"), 1}});
    if (!verplaatst) {
        constexpr int ItemTekst = 15; // the texts of the items of a list layout
        for (const auto& [van, naar] : {std::pair{3, 5}, std::pair{4, 6}}) {
            const db::Values v{{QStringLiteral("van"), van}, {QStringLiteral("naar"), naar}, {QStringLiteral("soort"), ItemTekst}};
            s.db.exec(QStringLiteral("UPDATE %1 SET Menu = :naar WHERE HoofdMenu = 2 AND Menu = :van").arg(tabel::ItemsInLijst), v);
            s.db.exec(QStringLiteral("UPDATE %1 SET Menu = :naar WHERE HoofdMenu = 2 AND Menu = :van AND SoortTekstItem = :soort")
                          .arg(tabel::Teksten),
                      v);
        }
    }
    // A Dagboek that already has IBAN is left as it is, Bankrekening included. Otherwise the old
    // values are copied before their column is dropped; with no such column IBAN gets no start
    // value.
    if (!s.HeeftKolom("Dagboek", "IBAN")) {
        const bool oud = s.HeeftKolom("Dagboek", "Bankrekening");
        s.Kolom("Dagboek", "IBAN", oud ? "Bankrekening" : nullptr);
        if (oud)
            s.db.dropColumn(QStringLiteral("Dagboek"), QStringLiteral("Bankrekening"));
    }
    s.Kolom("LedenGrp", "BeginPuntenKeizer", "0");
}

void Stap109(Stap& s)
{
    s.Kolom("BrdUitsl", "WedstrijdType", "0");
    s.Kolom("Algemeen", "BackupHistorisch", "0");
}

void Stap110(Stap& s)
{
    // The setting is read from the first Algemeen row and goes alike to every competition. Without
    // a row the subquery gives NULL, the comparison is not true, and ELSE makes it 0.
    const QString vorigSeizoen =
        QStringLiteral("CASE WHEN (SELECT StartSorterenOp FROM %1 ORDER BY rowid LIMIT 1) = 1 THEN 1 ELSE 0 END").arg(tabel::Algemeen);
    s.Kolom("Groepgeg", "StartSorterenOpEindVorigSeizoen", vorigSeizoen);
    s.Kolom("Groepgeg", "HoogsteWaardeAlkmaar", "HoogsteWaarde");
    // A new pairing method took code 5: the methods from 5 up move one up. The step's own
    // transaction stores its version with it, so the shift never happens twice.
    s.db.exec(QStringLiteral("UPDATE %1 SET IndelenOp = IndelenOp + 1 WHERE IndelenOp >= :eerste").arg(tabel::Groepgeg),
              {{QStringLiteral("eerste"), EersteVerschovenMethode}});
}

void Stap111(Stap& s)
{
    s.Kolom("Groepgeg", "RemisePresentatieKeizer", "1");
    s.Kolom("LedenGrp", "MagNietOneven", "0");
}

void Stap112(Stap& s)
{
    s.Kolom("Algemeen", "InclRedenAfwezig", "CASE WHEN AlleenPartijenInHTML <> 0 THEN 0 ELSE 1 END");
}

void Stap113(Stap& s)
{
    s.KolomType("TeamGeg", "Teamnaam");
    s.Kolom("Groepgeg", "PercKeizerInclExt", "0");
}

void Stap114(Stap& s) { s.Kolom("Algemeen", "ToonWachtwoord", "0"); }

void Stap115(Stap& s)
{
    s.KolomType("Clubgeg", "Bondsnummer");
    s.Kolom("Groepgeg", "ExtraBarrierePunten", "0");
    s.Kolom("LedenGrp", "AantalExtraBarrierepunten", "0");
}

// The round results get their key of player, competition, round and kind of game, and the indexes
// of the schema. Two rows alike in those four keep the table as it was, and the user is told.
void Stap116(Stap& s)
{
    const db::TableDef& nieuw = SchemaTabel("RndUitsl");
    try {
        // An inner transaction keeps the index work apart from the rest of the step: a duplicate
        // key undoes the dropped and created indexes together, and the columns below are still
        // added.
        db::Transaction t(s.db);
        for (const db::IndexDef& i : s.db.describe(nieuw.name).indexes)
            s.db.dropIndex(nieuw.name, i.name);
        for (const db::IndexDef& i : nieuw.indexes)
            s.db.createIndex(nieuw.name, i);
        t.commit();
    } catch (const db::DbError& e) {
        // Only duplicate rows are accepted as an outcome; another database error goes on to the
        // caller and undoes the whole step.
        if (e.kind() != db::ErrorKind::KeyViolation)
            throw;
        // After the message the step carries on and 116 is stored as the version, so a later
        // upgrade does not try the key again.
        s.o.ui.message(MessageKind::Error, s.o.Bericht(upgradetekst::SleutelNietBijgewerkt));
    }
    s.Kolom("Groepgeg", "InterneplusExterneUislagenPerRonde", "0");
    s.Kolom("Groepgeg", "VorigeWaardePuntenMeetellen", "0");
    s.Kolom("Afgelint", "VorigeWaardePunten", "0");
}

void Stap117(Stap& s)
{
    s.Kolom("Algemeen", "KruistabelMetBordpunten", "0");
    s.Kolom("Groepgeg", "BordpuntenInclOneven", "0");
    s.Kolom("Groepgeg", "AantalInternInclReglementair", "0");
}

void Stap118(Stap& s) { s.Kolom("Algemeen", "RanglijstPerRondeOpWebsite", "0"); }

using StapFunctie = void (*)(Stap&);
// The position in this array is the step number less EersteStap: VoerStapUit finds step 107 at
// index 31. A new step goes at the end, and LaatsteStap rises with it.
constexpr StapFunctie Stappen[] = {
    Stap76,  Stap77,  Stap78,  Stap79,  Stap80,  Stap81,  Stap82,  Stap83,  Stap84,  Stap85,  Stap86,
    Stap87,  Stap88,  Stap89,  Stap90,  Stap91,  Stap92,  Stap93,  Stap94,  Stap95,  Stap96,  Stap97,
    Stap98,  Stap99,  Stap100, Stap101, Stap102, Stap103, Stap104, Stap105, Stap106, Stap107, Stap108,
    Stap109, Stap110, Stap111, Stap112, Stap113, Stap114, Stap115, Stap116, Stap117, Stap118,
};
// Checks the count, 118 - 76 + 1 = 43, but not the order: two steps swapped in the list would
// still compile.
static_assert(std::size(Stappen) == LaatsteStap - EersteStap + 1);

} // namespace

bool Stap::HeeftKolom(const char* tabel, const char* kolom) const
{
    return db.describe(QString::fromLatin1(tabel)).field(QString::fromLatin1(kolom)) != nullptr;
}

bool Stap::Kolom(const char* tabel, const char* kolom, const QString& begin, const db::Values& params)
{
    return OudeKolom(tabel, SchemaVeld(tabel, kolom), begin, params);
}

bool Stap::OudeKolom(const char* tabel, const db::FieldDef& veld, const QString& begin, const db::Values& params)
{
    const QString t = QString::fromLatin1(tabel);
    // A column already present ends the call without touching its values, which lets a step run on
    // a table that Tabel made from the present schema. The result tells the caller whether the
    // column is new.
    if (db.describe(t).field(veld.name))
        return false;
    db.addColumn(t, veld);
    // The start value is an SQL expression worked out for each row: a number, a quoted text,
    // another column or a subquery, with params filling its named parameters. Only a null string
    // skips the UPDATE; an empty one would leave the statement without a right-hand side.
    if (!begin.isNull())
        db.exec(QStringLiteral("UPDATE %1 SET %2 = %3").arg(t, veld.name, begin), params);
    return true;
}

void Stap::Tabel(const char* tabel)
{
    const db::TableDef& def = SchemaTabel(tabel);
    // The table is made as the present schema has it, not as it was at that step. Columns that
    // later steps add are then there already, and their Kolom calls change nothing.
    if (!db.hasTable(def.name))
        db.createTable(def);
}

void Stap::KolomType(const char* tabel, const char* kolom)
{
    const db::FieldDef& schemaVeld = SchemaVeld(tabel, kolom);
    const db::TableDef def = db.describe(QString::fromLatin1(tabel));
    const db::FieldDef* veld = def.field(schemaVeld.name);
    if (!veld)
        throw db::DbError(db::ErrorKind::Schema,
                          QStringLiteral("Table %1 has no field %2").arg(def.name, schemaVeld.name));
    if (veld->type != schemaVeld.type || veld->size != schemaVeld.size)
        db.alterColumn(def.name, schemaVeld);
}

std::optional<int> LeesDatabaseVersie(const QString& tekst)
{
    QString t = tekst.trimmed();
    if (t.isEmpty())
        return 0;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    if (!t.contains(QLatin1Char('.'))) {
        // Whole numbers are told apart by size: 7 gives 70, which is not above 78, so the version
        // is 70; 80 gives 800, so it stays 80. Text that is no number, or a negative one, gives
        // nullopt.
        const int n = t.toInt(&ok);
        if (!ok || n < 0)
            return std::nullopt;
        // "7" was version 7,0 of the old way of writing.
        return n * 10 > 78 ? n : n * 10;
    }
    // Ten times 7.4 gives 74, and 7.45 gives 74 too, since the cast cuts off. The tiny addition
    // keeps a product just under a whole number from losing one. Values of 100 or more are
    // refused, so "118.0" is no version.
    const double x = t.toDouble(&ok);
    if (!ok || x < 0 || x >= 100)
        return std::nullopt;
    // One decimal: the old way of writing, in tenths.
    return int(x * 10 + 1e-9);
}

namespace {
QString VersieTekst(db::Database& db)
{
    // Ordering by rowid settles which row counts should there be more than one. An invalid result
    // becomes an empty text, which LeesDatabaseVersie reads as 0.
    const QVariant v = db.scalar(QStringLiteral("SELECT DataBaseVersie FROM %1 ORDER BY rowid LIMIT 1").arg(tabel::Algemeen));
    return v.isValid() ? v.toString() : QString();
}
} // namespace

std::optional<int> OpgeslagenVersie(db::Database& db)
{
    return LeesDatabaseVersie(VersieTekst(db));
}

void VoerStapUit(Omgeving& o, int N)
{
    if (N < EersteStap || N > LaatsteStap)
        throw db::DbError(db::ErrorKind::Schema, QStringLiteral("There is no upgrade step %1").arg(N));
    db::Transaction t(o.db);
    Stap s(o);
    Stappen[N - EersteStap](s);
    // Written before the commit, so the step's changes and its number are stored together or not
    // at all. LeesDatabaseVersie reads the plain text "80" back as 80. Without a WHERE it sets
    // each row of Algemeen.
    o.db.exec(QStringLiteral("UPDATE %1 SET DataBaseVersie = :v").arg(tabel::Algemeen), {{QStringLiteral("v"), QString::number(N)}});
    t.commit();
}

QString KopieNaam(const QString& databaseBestand, int versie)
{
    const QFileInfo f(databaseBestand);
    // Only the last suffix is taken off: /data/club.2024.db at version 80 gives
    // /data/club.2024.v80.bak.
    return f.absolutePath() + QLatin1Char('/') + f.completeBaseName() + QStringLiteral(".v%1.bak").arg(versie);
}

Uitkomst WerkDatabaseBij(Omgeving& o, const Progress& voortgang)
{
    Uitkomst u;
    const QString tekst = VersieTekst(o.db);
    const std::optional<int> van = LeesDatabaseVersie(tekst);
    if (!van) {
        o.ui.message(MessageKind::Error, Vul(o.Bericht(upgradetekst::OnleesbareVersie), {tekst}));
        return u;
    }
    u.van = u.tot = *van;
    if (*van >= LaatsteStap) {
        u.gelukt = true;
        return u;
    }
    BusyCursor bezig(o.ui);
    o.ui.status(Vul(o.Bericht(upgradetekst::Bezig), {QString::number(*van), QString::number(LaatsteStap)}));

    u.kopie = KopieNaam(o.db.path(), *van);
    try {
        // The copy must succeed before the first step runs, since each step commits for itself and
        // a later failure does not take back the earlier ones.
        o.db.backupTo(u.kopie);
    } catch (const db::DbError& e) {
        o.ui.message(MessageKind::Error, Vul(o.Bericht(upgradetekst::GeenKopie), {u.kopie, e.message()}));
        // Cleared only after the message has used it, so the caller is not given the name of a
        // copy that was not completed.
        u.kopie.clear();
        o.ui.status(QString());
        return u;
    }

    // Version 74 starts at step 76 with 43 steps to do; version 110 starts at 111 with 118 - 111 +
    // 1 = 8. The early return above keeps the count at 1 or more.
    const int eerste = std::max(*van + 1, EersteStap);
    const int aantal = LaatsteStap - eerste + 1;
    if (voortgang)
        voortgang(0, aantal);
    for (int N = eerste; N <= LaatsteStap; ++N) {
        try {
            VoerStapUit(o, N);
        } catch (const db::DbError& e) {
            // Here tot is still the last version stored, as N is copied into it only after
            // success. The loop ends here because later steps build on earlier ones, as step 96
            // does on step 95.
            o.ui.message(MessageKind::Error,
                          Vul(o.Bericht(upgradetekst::Gestopt), {QString::number(N), e.message(), QString::number(u.tot), u.kopie}));
            o.ui.status(QString());
            return u;
        }
        u.tot = N;
        if (voortgang)
            voortgang(N - eerste + 1, aantal);
    }
    u.gelukt = true;
    o.ui.status(QString());
    return u;
}

} // namespace club::upgrade
