// One copy of the program per user, tried with the real programs: a second start (of either
// edition) asks the running copy to come forward and ends at once without a window of its own.
#include "vensterhulp.h"

#include "program/window/enkeleinstantie.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

// The copies may come from environments with and without a runtime folder (a desktop session, a
// terminal or a scheduled job without one): the guard holds in each, and the later copy still finds
// the running one.
TEST(EnkeleInstantie, TweedeKopieWektDeEersteEnStopt)
{
    const struct {
        const char* tweede;
        bool runtimeEerste;
        bool runtimeTweede;
    } gevallen[] = {
        {"tesmar", true, true},
        {"dorvalen", false, false},
        {"tesmar", true, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.tweede) + (g.runtimeEerste ? " first with" : " first without")
                     + (g.runtimeTweede ? ", second with runtime folder" : ", second without runtime folder"));
        Installatie installatie;
        QProcess eerste;
        Stopper stop{eerste};
        eerste.setProcessEnvironment(ProgrammaOmgeving(installatie, g.runtimeEerste));
        eerste.start(QStringLiteral(TM_BIN_DIR "/tesmar"), {});
        ASSERT_TRUE(eerste.waitForStarted(5000));
        QByteArray log;
        ASSERT_TRUE(WachtOpLog(eerste, log, "first copy, listening", 20000)) << log.toStdString();
        // The window is there once the start-up has run: a new database takes a moment.
        ASSERT_TRUE(WachtOpLog(eerste, log, "main window shown", 60000)) << log.toStdString();

        QProcess nog;
        nog.setProcessEnvironment(ProgrammaOmgeving(installatie, g.runtimeTweede));
        QElapsedTimer t;
        t.start();
        nog.start(QStringLiteral(TM_BIN_DIR "/") + QString::fromLatin1(g.tweede), {});
        ASSERT_TRUE(nog.waitForFinished(15000));
        EXPECT_EQ(nog.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(nog.exitCode(), 0);
        EXPECT_LT(t.elapsed(), 10000);
        const QByteArray nogLog = nog.readAllStandardError();
        EXPECT_TRUE(nogLog.contains("another copy runs")) << nogLog.toStdString();
        EXPECT_FALSE(nogLog.contains("main window shown")) << nogLog.toStdString();

        EXPECT_TRUE(WachtOpLog(eerste, log, "window brought forward", 10000)) << log.toStdString();
        EXPECT_EQ(eerste.state(), QProcess::Running);
    }
}

// A copy that died leaves its lock behind; the next start is not refused by it.
TEST(EnkeleInstantie, AchtergeblevenSlotHoudtNietTegen)
{
    Installatie installatie;
    QByteArray log;
    {
        QProcess eerste;
        Stopper stop{eerste};
        eerste.setProcessEnvironment(ProgrammaOmgeving(installatie, false));
        eerste.start(QStringLiteral(TM_BIN_DIR "/tesmar"), {});
        ASSERT_TRUE(eerste.waitForStarted(5000));
        ASSERT_TRUE(WachtOpLog(eerste, log, "main window shown", 60000)) << log.toStdString();
        eerste.kill();
        eerste.waitForFinished(5000);
    }
    ASSERT_TRUE(QFile::exists(EnkeleInstantie::Map() + QStringLiteral("/Tesmar 5.5.lock")));
    QProcess opnieuw;
    Stopper stop{opnieuw};
    opnieuw.setProcessEnvironment(ProgrammaOmgeving(installatie, false));
    opnieuw.start(QStringLiteral(TM_BIN_DIR "/tesmar"), {});
    ASSERT_TRUE(opnieuw.waitForStarted(5000));
    log.clear();
    EXPECT_TRUE(WachtOpLog(opnieuw, log, "first copy, listening", 20000)) << log.toStdString();
}

// In one process: the first guard listens, a second one reaches it and the first hears the request.
TEST(EnkeleInstantie, VerzoekKomtAanBijDeEerste)
{
    Installatie installatie;
    EnkeleInstantie eerste(QStringLiteral("Proef"));
    ASSERT_TRUE(eerste.Eerste());
    int verzoeken = 0;
    QObject::connect(&eerste, &EnkeleInstantie::Gevraagd, [&verzoeken] { ++verzoeken; });

    EnkeleInstantie tweede(QStringLiteral("Proef"));
    EXPECT_FALSE(tweede.Eerste());
    EXPECT_TRUE(tweede.Gewekt());
    QElapsedTimer t;
    t.start();
    while (verzoeken == 0 && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(verzoeken, 1);

    // Another key is another program: not refused.
    EnkeleInstantie ander(QStringLiteral("Anders"));
    EXPECT_TRUE(ander.Eerste());
}

// In one process, the two guards seeing different runtime folders: the address beside the lock
// still brings the request to the first.
TEST(EnkeleInstantie, AndereRuntimeMapVindtDeEersteToch)
{
    Installatie installatie;
    EnkeleInstantie eerste(QStringLiteral("Proef"));
    ASSERT_TRUE(eerste.Eerste());
    int verzoeken = 0;
    QObject::connect(&eerste, &EnkeleInstantie::Gevraagd, [&verzoeken] { ++verzoeken; });

    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QString ander = installatie.home() + QStringLiteral("/run2");
    QDir().mkpath(ander);
    QFile::setPermissions(ander, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", ander.toUtf8());
    EnkeleInstantie tweede(QStringLiteral("Proef"));
    EXPECT_FALSE(tweede.Eerste());
    EXPECT_TRUE(tweede.Gewekt());
    qputenv("XDG_RUNTIME_DIR", runtime);
    QElapsedTimer t;
    t.start();
    while (verzoeken == 0 && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(verzoeken, 1);
}

// A running copy that holds the lock but does not answer: the later copy still ends, and knows that
// nobody took its request (the program then tells the user).
TEST(EnkeleInstantie, EersteDieNietAntwoordt)
{
    Installatie installatie;
    QLockFile slot(EnkeleInstantie::Map() + QStringLiteral("/Proef.lock"));
    ASSERT_TRUE(slot.tryLock(0));
    EnkeleInstantie later(QStringLiteral("Proef"), 500);
    EXPECT_FALSE(later.Eerste());
    EXPECT_FALSE(later.Gewekt());
}
