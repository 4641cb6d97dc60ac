// The program killed while it stores rounds and recalculates, while it stores and deletes booking
// documents, while it imports an internal competition document (of the current season or another),
// while it imports an external competition document and recalculates, while it stores the federation's
// team rounds and board results and recalculates, while it stores participants and recalculates, while it
// imports the federation's member and rating lists and the Keizer file and recalculates, while it
// upgrades an older database, and while it looks back at earlier rounds: a child
// process does that in a loop and is killed (SIGKILL) at seeded random moments. After every kill the
// database must be whole, hold every round, document or step entirely or not at all, keep its counters
// true to the stored rows (the books in balance), and start again; after that start no recalculation is
// owed, and the rows the recalculations write are those a recalculation of the stored rows makes.
#include "program/shell/databasebestand.h"
#include "stillediensten.h"
#include "program/shell/opstart.h"
#include "seasons/seizoen.h"
#include "competition/results/rondeopslag.h"
#include "competition/participants/deelnemerbeheer.h"
#include "competition/participants/deelnemereditor.h"
#include "members/opzeggen.h"
#include "testsupport.h"
#include "clubbouwer.h"
#include "finance/tabellen/boeken.h"
#include "exchange/competitie/competitiedocumenten.h"
#include "exchange/financieel/financieeluitwisseling.h"
#include "exchange/members/ledenuitwisseling.h"
#include "federation/tabellen/teamronden.h"
#include "database/schema.h"
#include "database/upgrade/upgrade.h"
#include "app/texts/teksten.h"
#include "app/records/recordtabellen.h"
#include "competition/standings/herberekening.h"
#include "program/shell/openstaandeherberekeningen.h"
#include "oudedatabase.h"

#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <functional>
#include <random>

using namespace club;

namespace {

constexpr int Jaar = 2025, Spelers = 30;
const QDate Vandaag(2025, 10, 15);

// A window whose import dialogs are cancelled, and which recalculates the marked competitions as the
// main window does, each up to its last entered round, without its dialog.
struct Venster : test::StilleDiensten {
    Programma* p = nullptr;
    bool ImporteerLijstenDialoog() override { return false; }
    bool ImporteerTekstenDialoog() override { return false; }
    void SorterenIntern(Rangschikking wie) override
    {
        ++herberekeningen;
        if (!p)
            return;
        for (int g = 1; g <= p->Jaargegevens.AantalGroepen && g <= TCompetitiegeg::MaxGroepen; ++g) {
            if (!p->Competitiegegevens.Gegevens[g].Sorteren)
                continue;
            StandOmgeving o{Omgeving::Van(*p), p->Jaargegevens, p->Competitiegegevens, wie};
            o.kern.sel.HuidigeGroep = g;
            o.kern.sel.HuidigeRonde = p->Competitiegegevens.Gegevens[g].LaatstIngevoerdeRonde;
            SorteerCompetitieKern(o, g);
        }
    }
};

// A new installation with one Swiss competition of 30 members in the current season.
QString MaakClub(const QString& map)
{
    Mappen m;
    m.DBPath = map + QLatin1Char('/');
    m.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    db::Database db;
    OpenOfMaakDatabase(TProgramma::Schaken, m, db, Jaar);
    test::ScriptedUi ui;
    Programma p(TProgramma::Schaken, ui);
    p.Vandaag = Vandaag;
    p.sel.HuidigeTaal = 1;
    db::Transaction t(db);
    VoegVolledigeRijToe(db, QStringLiteral("Algemeen"), StandaardAlgemeen(p));
    // The texts are those the program ships, as after its first start.
    db.exec(QStringLiteral("UPDATE Algemeen SET Maand = 9, TekstVersie = :V, TekstVersieNL = :V"),
            {{"V", QString::number(ProgrammaTekstVersie)}});
    db.insertRow(QStringLiteral("Clubgeg"), {{"Clubnaam", QStringLiteral("SV De Toren")}});
    VoegVolledigeRijToe(db, QStringLiteral("Jaargeg"), StandaardJaargeg(Jaar));
    // The club team and poule the season row counts, as a first season has them.
    VoegVolledigeRijToe(db, QStringLiteral("ClubTeam"), StandaardClubTeam(Jaar));
    VoegVolledigeRijToe(db, QStringLiteral("Poulegeg"), StandaardPoulegeg(Jaar));
    QVariantMap c = StandaardGroepgeg(Jaar, QStringLiteral("competitie"));
    c[QStringLiteral("MaxAantalRonden")] = 20;
    VoegVolledigeRijToe(db, QStringLiteral("Groepgeg"), c);
    for (int n = 1; n <= Spelers; ++n) {
        test::ClubBouwer(db, Jaar)
            .speler(n, QStringLiteral("Voornaam%1").arg(n), QStringLiteral("Achternaam%1").arg(n))
            .deelnemer({.lidnr = n, .groep = 1, .speelt = true, .volgnummer = n});
    }
    t.commit();
    return db.path();
}

// What is wrong with the stored rounds: a game without its other side, a round that does not hold
// every participant's row or every game of its pairing, a counter that differs from the rows.
QStringList GebrekenVan(db::Database& db, int jaar)
{
    QStringList fouten;
    const db::Values jg{{"J", jaar}};
    const int eenzijdig = db.scalar(QStringLiteral(
        "SELECT COUNT(*) FROM RndUitsl a WHERE a.Jaar = :J AND a.Groep = 1 AND a.LidnummerTegenstander > 0 AND NOT EXISTS "
        "(SELECT 1 FROM RndUitsl b WHERE b.Jaar = a.Jaar AND b.Groep = a.Groep AND b.Ronde = a.Ronde "
        "AND b.Lidnummer = a.LidnummerTegenstander AND b.LidnummerTegenstander = a.Lidnummer AND b.Score = 2 - a.Score)"), jg).toInt();
    if (eenzijdig)
        fouten << QStringLiteral("%1 games with one side").arg(eenzijdig);
    for (const db::Row& r : db.query(QStringLiteral("SELECT Ronde, COUNT(*) AS N FROM RndUitsl WHERE Jaar = :J AND Groep = 1 "
                                                    "GROUP BY Ronde HAVING COUNT(*) <> %1").arg(Spelers))
                                .bind(QStringLiteral("J"), jaar).all())
        fouten << QStringLiteral("round %1 holds %2 result rows").arg(r.getInt(u"Ronde")).arg(r.getInt(u"N"));
    for (const db::Row& r : db.query(QStringLiteral("SELECT Ronde, COUNT(*) AS N FROM Indeling WHERE Jaar = :J AND Groep = 1 "
                                                    "GROUP BY Ronde HAVING COUNT(*) <> %1").arg(Spelers / 2))
                                .bind(QStringLiteral("J"), jaar).all())
        fouten << QStringLiteral("round %1 holds %2 pairing lines").arg(r.getInt(u"Ronde")).arg(r.getInt(u"N"));
    const int zonderIndeling = db.scalar(QStringLiteral(
        "SELECT COUNT(DISTINCT Ronde) FROM RndUitsl u WHERE Jaar = :J AND Groep = 1 AND NOT EXISTS "
        "(SELECT 1 FROM Indeling i WHERE i.Jaar = u.Jaar AND i.Groep = 1 AND i.Ronde = u.Ronde)"), jg).toInt();
    if (zonderIndeling)
        fouten << QStringLiteral("%1 rounds of results without their pairing").arg(zonderIndeling);
    const db::Row c = *db.findRow(QStringLiteral("Groepgeg"), {{"Jaar", jaar}, {"Groep", 1}});
    if (c.getInt(u"LaatstIngevoerdeRonde") != HoogsteIngevoerdeRonde(db, jaar, 1))
        fouten << QStringLiteral("last entered round %1, rows up to %2").arg(c.getInt(u"LaatstIngevoerdeRonde")).arg(HoogsteIngevoerdeRonde(db, jaar, 1));
    if (c.getInt(u"LaatstIngedeeldeRonde") != HoogsteIngedeeldeRonde(db, jaar, 1))
        fouten << QStringLiteral("last paired round %1, pairings up to %2").arg(c.getInt(u"LaatstIngedeeldeRonde")).arg(HoogsteIngedeeldeRonde(db, jaar, 1));
    return fouten;
}
QStringList Gebreken(db::Database& db)
{
    return GebrekenVan(db, Jaar);
}

// Starts the program on `pad`; `daarna` works on the started program.
bool Start(const QString& pad, const std::function<void(Programma&)>& daarna = {})
{
    test::ScriptedUi ui;
    Venster venster;
    Programma p(TProgramma::Schaken, ui);
    venster.p = &p;
    p.Vandaag = Vandaag;
    p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    p.db.open(pad, false);
    const bool gestart = OpenDataBase(p, venster);
    for (const auto& [soort, tekst] : ui.messages)
        ADD_FAILURE() << "the start-up said: " << tekst.toStdString();
    EXPECT_TRUE(gestart);
    EXPECT_EQ(p.sel.HuidigJaar, Jaar);
    if (gestart && daarna)
        daarna(p);
    return gestart && p.sel.HuidigJaar == Jaar;
}

// What is wrong with the books: a document whose lines do not balance, a head without lines or lines
// without a head, a day book counter behind its documents, a trial balance that is not zero.
QStringList Boekgebreken(db::Database& db)
{
    QStringList fouten;
    const db::Values jg{{"J", Jaar}};
    const int scheef = db.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Boeking WHERE Jaar = :J GROUP BY Dagboeknummer, "
                                                "Boekstuknummer HAVING SUM(COALESCE(Debet, 0)) <> SUM(COALESCE(Credit, 0)))"), jg).toInt();
    if (scheef)
        fouten << QStringLiteral("%1 documents out of balance").arg(scheef);
    const int zonderRegels = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Boekstuk k WHERE Jaar = :J AND NOT EXISTS (SELECT 1 FROM "
                                                      "Boeking b WHERE b.Jaar = k.Jaar AND b.Dagboeknummer = k.Dagboeknummer AND "
                                                      "b.Boekstuknummer = k.Boekstuknummer)"), jg).toInt();
    if (zonderRegels)
        fouten << QStringLiteral("%1 documents without lines").arg(zonderRegels);
    const int zonderKop = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Boeking b WHERE Jaar = :J AND NOT EXISTS (SELECT 1 FROM "
                                                   "Boekstuk k WHERE b.Jaar = k.Jaar AND b.Dagboeknummer = k.Dagboeknummer AND "
                                                   "b.Boekstuknummer = k.Boekstuknummer)"), jg).toInt();
    if (zonderKop)
        fouten << QStringLiteral("%1 lines without their document").arg(zonderKop);
    const std::optional<financien::Dagboek> kas = financien::LeesDagboek(db, Jaar, 3);
    if (!kas)
        fouten << QStringLiteral("the cash day book is gone");
    else if (kas->Laatstingevoerdeboekstuk < financien::HoogsteBoekstuk(db, Jaar, 3))
        fouten << QStringLiteral("last document %1, documents up to %2").arg(kas->Laatstingevoerdeboekstuk).arg(financien::HoogsteBoekstuk(db, Jaar, 3));
    const financien::Totalen t = financien::Proefbalans(db, Jaar);
    if (t.Debet != t.Credit)
        fouten << QStringLiteral("trial balance %1 against %2").arg(t.Debet.units).arg(t.Credit.units);
    return fouten;
}

// Starts the child `keren` times on the database `pad` (with `extra` after its seed) and kills it at a
// seeded moment (up to `wachttijd` ms after it started); after each kill the database is whole,
// `gebreken` finds nothing, `na` sees it, the program starts and `naStart` sees the started program. How many kills found the child inside a
// transaction.
int DoodKeerOpKeer(const QString& pad, unsigned zaad, const QStringList& extra, const std::function<QStringList(db::Database&)>& gebreken,
                   const std::function<void(db::Database&)>& na, int keren = 50,
                   const std::function<void(Programma&)>& naStart = {}, int wachttijd = 200)
{
    std::mt19937 gen(zaad);
    int halverwege = 0;
    for (int keer = 1; keer <= keren; ++keer) {
        SCOPED_TRACE(keer);
        QProcess kind;
        kind.start(QStringLiteral(TM_KIND), QStringList{pad, QStringLiteral(TM_DATA_DIR), QString::number(gen())} + extra);
        EXPECT_TRUE(kind.waitForStarted());
        EXPECT_TRUE(kind.waitForReadyRead(20000)) << kind.readAllStandardError().toStdString();
        EXPECT_EQ(kind.readLine().trimmed(), "gestart") << kind.readAllStandardError().toStdString();
        QThread::msleep(5 + gen() % unsigned(wachttijd));
        EXPECT_EQ(kind.state(), QProcess::Running) << "the child stopped by itself: " << kind.exitCode() << " "
                                                   << kind.readAllStandardError().toStdString();
        if (kind.state() != QProcess::Running)
            return halverwege;
        kind.kill(); // SIGKILL
        EXPECT_TRUE(kind.waitForFinished());
        EXPECT_EQ(kind.exitStatus(), QProcess::CrashExit) << "the child ended by itself: " << kind.exitCode() << " "
                                                          << kind.readAllStandardError().toStdString();
        if (QFileInfo(pad + QStringLiteral("-journal")).size() > 0)
            ++halverwege;

        {
            db::Database db;
            db.open(pad, false);
            EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            const QStringList fouten = gebreken(db);
            EXPECT_TRUE(fouten.isEmpty()) << fouten.join(QStringLiteral("; ")).toStdString();
            na(db);
        }
        if (!Start(pad, naStart))
            return halverwege;
    }
    return halverwege;
}

// The kills of the other kinds of work: fewer, as each start of the child takes its time.
constexpr int Keren = 20;

// Competition 1 holds `ronden` rounds: every member plays once a round (a rotating order), the dates and
// scores shifted by `verschuiving`; the competition is not run by this club, so a document replaces it.
void SchrijfRonden(db::Database& db, int ronden, int verschuiving, int jaar = Jaar)
{
    // Another season's members have numbers of their own (a member row belongs to one season).
    const int basis = jaar == Jaar ? 0 : Spelers;
    db::Transaction t(db);
    for (const char* tabel : {"RndUitsl", "Indeling", "Rondedat"})
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Jaar = :J AND Groep = 1").arg(QLatin1String(tabel)), {{"J", jaar}});
    test::ClubBouwer club(db, jaar);
    for (int r = 1; r <= ronden; ++r) {
        club.rondeDatum(1, r, QDate(2025, 9, 1).addDays(7 * (r - 1) + verschuiving), QStringLiteral("Ronde %1").arg(r));
        for (int k = 0; k < Spelers / 2; ++k) {
            const int wit = basis + 1 + (2 * k + r) % Spelers, zwart = basis + 1 + (2 * k + 1 + r) % Spelers;
            club.indeling(1, r, k + 1, wit, zwart).partij(1, r, k + 1, wit, zwart, (k + r + verschuiving) % 3);
        }
    }
    db.exec(QStringLiteral("UPDATE Groepgeg SET LaatstIngevoerdeRonde = :R, LaatstIngedeeldeRonde = :R, VerantwoordelijkVoorGroep = 0 "
                           "WHERE Jaar = :J AND Groep = 1"), {{"R", ronden}, {"J", jaar}});
    t.commit();
}

// What a competition document carries of the season's rounds: every result, pairing line and round date
// of competition 1, without what the recalculation writes.
QString Rondeninhoud(db::Database& db, int jaar = Jaar)
{
    QStringList rijen;
    for (const char* vraag : {"SELECT 'U', Ronde, Lidnummer, LidnummerTegenstander, Score, Kleur, WedstrijdType FROM RndUitsl",
                              "SELECT 'I', Ronde, Nr, LidNummerWitSpeler, LidNummerZwartSpeler, WedstrijdType FROM Indeling",
                              "SELECT 'D', Ronde, Datum, RondeOmschrijving FROM Rondedat"})
        for (const db::Row& r : db.query(QLatin1String(vraag) + QStringLiteral(" WHERE Jaar = :J AND Groep = 1")).bind(QStringLiteral("J"), jaar).all()) {
            QStringList velden;
            for (int i = 0; i < r.count(); ++i)
                velden << r.value(i).toString();
            rijen << velden.join(QLatin1Char(','));
        }
    rijen.sort();
    return rijen.join(QLatin1Char('\n'));
}

// The rows the queries give, each bound to season `jaar` (:J), sorted, one line a row.
QString Inhoud(db::Database& db, std::initializer_list<const char*> vragen, int jaar = Jaar)
{
    QStringList rijen;
    for (const char* vraag : vragen)
        for (const db::Row& r : db.query(QLatin1String(vraag)).bind(QStringLiteral("J"), jaar).all()) {
            QStringList velden;
            for (int i = 0; i < r.count(); ++i)
                velden << r.value(i).toString();
            rijen << velden.join(QLatin1Char(','));
        }
    rijen.sort();
    return rijen.join(QLatin1Char('\n'));
}

// The kills of the work whose recalculation a start must finish: fewer again.
constexpr int KerenMetHerberekening = 12;

// The season before the current one.
constexpr int Vorig = Jaar - 1;

TEST(Afbreken, KilledWhileStoringRoundsLeavesWholeRounds)
{
    QTemporaryDir dir;
    const QString pad = MaakClub(dir.path());
    ASSERT_TRUE(Start(pad));
    int gespeeld = 0;
    const int halverwege = DoodKeerOpKeer(pad, 20261212u, {}, Gebreken,
                                          [&gespeeld](db::Database& db) { gespeeld = std::max(gespeeld, HoogsteIngevoerdeRonde(db, Jaar, 1)); });
    // The kills found the child inside a transaction, and it got rounds stored between them.
    EXPECT_GT(halverwege, 0);
    EXPECT_GT(gespeeld, 0);
}

// The child looks back at every earlier round of competition 1 (the standings list, the cross table and the
// round lines), again and again: killed at any moment, the database holds the standings and the points of
// the last entered round with nothing owed, and the next start keeps them.
TEST(Afbreken, KilledWhileLookingBackLeavesTheLastRoundsStandings)
{
    QTemporaryDir dir;
    const QString pad = MaakClub(dir.path());
    {
        db::Database db;
        db.open(pad, false);
        SchrijfRonden(db, 6, 0);
        db.exec(QStringLiteral("UPDATE Groepgeg SET Sorteren = 1 WHERE Jaar = :J AND Groep = 1"), {{"J", Jaar}});
    }
    // The start recalculates what is owed: the standings after round 6.
    ASSERT_TRUE(Start(pad));
    const auto stand = [](db::Database& db) {
        return Inhoud(db, {"SELECT * FROM Afgelint WHERE Jaar = :J",
                           "SELECT Lidnummer, Ronde, WedstrijdType, Punten, VoorlopigePunten, BordPunten, Rating FROM RndUitsl WHERE Jaar = :J",
                           "SELECT Groep, Sorteren, LaatstIngevoerdeRonde FROM Groepgeg WHERE Jaar = :J"});
    };
    QString na6;
    {
        db::Database db;
        db.open(pad, false);
        ASSERT_EQ(db.count(QStringLiteral("Afgelint"), {{"Jaar", Jaar}, {"Groep", 1}}), Spelers);
        na6 = stand(db);
    }
    const auto zelfde = [&stand, &na6](db::Database& db) { EXPECT_EQ(stand(db).toStdString(), na6.toStdString()); };
    DoodKeerOpKeer(pad, 20261213u, {QStringLiteral("terugkijken")}, Gebreken, zelfde, Keren, [&zelfde](Programma& p) { zelfde(p.db); });
}

TEST(Afbreken, KilledWhileStoringBookingDocumentsLeavesWholeDocuments)
{
    QTemporaryDir dir;
    const QString pad = MaakClub(dir.path());
    ASSERT_TRUE(Start(pad));
    int geboekt = 0;
    const int halverwege = DoodKeerOpKeer(pad, 20261213u, {QStringLiteral("boeken")}, Boekgebreken,
                                          [&geboekt](db::Database& db) { geboekt = std::max(geboekt, financien::HoogsteBoekstuk(db, Jaar, 3)); });
    EXPECT_GT(halverwege, 0);
    EXPECT_GT(geboekt, 0);
}

// The child imports two internal competition documents in turn (of 4 and of 7 rounds): after each kill
// the season holds the rounds of the one or of the other, never a mixture.
TEST(Afbreken, KilledWhileImportingACompetitionDocumentLeavesTheOneOrTheOther)
{
    QTemporaryDir dir;
    const QString pad = MaakClub(dir.path());
    const QString a = dir.filePath(QStringLiteral("a.exp")), b = dir.filePath(QStringLiteral("b.exp"));
    QStringList inhoud;
    for (const auto& [bestand, ronden] : {std::pair{a, 4}, std::pair{b, 7}}) {
        {
            db::Database db;
            db.open(pad, false);
            SchrijfRonden(db, ronden, ronden);
            inhoud << Rondeninhoud(db);
        }
        ASSERT_TRUE(Start(pad, [&](Programma& p) {
            const CompetitieDocumentOmgeving o{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens,
                                               p.Poulegegevens, p.ClubTeamGegevens};
            EXPECT_TRUE(ExporteerIntern(o, bestand));
        }));
    }
    ASSERT_NE(inhoud[0], inhoud[1]);
    int eerste = 0, tweede = 0;
    const int halverwege = DoodKeerOpKeer(pad, 20261214u, {QStringLiteral("importeren"), a, b}, Gebreken, [&](db::Database& db) {
        const QString nu = Rondeninhoud(db);
        EXPECT_TRUE(nu == inhoud[0] || nu == inhoud[1]) << "a mixture of the documents";
        (nu == inhoud[0] ? eerste : tweede) += 1;
    }, Keren);
    EXPECT_GT(halverwege, 0);
    EXPECT_GT(eerste, 0);
    EXPECT_GT(tweede, 0);
}

// Season `jaar` with competition 1 of 30 members of that season (31 to 60), as a club that goes back to a
// past season has.
void VoegSeizoenToe(const QString& pad, int jaar)
{
    db::Database db;
    db.open(pad, false);
    db::Transaction t(db);
    VoegVolledigeRijToe(db, QStringLiteral("Jaargeg"), StandaardJaargeg(jaar));
    VoegVolledigeRijToe(db, QStringLiteral("ClubTeam"), StandaardClubTeam(jaar));
    VoegVolledigeRijToe(db, QStringLiteral("Poulegeg"), StandaardPoulegeg(jaar));
    QVariantMap c = StandaardGroepgeg(jaar, QStringLiteral("competitie"));
    c[QStringLiteral("MaxAantalRonden")] = 20;
    VoegVolledigeRijToe(db, QStringLiteral("Groepgeg"), c);
    test::ClubBouwer club(db, jaar);
    for (int n = Spelers + 1; n <= 2 * Spelers; ++n)
        club.speler(n, QStringLiteral("Voornaam%1").arg(n), QStringLiteral("Achternaam%1").arg(n))
            .deelnemer({.lidnr = n, .groep = 1, .speelt = true, .volgnummer = n - Spelers});
    t.commit();
}

// What the competitions' recalculation writes of season `jaar`: its standings and its result rows (with
// their points and ratings).
QString Standen(db::Database& db, int jaar)
{
    return Inhoud(db, {"SELECT 'S', * FROM Afgelint WHERE Jaar = :J", "SELECT 'U', * FROM RndUitsl WHERE Jaar = :J"}, jaar);
}
QString Uitslagen(db::Database& db, int jaar)
{
    return Inhoud(db, {"SELECT 'U', * FROM RndUitsl WHERE Jaar = :J"}, jaar);
}

// After a start: no season owes a recalculation; the current season's standings and results are those
// its recalculation makes, and so are the results of season `ander` (whose standings share the table
// with the current season's, which the start leaves to the current season).
void CompetitiesHeel(Programma& p, int ander)
{
    EXPECT_TRUE(recordtabellen::OpenstaandeHerberekeningen(p.db).empty()) << "a recalculation is still owed";
    const QString huidig = Standen(p.db, Jaar);
    ASSERT_TRUE(HerberekenCompetitiesVanSeizoen(p, Jaar, {1}));
    EXPECT_EQ(huidig.toStdString(), Standen(p.db, Jaar).toStdString()) << "the current season's standings are not those of its rounds";
    const QString anders = Uitslagen(p.db, ander);
    ASSERT_TRUE(HerberekenCompetitiesVanSeizoen(p, ander, {1}));
    EXPECT_EQ(anders.toStdString(), Uitslagen(p.db, ander).toStdString()) << "season " << ander << " is not recalculated";
    // The standings table holds the current season again, as the start leaves it.
    ASSERT_TRUE(HerberekenCompetitiesVanSeizoen(p, Jaar, {1}));
}

// The child imports two internal competition documents of the previous season in turn (of 4 and of 7
// rounds). The program leaves that season's recalculation to a later start; the next start makes it,
// and the current season's standings again. The current season has 3 rounds.
TEST(Afbreken, KilledWhileImportingAnotherSeasonsDocumentIsRecalculatedAtTheNextStart)
{
    QTemporaryDir dir;
    const QString pad = MaakClub(dir.path());
    VoegSeizoenToe(pad, Vorig);
    {
        db::Database db;
        db.open(pad, false);
        SchrijfRonden(db, 3, 1);
        db.exec(QStringLiteral("UPDATE Groepgeg SET Sorteren = 1 WHERE Jaar = :J"), {{"J", Jaar}});
    }
    const QString a = dir.filePath(QStringLiteral("a.exp")), b = dir.filePath(QStringLiteral("b.exp"));
    QStringList inhoud;
    for (const auto& [bestand, ronden] : {std::pair{a, 4}, std::pair{b, 7}}) {
        {
            db::Database db;
            db.open(pad, false);
            SchrijfRonden(db, ronden, ronden, Vorig);
            inhoud << Rondeninhoud(db, Vorig);
        }
        ASSERT_TRUE(Start(pad, [&](Programma& p) {
            Omgeving kern = Omgeving::Van(p);
            kern.sel.HuidigJaar = Vorig;
            DocumentSeizoen eigen;
            ASSERT_TRUE(LaadDocumentSeizoen(p.db, kern.sel, eigen));
            const CompetitieDocumentOmgeving o{kern, p.AlgemeneGegevens, eigen.jaar, eigen.competities, eigen.poules, eigen.clubteams};
            EXPECT_TRUE(ExporteerIntern(o, bestand));
            // Both seasons as the program leaves them.
            EXPECT_TRUE(HerberekenCompetitiesVanSeizoen(p, Vorig, {1}));
            EXPECT_TRUE(HerberekenCompetitiesVanSeizoen(p, Jaar, {1}));
        }));
    }
    ASSERT_NE(inhoud[0], inhoud[1]);
    int eerste = 0, tweede = 0, gemarkeerd = 0;
    DoodKeerOpKeer(
        pad, 20261217u, {QStringLiteral("importeren"), a, b, QString::number(Vorig)}, [](db::Database& db) { return GebrekenVan(db, Vorig); },
        [&](db::Database& db) {
            const QString nu = Rondeninhoud(db, Vorig);
            EXPECT_TRUE(nu == inhoud[0] || nu == inhoud[1]) << "a mixture of the documents";
            (nu == inhoud[0] ? eerste : tweede) += 1;
            for (const recordtabellen::OpenstaandeHerberekening& h : recordtabellen::OpenstaandeHerberekeningen(db))
                if (h.jaar == Vorig && !h.competities.empty())
                    ++gemarkeerd;
        },
        // An import takes longer than a round: the moments reach further.
        KerenMetHerberekening, [](Programma& p) { CompetitiesHeel(p, Vorig); }, 800);
    EXPECT_GT(eerste, 0);
    EXPECT_GT(tweede, 0);
    // Kills that left the season's recalculation owed.
    EXPECT_GT(gemarkeerd, 0);
}

// After a start: nothing is owed, and the current season's standings and results are those its
// recalculation makes of the stored participants and rounds.
void StandenHeel(Programma& p)
{
    EXPECT_TRUE(recordtabellen::OpenstaandeHerberekeningen(p.db).empty()) << "a recalculation is still owed";
    const QString voor = Standen(p.db, Jaar);
    ASSERT_TRUE(HerberekenCompetitiesVanSeizoen(p, Jaar, {1}));
    EXPECT_EQ(voor.toStdString(), Standen(p.db, Jaar).toStdString()) << "the standings are not those of the stored participants";
}

// A club whose competition 1 has 3 rounds, recalculated by its first start.
QString MaakClubMetRonden(const QString& map)
{
    const QString pad = MaakClub(map);
    {
        db::Database db;
        db.open(pad, false);
        SchrijfRonden(db, 3, 1);
        db.exec(QStringLiteral("UPDATE Groepgeg SET Sorteren = 1 WHERE Jaar = :J"), {{"J", Jaar}});
    }
    EXPECT_TRUE(Start(pad));
    return pad;
}

// The file `maak` writes while member 3 stands as resigned; the database is left as it was.
QByteArray MetLid3Opgezegd(Programma& p, const std::function<QByteArray()>& maak)
{
    db::Transaction t(p.db); // never committed
    p.db.exec(QStringLiteral("UPDATE Leden SET Opgezegd = 1 WHERE LidNummer = 3"));
    const QByteArray bestand = maak();
    EXPECT_FALSE(bestand.isEmpty());
    return bestand;
}

// A store of participants whose recalculation the program never ran (it stopped before the dialog
// closed), or an import that changed who plays, leaves it owed, and the next start makes it.
TEST(Afbreken, AParticipantsStoreWithoutItsRecalculationIsMadeAtTheNextStart)
{
    struct Geval {
        const char* naam;
        std::function<void(Programma&)> opslag;
    };
    const Geval gevallen[] = {
        {"the participant editor's new start rating",
         [](Programma& p) {
             const DeelnemersOmgeving om{Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens};
             VeldInvoer<participants::Deelnemer> in = participants::ToonDeelnemer(om, 1, 1).invoer;
             in.Tekst(fieldOf<&participants::Deelnemer::StartRating>()).zet(QStringLiteral("2345"));
             EXPECT_TRUE(participants::SlaDeelnemerOp(om, 1, 1, in).opgeslagen);
         }},
        {"a participant removed",
         [](Programma& p) {
             DeelnemersOmgeving om{Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens};
             EXPECT_EQ(participants::VerwijderDeelnemers(om, 1, {2}).nietSpelend, 1);
         }},
        {"a member cancelled",
         [](Programma& p) {
             const LedenOmgeving o{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens};
             EXPECT_TRUE(leden::ZegLidmaatschapOp(o, 3, Vandaag).gevonden);
         }},
        {"a member file in which member 3 resigned",
         [](Programma& p) {
             const uitwisseling::LedenOmgeving o = uitwisseling::LedenOmgevingUit(Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens);
             const QByteArray bestand = MetLid3Opgezegd(p, [&] { return uitwisseling::ExporteerLeden(o, Jaar, false); });
             EXPECT_TRUE(uitwisseling::ImporteerLeden(o, bestand, Jaar).Geslaagd());
         }},
        {"a financial file whose members say member 3 resigned",
         [](Programma& p) {
             p.AlgemeneGegevens.Ledenregistratie = false;
             FinancieleUitwisselingOmgeving o{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens};
             const QByteArray bestand = MetLid3Opgezegd(p, [&] { return MaakFinancieelBestand(o).value_or(QByteArray()); });
             const std::optional<GelezenFinancieelBestand> b = LeesFinancieelBestand(Omgeving::Van(p), bestand);
             ASSERT_TRUE(b.has_value());
             EXPECT_TRUE(PasFinancieelToe(o, *b));
         }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir dir;
        const QString pad = MaakClubMetRonden(dir.path());
        QString voor;
        ASSERT_TRUE(Start(pad, [&](Programma& p) {
            voor = Standen(p.db, Jaar);
            g.opslag(p);
        }));
        {
            db::Database db;
            db.open(pad, false);
            EXPECT_FALSE(recordtabellen::OpenstaandeHerberekeningen(db).empty()) << "the store left nothing owed";
        }
        ASSERT_TRUE(Start(pad, [&](Programma& p) {
            EXPECT_NE(voor.toStdString(), Standen(p.db, Jaar).toStdString()) << "not recalculated";
            StandenHeel(p);
        }));
    }
}

// The child stores start ratings through the participant editor, each followed by the recalculation:
// a kill between the two leaves the recalculation owed, and the next start makes it.
TEST(Afbreken, KilledWhileStoringParticipantsIsRecalculatedAtTheNextStart)
{
    QTemporaryDir dir;
    const QString pad = MaakClubMetRonden(dir.path());
    int gemarkeerd = 0;
    const int halverwege = DoodKeerOpKeer(pad, 20261219u, {QStringLiteral("deelnemers")}, Gebreken, [&](db::Database& db) {
        gemarkeerd += !recordtabellen::OpenstaandeHerberekeningen(db).empty();
    }, KerenMetHerberekening, StandenHeel);
    EXPECT_GT(halverwege, 0);
    // Kills between a store and the recalculation that follows it.
    EXPECT_GT(gemarkeerd, 0);
}

// After a start: nothing is owed, and the standings and results of competitions 1 and 2 are those their
// recalculation makes of the stored participants and rounds.
void BeideCompetitiesHeel(Programma& p)
{
    EXPECT_TRUE(recordtabellen::OpenstaandeHerberekeningen(p.db).empty()) << "a recalculation is still owed";
    const QString voor = Standen(p.db, Jaar);
    ASSERT_TRUE(HerberekenCompetitiesVanSeizoen(p, Jaar, {1, 2}));
    EXPECT_EQ(voor.toStdString(), Standen(p.db, Jaar).toStdString()) << "the standings are not those of the stored participants";
}

// The child imports the federation's member list (new players in competition 1), its rating list (their
// start ratings) and the Keizer file (into the empty competition 2) in turn, each followed by the
// recalculation its dialog runs when it closes: a kill between an import and that recalculation leaves it
// owed in the database, and the next start makes it.
TEST(Afbreken, KilledWhileImportingTheFederationsFilesIsRecalculatedAtTheNextStart)
{
    QTemporaryDir dir;
    const QString pad = MaakClubMetRonden(dir.path());
    {
        db::Database db;
        db.open(pad, false);
        QVariantMap keizer = StandaardGroepgeg(Jaar, QStringLiteral("keizer"));
        keizer[QStringLiteral("Groep")] = 2;
        VoegVolledigeRijToe(db, QStringLiteral("Groepgeg"), keizer);
        db.exec(QStringLiteral("UPDATE Jaargeg SET AantalGroepen = 2 WHERE Jaar = :J"), {{"J", Jaar}});
    }
    ASSERT_TRUE(Start(pad));
    int gemarkeerd = 0, halverwege = 0;
    // The imports and their recalculations take their time, which a busy machine stretches: where a series of
    // kills fell on neither a transaction nor the moment between an import and its recalculation, another follows.
    for (unsigned reeks = 0; reeks < 3 && (gemarkeerd == 0 || halverwege == 0); ++reeks)
        halverwege += DoodKeerOpKeer(
            pad, 20261220u + reeks, {QStringLiteral("bondsbestanden"), test::testData(QStringLiteral("bondsbestanden/keizer.kzr"))},
            Gebreken, [&](db::Database& db) { gemarkeerd += !recordtabellen::OpenstaandeHerberekeningen(db).empty(); },
            KerenMetHerberekening, BeideCompetitiesHeel, 800);
    EXPECT_GT(halverwege, 0);
    // Kills between an import and the recalculation that follows it.
    EXPECT_GT(gemarkeerd, 0);
}

// The federation's rows of poule 1 and club team 1: a round of team results without every team of the
// poule or with a match stored from one side, a match of the club team without its eight boards, and
// the poule's and club team's last entered rounds against the stored rows.
QStringList Teamgebreken(db::Database& db)
{
    QStringList fouten;
    const db::Values jg{{"J", Jaar}};
    for (const db::Row& r : db.query(QStringLiteral("SELECT Ronde, COUNT(*) AS N FROM TmUitsl WHERE Jaar = :J AND Poule = 1 GROUP BY Ronde "
                                                    "HAVING COUNT(*) <> 4")).bind(QStringLiteral("J"), Jaar).all())
        fouten << QStringLiteral("team round %1 holds %2 rows").arg(r.getInt(u"Ronde")).arg(r.getInt(u"N"));
    const int eenzijdig = db.scalar(QStringLiteral(
        "SELECT COUNT(*) FROM TmUitsl a WHERE a.Jaar = :J AND NOT EXISTS (SELECT 1 FROM TmUitsl b WHERE b.Jaar = a.Jaar AND "
        "b.Ronde = a.Ronde AND b.TeamNummer = a.TeamnummerTegenstander AND b.TeamnummerTegenstander = a.TeamNummer AND "
        "b.Lokatie <> a.Lokatie AND b.BordPunten + a.BordPunten = 8)"), jg).toInt();
    if (eenzijdig)
        fouten << QStringLiteral("%1 team matches with one side").arg(eenzijdig);
    for (const db::Row& r : db.query(QStringLiteral("SELECT Ronde, COUNT(*) AS N FROM BrdUitsl WHERE Jaar = :J AND Team = 1 GROUP BY Ronde "
                                                    "HAVING COUNT(*) <> 8")).bind(QStringLiteral("J"), Jaar).all())
        fouten << QStringLiteral("board round %1 holds %2 boards").arg(r.getInt(u"Ronde")).arg(r.getInt(u"N"));
    const int poule = db.findRow(QStringLiteral("Poulegeg"), {{"Jaar", Jaar}, {"Poule", 1}})->getInt(u"LaatstIngevoerdeTeamRonde");
    if (poule != bond::HoogsteIngevoerdeTeamRonde(db, Jaar, 1))
        fouten << QStringLiteral("last entered team round %1, rows up to %2").arg(poule).arg(bond::HoogsteIngevoerdeTeamRonde(db, Jaar, 1));
    const int team = db.findRow(QStringLiteral("ClubTeam"), {{"Jaar", Jaar}, {"Team", 1}})->getInt(u"LaatstIngevoerdeBordRonde");
    const int borden = db.scalar(QStringLiteral("SELECT COALESCE(MAX(Ronde), 0) FROM BrdUitsl WHERE Jaar = :J AND Team = 1"), jg).toInt();
    if (team != borden)
        fouten << QStringLiteral("last entered board round %1, boards up to %2").arg(team).arg(borden);
    return fouten;
}

// One poule of four teams of eight boards; club team 1 is team 11.
void RichtBondsIn(const QString& pad)
{
    {
        db::Database db;
        db.open(pad, false);
        db::Transaction t(db);
        const db::Values jg{{"J", Jaar}};
        db.exec(QStringLiteral("UPDATE Jaargeg SET AantalPoules = 1, AantalTeams = 1, PuntenWinstTeams = 2, PuntenRemiseTeams = 1, "
                               "PuntenVerliesTeams = 0, PuntenWinstExternSpeler = 1, PuntenRemiseExternSpeler = 0.5, "
                               "PuntenVerliesExternSpeler = 0 WHERE Jaar = :J"), jg);
        db.exec(QStringLiteral("UPDATE Poulegeg SET AantalTeamsInPoule = 4, AantalBordenPerTeam = 8, Klasse = '1A' WHERE Jaar = :J AND Poule = 1"), jg);
        db.exec(QStringLiteral("UPDATE ClubTeam SET Poule = 1, ClubTeamNummer = 11 WHERE Jaar = :J AND Team = 1"), jg);
        test::ClubBouwer(db, Jaar)
            .bondsTeam(11, QStringLiteral("SV De Toren"))
            .bondsTeam(12, QStringLiteral("Delft"))
            .bondsTeam(13, QStringLiteral("Amersfoort"))
            .bondsTeam(14, QStringLiteral("Castricum"));
        t.commit();
    }
}

// What the federation's recalculations write: the team standings, the players' figures, their games
// per club team and their teams.
QString BondsAfgeleid(db::Database& db)
{
    return Inhoud(db, {"SELECT 'S', * FROM Afgtmgeg WHERE Jaar = :J", "SELECT 'E', * FROM Afgelext WHERE Jaar = :J",
                       "SELECT 'P', * FROM ParPTeam WHERE :J > 0", "SELECT 'L', * FROM LedenExt WHERE Jaar = :J"});
}

// After a start: no season owes a recalculation, and the federation's derived rows are those its
// recalculation makes of the stored team and board results.
void BondsHeel(Programma& p)
{
    EXPECT_TRUE(recordtabellen::OpenstaandeHerberekeningen(p.db).empty()) << "a recalculation is still owed";
    const QString voor = BondsAfgeleid(p.db);
    ASSERT_TRUE(HerberekenBondsVanSeizoen(p, Jaar, true, true));
    EXPECT_EQ(voor.toStdString(), BondsAfgeleid(p.db).toStdString()) << "the federation's derived rows are not those of its results";
}

// Whether the database owes a federation recalculation.
bool BondsVerschuldigd(db::Database& db)
{
    for (const recordtabellen::OpenstaandeHerberekening& h : recordtabellen::OpenstaandeHerberekeningen(db))
        if (h.bondsspelers || h.bondsteams)
            return true;
    return false;
}

// The child stores team rounds and board results, each followed by its recalculation as the dialogs do
// when they close.
TEST(Afbreken, KilledWhileStoringTeamRoundsLeavesWholeRounds)
{
    QTemporaryDir dir;
    const QString pad = MaakClub(dir.path());
    RichtBondsIn(pad);
    // The poule's standings as its recalculation makes them before any round: a kill before the child's
    // first store leaves the season as it was, which must then be whole as well.
    ASSERT_TRUE(Start(pad, [](Programma& p) { EXPECT_TRUE(HerberekenBondsVanSeizoen(p, Jaar, true, true)); }));
    int gespeeld = 0, gemarkeerd = 0;
    const int halverwege = DoodKeerOpKeer(pad, 20261215u, {QStringLiteral("teamronden")}, Teamgebreken, [&](db::Database& db) {
        gespeeld = std::max(gespeeld, bond::HoogsteIngevoerdeTeamRonde(db, Jaar, 1));
        gemarkeerd += BondsVerschuldigd(db);
    }, Keren, BondsHeel);
    EXPECT_GT(halverwege, 0);
    EXPECT_GT(gespeeld, 0);
    // Kills between a store and the recalculation that follows it.
    EXPECT_GT(gemarkeerd, 0);
}

// Rounds 1 to `ronden` of the poule's double round robin and the club team's eight boards of members 1
// to 16, the points shifted by `verschuiving`, with the poule's and club team's counters.
void SchrijfBondsRonden(db::Database& db, int ronden, int verschuiving)
{
    constexpr int schema[6][4] = {{11, 12, 13, 14}, {13, 11, 14, 12}, {11, 14, 12, 13},
                                  {12, 11, 14, 13}, {11, 13, 12, 14}, {14, 11, 13, 12}};
    db::Transaction t(db);
    for (const char* tabel : {"TmUitsl", "BrdUitsl"})
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Jaar = :J").arg(QLatin1String(tabel)), {{"J", Jaar}});
    test::ClubBouwer club(db, Jaar);
    for (int r = 1; r <= ronden; ++r) {
        const QDate datum = QDate(2025, 9, 20).addDays(14 * (r - 1));
        for (int m = 0; m < 2; ++m) {
            const int thuis = schema[r - 1][2 * m], uit = schema[r - 1][2 * m + 1], punten = (r + m + verschuiving) % 9;
            auto score = [](int voor, int tegen) { return voor > tegen ? 2 : voor == tegen ? 1 : 0; };
            club.teamUitslag({.TeamNummer = thuis, .Ronde = r, .Poule = 1, .Tegenstander = uit, .Lokatie = QStringLiteral("T"),
                              .Score = score(punten, 8 - punten), .BordPunten = double(punten), .Speeldatum = datum});
            club.teamUitslag({.TeamNummer = uit, .Ronde = r, .Poule = 1, .Tegenstander = thuis, .Lokatie = QStringLiteral("U"),
                              .Score = score(8 - punten, punten), .BordPunten = double(8 - punten), .Speeldatum = datum});
        }
        for (int bord = 1; bord <= 8; ++bord)
            club.bordUitslag({.Team = 1, .Ronde = r, .Bord = bord, .LidNummer = 1 + (bord + r + verschuiving) % 16,
                              .Score = (bord + r + verschuiving) % 3, .Kleur = bord % 2 ? QStringLiteral("W") : QStringLiteral("Z")});
    }
    db.exec(QStringLiteral("UPDATE Poulegeg SET LaatstIngevoerdeTeamRonde = :R WHERE Jaar = :J AND Poule = 1"), {{"R", ronden}, {"J", Jaar}});
    db.exec(QStringLiteral("UPDATE ClubTeam SET LaatstIngevoerdeBordRonde = :R WHERE Jaar = :J AND Team = 1"), {{"R", ronden}, {"J", Jaar}});
    t.commit();
}

// The federation's results an external document carries.
QString Bondsinhoud(db::Database& db)
{
    return Inhoud(db, {"SELECT 'T', * FROM TmUitsl WHERE Jaar = :J", "SELECT 'B', * FROM BrdUitsl WHERE Jaar = :J"});
}

// The child imports two external competition documents in turn (of 2 and of 5 rounds), each followed by
// the team standings and the federation players' recalculation: after each kill the season holds the
// one or the other, and after the next start the derived rows are those of what it holds.
TEST(Afbreken, KilledWhileImportingAnExternalDocumentLeavesItWholeAndRecalculated)
{
    QTemporaryDir dir;
    const QString pad = MaakClub(dir.path());
    RichtBondsIn(pad);
    {
        db::Database db;
        db.open(pad, false);
        db::Transaction t(db);
        test::ClubBouwer club(db, Jaar);
        for (int n = 1; n <= 16; ++n)
            club.bondsLid(n, 1, 1);
        t.commit();
    }
    const QString a = dir.filePath(QStringLiteral("a.ext")), b = dir.filePath(QStringLiteral("b.ext"));
    for (const auto& [bestand, ronden] : {std::pair{a, 2}, std::pair{b, 5}}) {
        {
            db::Database db;
            db.open(pad, false);
            SchrijfBondsRonden(db, ronden, ronden);
        }
        ASSERT_TRUE(Start(pad, [&](Programma& p) {
            const CompetitieDocumentOmgeving o{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens,
                                               p.Poulegegevens, p.ClubTeamGegevens};
            EXPECT_TRUE(ExporteerExtern(o, bestand));
        }));
    }
    // What each document holds once imported; the second stays, recalculated.
    QStringList inhoud;
    ASSERT_TRUE(Start(pad, [&](Programma& p) {
        for (const QString& bestand : {a, b}) {
            CompetitieDocumentOmgeving o{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens,
                                         p.Poulegegevens, p.ClubTeamGegevens};
            EXPECT_TRUE(ImporteerExtern(o, bestand).geslaagd);
            inhoud << Bondsinhoud(p.db);
        }
        EXPECT_TRUE(HerberekenBondsVanSeizoen(p, Jaar, true, true));
    }));
    ASSERT_EQ(inhoud.size(), 2);
    ASSERT_NE(inhoud[0], inhoud[1]);
    int eerste = 0, tweede = 0, gemarkeerd = 0;
    const int halverwege = DoodKeerOpKeer(pad, 20261218u, {QStringLiteral("extern"), a, b}, Teamgebreken, [&](db::Database& db) {
        const QString nu = Bondsinhoud(db);
        EXPECT_TRUE(nu == inhoud[0] || nu == inhoud[1]) << "a mixture of the documents";
        (nu == inhoud[0] ? eerste : tweede) += 1;
        gemarkeerd += BondsVerschuldigd(db);
    }, KerenMetHerberekening, BondsHeel, 800);
    EXPECT_GT(halverwege, 0);
    EXPECT_GT(eerste, 0);
    EXPECT_GT(tweede, 0);
    EXPECT_GT(gemarkeerd, 0);
}

// A club of version 75 with 300 members in 10 competitions of 8 rounds, and the rows it keeps.
void VulOudeClub(db::Database& db)
{
    test::MaakOudeDatabase(db, 75);
    db::Transaction t(db);
    db.exec(QStringLiteral("INSERT INTO Jaargeg (Jaar, AantalGroepen) VALUES (2024, 10)"));
    for (int g = 1; g <= 10; ++g)
        db.exec(QStringLiteral("INSERT INTO Groepgeg (Jaar, Groep, SorterenOp, IndelenOp) VALUES (2024, :g, 2, :m)"), {{"g", g}, {"m", g % 8}});
    for (int n = 1; n <= 300; ++n) {
        db.exec(QStringLiteral("INSERT INTO Leden (LidNummer, Spelernummer, Jaar, TypeLid) VALUES (:n, :n, 2024, 0)"), {{"n", n}});
        db.exec(QStringLiteral("INSERT INTO Spelers (Spelernummer, Naam) VALUES (:n, 'Speler')"), {{"n", n}});
        db.exec(QStringLiteral("INSERT INTO LedenGrp (LidNummer, Groep, Jaar) VALUES (:n, :g, 2024)"), {{"n", n}, {"g", 1 + n % 10}});
        for (int r = 1; r <= 8; ++r)
            db.exec(QStringLiteral("INSERT INTO RndUitsl (Lidnummer, Groep, Ronde, LidnummerTegenstander) VALUES (:n, :g, :r, :t)"),
                    {{"n", n}, {"g", 1 + n % 10}, {"r", r}, {"t", n + r}});
    }
    t.commit();
}

std::map<QString, int> Tellingen(db::Database& db)
{
    std::map<QString, int> m;
    for (const char* t : {"Groepgeg", "Leden", "Spelers", "LedenGrp", "RndUitsl"})
        m[QLatin1String(t)] = db.count(QLatin1String(t));
    return m;
}

// The child upgrades an older database again and again: after each kill the database has the shape of
// the version it stores with every row, and the next start's upgrade finishes it without a word.
TEST(Afbreken, KilledWhileUpgradingLeavesWholeSteps)
{
    QTemporaryDir dir;
    const QString sjabloon = dir.filePath(QStringLiteral("oud.sqlite")), pad = dir.filePath(QStringLiteral("club.sqlite")),
                  kopie = dir.filePath(QStringLiteral("kopie.sqlite"));
    std::map<QString, int> voor;
    {
        db::Database db;
        db.open(sjabloon, true);
        VulOudeClub(db);
        voor = Tellingen(db);
    }
    ASSERT_TRUE(QFile::copy(sjabloon, pad));
    db::Database nieuw;
    nieuw.open(dir.filePath(QStringLiteral("nieuw.sqlite")), true);
    schema::CreateSchema(nieuw);

    // Fewer kills: the upgrade of the copy after each takes its time.
    std::mt19937 gen(20261216u);
    int halverwege = 0;
    for (int keer = 1; keer <= 12; ++keer) {
        SCOPED_TRACE(keer);
        QProcess kind;
        kind.start(QStringLiteral(TM_KIND), {pad, QStringLiteral(TM_DATA_DIR), QString::number(gen()), QStringLiteral("bijwerken"), sjabloon});
        ASSERT_TRUE(kind.waitForStarted());
        ASSERT_TRUE(kind.waitForReadyRead(20000)) << kind.readAllStandardError().toStdString();
        ASSERT_EQ(kind.readLine().trimmed(), "gestart") << kind.readAllStandardError().toStdString();
        QThread::msleep(5 + gen() % 200);
        ASSERT_EQ(kind.state(), QProcess::Running) << "the child stopped by itself: " << kind.exitCode() << " "
                                                   << kind.readAllStandardError().toStdString();
        kind.kill(); // SIGKILL
        ASSERT_TRUE(kind.waitForFinished());

        int versie = 0;
        {
            db::Database db;
            db.open(pad, false);
            EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            versie = upgrade::OpgeslagenVersie(db).value_or(-1);
            if (versie > 75 && versie < upgrade::LaatsteStap)
                ++halverwege;
            db::Database vorm;
            vorm.open(dir.filePath(QStringLiteral("vorm%1.sqlite").arg(keer)), true);
            test::MaakOudeDatabase(vorm, versie);
            const QStringList v = test::Verschillen(db, vorm);
            EXPECT_TRUE(v.isEmpty()) << versie << ": " << v.join(QStringLiteral("\n")).toStdString();
            EXPECT_EQ(Tellingen(db), voor);
        }
        // The next start: its upgrade finishes what the kill cut off, on a copy.
        QFile::remove(kopie);
        ASSERT_TRUE(QFile::copy(pad, kopie));
        db::Database db;
        db.open(kopie, false);
        test::ScriptedUi ui;
        TekstTabel teksten(db);
        Omgeving o{db, ui, teksten};
        o.sel.HuidigJaar = 2024;
        EXPECT_TRUE(upgrade::WerkDatabaseBij(o, {}).gelukt);
        EXPECT_TRUE(ui.messages.empty());
        const QStringList v = test::Verschillen(db, nieuw);
        EXPECT_TRUE(v.isEmpty()) << v.join(QStringLiteral("\n")).toStdString();
        EXPECT_EQ(Tellingen(db), voor);
    }
    EXPECT_GT(halverwege, 0);
}

} // namespace
