/*
 * Turns a folder of old Paradox tables into rows of the current database. ZetOm reads the tables
 * it finds into memory, has WerkOudeTabellenBij bring them step by step to the last old version,
 * and then writes them, matched by field name, in one transaction. The steps change the tables
 * through Stappen, which passes over a table that is absent and does not add a column that is
 * already there. They must run in ascending order, because later steps read what earlier ones
 * made: step 72 divides the sort orders that step 54 added.
 */
#include "conversie.h"

#include "database/schema.h"
#include "finance/tabellen/boeken.h"
#include "members/woorden/ledencodes.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <functional>
#include <set>

namespace club::paradox {

// ZetOm reads, writes and reports progress in this order, and the length of the list is the total
// of its table progress. A table not named here is never read from the old folder.
const QStringList& OudeTabellen()
{
    static const QStringList lijst{
        QStringLiteral("Algemeen"), QStringLiteral("Clubgeg"), QStringLiteral("Jaargeg"), QStringLiteral("Lijsten"),
        QStringLiteral("LijstItems"), QStringLiteral("ItemsInLijst"), QStringLiteral("Teksten"), QStringLiteral("Spelers"),
        QStringLiteral("Leden"), QStringLiteral("Lidmschp"), QStringLiteral("LedenGrp"), QStringLiteral("Groepgeg"),
        QStringLiteral("AfwReden"), QStringLiteral("Rondedat"), QStringLiteral("RndUitsl"), QStringLiteral("Afgelint"),
        QStringLiteral("Indeling"), QStringLiteral("LedenExt"), QStringLiteral("ClubTeam"), QStringLiteral("Poulegeg"),
        QStringLiteral("TeamGeg"), QStringLiteral("Afgtmgeg"), QStringLiteral("TeamIndg"), QStringLiteral("TmUitsl"),
        QStringLiteral("Afgelext"), QStringLiteral("BrdUitsl"), QStringLiteral("ParPTeam"), QStringLiteral("LedenFin"),
        QStringLiteral("Dagboek"), QStringLiteral("Rekening"), QStringLiteral("Relaties"), QStringLiteral("DebCredt"),
        QStringLiteral("Boeking"), QStringLiteral("Boekstuk")};
    return lijst;
}

// Gives the version as a whole number in tenths: "7,4" and "74" both give 74, and "6" gives 60,
// since from 8 up the number is taken as it stands. An empty text counts as 0, so that every step
// runs. Text that is no number, a negative one or one above a million gives nullopt, on which
// ZetOm stops.
std::optional<int> OudeVersie(const QString& tekst)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double x = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(x) || x < 0 || x > 1e6)
        return std::nullopt;
    // A small epsilon: "7,4" is 7.3999... in binary and means 74.
    return x >= 8 ? int(x) : int(std::floor(x * 10 + 1e-9));
}

// Serves an old database whose Algemeen has no TekstVersie yet. Versions 61 to 74 go up by ten
// each, so 61 gives "5000" and 74 gives "5130".
QString TekstVersieVan(int v)
{
    if (v == 60)
        return QStringLiteral("4190");
    if (v >= 61 && v <= 74)
        return QString::number(5000 + (v - 61) * 10);
    return QStringLiteral("5000");
}

namespace {

using Rij = QVariantList;
using Begin = std::function<QVariant(const Tabel&, const Rij&)>;

// A missing column reads as an invalid QVariant, so the steps need not ask first whether it is
// there.
QVariant Veld(const Tabel& t, const Rij& r, const char* kolom)
{
    const int i = t.Kolom(QLatin1String(kolom));
    return i >= 0 ? r[i] : QVariant();
}

// Does nothing when the table lacks the column; a step that must have the column adds it before
// writing.
void Zet(const Tabel& t, Rij& r, const char* kolom, const QVariant& w)
{
    const int i = t.Kolom(QLatin1String(kolom));
    if (i >= 0)
        r[i] = w;
}

// A missing column and a null both read as 0, so a step that treats 0 as a value of its own meets
// those rows too.
int Getal(const Tabel& t, const Rij& r, const char* kolom)
{
    return Veld(t, r, kolom).toInt();
}

// For the sums that are halved: a score of 1 must give 0.5, which integer division would turn into
// 0.
double Reeel(const Tabel& t, const Rij& r, const char* kolom)
{
    return Veld(t, r, kolom).toDouble();
}

// The steps' ways of changing the tables in memory.
class Stappen {
public:
    Stappen(OudeDatabase& oud, int huidigJaar, bool schaken) : oud(oud), jaar(huidigJaar), schaken(schaken) {}

    // Null when the old database lacks the table. The name is lowered because the map is keyed so,
    // which is why the steps may write both "GroepGeg" and "Groepgeg".
    Tabel* T(const char* naam)
    {
        const auto it = oud.find(QString::fromLatin1(naam).toLower());
        return it == oud.end() ? nullptr : &it->second;
    }
    // Adds the column when the table lacks it, every row getting `begin` (Algemeen: its first row
    // only, the others empty). Returns whether it was added.
    bool KolomVan(const char* tabel, const char* kolom, const Begin& begin)
    {
        // A column that is already there keeps its values and the result is false. Callers use
        // that result to skip a conversion that has been done before.
        Tabel* t = T(tabel);
        if (!t || t->Heeft(QLatin1String(kolom)))
            return false;
        // The name is added before the cells, so while `begin` runs the row is still one cell
        // shorter than the list of columns. `begin` may therefore read other columns but not the
        // one being added.
        t->kolommen << QString::fromLatin1(kolom);
        const bool algemeen = qstricmp(tabel, "Algemeen") == 0;
        for (size_t i = 0; i < t->rijen.size(); ++i) {
            Rij& r = t->rijen[i];
            r << ((!algemeen || i == 0) && begin ? begin(*t, r) : QVariant());
        }
        return true;
    }
    bool Kolom(const char* tabel, const char* kolom, const QVariant& waarde)
    {
        return KolomVan(tabel, kolom, [waarde](const Tabel&, const Rij&) { return waarde; });
    }
    // An empty function as `begin` leaves the new cells null, which is not the same as a column
    // filled with 0.
    bool Leeg(const char* tabel, const char* kolom) { return KolomVan(tabel, kolom, Begin()); }
    void Kolommen(const char* tabel, std::initializer_list<std::pair<const char*, QVariant>> lijst)
    {
        for (const auto& [k, w] : lijst)
            Kolom(tabel, k, w);
    }
    // Every row of the table, always.
    void Elk(const char* tabel, const std::function<void(const Tabel&, Rij&)>& f)
    {
        // Nothing here tells whether the rows were converted before. A step that renumbers values
        // depends on its version test, or on the result of adding a column, to run once.
        if (Tabel* t = T(tabel))
            for (Rij& r : t->rijen)
                f(*t, r);
    }
    void Drop(const char* tabel, const char* kolom)
    {
        Tabel* t = T(tabel);
        const int i = t ? t->Kolom(QLatin1String(kolom)) : -1;
        if (i < 0)
            return;
        // The name and the cell in every row go together: cells are found by the position of their
        // column's name, so removing just one would shift all later columns.
        t->kolommen.removeAt(i);
        for (Rij& r : t->rijen)
            r.removeAt(i);
    }
    // Copies the old column into the new one and drops the old, when the old one is there.
    void Hernoem(const char* tabel, const char* oudeKolom, const char* nieuweKolom)
    {
        // When the old column is missing the new one is not made either; step 67 adds it itself in
        // that case. When both are there, the old values overwrite the new column's.
        Tabel* t = T(tabel);
        if (!t || !t->Heeft(QLatin1String(oudeKolom)))
            return;
        Leeg(tabel, nieuweKolom);
        Elk(tabel, [&](const Tabel& tt, Rij& r) { Zet(tt, r, nieuweKolom, Veld(tt, r, oudeKolom)); });
        Drop(tabel, oudeKolom);
    }

    // The tables are changed in place. `jaar` limits the seasons in step 40, and `schaken` decides
    // in step 71 whether an empty Voorplaat is filled.
    OudeDatabase& oud;
    int jaar;
    bool schaken;
};

// Starts a new column as a copy of another one in the same row. It keeps the pointer and not the
// text, so the name must outlive the call, as a literal does.
Begin Van(const char* kolom)
{
    return [kolom](const Tabel& t, const Rij& r) { return Veld(t, r, kolom); };
}

void Stap40(Stappen& s)
{
    // The external points of a competition take its own, for the seasons up to the current one and
    // the competitions each season holds.
    std::set<std::pair<int, int>> competities;
    if (const Tabel* j = s.T("Jaargeg"))
        for (const Rij& r : j->rijen) {
            // A season 2001 with AantalGroepen 3 gives the pairs (2001, 1), (2001, 2) and (2001,
            // 3). A GroepGeg row outside these pairs gets null external points instead of a copy.
            const int jr = Getal(*j, r, "Jaar");
            if (jr <= s.jaar)
                for (int g = 1; g <= Getal(*j, r, "AantalGroepen"); ++g)
                    competities.insert({jr, g});
        }
    // The functions hold `competities` by reference, so they must be used up before Stap40
    // returns; KolomVan calls them at once and does not keep them.
    const auto extern_ = [&competities](const char* bron) -> Begin {
        return [&competities, bron](const Tabel& t, const Rij& r) {
            return competities.count({Getal(t, r, "Jaar"), Getal(t, r, "Groep")}) ? Veld(t, r, bron) : QVariant();
        };
    };
    s.KolomVan("GroepGeg", "PuntenWinstExtern", extern_("PuntenWinst"));
    s.KolomVan("GroepGeg", "PuntenRemiseExtern", extern_("PuntenRemise"));
    s.KolomVan("GroepGeg", "PuntenVerliesExtern", extern_("PuntenVerlies"));
    s.Kolommen("Algemeen", {{"HTMLBackgrnd", QStringLiteral("FFFFFF")}, {"LetterGrootteHTML", 15}});
    s.Kolom("AfgelInt", "AantalNietGespeeld", 0);
    s.Kolommen("GroepGeg", {{"KleurHoogsteSpeler", 0}, {"PuntenSysteem", 0}, {"FactorWinst", 6}, {"FactorRemise", 3},
                            {"FactorVerlies", 0}, {"FactorAfbreken", 4}, {"FactorOneven", 4}, {"FactorAfgezegd", 0},
                            {"FactorVergetenAfzeggen", 0}, {"FactorNGBS", 4}, {"FactorVrijgesteld", 4},
                            {"FactorWinstExtern", 4}, {"FactorRemiseExtern", 4}, {"FactorVerliesExtern", 4},
                            {"FactorNietGespRonden", 2}, {"FactorNaMaxAfzeggingen", 0}, {"MaxAantalAfzKeizer", 8},
                            {"HoogsteWaarde", 50}, {"WaardeVerschil", 1}, {"StartpuntenMeetellen", true}});
    s.Kolom("LedenGrp", "StartWaarde", 0);
    s.Kolom("AfgelInt", "WaardePunten", 0.0);
    s.Leeg("RndUitsl", "Punten");
}

// Each test stands on its own, so a database of version 44 skips the first ones and still gets
// those for 45 to 49. The other grouped steps work in the same way.
void Stap41_49(Stappen& s, int v)
{
    if (v < 41)
        s.Kolom("GroepGeg", "RondenTotVolgendeIndeling", 0);
    if (v < 42)
        s.Kolom("GroepGeg", "MaxAantalZelfdeKleur", 2);
    if (v < 43)
        s.Kolom("AfgelInt", "Toernooiprestatie", 0);
    if (v < 44) {
        s.Kolommen("GroepGeg", {{"PuntenWinstBeunder", 2.0}, {"PuntenRemiseBeunder", 1.0}, {"PuntenVerliesBeunder", 0.0},
                                {"PercentageTegenstanders", 75}});
        s.Kolom("LedenGrp", "BeginPuntenBeunder", 0);
    }
    if (v < 45) {
        s.Leeg("Spelers", "Bijzonderheden");
        s.Leeg("Spelers", "DatumBondslid");
    }
    if (v < 46) {
        s.Kolom("AfgelInt", "TPRRangnummer", 0);
        s.Kolom("GroepGeg", "AantalHerberekeningen", 0);
    }
    if (v < 47) {
        s.Kolommen("GroepGeg", {{"KleurExternMeetellen", false}, {"SorterenMinOp", 0}, {"MinAantalVoorRanglijst", 0},
                                {"PercAfgezegd", false}, {"PercAfgezegdNaMax", false}, {"PercOneven", false},
                                {"PercVrijgesteld", false}, {"PercNietGespeeld", false}, {"PercVergetenAfz", false},
                                {"PercExtern", false}});
        const QVariant leeg = QString();
        s.Kolommen("Algemeen", {{"Gebruiker", leeg}, {"Wachtwoord", leeg}, {"WebsiteURL", leeg}, {"SMTPServer", leeg},
                                {"EmailAdressen", leeg}, {"EigenEmail", leeg}});
        s.Kolommen("AfgelInt", {{"AantalExtMetWit", 0}, {"ScoreExtMetWit", 0}, {"ScoreExtMetZwart", 0}});
    }
    if (v < 48)
        s.Kolom("Jaargeg", "RatingFactor", 20);
    if (v < 49)
        s.Kolom("AfgelInt", "VorigRangnummer", 0);
}

// Moves the sort order `op` to `op2`: 4 becomes 1 and 3; any other x becomes 0 and x.
void Sorteer2(Stappen& s, const char* op, const char* op2)
{
    // When `op2` was there already the order has been divided before. A second pass would read the
    // 1 that stands for the old 4 as an order of its own and leave 0 and 1.
    if (!s.Leeg("GroepGeg", op2))
        return;
    s.Elk("GroepGeg", [op, op2](const Tabel& t, Rij& r) {
        const int x = Getal(t, r, op);
        Zet(t, r, op, x == 4 ? 1 : 0);
        Zet(t, r, op2, x == 4 ? 3 : x);
    });
}

// Step 72's third sort order: from the second.
void Sorteer3(Stappen& s, const char* op2, const char* op3, const char* op4)
{
    // The renumbering is tied to the adding of `op3`, since a second pass would shift the values
    // again. A 0 becomes 3, a 1 becomes 0 with 1 as the third order, a 2 stays, and from 3 up each
    // goes one higher. An original SorterenOp of 4, which step 54 made 1 and 3, thus ends as 1 and
    // 4: the percentage, then the points.
    if (s.Kolom("GroepGeg", op3, 0))
        s.Elk("GroepGeg", [op2, op3](const Tabel& t, Rij& r) {
            const int x = Getal(t, r, op2);
            if (x == 0)
                Zet(t, r, op2, 3);
            else if (x == 1) {
                Zet(t, r, op2, 0);
                Zet(t, r, op3, 1);
            } else if (x > 2)
                Zet(t, r, op2, x + 1);
        });
    // Must follow the renumbering, because it reads the final `op3`. The fourth order takes 2 when
    // the third is 1, and otherwise 1, so that it does not repeat the third.
    s.KolomVan("GroepGeg", op4, [op3](const Tabel& t, const Rij& r) { return Getal(t, r, op3) == 1 ? 2 : 1; });
}

void Stap51_60(Stappen& s, int v)
{
    if (v < 51) {
        s.Kolom("PouleGeg", "Kleur1eBord", 1);
        // The old percentages were whole numbers of another meaning: they go.
        s.Drop("AfgelInt", "Percentage");
        // Leeg leaves an existing column alone, so without the drop before it the old numbers
        // would stay.
        s.Leeg("AfgelInt", "Percentage");
        s.Kolommen("AfgelInt", {{"PuntenIntern", 0.0}, {"PuntenExtern", 0.0}, {"AantalLaatsteKleur", QString()},
                                {"AantalExtWinstMetWit", 0}, {"AantalExtRemiseMetWit", 0}, {"AantalExtVerliesMetWit", 0},
                                {"AantalExtWinstMetZwart", 0}, {"AantalExtRemiseMetZwart", 0},
                                {"AantalExtVerliesMetZwart", 0}, {"AantalOneven", 0}});
    }
    if (v < 52)
        s.Kolom("Algemeen", "ServerDir", QString());
    // Must come before step 54: a 3 becomes 4 here, and Sorteer2 then divides it into 1 and 3.
    // Left as 3, it would become 0 and 3.
    if (v < 53)
        s.Elk("GroepGeg", [](const Tabel& t, Rij& r) {
            if (Getal(t, r, "SorterenOp") == 3)
                Zet(t, r, "SorterenOp", 4);
        });
    if (v < 54) {
        Sorteer2(s, "SorterenOp", "Sorteren2Op");
        Sorteer2(s, "SorterenMinOp", "SorterenMin2Op");
    }
    // The table is made without rows but with its columns. As an entry in the map it counts as an
    // old table, so ZetOm also clears the new database's table of that name. The key is written in
    // lower case because T looks for it so.
    if (v < 55 && !s.T("AfwReden"))
        s.oud[QStringLiteral("afwreden")] = Tabel{{QStringLiteral("Jaar"), QStringLiteral("Groep"), QStringLiteral("RedenNr"),
                                                   QStringLiteral("Omschrijving"), QStringLiteral("Punten")}, {}};
    if (v < 56)
        s.Kolom("AfgelInt", "ScoreUitAantal", QString());
    if (v < 57)
        s.Kolom("GroepGeg", "ExtKeizer", 0);
    if (v < 58)
        s.Kolom("AfgelInt", "AantalNietAfgezegd", 0);
    if (v < 59)
        s.Kolom("LedenGrp", "StandaardAfwReden", 0);
    if (v < 60)
        s.Kolom("Algemeen", "JaargegVergrendeld", false);
}

void Stap61(Stappen& s)
{
    s.Kolom("Algemeen", "Taal", 1);
    // Without these entries ZetOm neither clears nor fills the three tables, and the lists that
    // the new database already holds remain.
    for (const char* t : {"lijsten", "lijstitems", "itemsinlijst"})
        s.oud.erase(QString::fromLatin1(t));
    // Moves the team/board reasons to their present numbers: 1001 becomes 10001. Own reasons up to
    // 1000 stay, and a number that has been moved falls outside the range, so it cannot be moved
    // twice.
    s.Elk("AfwReden", [](const Tabel& t, Rij& r) {
        const int n = Getal(t, r, "RedenNr");
        if (n >= 1001 && n <= 9999)
            Zet(t, r, "RedenNr", n + 9000);
    });
    // The results refer to those reasons by the negative number and must move along with them:
    // -1001 becomes -10001. The test on the game kind matters, because elsewhere a negative
    // opponent can be a provisional member.
    s.Elk("RndUitsl", [](const Tabel& t, Rij& r) {
        const int n = Getal(t, r, "LidnummerTegenstander");
        if (Getal(t, r, "WedstrijdType") == 1 && n >= -9999 && n <= -1001)
            Zet(t, r, "LidnummerTegenstander", n - 9000);
    });
    s.Kolom("GroepGeg", "AantalBordenPerPartij", 1);
    // The score counts half points, so 2, 1 and 0 give 1, 0.5 and 0 board points; a null score
    // gives 0 as well.
    s.KolomVan("RndUitsl", "BordPunten", [](const Tabel& t, const Rij& r) { return Reeel(t, r, "Score") / 2; });
    // Scores of 5, 4, 1 and 0 give 5 board points. The two external scores exist by now even in
    // the oldest databases, because step 47 added them.
    s.KolomVan("AfgelInt", "Bordpunten", [](const Tabel& t, const Rij& r) {
        return (Reeel(t, r, "ScoreMetWit") + Reeel(t, r, "ScoreMetZwart") + Reeel(t, r, "ScoreExtMetWit")
                + Reeel(t, r, "ScoreExtMetZwart")) / 2;
    });
}

void Stap62_66(Stappen& s, int v)
{
    if (v < 62)
        s.Kolom("Algemeen", "ExportXML", false);
    if (v < 63) {
        s.Kolommen("Jaargeg", {{"RatingTotaal", false}, {"RatingExtern", false}, {"RatingFactorExtern", 20},
                               {"SoortRatingFactorIntern", 0}, {"SoortRatingFactorExtern", 0}});
        s.KolomVan("AfgelInt", "CompetitieRating", Van("Rating"));
        s.Leeg("RndUitsl", "RatingTegenstander");
    }
    if (v < 64) {
        s.Kolom("Jaargeg", "RatingBepaling", 1);
        s.Leeg("RndUitsl", "Rating");
    }
    if (v < 65) {
        s.Kolom("GroepGeg", "VolgnummerOp", 0);
        s.KolomVan("AfgelInt", "WSTotaalPunten", Van("TotaalPunten"));
        for (int i = 1; i <= 10; ++i) {
            static const QByteArray namen[10] = {"AantalAfwReden1", "AantalAfwReden2", "AantalAfwReden3", "AantalAfwReden4",
                                                 "AantalAfwReden5", "AantalAfwReden6", "AantalAfwReden7", "AantalAfwReden8",
                                                 "AantalAfwReden9", "AantalAfwReden10"};
            s.Leeg("AfgelInt", namen[i - 1].constData());
        }
        // A result of true also shows that the table exists, so the pointer below can be followed
        // without a test.
        if (s.Leeg("LedenGrp", "LidVolgNummer")) {
            // Numbered within each season and competition, in the order the rows are stored.
            Tabel& t = *s.T("LedenGrp");
            // Positions are sorted and not the rows themselves, so the rows are still written in
            // their old order.
            std::vector<size_t> volgorde(t.rijen.size());
            for (size_t i = 0; i < volgorde.size(); ++i)
                volgorde[i] = i;
            // The sort has to be stable: the key is just season and competition, and the stored
            // order within them decides the numbers.
            std::stable_sort(volgorde.begin(), volgorde.end(), [&t](size_t a, size_t b) {
                const auto sleutel = [&t](size_t i) {
                    return std::pair(Getal(t, t.rijen[i], "Jaar"), Getal(t, t.rijen[i], "Groep"));
                };
                return sleutel(a) < sleutel(b);
            });
            int nummer = 0;
            std::pair<int, int> vorige{-1, -1};
            for (size_t i : volgorde) {
                const std::pair<int, int> nu{Getal(t, t.rijen[i], "Jaar"), Getal(t, t.rijen[i], "Groep")};
                // Rows stored as (2005, 1), (2005, 2), (2005, 1) get the numbers 1, 1 and 2.
                nummer = nu == vorige ? nummer + 1 : 1;
                vorige = nu;
                Zet(t, t.rijen[i], "LidVolgNummer", nummer);
            }
        }
        for (const char* k : {"NaamContactpersoon", "VoornaamContactpersoon", "VoorvoegselContactpersoon",
                              "VoorlettersContactpersoon"})
            s.Leeg("Relaties", k);
    }
    if (v < 66)
        s.Elk("GroepGeg", [](const Tabel& t, Rij& r) {
            // All changes come from one reading of the old value, so the 7 that becomes 2 is not
            // then taken for an old 2 and made 4. A second run would go wrong, as 2 would become 4
            // and then 5; the version test alone prevents it.
            const int x = Getal(t, r, "IndelenOp");
            Zet(t, r, "IndelenOp", x == 2 ? 4 : x == 4 ? 5 : x == 7 ? 2 : x);
        });
}

void Stap67_74(Stappen& s, int v)
{
    if (v < 67) {
        s.Leeg("RndUitsl", "VoorlopigePunten");
        s.Kolommen("AfgelInt", {{"RangnummerIndelen", 0}, {"VoorlopigeTotaalPunten", 0.0}, {"VoorlopigeWSTotaalPunten", 0.0}});
        s.Leeg("AfgelInt", "KleurHistorie");
        s.Kolom("GroepGeg", "RangNummerInclVoorlopig", true);
        // Hernoem makes the new column just when the old one is there, so without the old name the
        // column is added empty here. BeginPunten below is handled in the same way.
        if (!s.T("GroepGeg") || !s.T("GroepGeg")->Heeft(QStringLiteral("GroepNaam")))
            s.Leeg("GroepGeg", "CompetitieNaam");
        s.Hernoem("GroepGeg", "GroepNaam", "CompetitieNaam");
        if (!s.T("LedenGrp") || !s.T("LedenGrp")->Heeft(QStringLiteral("StartPunten")))
            s.Leeg("LedenGrp", "BeginPunten");
        s.Hernoem("LedenGrp", "StartPunten", "BeginPunten");
    }
    if (v < 68) {
        s.Leeg("RndUitsl", "Nr");
        s.Elk("LedenGrp", [](const Tabel& t, Rij& r) {
            const QVariant x = Veld(t, r, "BarrierePunten");
            Zet(t, r, "BarrierePunten", x.isNull() ? x : QVariant(x.toDouble()));
        });
        s.Kolom("GroepGeg", "MaxKleurSaldo", 2);
        s.Kolom("Algemeen", "AantalSchermRegels", 20);
    }
    if (v < 69)
        s.Kolom("Jaargeg", "NietBondsledenExtern", false);
    if (v < 70)
        s.Kolommen("Groepgeg", {{"StartwaardeOp", 0}, {"MaxRangVerschil", 0}});
    if (v < 71) {
        if (s.schaken)
            s.Elk("Algemeen", [](const Tabel& t, Rij& r) {
                if (Veld(t, r, "Voorplaat").toString().isEmpty())
                    Zet(t, r, "Voorplaat", QStringLiteral("Tesmar.jpg"));
            });
        s.Kolom("Algemeen", "LeeftijdSeniorenVanaf", 16);
        s.Kolom("Leden", "TypeLid", int(TypeLid::Clublid));
        s.Kolom("Groepgeg", "Soortcompetitie", 0);
        s.KolomVan("Groepgeg", "PuntenWinstKeizer", Van("PuntenWinst"));
        s.KolomVan("Groepgeg", "PuntenRemiseKeizer", Van("PuntenRemise"));
        s.KolomVan("Groepgeg", "PuntenVerliesKeizer", Van("PuntenVerlies"));
        s.Kolommen("Groepgeg", {{"VorigeRondenHerberekenen", true}, {"FactorStartwrdMeetellen", 1},
                                {"AantalRondenAfbStartptn", 10}});
    }
    if (v < 72) {
        // The second kind came with a kind of its own for the others, which the old kind 2 meant.
        if (s.Kolom("Leden", "Soort2Lid", int(Soort2Lid::Hoofdlid)))
            s.Elk("Leden", [](const Tabel& t, Rij& r) {
                // Runs just when Soort2Lid was added, so a 2 stored under the newer numbering is
                // not changed.
                if (Getal(t, r, "SoortLid") == 2)
                    Zet(t, r, "SoortLid", int(SoortLid::Overig));
            });
        s.Leeg("Jaargeg", "KontributieSeniorenDubbel");
        // The new Jaargeg column serves as the sign that LedenFin has not been renumbered yet. A
        // second pass would turn a 1, by then 2, into 3.
        if (s.Leeg("Jaargeg", "KontributieJeugdDubbellid"))
            s.Elk("LedenFin", [](const Tabel& t, Rij& r) {
                // Kinds 1 to 4 become 2, 3, 5 and 6. The first entry merely fills position 0, and
                // the test below keeps the index within the array.
                static const int naar[] = {0, 2, 3, 5, 6};
                const int x = Getal(t, r, "SoortKontributie");
                if (x >= 1 && x <= 4)
                    Zet(t, r, "SoortKontributie", naar[x]);
            });
        // Reads the second sort orders, which in a database older than version 54 exist only
        // because step 54 has run by now.
        Sorteer3(s, "Sorteren2Op", "Sorteren3Op", "Sorteren4Op");
        Sorteer3(s, "SorterenMin2Op", "SorterenMin3Op", "SorterenMin4Op");
        s.Kolom("Algemeen", "StartSorterenOp", 0);
    }
    if (v < 73)
        s.Kolom("Algemeen", "HTMLTransparant", false);
    if (v < 74) {
        s.Kolommen("GroepGeg", {{"TypeZwitsers", -1}, {"Indeling1eRonde", 0}});
        s.Leeg("Jaargeg", "RatingWinstBijOneven");
        s.Leeg("Jaargeg", "RatingWinstBijExtern");
        // Sets every row to 0, also where the columns were already there; adding them with a
        // starting value would have kept the existing contents.
        s.Elk("Jaargeg", [](const Tabel& t, Rij& r) {
            Zet(t, r, "RatingWinstBijOneven", 0);
            Zet(t, r, "RatingWinstBijExtern", 0);
        });
        s.Kolom("Spelers", "Bondsrating", 0);
    }
}

// An old value as the new field keeps it: an amount (a money field, or a number the old format kept
// as a double, as step 72 added) exactly in ten-thousandths, never as a double; an amount into a
// field of numbers as its number.
QVariant NieuweWaarde(const db::FieldDef& veld, const QVariant& w)
{
    // The stored type decides along with the field's. A null or a whole number passes unchanged,
    // also into a money field; only a double is turned into an amount there.
    const bool bedrag = w.metaType() == QMetaType::fromType<db::Currency>();
    if (veld.type == db::FieldType::Currency && w.typeId() == QMetaType::Double)
        return QVariant::fromValue(db::Currency::fromDouble(w.toDouble()));
    if (veld.type != db::FieldType::Currency && bedrag)
        return w.value<db::Currency>().toDouble();
    return w;
}

} // namespace

// Works on the tables in memory alone. `v` is the version in tenths as OudeVersie gives it, and 0
// runs every step. The order of the calls is part of the conversion, and the version is set last,
// when the tables have the shape it stands for.
void WerkOudeTabellenBij(OudeDatabase& oud, int v, int huidigJaar, bool schaken)
{
    Stappen s(oud, huidigJaar, schaken);
    if (v < 40)
        Stap40(s);
    Stap41_49(s, v);
    Stap51_60(s, v);
    if (v < 61)
        Stap61(s);
    Stap62_66(s, v);
    Stap67_74(s, v);
    if (Tabel* a = s.T("Algemeen"); a && !a->rijen.empty())
        Zet(*a, a->rijen.front(), "DatabaseVersie", QString::number(LaatsteOudeVersie));
}

// Goes through the folder's listing instead of asking for the file by name, so that "ALGEMEEN.DB"
// is also found where the file system distinguishes capitals. The result is empty when there is no
// such file.
QString OudBestand(const QString& map, const QString& naam)
{
    const QDir dir(map);
    const QString gezocht = naam + QStringLiteral(".db");
    for (const QString& f : dir.entryList(QDir::Files))
        if (f.compare(gezocht, Qt::CaseInsensitive) == 0)
            return dir.filePath(f);
    return {};
}

bool OudeDatabaseInMap(const QString& map)
{
    return !OudBestand(map, QStringLiteral("Algemeen")).isEmpty();
}

// Gives nullopt when the folder holds no old database, and throws when there is one that cannot be
// read, so a caller can tell the two apart.
std::optional<Omzetting> ZetOm(db::Database& db, const QString& map, int huidigJaar, bool schaken,
                               const Progress& voortgang, const Progress& rijen)
{
    if (!OudeDatabaseInMap(map))
        return std::nullopt;
    // Everything is read before anything is written: a damaged file stops the conversion untouched.
    OudeDatabase oud;
    for (const QString& naam : OudeTabellen()) {
        const QString bestand = OudBestand(map, naam);
        // An old database need not have every table. One without a file gets no entry, and the new
        // database's rows for it stay unless a later step adds the entry.
        if (bestand.isEmpty())
            continue;
        try {
            oud[naam.toLower()] = LeesTabel(bestand);
        } catch (const ParadoxFout& e) {
            throw ParadoxFout(QStringLiteral("%1: %2").arg(QFileInfo(bestand).fileName(), e.tekst));
        }
    }
    Omzetting uit;
    Tabel& algemeen = oud[QStringLiteral("algemeen")];
    if (algemeen.rijen.empty())
        throw ParadoxFout(QStringLiteral("Algemeen.db: geen gegevens"));
    // Read before the steps run, because they overwrite DatabaseVersie; the result reports the
    // version the old database had.
    const QVariant versieTekst = Veld(algemeen, algemeen.rijen.front(), "DatabaseVersie");
    const std::optional<int> v = OudeVersie(versieTekst.toString());
    if (!v)
        throw ParadoxFout(QStringLiteral("Algemeen.db: onleesbare versie \"%1\"").arg(versieTekst.toString()));
    uit.versie = *v;
    if (!algemeen.Heeft(QStringLiteral("TekstVersie"))) {
        algemeen.kolommen << QStringLiteral("TekstVersie");
        for (size_t i = 0; i < algemeen.rijen.size(); ++i)
            algemeen.rijen[i] << (i == 0 ? QVariant(TekstVersieVan(*v)) : QVariant());
    }
    uit.tekstVersie = Veld(algemeen, algemeen.rijen.front(), "TekstVersie").toString();
    // A database with a higher version skips the steps, and its tables are written with the
    // columns they have.
    if (*v <= LaatsteOudeVersie)
        WerkOudeTabellenBij(oud, *v, huidigJaar, schaken);

    // The accounts and the day books that point at them come as one: the old database's books
    // replace the new installation's default ones in both tables, or in neither.
    const bool oudeBoeken = oud.contains(QStringLiteral("rekening")) || oud.contains(QStringLiteral("dagboek"));
    // Adds an empty table for the one that is missing and leaves the one that was read as it is.
    // With only Rekening in the old folder, Dagboek gets an empty entry, and so the default day
    // books are deleted below.
    if (oudeBoeken)
        for (const char* naam : {"rekening", "dagboek"})
            oud.try_emplace(QString::fromLatin1(naam));

    // `gedaan` counts tables and `alleRijen` the rows to be written. The rows are counted under
    // the same condition as the writing loop uses, so that the last report reaches the total.
    int gedaan = 0;
    int alleRijen = 0;
    for (const QString& naam : OudeTabellen())
        if (const auto it = oud.find(naam.toLower()); it != oud.end() && schema::Table(naam))
            alleRijen += int(it->second.rijen.size());
    // Rows are reported every so many, and at the end of every table.
    constexpr int RijenPerMelding = 100;
    db::Transaction t(db);
    for (const QString& naam : OudeTabellen()) {
        const auto it = oud.find(naam.toLower());
        const db::TableDef* def = schema::Table(naam);
        if (it != oud.end() && def) {
            const Tabel& tabel = it->second;
            // The new table's fields the old one has, by name; the others are left out.
            std::vector<std::pair<const db::FieldDef*, int>> velden;
            // The column positions are looked up once per table and not for every row. A field
            // that the old table lacks is left out of the insert.
            for (const db::FieldDef& f : def->fields)
                if (const int i = tabel.Kolom(f.name); i >= 0)
                    velden.emplace_back(&f, i);
            // Also done for an old table without rows, which leaves the new table empty instead of
            // with its default contents.
            db.deleteRows(def->name, {});
            for (const Rij& r : tabel.rijen) {
                db::Values w;
                w.reserve(velden.size());
                for (const auto& [veld, i] : velden)
                    w.emplace_back(veld->name, NieuweWaarde(*veld, r[i]));
                db.insertRow(def->name, w);
                // The count goes up before the callback is tested; with the two the other way
                // round, rows would not be counted when no callback is given. A first table of 250
                // rows reports at 100, 200 and, after the loop, 250.
                if (++uit.rijen % RijenPerMelding == 0 && rijen)
                    rijen(uit.rijen, alleRijen);
            }
            ++uit.tabellen;
            if (rijen)
                rijen(uit.rijen, alleRijen);
        }
        // Tables that were not there count as done too, so the progress ends at its total.
        if (voortgang)
            voortgang(++gedaan, int(OudeTabellen().size()));
    }
    // The default accounts and day books only where the converted database has no books at all:
    // an old database that kept its own keeps them as they were.
    if (oudeBoeken && !financien::HeeftBoeken(db))
        uit.standaardBoeken = VulFinancieel(db, huidigJaar) > 0;
    // Reached only when every table and any default books have been written; an exception before
    // this leaves the transaction uncommitted.
    t.commit();
    return uit;
}

} // namespace club::paradox
