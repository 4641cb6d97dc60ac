// One copy of the program per user, tried with the real programs: a second start (of either
// edition) asks the running copy to come forward and ends at once without a window of its own.
#include "vensterhulp.h"

#include "app/ui/enkeleinstantie.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

QProcessEnvironment Omgeving(const Installatie& installatie)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString h = installatie.home();
    env.insert(QStringLiteral("HOME"), h);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), h + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), h + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), h + QStringLiteral("/run"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tesmar.instantie.debug=true"));
    return env;
}

// Waits until the process has written `tekst` to its error output (where Qt's log goes).
bool WachtOpLog(QProcess& p, QByteArray& log, const char* tekst, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        log += p.readAllStandardError();
        if (log.contains(tekst))
            return true;
        if (p.state() == QProcess::NotRunning)
            return false;
        p.waitForReadyRead(100);
    }
    return false;
}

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

TEST(EnkeleInstantie, TweedeKopieWektDeEersteEnStopt)
{
    for (const char* tweede : {"tesmar", "dorvalen"}) {
        SCOPED_TRACE(tweede);
        Installatie installatie;
        QProcess eerste;
        Stopper stop{eerste};
        eerste.setProcessEnvironment(Omgeving(installatie));
        eerste.start(QStringLiteral(TM_BIN_DIR "/tesmar"), {});
        ASSERT_TRUE(eerste.waitForStarted(5000));
        QByteArray log;
        ASSERT_TRUE(WachtOpLog(eerste, log, "first copy, listening", 20000)) << log.toStdString();
        // The window is there once the start-up has run: a new database takes a moment.
        ASSERT_TRUE(WachtOpLog(eerste, log, "main window shown", 60000)) << log.toStdString();

        QProcess nog;
        nog.setProcessEnvironment(Omgeving(installatie));
        QElapsedTimer t;
        t.start();
        nog.start(QStringLiteral(TM_BIN_DIR "/") + QString::fromLatin1(tweede), {});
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
        eerste.setProcessEnvironment(Omgeving(installatie));
        eerste.start(QStringLiteral(TM_BIN_DIR "/tesmar"), {});
        ASSERT_TRUE(eerste.waitForStarted(5000));
        ASSERT_TRUE(WachtOpLog(eerste, log, "main window shown", 60000)) << log.toStdString();
        eerste.kill();
        eerste.waitForFinished(5000);
    }
    QProcess opnieuw;
    Stopper stop{opnieuw};
    opnieuw.setProcessEnvironment(Omgeving(installatie));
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
