// Draws the conversion's progress dialog into a picture for the eye, half-way through; in Dutch, or
// in English with a second argument "2".
#include "clubbouwer.h"
#include "database/paradox/conversie.h"
#include "database/paradox/ui/kopieerdbform.h"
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
    const QString naam = QStringLiteral("kopieerdb-%1").arg(p.sel.HuidigeTaal);
    // The picture is taken from inside the work, with 12 of 34 tables and 1,250 of 4,000 rows done.
    TCopyDBForm dlg(p, [&](const Progress& tabellen, const Progress& rijen) {
        tabellen(12, 34);
        rijen(1250, 4000);
        schermen.Bewaar(dlg, naam);
        return true;
    }, int(paradox::OudeTabellen().size()));
    dlg.exec();
    return 0;
}
