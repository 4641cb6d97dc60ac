// The start-up as a real process: killed while it makes the database, run by a user who may not
// write the database, meeting a database that another process holds locked, a damaged database,
// and a database that another installation of the program works on.
#include "program/shell/databasebestand.h"
#include "kerntest.h"
#include "platform/lockfile.h"
#include "platform/settingsfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace club;
using namespace club::test;

namespace {

constexpr uid_t Niemand = 65534; // the unprivileged user "nobody"

// Folders for the test program that another user can reach as well.
struct Proef {
    QTemporaryDir dir;
    Proef() { ::chmod(QFile::encodeName(dir.path()).constData(), 0755); }
    QString pad(const QString& relatief) const { return dir.filePath(relatief); }
    QString database() const { return pad(QStringLiteral("docs/Tesmar/Tesmar.sqlite")); }

    // Starts the test program; `alsNiemand` runs it as "nobody" (when the tests run as root).
    void begin(QProcess& proces, const QString& programmaMap, bool alsNiemand = false, const QStringList& extra = {}) const
    {
        QDir().mkpath(pad(QStringLiteral("docs")));
        proces.setProcessChannelMode(QProcess::MergedChannels);
        if (alsNiemand)
            proces.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(Niemand) != 0 || ::setuid(Niemand) != 0)
                    ::_exit(127);
            });
        proces.start(QStringLiteral(TM_OPSTARTPROEF),
                     QStringList{pad(QStringLiteral("config/Tesmar.ini")), programmaMap, pad(QStringLiteral("docs"))} + extra);
    }

    // Starts the test program to hold the database until its standard input closes; true once it holds it.
    bool houd(QProcess& proces) const
    {
        begin(proces, QStringLiteral(TM_DATA_DIR "/"), false, {QStringLiteral("0"), QStringLiteral("wacht")});
        return proces.waitForReadyRead(60000) && proces.readLine() == QByteArray("gestart: ja\n");
    }

    // This installation's settings name `map` as the database folder.
    void databaseMap(const QString& map) const
    {
        QDir().mkpath(pad(QStringLiteral("config")));
        SettingsFile instellingen(pad(QStringLiteral("config/Tesmar.ini")));
        ASSERT_TRUE(instellingen.setValue(SettingsFile::DBPath, map));
    }

    // Runs the test program to its end and gives its output.
    QString draai(const QString& programmaMap, int& code, bool alsNiemand = false, const QStringList& extra = {}) const
    {
        QProcess proces;
        begin(proces, programmaMap, alsNiemand, extra);
        EXPECT_TRUE(proces.waitForFinished(60000));
        code = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
        return QString::fromUtf8(proces.readAll());
    }
};

// Whether another user can reach a path: every folder on the way lets others pass.
bool BereikbaarVoorAnderen(const QString& pad)
{
    for (QFileInfo f(QFileInfo(pad).absoluteFilePath()); !f.isRoot(); f = QFileInfo(f.absolutePath())) {
        struct stat st {};
        const QString map = f.absolutePath();
        if (::stat(QFile::encodeName(map).constData(), &st) != 0 || !(st.st_mode & S_IXOTH))
            return false;
        if (map == QLatin1String("/"))
            break;
    }
    return true;
}

void Eigenaar(const QString& pad, uid_t uid)
{
    ASSERT_EQ(::chown(QFile::encodeName(pad).constData(), uid, gid_t(-1)), 0) << pad.toStdString();
}

void Rechten(const QString& pad, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(pad).constData(), mode), 0) << pad.toStdString();
}

// Kills a process that still runs when the test ends.
struct Stopper {
    QProcess& p;
    ~Stopper()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
};

} // namespace

TEST(KilledFirstStart, TheNextStartMakesTheDatabaseAsIfNothingHappened)
{
    Proef t;
    // A program folder whose text file waits for a writer that never comes: the first start
    // stops inside the making of its database, always at the same point, until it is killed.
    const QString wachtend = t.pad(QStringLiteral("wachtend/"));
    QDir().mkpath(wachtend);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TM_DATA_DIR "/Lijsten.xml"), wachtend + QStringLiteral("Lijsten.xml")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(wachtend + QStringLiteral("Teksten.xml")).constData(), 0600), 0);

    QProcess eerste;
    t.begin(eerste, wachtend);
    ASSERT_TRUE(eerste.waitForStarted());
    const QString halfGemaakt = NieuwDatabaseBestand(t.database());
    QElapsedTimer klok;
    klok.start();
    while (!QFileInfo::exists(halfGemaakt) && eerste.state() == QProcess::Running && klok.elapsed() < 30000)
        QThread::msleep(5);
    ASSERT_TRUE(QFileInfo::exists(halfGemaakt)) << eerste.readAll().toStdString();
    ASSERT_EQ(eerste.state(), QProcess::Running);
    eerste.kill();
    ASSERT_TRUE(eerste.waitForFinished());
    EXPECT_FALSE(QFileInfo::exists(t.database())); // nothing under the database's own name

    int code = 0;
    const QString uit = t.draai(QStringLiteral(TM_DATA_DIR "/"), code);
    EXPECT_EQ(code, 0) << uit.toStdString();
    EXPECT_EQ(uit, QStringLiteral("gestart: ja\n"));
    EXPECT_EQ(QDir(t.pad(QStringLiteral("docs/Tesmar"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Tesmar.sqlite")});
    db::Database db;
    db.open(t.database(), false);
    EXPECT_EQ(db.tables().size(), 39);
    EXPECT_EQ(db.count(QStringLiteral("Algemeen")), 1);
}

TEST(ReadOnlyDatabase, TheUserIsToldAtStartWhatCannotBeWritten)
{
    // The administrator may write anything, so the checks run the program as "nobody" then; that
    // needs a build folder others can reach (a private temporary folder is not).
    const bool root = ::geteuid() == 0;
    if (root && !(BereikbaarVoorAnderen(QStringLiteral(TM_OPSTARTPROEF)) && BereikbaarVoorAnderen(QStringLiteral(TM_DATA_DIR "/"))))
        GTEST_SKIP() << "the build folder is not reachable for the user nobody";
    const struct {
        const char* geval;
        bool bestand; // the file is read-only, else its folder
    } gevallen[] = {{"read-only file", true}, {"read-only folder", false}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        Proef t;
        int code = 0;
        const QString eerste = t.draai(QStringLiteral(TM_DATA_DIR "/"), code);
        ASSERT_EQ(code, 0) << eerste.toStdString();
        const QString map = t.pad(QStringLiteral("docs/Tesmar"));
        if (root) {
            // Everything the program needs besides the database belongs to "nobody".
            for (const QString& pad : {t.pad(QStringLiteral("config")), t.pad(QStringLiteral("config/tesmar")),
                                       t.pad(QStringLiteral("config/Tesmar.ini")), t.pad(QStringLiteral("docs"))})
                if (QFileInfo::exists(pad))
                    Eigenaar(pad, Niemand);
            if (g.bestand) {
                Eigenaar(map, Niemand);
                Rechten(t.database(), 0644); // the administrator's file: others may only read it
            } else {
                Eigenaar(t.database(), Niemand); // the administrator's folder
            }
        } else {
            Rechten(g.bestand ? t.database() : map, g.bestand ? 0400 : 0500);
        }
        const QByteArray voor = Inhoud(t.database());

        // While it runs, it holds no lock: a copy that may write the database can work on it meanwhile.
        QProcess proces;
        Stopper stopper{proces};
        t.begin(proces, QStringLiteral(TM_DATA_DIR "/"), root, {QStringLiteral("5000"), QStringLiteral("wacht")});
        QByteArray gezien;
        while (!gezien.contains("gestart:") && proces.waitForReadyRead(30000))
            gezien += proces.readAll();
        ASSERT_TRUE(gezien.endsWith("gestart: ja\n")) << gezien.toStdString();
        LockFile schrijver(LockFile::besideFile(t.database()));
        EXPECT_NE(schrijver.tryLock(LockHolder::self(QStringLiteral("proef"))), LockFile::Result::HeldElsewhere);
        schrijver.unlock();
        proces.closeWriteChannel();
        ASSERT_TRUE(proces.waitForFinished(30000));
        EXPECT_EQ(proces.exitCode(), 0);
        EXPECT_EQ(Inhoud(t.database()), voor);

        const QString uit = t.draai(QStringLiteral(TM_DATA_DIR "/"), code, root);
        if (!root)
            Rechten(map, 0700);
        const QString verwacht = g.bestand
            ? QStringLiteral("melding: Het databasebestand %1 is alleen-lezen.").arg(t.database())
            : QStringLiteral("melding: De databasemap %1/ is alleen-lezen.").arg(map);
        // A start that needs no write goes on: the data can be looked at.
        EXPECT_TRUE(uit.startsWith(verwacht)) << uit.toStdString();
        EXPECT_TRUE(uit.endsWith(QStringLiteral("\ngestart: ja\n"))) << uit.toStdString();
        EXPECT_EQ(uit.count(QLatin1Char('\n')), 2) << uit.toStdString();
        EXPECT_EQ(code, 0);
        for (const char* sql : {"SELECT", "INSERT", "UPDATE", "VACUUM"})
            EXPECT_FALSE(uit.contains(QLatin1String(sql), Qt::CaseInsensitive)) << uit.toStdString();
        EXPECT_EQ(Inhoud(t.database()), voor);
    }
}

TEST(LockedDatabase, AnotherProcessHoldingItIsNamedNotCalledDamaged)
{
    Proef t;
    int code = 0;
    ASSERT_EQ(t.draai(QStringLiteral(TM_DATA_DIR "/"), code), QStringLiteral("gestart: ja\n"));
    db::Database ander; // this test's process, in the middle of a write
    ander.open(t.database(), false);
    ander.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    ander.exec(QStringLiteral("DELETE FROM Rekening WHERE 0"));
    const QString uit = t.draai(QStringLiteral(TM_DATA_DIR "/"), code, false, {QStringLiteral("50")});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(uit.startsWith(QStringLiteral("vraag: De database %1 is in gebruik bij een ander programma").arg(t.database())))
        << uit.toStdString();
    EXPECT_TRUE(uit.endsWith(QStringLiteral("gestart: nee\n"))) << uit.toStdString();
    ander.exec(QStringLiteral("COMMIT"));
}

// The damaged databases that used to pass the start and end the program when a list read them: the
// start refuses each, names what is missing and writes nothing. A table or field the program does
// not know is no damage.
TEST(DamagedDatabase, RefusedAtStartNamingWhatIsMissingWithoutWritingToIt)
{
    Proef t;
    int code = 0;
    ASSERT_EQ(t.draai(QStringLiteral(TM_DATA_DIR "/"), code), QStringLiteral("gestart: ja\n"));
    const QByteArray goed = Inhoud(t.database());
    const struct {
        const char* schade;
        std::function<void(db::Database&)> maak;
        const char* genoemd; // empty: no damage, the start goes on
    } gevallen[] = {
        {"table Afgelint dropped", [](db::Database& db) { db.dropTable(QStringLiteral("Afgelint")); },
         "Ontbrekende tabellen: Afgelint"},
        {"table LedenGrp dropped", [](db::Database& db) { db.dropTable(QStringLiteral("LedenGrp")); },
         "Ontbrekende tabellen: LedenGrp"},
        {"table Spelers dropped", [](db::Database& db) { db.dropTable(QStringLiteral("Spelers")); },
         "Ontbrekende tabellen: Spelers"},
        {"field Spelers.Naam dropped", [](db::Database& db) { db.dropColumn(QStringLiteral("Spelers"), QStringLiteral("Naam")); },
         "Ontbrekende velden: Spelers.Naam"},
        {"field Afgelint.TotaalPunten dropped",
         [](db::Database& db) { db.dropColumn(QStringLiteral("Afgelint"), QStringLiteral("TotaalPunten")); },
         "Ontbrekende velden: Afgelint.TotaalPunten"},
        {"field RndUitsl.Score dropped", [](db::Database& db) { db.dropColumn(QStringLiteral("RndUitsl"), QStringLiteral("Score")); },
         "Ontbrekende velden: RndUitsl.Score"},
        {"a table and a field beyond the schema",
         [](db::Database& db) {
             db.exec(QStringLiteral("CREATE TABLE Eigen (Veld BLOB)"));
             db.exec(QStringLiteral("ALTER TABLE Spelers ADD COLUMN Bijnaam BLOB"));
         },
         ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.schade);
        {
            QFile f(t.database());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(goed), goed.size());
        }
        {
            db::Database db;
            db.open(t.database(), false);
            g.maak(db);
        }
        const QByteArray voor = Inhoud(t.database());
        const QString uit = t.draai(QStringLiteral(TM_DATA_DIR "/"), code);
        if (QByteArray(g.genoemd).isEmpty()) {
            EXPECT_EQ(uit, QStringLiteral("gestart: ja\n"));
            EXPECT_EQ(code, 0);
            continue;
        }
        EXPECT_EQ(code, 1);
        EXPECT_TRUE(uit.startsWith(QStringLiteral("melding: De database kan niet worden gelezen of bijgewerkt. | Het bestand %1 is "
                                                  "beschadigd: er ontbreekt wat het programma leest.").arg(t.database())))
            << uit.toStdString();
        EXPECT_TRUE(uit.contains(QString::fromLatin1(g.genoemd))) << uit.toStdString();
        EXPECT_TRUE(uit.endsWith(QStringLiteral("\ngestart: nee\n"))) << uit.toStdString();
        EXPECT_EQ(uit.count(QLatin1Char('\n')), 2) << uit.toStdString();
        EXPECT_EQ(Inhoud(t.database()), voor);
        EXPECT_FALSE(QFile::exists(t.database() + QStringLiteral("-journal")));
    }
}

// A season that names 30000 competitions with one stored: the start goes on with the one, says so,
// and writes nothing of it into the season's row.
TEST(DamagedDatabase, ACountAboveTheStoredRowsIsLoweredAndNamed)
{
    Proef t;
    int code = 0;
    ASSERT_EQ(t.draai(QStringLiteral(TM_DATA_DIR "/"), code), QStringLiteral("gestart: ja\n"));
    {
        db::Database db;
        db.open(t.database(), false);
        ASSERT_EQ(db.count(QStringLiteral("Groepgeg")), 1);
        db.exec(QStringLiteral("UPDATE Jaargeg SET AantalGroepen = 30000"));
    }
    const QString uit = t.draai(QStringLiteral(TM_DATA_DIR "/"), code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(uit,
              QStringLiteral("melding: De instellingen van het seizoen noemen 30000 competities, maar de database bevat er 1. "
                             "Het programma werkt met 1.\ngestart: ja\n"));
    db::Database db;
    db.open(t.database(), false);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT AantalGroepen FROM Jaargeg")).toInt(), 30000);
}

// Two installations, each with its own settings, on one database folder: the lock beside the
// database keeps the second start off it and names who holds it; once that copy has ended, or died,
// the lock no longer holds.
TEST(DatabaseLock, ASecondInstallationOnTheSameDatabaseIsToldWhoHoldsIt)
{
    Proef eerste;
    Proef tweede;
    int code = 0;
    ASSERT_EQ(eerste.draai(QStringLiteral(TM_DATA_DIR "/"), code), QStringLiteral("gestart: ja\n"));
    const QString map = QFileInfo(eerste.database()).absolutePath() + QLatin1Char('/');
    tweede.databaseMap(map);
    const QString slot = map + QStringLiteral(".Tesmar.sqlite.lock");
    EXPECT_FALSE(QFile::exists(slot)); // the first start ended: its lock went with it

    // The first copy holds the lock for as long as it runs: a process of its own that waits.
    QProcess houder;
    Stopper stop{houder};
    ASSERT_TRUE(eerste.houd(houder));
    ASSERT_TRUE(QFile::exists(slot));

    const QByteArray voor = Inhoud(eerste.database());
    const QString uit = tweede.draai(QStringLiteral(TM_DATA_DIR "/"), code);
    EXPECT_EQ(code, 1);
    const LockHolder ik = LockHolder::self(QStringLiteral("Tesmar 5.5"));
    EXPECT_EQ(uit, QStringLiteral("vraag: De database %1Tesmar.sqlite is in gebruik bij %2 op computer %3. Twee exemplaren van het "
                                  "programma op één database zouden elkaars werk overschrijven. |  | Sluit het programma daar en "
                                  "kies Opnieuw, of kies een andere map met de database.\ngestart: nee\n")
                       .arg(map, ik.user, ik.host));
    EXPECT_EQ(Inhoud(eerste.database()), voor);

    // A copy that dies leaves the file, but not the lock.
    houder.kill();
    ASSERT_TRUE(houder.waitForFinished(10000));
    EXPECT_TRUE(QFile::exists(slot));
    EXPECT_EQ(tweede.draai(QStringLiteral(TM_DATA_DIR "/"), code), QStringLiteral("gestart: ja\n"));
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(QFile::exists(slot));
}

// A second installation whose database folder holds the first one's database by another name (a hard link, a
// symbolic link, each in a folder of its own) is refused as one in the same folder is, and touches nothing; the
// first copy's end compacts the database only when no other program has it open.
TEST(DatabaseLock, ASecondProgramOnTheDatabaseByAnotherNameIsRefusedAndTheFirstCompactsOnlyAlone)
{
    Proef eerste;
    int code = 0;
    ASSERT_EQ(eerste.draai(QStringLiteral(TM_DATA_DIR "/"), code), QStringLiteral("gestart: ja\n"));
    // Room for the compaction to take back.
    const auto vrij = [&eerste] {
        db::Database db;
        db.open(eerste.database(), false);
        return db.scalar(QStringLiteral("PRAGMA freelist_count")).toInt();
    };
    {
        db::Database db;
        db.open(eerste.database(), false);
        db.exec(QStringLiteral("CREATE TABLE Ruimte (x BLOB)"));
        for (int i = 0; i < 50; ++i)
            db.exec(QStringLiteral("INSERT INTO Ruimte VALUES (zeroblob(8192))"));
        db.exec(QStringLiteral("DROP TABLE Ruimte"));
    }
    ASSERT_GT(vrij(), 50);

    QProcess houder;
    Stopper stop{houder};
    ASSERT_TRUE(eerste.houd(houder));

    const QByteArray voor = Inhoud(eerste.database());
    const LockHolder ik = LockHolder::self(QStringLiteral("Tesmar 5.5"));
    QString hardeLink;
    for (const bool hard : {true, false}) {
        SCOPED_TRACE(hard ? "hard link" : "symbolic link");
        Proef tweede;
        const QString map = tweede.pad(QStringLiteral("elders/"));
        ASSERT_TRUE(QDir().mkpath(map));
        const QString link = map + QStringLiteral("Tesmar.sqlite");
        if (hard)
            ASSERT_EQ(::link(QFile::encodeName(eerste.database()).constData(), QFile::encodeName(link).constData()), 0);
        else
            ASSERT_TRUE(QFile::link(eerste.database(), link));
        tweede.databaseMap(map);
        const QString uit = tweede.draai(QStringLiteral(TM_DATA_DIR "/"), code);
        EXPECT_EQ(code, 1);
        // Through the symbolic link the lock file beside the database is met, and its holder named.
        const QString bezet = hard ? QStringLiteral("vraag: De database %1 is in gebruik bij een ander exemplaar van het programma.").arg(link)
                                   : QStringLiteral("vraag: De database %1 is in gebruik bij %2 op computer %3.").arg(link, ik.user, ik.host);
        EXPECT_TRUE(uit.startsWith(bezet)) << uit.toStdString();
        EXPECT_TRUE(uit.endsWith(QStringLiteral("\ngestart: nee\n"))) << uit.toStdString();
        EXPECT_EQ(Inhoud(eerste.database()), voor);
        if (hard) {
            // Kept for a program that looks at the file by that name below.
            hardeLink = eerste.pad(QStringLiteral("elders.sqlite"));
            ASSERT_EQ(::link(QFile::encodeName(eerste.database()).constData(), QFile::encodeName(hardeLink).constData()), 0);
        }
    }

    // A program that only looks at the database, through the hard link, while the first one ends: no compaction.
    LockFile kijker(LockFile::besideFile(hardeLink), hardeLink);
    ASSERT_EQ(kijker.watch(), LockFile::Result::Locked);
    houder.closeWriteChannel();
    ASSERT_TRUE(houder.waitForFinished(30000));
    EXPECT_EQ(houder.exitCode(), 0);
    EXPECT_GT(vrij(), 50);

    // Alone, its end compacts.
    kijker.unlock();
    ASSERT_EQ(eerste.draai(QStringLiteral(TM_DATA_DIR "/"), code), QStringLiteral("gestart: ja\n"));
    EXPECT_EQ(vrij(), 0);
}
