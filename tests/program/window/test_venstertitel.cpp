// The main window's title as the window system shows it: the real program on a virtual X server of
// the test's own, its title read back from the server. The toolkit adds the application's display
// name to every title it is given; the caption names the club or the edition already.
#include "vensterhulp.h"

#include "app/records/editie.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <csignal>

// Last, with X11's headers: their macros (None, Bool, Status) clash with names in Qt's and gtest's.
#include "virtueelscherm.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace club;
using namespace club::test;

namespace venstertitel {

// The titles (_NET_WM_NAME) of the top-level windows of display `d`.
QStringList Titels(Display* d)
{
    QStringList titels;
    for (const auto& [venster, titel] : TopVensters(d))
        titels << titel;
    return titels;
}

} // namespace venstertitel

TEST(Venstertitel, NoemtHetProgrammaEenKeer)
{
    VirtueelScherm scherm;
    if (!scherm.display())
        GTEST_SKIP() << "no virtual X server (Xvfb) available";
    for (const TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen}) {
        const QString naam = EditieNaam(editie);
        SCOPED_TRACE(naam.toStdString());
        Installatie installatie;
        QProcess programma;
        Stopper stop{programma};
        QProcessEnvironment omgeving = ProgrammaOmgeving(installatie);
        omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        omgeving.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(scherm.naam()));
        programma.setProcessEnvironment(omgeving);
        programma.start(QStringLiteral(TM_BIN_DIR "/") + naam.toLower(), {});
        ASSERT_TRUE(programma.waitForStarted(5000));
        QByteArray log;
        ASSERT_TRUE(WachtOpLog(programma, log, "main window shown", 60000)) << log.toStdString();
        XSync(scherm.display(), False);

        const QStringList titels = venstertitel::Titels(scherm.display()).filter(QStringLiteral("5.56"));
        ASSERT_EQ(titels.size(), 1) << titels.join(QStringLiteral(" | ")).toStdString();
        // A new installation has no club name: the caption begins with the edition's name.
        EXPECT_TRUE(titels[0].startsWith(naam)) << titels[0].toStdString();
        EXPECT_EQ(titels[0].count(naam), 1) << titels[0].toStdString();
        EXPECT_TRUE(titels[0].endsWith(QStringLiteral(" 5.56"))) << titels[0].toStdString();

        ASSERT_EQ(::kill(pid_t(programma.processId()), SIGTERM), 0);
        EXPECT_TRUE(programma.waitForFinished(30000));
    }
}
