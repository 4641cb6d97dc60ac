// One copy of the program per user, tried with the real programs: a second start (of either
// edition) asks the running copy to come forward and ends at once without a window of its own, handing
// over the file it was opened with.
#include "vensterhulp.h"

#include "program/window/enkeleinstantie.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

// The copies may come from environments with and without a runtime folder (a desktop session, a
// terminal or a scheduled job without one): the guard holds in each, and the later copy still finds
// the running one. A later copy opened with a file hands it over, and the running one takes it as its
// own start would: one whose name gives no kind and season is told, one the other edition was opened
// with is not imported either, and the window says why.
TEST(EnkeleInstantie, TweedeKopieWektDeEersteEnStopt)
{
    const struct {
        const char* tweede;
        bool runtimeEerste;
        bool runtimeTweede;
        const char* bestand;  // the later copy's argument, in the installation's folder
        const char* melding;  // how the running window tells it
    } gevallen[] = {
        {"tesmar", true, true, nullptr, nullptr},
        {"dorvalen", false, false, "Leden25.exp", "message: Het bestand Leden25.exp is niet geimporteerd: het is geopend met Dorvalen, maar Tesmar draait al"},
        {"tesmar", true, false, "A.exp", "message: Het bestand A.exp is niet geimporteerd: de naam zegt niet welke gegevens"},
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
        QStringList argumenten;
        if (g.bestand) {
            // Started in the file's folder with its bare name, as a file manager may.
            QFile f(installatie.home() + QLatin1Char('/') + QString::fromLatin1(g.bestand));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("<Tesmar Leden>\r\n</Tesmar Leden>\r\n");
            nog.setWorkingDirectory(installatie.home());
            argumenten << QString::fromLatin1(g.bestand);
        }
        nog.start(QStringLiteral(TM_BIN_DIR "/") + QString::fromLatin1(g.tweede), argumenten);
        ASSERT_TRUE(nog.waitForFinished(15000));
        EXPECT_EQ(nog.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(nog.exitCode(), 0);
        EXPECT_LT(t.elapsed(), 10000);
        const QByteArray nogLog = nog.readAllStandardError();
        EXPECT_TRUE(nogLog.contains("another copy runs")) << nogLog.toStdString();
        EXPECT_FALSE(nogLog.contains("main window shown")) << nogLog.toStdString();

        EXPECT_TRUE(WachtOpLog(eerste, log, "window brought forward", 10000)) << log.toStdString();
        if (g.bestand) {
            EXPECT_TRUE(nogLog.contains("the running copy took the file")) << nogLog.toStdString();
            EXPECT_TRUE(WachtOpLog(eerste, log, g.melding, 10000)) << log.toStdString();
            EXPECT_TRUE(log.contains(("file handed over: " + installatie.home() + QLatin1Char('/') + QString::fromLatin1(g.bestand)).toUtf8()))
                << log.toStdString();
        }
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

// In one process, the first guard in a thread of its own (as the running program answers from its own
// event loop): a later copy's file arrives whole, with the name of the edition started, and the later copy
// hears that it was taken.
TEST(EnkeleInstantie, BestandKomtAanBijDeEerste)
{
    Installatie installatie;
    QThread draad;
    draad.start();
    auto* eerste = new EnkeleInstantie(QStringLiteral("Proef"));
    eerste->moveToThread(&draad);
    bool isEerste = false;
    QMetaObject::invokeMethod(eerste, [&isEerste, eerste] { isEerste = eerste->Eerste(); }, Qt::BlockingQueuedConnection);
    ASSERT_TRUE(isEerste);
    QObject ontvanger;
    QStringList ontvangen;
    QObject::connect(eerste, &EnkeleInstantie::BestandAangeboden, &ontvanger,
                     [&ontvangen](const QString& programma, const QString& bestand) { ontvangen << programma << bestand; });
    // What a path may hold: blanks, a line end, letters beyond ASCII.
    const QString pad = installatie.home() + QStringLiteral("/mijn map/Leden25 \u00e9\n.exp");
    EnkeleInstantie later(QStringLiteral("Proef"));
    EXPECT_FALSE(later.Eerste(QStringLiteral("Dorvalen"), pad));
    EXPECT_TRUE(later.Gewekt());
    EXPECT_TRUE(later.BestandGenomen());
    QElapsedTimer t;
    t.start();
    while (ontvangen.isEmpty() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(ontvangen, (QStringList{QStringLiteral("Dorvalen"), pad}));
    QMetaObject::invokeMethod(eerste, [eerste] { delete eerste; }, Qt::BlockingQueuedConnection);
    draad.quit();
    draad.wait();
}

// A running copy of an earlier version knows the request to come forward only: the later copy hears
// nothing of its file, and the program then tells the user that the file was not imported.
TEST(EnkeleInstantie, EersteZonderAntwoordOpHetBestand)
{
    Installatie installatie;
    QLockFile slot(EnkeleInstantie::Map() + QStringLiteral("/Proef.lock"));
    ASSERT_TRUE(slot.tryLock(0));
    QLocalServer oud;
    ASSERT_TRUE(oud.listen(EnkeleInstantie::SocketMap() + QStringLiteral("/Proef.oud")));
    QFile adres(EnkeleInstantie::Map() + QStringLiteral("/Proef.adres"));
    ASSERT_TRUE(adres.open(QIODevice::WriteOnly));
    adres.write(oud.fullServerName().toUtf8());
    adres.close();
    EnkeleInstantie later(QStringLiteral("Proef"), 300);
    EXPECT_FALSE(later.Eerste(QStringLiteral("Tesmar"), installatie.home() + QStringLiteral("/Leden25.exp")));
    EXPECT_TRUE(later.Gewekt());
    EXPECT_FALSE(later.BestandGenomen());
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
