// Pictures of the season dialogs in both languages, to look at (not a test).
#include "algemeenhulp.h"

#include "schermafdruk.h"
#include "seasons/ui/jaarnieuwform.h"
#include "seasons/ui/seizoenkeuze.h"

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
        o.voegCompetitieToe(QStringLiteral("Snelschaak"), true);
        const QString t = taal == TaalNederlands ? QStringLiteral("nl") : QStringLiteral("en");
        TVeranderJaarForm jaar(*o.p, o.d);
        schermen.Bewaar(jaar, QStringLiteral("VeranderJaar_") + t);
        TJaarVerwijderForm verwijder(*o.p, o.d);
        schermen.Bewaar(verwijder, QStringLiteral("JaarVerwijder_") + t);
        TVeranderGroepForm groep(*o.p, o.d);
        schermen.Bewaar(groep, QStringLiteral("VeranderGroep_") + t);
        TJaarnieuwForm nieuw(*o.p, o.d);
        schermen.Bewaar(nieuw, QStringLiteral("Jaarnieuw_") + t);
    }
    return 0;
}
