// Draws the upgrade's progress dialog into a picture for the eye; in Dutch, or in English with a
// second argument "2".
#include "clubbouwer.h"
#include "database/upgrade/ui/upgradeform.h"
#include "app/state/programma.h"
#include "schermafdruk.h"
#include "testsupport.h"

#include <QApplication>
#include <QProgressBar>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    club::test::Schermafdrukken schermen(argc, argv);
    using namespace club;
    QTemporaryDir dir;
    const QString pad = dir.filePath(QStringLiteral("club.sqlite"));
    test::ClubBouwer::NieuweInstallatie(pad, QStringLiteral(TM_DATA_DIR "/"));
    test::ScriptedUi ui;
    Programma p(TProgramma::Schaken, ui);
    p.db.open(pad, false);
    p.sel.HuidigeTaal = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1;
    p.db.exec(QStringLiteral("UPDATE Algemeen SET DataBaseVersie = '117'")); // not a table
    TDBAccessUpdateForm dlg(p);
    dlg.show();
    QApplication::processEvents();
    dlg.Balk->setValue(20);
    schermen.Bewaar(dlg, QStringLiteral("upgrade-%1").arg(p.sel.HuidigeTaal));
    return 0;
}
