// The program killed while it stores rounds and recalculates, or while it stores and deletes booking
// documents: a child process does that in a loop and is killed (SIGKILL) at seeded random moments.
// After every kill the database must be whole, hold every round or document entirely or not at all,
// keep its counters true to the stored rows (the books in balance), and start again.
#include "program/shell/databasebestand.h"
#include "stillediensten.h"
#include "program/shell/opstart.h"
#include "seasons/seizoen.h"
#include "competition/results/rondeopslag.h"
#include "testsupport.h"
#include "clubbouwer.h"
#include "finance/tabellen/boeken.h"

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

// A window whose import dialogs are cancelled.
struct Venster : test::StilleDiensten {
    bool ImporteerLijstenDialoog() override { return false; }
    bool ImporteerTekstenDialoog() override { return false; }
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
QStringList Gebreken(db::Database& db)
{
    QStringList fouten;
    const db::Values jg{{"J", Jaar}};
    const int eenzijdig = db.scalar(QStringLiteral(
        "SELECT COUNT(*) FROM RndUitsl a WHERE a.Jaar = :J AND a.Groep = 1 AND a.LidnummerTegenstander > 0 AND NOT EXISTS "
        "(SELECT 1 FROM RndUitsl b WHERE b.Jaar = a.Jaar AND b.Groep = a.Groep AND b.Ronde = a.Ronde "
        "AND b.Lidnummer = a.LidnummerTegenstander AND b.LidnummerTegenstander = a.Lidnummer AND b.Score = 2 - a.Score)"), jg).toInt();
    if (eenzijdig)
        fouten << QStringLiteral("%1 games with one side").arg(eenzijdig);
    for (const db::Row& r : db.query(QStringLiteral("SELECT Ronde, COUNT(*) AS N FROM RndUitsl WHERE Jaar = :J AND Groep = 1 "
                                                    "GROUP BY Ronde HAVING COUNT(*) <> %1").arg(Spelers))
                                .bind(QStringLiteral("J"), Jaar).all())
        fouten << QStringLiteral("round %1 holds %2 result rows").arg(r.getInt(u"Ronde")).arg(r.getInt(u"N"));
    for (const db::Row& r : db.query(QStringLiteral("SELECT Ronde, COUNT(*) AS N FROM Indeling WHERE Jaar = :J AND Groep = 1 "
                                                    "GROUP BY Ronde HAVING COUNT(*) <> %1").arg(Spelers / 2))
                                .bind(QStringLiteral("J"), Jaar).all())
        fouten << QStringLiteral("round %1 holds %2 pairing lines").arg(r.getInt(u"Ronde")).arg(r.getInt(u"N"));
    const int zonderIndeling = db.scalar(QStringLiteral(
        "SELECT COUNT(DISTINCT Ronde) FROM RndUitsl u WHERE Jaar = :J AND Groep = 1 AND NOT EXISTS "
        "(SELECT 1 FROM Indeling i WHERE i.Jaar = u.Jaar AND i.Groep = 1 AND i.Ronde = u.Ronde)"), jg).toInt();
    if (zonderIndeling)
        fouten << QStringLiteral("%1 rounds of results without their pairing").arg(zonderIndeling);
    const db::Row c = *db.findRow(QStringLiteral("Groepgeg"), {{"Jaar", Jaar}, {"Groep", 1}});
    if (c.getInt(u"LaatstIngevoerdeRonde") != HoogsteIngevoerdeRonde(db, Jaar, 1))
        fouten << QStringLiteral("last entered round %1, rows up to %2").arg(c.getInt(u"LaatstIngevoerdeRonde")).arg(HoogsteIngevoerdeRonde(db, Jaar, 1));
    if (c.getInt(u"LaatstIngedeeldeRonde") != HoogsteIngedeeldeRonde(db, Jaar, 1))
        fouten << QStringLiteral("last paired round %1, pairings up to %2").arg(c.getInt(u"LaatstIngedeeldeRonde")).arg(HoogsteIngedeeldeRonde(db, Jaar, 1));
    return fouten;
}

bool Start(const QString& pad)
{
    test::ScriptedUi ui;
    Venster venster;
    Programma p(TProgramma::Schaken, ui);
    p.Vandaag = Vandaag;
    p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    p.db.open(pad, false);
    const bool gestart = OpenDataBase(p, venster);
    for (const auto& [soort, tekst] : ui.messages)
        ADD_FAILURE() << "the start-up said: " << tekst.toStdString();
    EXPECT_TRUE(gestart);
    EXPECT_EQ(p.sel.HuidigJaar, Jaar);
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

// Starts the child fifty times on the database `pad` (with `extra` after its seed) and kills it at a
// seeded moment; after each kill the database is whole, `gebreken` finds nothing, `na` sees it, and the
// program starts. How many kills found the child inside a transaction.
int DoodKeerOpKeer(const QString& pad, unsigned zaad, const QStringList& extra, const std::function<QStringList(db::Database&)>& gebreken,
                   const std::function<void(db::Database&)>& na)
{
    std::mt19937 gen(zaad);
    int halverwege = 0;
    for (int keer = 1; keer <= 50; ++keer) {
        SCOPED_TRACE(keer);
        QProcess kind;
        kind.start(QStringLiteral(TM_KIND), QStringList{pad, QStringLiteral(TM_DATA_DIR), QString::number(gen())} + extra);
        EXPECT_TRUE(kind.waitForStarted());
        EXPECT_TRUE(kind.waitForReadyRead(20000)) << kind.readAllStandardError().toStdString();
        EXPECT_EQ(kind.readLine().trimmed(), "gestart") << kind.readAllStandardError().toStdString();
        QThread::msleep(5 + gen() % 200);
        EXPECT_EQ(kind.state(), QProcess::Running) << "the child stopped by itself: " << kind.exitCode() << " "
                                                   << kind.readAllStandardError().toStdString();
        if (kind.state() != QProcess::Running)
            return halverwege;
        kind.kill(); // SIGKILL
        EXPECT_TRUE(kind.waitForFinished());
        EXPECT_EQ(kind.exitStatus(), QProcess::CrashExit);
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
        if (!Start(pad))
            return halverwege;
    }
    return halverwege;
}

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

} // namespace
