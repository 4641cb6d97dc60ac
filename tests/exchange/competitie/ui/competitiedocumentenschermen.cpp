// Pictures of the competition documents' dialogs in both languages, to look at (not a test).
#include "algemeenhulp.h"

#include "exchange/competitie/ui/competitiedialogen.h"
#include "schermafdruk.h"

#include <QApplication>

using namespace club;
using namespace club::test;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Schermafdrukken schermen(argc, argv);
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        const QString t = taal == TaalNederlands ? QStringLiteral("nl") : QStringLiteral("en");
        TExportInternForm exportIntern(p, o.d);
        schermen.Bewaar(exportIntern, QStringLiteral("ExportIntern_") + t);
        TImportExternForm importExtern(p, o.d);
        schermen.Bewaar(importExtern, QStringLiteral("ImportExtern_") + t);
    }
    return 0;
}
