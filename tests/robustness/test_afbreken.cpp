// The program killed while it stores rounds and recalculates: a child process does that in a loop
// and is killed (SIGKILL) at seeded random moments. After every kill the database must be whole,
// hold every round entirely or not at all, keep its round counters true to the stored rows, and
// start again.
#include "program/shell/databasebestand.h"
#include "stillediensten.h"
#include "program/shell/opstart.h"
#include "seasons/seizoen.h"
#include "competition/results/rondeopslag.h"
#include "testsupport.h"
#include "clubbouwer.h"

#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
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

TEST(Afbreken, KilledWhileStoringRoundsLeavesWholeRounds)
{
    QTemporaryDir dir;
    const QString pad = MaakClub(dir.path());
    ASSERT_TRUE(Start(pad));
    std::mt19937 gen(20261212u);
    int halverwege = 0, gespeeld = 0;
    for (int keer = 1; keer <= 50; ++keer) {
        SCOPED_TRACE(keer);
        QProcess kind;
        kind.start(QStringLiteral(TM_KIND), {pad, QStringLiteral(TM_DATA_DIR), QString::number(gen())});
        ASSERT_TRUE(kind.waitForStarted());
        ASSERT_TRUE(kind.waitForReadyRead(20000)) << kind.readAllStandardError().toStdString();
        ASSERT_EQ(kind.readLine().trimmed(), "gestart") << kind.readAllStandardError().toStdString();
        QThread::msleep(5 + gen() % 200);
        ASSERT_EQ(kind.state(), QProcess::Running) << "the child stopped by itself: " << kind.exitCode() << " "
                                                   << kind.readAllStandardError().toStdString();
        kind.kill(); // SIGKILL
        ASSERT_TRUE(kind.waitForFinished());
        ASSERT_EQ(kind.exitStatus(), QProcess::CrashExit);
        if (QFileInfo(pad + QStringLiteral("-journal")).size() > 0)
            ++halverwege;

        {
            db::Database db;
            db.open(pad, false);
            EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            const QStringList fouten = Gebreken(db);
            EXPECT_TRUE(fouten.isEmpty()) << fouten.join(QStringLiteral("; ")).toStdString();
            gespeeld = std::max(gespeeld, HoogsteIngevoerdeRonde(db, Jaar, 1));
        }
        ASSERT_TRUE(Start(pad));
    }
    // The kills found the child inside a transaction, and it got rounds stored between them.
    EXPECT_GT(halverwege, 0);
    EXPECT_GT(gespeeld, 0);
}

} // namespace
