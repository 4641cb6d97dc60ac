// A file handed from a later start to the running program, with two real programs on one database on a
// virtual X server of the test's own: the running program asks as at its own start, the test answers
// with the Enter key as a user would, and the import is found in the database. And a running program busy
// (stopped) while a later start waits: what the later start says of its file is what then happens.
#include "vensterhulp.h"

#include "app/records/editie.h"
#include "exchange/engine/conventies.h"
#include "exchange/members/engine/ledendocument.h"
#include "members/tabellen/leden.h"
#include "platform/db/database.h"

#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

// Last, with X11's headers: their macros (None, Bool, Status) clash with names in Qt's and gtest's.
#include "virtueelscherm.h"
#include <X11/Xlib.h>
#include <X11/keysym.h>

using namespace club;
using namespace club::test;

namespace overdracht {

// The top-most window of display `d` whose title is `titel` (the program's message boxes carry the
// edition's name alone); 0 when there is none.
::Window VensterMetTitel(Display* d, const QString& titel)
{
    // From the bottom of the stack to the top: the last one found lies on top.
    ::Window gevonden = 0;
    for (const auto& [venster, t] : TopVensters(d))
        if (t == titel)
            gevonden = venster;
    return gevonden;
}

// A window of the other program may close between finding it and reading or pressing into it; X then
// answers BadWindow, which Xlib's own handler would end the test with.
int NegeerXFout(Display*, XErrorEvent*)
{
    return 0;
}

// The Enter key, pressed and let go in window `w`.
void DrukEnter(Display* d, ::Window w)
{
    for (const int soort : {KeyPress, KeyRelease}) {
        XKeyEvent e{};
        e.type = soort;
        e.display = d;
        e.window = w;
        e.root = DefaultRootWindow(d);
        e.subwindow = 0;
        e.time = CurrentTime;
        e.same_screen = True;
        e.keycode = XKeysymToKeycode(d, XK_Return);
        XSendEvent(d, w, True, soort == KeyPress ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*>(&e));
    }
    XSync(d, False);
}

} // namespace overdracht

TEST(BestandOverdracht, DeLopendeKopieImporteertHet)
{
    VirtueelScherm scherm;
    if (!scherm.display())
        GTEST_SKIP() << "no virtual X server (Xvfb) available";
    Installatie installatie;
    QProcessEnvironment omgeving = ProgrammaOmgeving(installatie);
    omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    omgeving.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(scherm.naam()));
    const QString programma = QStringLiteral(TM_BIN_DIR "/tesmar");
    const QString database = installatie.databaseBestand(TProgramma::Schaken);

    // A first start makes the database; then the member register is kept elsewhere, so that member files
    // are taken in, as at a club whose secretary sends them.
    {
        QProcess eerste;
        Stopper stop{eerste};
        eerste.setProcessEnvironment(omgeving);
        eerste.start(programma, {});
        QByteArray log;
        ASSERT_TRUE(WachtOpLog(eerste, log, "main window shown", 60000)) << log.toStdString();
        ASSERT_EQ(::kill(pid_t(eerste.processId()), SIGTERM), 0);
        ASSERT_TRUE(eerste.waitForFinished(30000));
    }
    int jaar = 0;
    {
        db::Database db;
        db.open(database, false);
        db.exec(QStringLiteral("Update Algemeen Set Ledenregistratie = 0"));
        jaar = db.scalar(QStringLiteral("SELECT MAX(Jaar) FROM Jaargeg")).toInt();
        ASSERT_FALSE(LidBestaat(db, 7));
    }
    ASSERT_GT(jaar, 0);
    // The member file of the season the program works in, with one member.
    uitwisseling::leden::LedenDocument doc;
    doc.Jaar = jaar;
    uitwisseling::leden::SpelerRecord speler;
    speler.Lidnummer = 7;
    speler.Spelernummer = 7;
    speler.Naam = QStringLiteral("Zeven");
    doc.spelers.push_back(speler);
    const QString naam = uitwisseling::BestandsNaam(uitwisseling::Soort::Leden, jaar);
    const QString bestand = installatie.home() + QLatin1Char('/') + naam;
    {
        QFile f(bestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(uitwisseling::NaarBestand(uitwisseling::leden::TagRegels(doc)));
    }

    QProcess eerste;
    Stopper stop{eerste};
    eerste.setProcessEnvironment(omgeving);
    eerste.start(programma, {});
    QByteArray log;
    ASSERT_TRUE(WachtOpLog(eerste, log, "main window shown", 60000)) << log.toStdString();

    QProcess nog;
    Stopper stopNog{nog};
    nog.setProcessEnvironment(omgeving);
    nog.start(programma, {bestand});
    ASSERT_TRUE(nog.waitForFinished(15000));
    EXPECT_EQ(nog.exitCode(), 0);
    const QByteArray nogLog = nog.readAllStandardError();
    EXPECT_TRUE(nogLog.contains("the running copy took the file")) << nogLog.toStdString();

    // The question of the program's own start; Enter answers it Yes, its default.
    const QByteArray vraag = "question: Wilt u de ledengegevens uit " + naam.toUtf8() + " importeren?";
    ASSERT_TRUE(WachtOpLog(eerste, log, vraag.constData(), 20000)) << log.toStdString();
    const XErrorHandler vorige = XSetErrorHandler(overdracht::NegeerXFout);
    bool geimporteerd = false;
    QElapsedTimer t;
    t.start();
    while (!geimporteerd && t.elapsed() < 30000) {
        XSync(scherm.display(), False);
        if (const ::Window box = overdracht::VensterMetTitel(scherm.display(), QStringLiteral("Tesmar")))
            overdracht::DrukEnter(scherm.display(), box);
        WachtOpLog(eerste, log, "\n", 200);
        db::Database db;
        db.open(database, false);
        geimporteerd = LidBestaat(db, 7);
    }
    XSync(scherm.display(), False);
    XSetErrorHandler(vorige);
    EXPECT_TRUE(geimporteerd) << log.toStdString();
    // Asked once, told nothing: no season question, no failure.
    EXPECT_EQ(log.count("question:"), 1) << log.toStdString();
    EXPECT_FALSE(log.contains("message:")) << log.toStdString();
    ASSERT_EQ(eerste.state(), QProcess::Running);
    ASSERT_EQ(::kill(pid_t(eerste.processId()), SIGTERM), 0);
    ASSERT_TRUE(eerste.waitForFinished(30000));
    EXPECT_EQ(eerste.exitCode(), 0) << log.toStdString();
}

// The running program stopped (SIGSTOP, as a long recalculation holds it) while a later start hands it a
// file. Still stopped when the later start stops waiting: the later start says the file was not imported,
// and the running program, continued, drops the offer it finds unanswered and asks nothing. Continued while
// the later start waits: the file is taken, and the running program takes it up.
TEST(BestandOverdracht, EenBezigeKopieNeemtAlleenWatDeLatereStartNogAanbiedt)
{
    Installatie installatie;
    const QProcessEnvironment omgeving = ProgrammaOmgeving(installatie);
    const QString programma = QStringLiteral(TM_BIN_DIR "/tesmar");
    QProcess eerste;
    Stopper stop{eerste};
    eerste.setProcessEnvironment(omgeving);
    // A process group of its own: a stopped process in the test's group is hung up (SIGHUP, then SIGCONT)
    // by the kernel once that group loses its last parent outside it, as when the shell that started the
    // tests in the background ends; the program would then close in the middle of the test.
    eerste.setChildProcessModifier([] { ::setpgid(0, 0); });
    eerste.start(programma, {});
    QByteArray log;
    ASSERT_TRUE(WachtOpLog(eerste, log, "main window shown", 60000)) << log.toStdString();
    const pid_t pid = pid_t(eerste.processId());
    const QString bestand = installatie.home() + QStringLiteral("/Leden25.exp");
    {
        QFile f(bestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<Tesmar Leden>\r\n</Tesmar Leden>\r\n");
    }

    // Stopped all the while the later start waits.
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    {
        QProcess nog;
        Stopper stopNog{nog};
        nog.setProcessEnvironment(omgeving);
        nog.start(programma, {bestand});
        QByteArray nogLog;
        // It waits some ten seconds for an answer, then tells its user (a message box, left open here).
        EXPECT_TRUE(WachtOpLog(nog, nogLog, "told:", 30000)) << nogLog.toStdString();
        EXPECT_TRUE(nogLog.contains("the running copy did not take the file")) << nogLog.toStdString();
        EXPECT_TRUE(nogLog.contains("Het bestand is niet geimporteerd")) << nogLog.toStdString();
    }
    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    EXPECT_TRUE(WachtOpLog(eerste, log, "its file is not taken", 20000)) << log.toStdString();
    EXPECT_FALSE(log.contains("file handed over:")) << log.toStdString();
    EXPECT_FALSE(log.contains("question:")) << log.toStdString();

    // Continued while the later start still waits: taken, and asked about.
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    QProcess nog;
    Stopper stopNog{nog};
    nog.setProcessEnvironment(omgeving);
    nog.start(programma, {bestand});
    QByteArray nogLog;
    ASSERT_TRUE(WachtOpLog(nog, nogLog, "another copy runs", 20000)) << nogLog.toStdString();
    QThread::msleep(1000);
    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    ASSERT_TRUE(nog.waitForFinished(20000));
    nogLog += nog.readAllStandardError();
    EXPECT_EQ(nog.exitCode(), 0);
    EXPECT_TRUE(nogLog.contains("the running copy took the file")) << nogLog.toStdString();
    const QByteArray overgedragen = ("file handed over: " + bestand).toUtf8();
    EXPECT_TRUE(WachtOpLog(eerste, log, overgedragen.constData(), 20000)) << log.toStdString();
    // It takes the file as at its own start: it asks, or (this installation keeps its own member register)
    // says why it does not import it.
    QElapsedTimer t;
    t.start();
    while (!log.contains("question:") && !log.contains("message:") && t.elapsed() < 20000)
        WachtOpLog(eerste, log, "\n", 200);
    EXPECT_TRUE(log.contains("question:") || log.contains("message:")) << log.toStdString();
}
