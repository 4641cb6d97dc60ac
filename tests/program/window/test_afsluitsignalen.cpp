// Logging out or shutting the machine down sends SIGTERM or SIGHUP: the program closes as its close
// box would, with the backup of the normal end, also while dialogs are open.
#include "vensterhulp.h"

#include "app/state/programma.h"
#include "program/window/afsluitsignalen.h"
#include "program/window/hoofdform.h"
#include "program/window/sluitknop.h"
#include "platform/db/database.h"
#include "platform/settingsfile.h"
#include "platform/userinterface.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <xcb/xcb.h>

using namespace club;
using namespace club::test;

namespace {

// Sets the backup folder of the installation's Tesmar before its start.
QString ZetBackupMap(const Installatie& installatie)
{
    const QString map = installatie.home() + QStringLiteral("/reservekopie/");
    SettingsFile(SettingsFile::defaultPath(QStringLiteral("Tesmar"))).setValue(SettingsFile::DBBackupPath, map);
    return map;
}

void WachtTot(const std::function<bool()>& klaar, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!klaar() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

// The real program, sent the signal once its window shows: it ends normally and its backup holds
// the database it closed.
TEST(AfsluitSignalen, SessieEindeMaaktDeReservekopie)
{
    for (const int signaal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signaal);
        Installatie installatie;
        const QString backup = ZetBackupMap(installatie) + QStringLiteral("Tesmar.sqlite");
        QProcess programma;
        Stopper stop{programma};
        programma.setProcessEnvironment(ProgrammaOmgeving(installatie));
        programma.start(QStringLiteral(TM_BIN_DIR "/tesmar"), {});
        ASSERT_TRUE(programma.waitForStarted(5000));
        QByteArray log;
        ASSERT_TRUE(WachtOpLog(programma, log, "main window shown", 60000)) << log.toStdString();
        ASSERT_FALSE(QFile::exists(backup));

        ASSERT_EQ(::kill(pid_t(programma.processId()), signaal), 0);
        ASSERT_TRUE(programma.waitForFinished(30000));
        log += programma.readAllStandardError();
        EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit) << log.toStdString();
        EXPECT_EQ(programma.exitCode(), 0) << log.toStdString();

        ASSERT_TRUE(QFile::exists(backup)) << log.toStdString();
        db::Database kopie;
        kopie.open(backup, false);
        db::Database origineel;
        origineel.open(installatie.databaseBestand(TProgramma::Schaken), false);
        for (const char* tabel : {"Teksten", "Algemeen", "Dagboek"}) {
            EXPECT_GT(origineel.count(QString::fromLatin1(tabel)), 0) << tabel;
            EXPECT_EQ(kopie.count(QString::fromLatin1(tabel)), origineel.count(QString::fromLatin1(tabel))) << tabel;
        }
    }
}

// A signal while a dialog asks a question: the question ends with the answer that changes nothing,
// then the dialog ends, each in its own loop, and the code that opened them carries on over an open
// database. During the start-up the window waits for it to finish; then it closes and backs up.
TEST(AfsluitSignalen, ModaleVenstersEindigenEerst)
{
    Installatie installatie;
    const QString backup = ZetBackupMap(installatie) + QStringLiteral("Tesmar.sqlite");
    auto venster = StartVenster(TProgramma::Schaken);
    Programma& p = venster->programma();
    AfsluitSignalen signalen(venster.get());
    bool gesloten = false;
    QObject::connect(&signalen, &AfsluitSignalen::Gesloten, [&gesloten] { gesloten = true; });

    std::optional<Answer> antwoord;
    std::optional<int> uitkomst;
    bool databaseOpenNaDialoog = false;
    QTimer::singleShot(0, venster.get(), [&] {
        QDialog dialoog(venster.get());
        QTimer::singleShot(0, &dialoog, [&] {
            QTimer::singleShot(50, [] { std::raise(SIGTERM); });
            antwoord = venster->gebruiker().question(MessageKind::Warning, QStringLiteral("Doorgaan?"), Buttons::YesNo);
        });
        uitkomst = dialoog.exec();
        databaseOpenNaDialoog = p.db.isOpen();
    });
    WachtTot([&] { return uitkomst.has_value(); }, 10000);
    EXPECT_EQ(antwoord, Answer::No);
    EXPECT_EQ(uitkomst, QDialog::Rejected);
    EXPECT_TRUE(databaseOpenNaDialoog);
    EXPECT_EQ(signalen.Signaal(), SIGTERM);

    // The start-up has not said it is done: the window stays.
    WachtTot([] { return false; }, 200);
    EXPECT_FALSE(gesloten);
    EXPECT_TRUE(venster->isVisible());
    EXPECT_TRUE(p.db.isOpen());
    EXPECT_FALSE(QFile::exists(backup));

    signalen.Gereed();
    EXPECT_TRUE(gesloten);
    EXPECT_FALSE(venster->isVisible());
    EXPECT_FALSE(p.db.isOpen());
    EXPECT_TRUE(QFile::exists(backup));
}

// The close box's request as X11 brings it: a client message of the window manager, WM_PROTOCOLS
// with WM_DELETE_WINDOW, for the main window; nothing else counts.
TEST(Sluitknop, HerkentHetVerzoekVanDeVensterbeheerder)
{
    const SluitVerzoekNamen namen{301, 302};
    const quint32 venster = 0x4000005;
    auto bericht = [&](uint8_t soort, quint32 naar, quint32 type, quint32 eerste) {
        xcb_client_message_event_t m{};
        m.response_type = soort;
        m.format = 32;
        m.window = naar;
        m.type = type;
        m.data.data32[0] = eerste;
        return m;
    };
    const struct {
        const char* wat;
        xcb_client_message_event_t bericht;
        bool verzoek;
    } gevallen[] = {
        {"the close request", bericht(XCB_CLIENT_MESSAGE, venster, 301, 302), true},
        {"sent by another client", bericht(XCB_CLIENT_MESSAGE | 0x80, venster, 301, 302), true},
        {"for another window", bericht(XCB_CLIENT_MESSAGE, venster + 1, 301, 302), false},
        {"another protocol (ping)", bericht(XCB_CLIENT_MESSAGE, venster, 301, 303), false},
        {"another message type", bericht(XCB_CLIENT_MESSAGE, venster, 300, 302), false},
        {"not a client message", bericht(XCB_PROPERTY_NOTIFY, venster, 301, 302), false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(IsSluitVerzoek(&g.bericht, venster, namen), g.verzoek) << g.wat;
    const auto m = bericht(XCB_CLIENT_MESSAGE, venster, 301, 302);
    EXPECT_FALSE(IsSluitVerzoek(&m, venster, SluitVerzoekNamen{})) << "no names: not on X11";
    EXPECT_FALSE(IsSluitVerzoek(&m, 0, namen)) << "a window not yet made";
}
