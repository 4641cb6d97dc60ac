// Pictures of the federation files' dialogs in both languages, to look at (not a test).
#include "bondsbestandenclub.h"

#include "app/ui/kit/mycontrols.h"
#include "exchange/bond/ui/keizerexportform.h"
#include "exchange/bond/ui/keizerimportform.h"
#include "exchange/bond/ui/ledenimportform.h"
#include "exchange/bond/ui/rapportform.h"
#include "exchange/bond/ui/ratingimportform.h"
#include "schermafdruk.h"

#include <QApplication>

using namespace club;
using namespace club::test;

// Each language gets its own environment and club, and every dialog is built on them and handed to
// `schermen` under a name ending in the language.
int main(int argc, char** argv)
{
    // Qt picks its platform while QApplication is constructed, so this has to come first; a
    // platform the caller set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Schermafdrukken schermen(argc, argv);
    for (int taal : {TaalNederlands, TaalEngels}) {
        // Declared before the dialogs, so it is destroyed after them in each pass; they are built
        // on its program and `o.d`.
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        MaakBondsbestandenclub(o);
        const QString t = taal == TaalNederlands ? QStringLiteral("nl") : QStringLiteral("en");
        TImportKNSBLedenForm leden(p, o.d);
        leden.LeesBestand(BondsBestand(o, QStringLiteral("LID1.csv"), LidBestand));
        // Row 1 is the second member, Piet van Dijk (8000010), whose number the club's register
        // lacks; VoegToe then fills the import list for the picture.
        leden.bestandLijst->item(1)->setSelected(true);
        leden.VoegToe();
        schermen.Bewaar(leden, QStringLiteral("KNSBLeden_") + t);
        TImportKNSBRatingForm rating(p, o.d);
        schermen.Bewaar(rating, QStringLiteral("KNSBRating_") + t);
        TExportKNSBRatingForm rapport(p, o.d);
        schermen.Bewaar(rapport, QStringLiteral("KNSBRapport_") + t);
        TExportSysteemKeizerForm keizer(p, o.d);
        schermen.Bewaar(keizer, QStringLiteral("SysteemKeizer_") + t);
        TImportSysteemKeizerForm terug(p, o.d);
        schermen.Bewaar(terug, QStringLiteral("SysteemKeizerImport_") + t);
    }
    return 0;
}
