// An upgrade killed halfway (a real process, SIGKILL): the database holds whole steps only, each
// kill leaves it in the shape of the version it stores, and a restart finishes the upgrade with
// every row kept.
#include "app/texts/teksten.h"
#include "database/schema.h"
#include "database/upgrade/upgrade.h"
#include "oudedatabase.h"
#include "testsupport.h"

#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <random>

using namespace club;
using namespace club::test;

namespace {

// A club of version 75 with enough rows that each step takes a while.
void VulOudeClub(db::Database& db)
{
    MaakOudeDatabase(db, 75);
    db::Transaction t(db);
    db.exec(L("INSERT INTO Jaargeg (Jaar, AantalGroepen) VALUES (2024, 40)"));
    for (int g = 1; g <= 40; ++g)
        db.exec(L("INSERT INTO Groepgeg (Jaar, Groep, SorterenOp, IndelenOp, PuntenRemise) VALUES (2024, :g, 2, :m, 0.5)"),
                {{L("g"), g}, {L("m"), g % 8}});
    db::Query lid = db.query(L("INSERT INTO Leden (LidNummer, Spelernummer, Jaar, TypeLid) VALUES (:n, :n, 2024, 0)"));
    db::Query speler = db.query(L("INSERT INTO Spelers (Spelernummer, Naam) VALUES (:n, 'Speler')"));
    db::Query deelname = db.query(L("INSERT INTO LedenGrp (LidNummer, Groep, Jaar) VALUES (:n, :g, 2024)"));
    db::Query stand = db.query(L("INSERT INTO Afgelint (Lidnummer, Groep) VALUES (:n, :g)"));
    db::Query uitslag = db.query(L("INSERT INTO RndUitsl (Lidnummer, Groep, Ronde, LidnummerTegenstander) VALUES (:n, :g, :r, :t)"));
    for (int n = 1; n <= 2000; ++n) {
        lid.bind(L("n"), n).exec();
        speler.bind(L("n"), n).exec();
        const int g = 1 + n % 40;
        deelname.bind(L("n"), n).bind(L("g"), g).exec();
        stand.bind(L("n"), n).bind(L("g"), g).exec();
        for (int r = 1; r <= 15; ++r)
            uitslag.bind(L("n"), n).bind(L("g"), g).bind(L("r"), r).bind(L("t"), r == 1 ? QVariant() : QVariant(n + r)).exec();
    }
    t.commit();
}

std::map<QString, int> Tellingen(db::Database& db)
{
    std::map<QString, int> m;
    for (const char* t : {"Groepgeg", "Leden", "Spelers", "LedenGrp", "Afgelint", "RndUitsl"})
        m[L(t)] = db.count(L(t));
    return m;
}

} // namespace

TEST(Onderbroken, KilledUpgradeResumesAtTheStepThatDidNotFinish)
{
    TempDb t;
    VulOudeClub(t.db);
    const std::map<QString, int> voor = Tellingen(t.db);
    const QString pad = t.db.path();
    t.db.close();

    std::mt19937 gen(20261213u);
    int halverwege = 0;
    int vorige = 75;
    for (int keer = 1; keer <= 12 && vorige < upgrade::LaatsteStap; ++keer) {
        SCOPED_TRACE(keer);
        QProcess kind;
        kind.start(QStringLiteral(TM_UPGRADEKIND), {pad});
        ASSERT_TRUE(kind.waitForStarted());
        ASSERT_TRUE(kind.waitForReadyRead(20000)) << kind.readAllStandardError().toStdString();
        ASSERT_EQ(kind.readLine().trimmed(), "gestart") << kind.readAllStandardError().toStdString();
        // The kill follows a seeded number of finished steps by a few milliseconds: it lands between two
        // steps or inside the next one, however fast or slow the machine is.
        const int doel = 1 + int(gen() % 4);
        for (int gedaan = 0; gedaan < doel && kind.state() == QProcess::Running;) {
            while (!kind.canReadLine() && kind.waitForReadyRead(20000)) {
            }
            if (!kind.canReadLine())
                break;
            const QByteArray regel = kind.readLine().trimmed();
            if (regel.startsWith("stap "))
                gedaan = regel.mid(5).toInt();
        }
        QThread::msleep(gen() % 15);
        kind.kill(); // SIGKILL, or nothing when the child has ended
        // A child that finished the upgrade before the kill has ended already: there is nothing to wait for.
        ASSERT_TRUE(kind.state() == QProcess::NotRunning || kind.waitForFinished());
        EXPECT_TRUE(kind.exitStatus() == QProcess::CrashExit || kind.exitCode() == 0)
            << kind.readAllStandardError().toStdString();

        db::Database db;
        db.open(pad, false);
        EXPECT_EQ(db.scalar(L("PRAGMA integrity_check")).toString(), L("ok"));
        const int versie = *upgrade::OpgeslagenVersie(db);
        EXPECT_GE(versie, vorige);
        if (versie > 75 && versie < upgrade::LaatsteStap)
            ++halverwege;
        // Whole steps only: the database has the shape of the version it stores.
        TempDb vorm;
        MaakOudeDatabase(vorm.db, versie);
        const QStringList v = Verschillen(db, vorm.db);
        EXPECT_TRUE(v.isEmpty()) << versie << ": " << v.join(L("\n")).toStdString();
        EXPECT_EQ(Tellingen(db), voor);
        vorige = versie;
    }
    EXPECT_GT(halverwege, 0);

    // The restart finishes it.
    db::Database db;
    db.open(pad, false);
    ScriptedUi ui;
    TekstTabel teksten(db);
    Omgeving o{db, ui, teksten};
    o.sel.HuidigJaar = 2024;
    const upgrade::Uitkomst u = upgrade::WerkDatabaseBij(o, {});
    EXPECT_TRUE(u.gelukt);
    EXPECT_TRUE(ui.messages.empty());
    TempDb nieuw;
    schema::CreateSchema(nieuw.db);
    const QStringList v = Verschillen(db, nieuw.db);
    EXPECT_TRUE(v.isEmpty()) << v.join(L("\n")).toStdString();
    EXPECT_EQ(Tellingen(db), voor);
    // The codes rewritten once, not again after a kill: sort criterion 2 gained its 4 once, and the
    // pairing methods from 5 up moved up by one.
    EXPECT_EQ(db.count(L("Groepgeg"), {{L("Sorteren2Op"), 4}}), 40);
    EXPECT_EQ(db.scalar(L("SELECT group_concat(IndelenOp) FROM (SELECT IndelenOp FROM Groepgeg ORDER BY Groep LIMIT 8)")).toString(),
              L("1,2,3,4,6,7,8,0"));
    EXPECT_EQ(db.count(L("RndUitsl"), {{L("LidnummerTegenstander"), 0}}), 2000);
}
