// The lock file beside the database: one holder at a time, the holder named to the one refused, a
// lock left by a process that died taken over, and nothing left behind by a holder that let go.
#include "platform/lockfile.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace club;

TEST(LockFile, NamedBesideTheDatabaseWithoutAVersion)
{
    EXPECT_EQ(LockFile::besideFile(QStringLiteral("/data/club/Tesmar.sqlite")), QStringLiteral("/data/club/.Tesmar.sqlite.lock"));
}

TEST(LockFile, OneHolderAtATimeAndTheOtherLearnsWho)
{
    QTemporaryDir dir;
    const QString pad = LockFile::besideFile(dir.filePath(QStringLiteral("Tesmar.sqlite")));
    LockHolder eerste{QStringLiteral("jan"), QStringLiteral("clubpc"), 4242, QStringLiteral("Tesmar 5.5")};
    LockFile a(pad);
    ASSERT_EQ(a.tryLock(eerste), LockFile::Result::Locked);
    EXPECT_TRUE(a.isLocked());
    EXPECT_EQ(a.tryLock(eerste), LockFile::Result::Locked); // held already

    LockFile b(pad);
    ASSERT_EQ(b.tryLock(LockHolder::self(QStringLiteral("Tesmar 6.0"))), LockFile::Result::HeldElsewhere);
    EXPECT_FALSE(b.isLocked());
    EXPECT_EQ(b.holder().user, QStringLiteral("jan"));
    EXPECT_EQ(b.holder().host, QStringLiteral("clubpc"));
    EXPECT_EQ(b.holder().pid, 4242);
    EXPECT_EQ(b.holder().program, QStringLiteral("Tesmar 5.5"));

    a.unlock();
    EXPECT_FALSE(QFileInfo::exists(pad));
    ASSERT_EQ(b.tryLock(LockHolder::self(QStringLiteral("Tesmar 6.0"))), LockFile::Result::Locked);
    EXPECT_TRUE(QFileInfo::exists(pad));
}

// A process that held the lock and died (it never let go) leaves its file; the next one takes the
// lock all the same. A file from an older holder that wrote nothing names nobody.
TEST(LockFile, ALockLeftByAProcessThatDiedHoldsNothing)
{
    QTemporaryDir dir;
    const QString pad = LockFile::besideFile(dir.filePath(QStringLiteral("Tesmar.sqlite")));
    int kanaal[2];
    ASSERT_EQ(::pipe(kanaal), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        LockFile slot(pad);
        const bool gelukt = slot.tryLock(LockHolder{QStringLiteral("piet"), QStringLiteral("thuis"), ::getpid(), {}})
            == LockFile::Result::Locked;
        [[maybe_unused]] const ssize_t n = ::write(kanaal[1], gelukt ? "j" : "n", 1);
        ::pause(); // holds until it is killed
        ::_exit(0);
    }
    ::close(kanaal[1]);
    char antwoord = 0;
    ASSERT_EQ(::read(kanaal[0], &antwoord, 1), 1);
    ::close(kanaal[0]);
    ASSERT_EQ(antwoord, 'j');

    LockFile later(pad);
    EXPECT_EQ(later.tryLock(LockHolder::self({})), LockFile::Result::HeldElsewhere);
    EXPECT_EQ(later.holder().user, QStringLiteral("piet"));
    EXPECT_EQ(later.holder().pid, kind);

    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    EXPECT_TRUE(QFileInfo::exists(pad)); // left behind, and held by nobody
    EXPECT_EQ(later.tryLock(LockHolder::self({})), LockFile::Result::Locked);
}

// A link planted under the lock's name (to a file outside, to a name outside that is not there) is no lock: it goes,
// the lock is taken in a file of its own, and what the link pointed to is neither written nor made.
TEST(LockFile, ALinkPlantedUnderTheLocksNameIsReplacedNeverWrittenThrough)
{
    QTemporaryDir dir;
    const QString pad = LockFile::besideFile(dir.filePath(QStringLiteral("Tesmar.sqlite")));
    const QString elders = dir.filePath(QStringLiteral("elders")), weg = dir.filePath(QStringLiteral("weg"));
    {
        QFile f(elders);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("van een ander\n");
    }
    for (const QString& doel : {elders, weg}) {
        SCOPED_TRACE(doel.toStdString());
        ASSERT_TRUE(QFile::link(doel, pad));
        LockFile slot(pad);
        ASSERT_EQ(slot.tryLock(LockHolder::self(QStringLiteral("Tesmar"))), LockFile::Result::Locked);
        EXPECT_FALSE(QFileInfo(pad).isSymLink());
        EXPECT_TRUE(QFileInfo(pad).isFile());
        slot.unlock();
    }
    QFile f(elders);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("van een ander\n"));
    EXPECT_FALSE(QFileInfo::exists(weg));
}

// The database locked in the file itself: a copy that reaches it through a hard link in another folder or a symbolic
// link is kept off (by the link, the holder is named: the lock file lies beside the file it points to), and a holder
// compacts alone only while no other copy has the file open, one that only looks at it too.
TEST(LockFile, TheDatabaseIsHeldWhateverNameReachesIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a")) && QDir(dir.path()).mkpath(QStringLiteral("b")));
    const QString database = dir.filePath(QStringLiteral("a/Tesmar.sqlite"));
    {
        QFile f(database);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString hard = dir.filePath(QStringLiteral("b/Tesmar.sqlite")), zacht = dir.filePath(QStringLiteral("b/Club.sqlite"));
    ASSERT_EQ(::link(QFile::encodeName(database).constData(), QFile::encodeName(hard).constData()), 0);
    ASSERT_TRUE(QFile::link(database, zacht));
    const LockHolder jan{QStringLiteral("jan"), QStringLiteral("clubpc"), 4242, QStringLiteral("Tesmar 5.5")};
    LockFile houder(LockFile::besideFile(database), database);
    ASSERT_EQ(houder.tryLock(jan), LockFile::Result::Locked);

    const struct {
        const char* naam;
        QString pad;
        QString genoemd; // the holder's user, as the refused copy learns it
    } gevallen[] = {{"hard link", hard, QString()}, {"symbolic link", zacht, QStringLiteral("jan")}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        LockFile ander(LockFile::besideFile(g.pad), g.pad);
        EXPECT_EQ(ander.tryLock(LockHolder::self(QStringLiteral("Tesmar 6.0"))), LockFile::Result::HeldElsewhere);
        EXPECT_EQ(ander.holder().user, g.genoemd);
        EXPECT_FALSE(ander.isLocked());
    }
    EXPECT_EQ(LockFile::besideFile(zacht), LockFile::besideFile(database));

    {
        LockFile kijker(LockFile::besideFile(hard), hard);
        ASSERT_EQ(kijker.watch(), LockFile::Result::Locked);
        EXPECT_FALSE(houder.alone());
    }
    EXPECT_TRUE(houder.alone());
    houder.unlock();
    LockFile later(LockFile::besideFile(hard), hard);
    EXPECT_EQ(later.tryLock(LockHolder::self({})), LockFile::Result::Locked);
}
