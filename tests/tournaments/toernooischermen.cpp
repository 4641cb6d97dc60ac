// Pictures of the tournament players' dialogs for the eye (not a test): the list, adding players and
// changing one, in both languages, written as PNG files to the folder given (default /tmp/screens).
#include "../members/ledenfixture.h"
#include "schermafdruk.h"

#include "tournaments/ui/lijstform.h"
#include "tournaments/ui/toevoegenform.h"
#include "tournaments/ui/wijzigform.h"

using namespace club;
using namespace club::test;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Schermafdrukken schermen(argc, argv);
    for (int taal : {TaalNederlands, TaalEngels}) {
        const QString t = taal == TaalNederlands ? QStringLiteral("nl") : QStringLiteral("en");
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        VulRegister(p);
        p.Competitiegegevens.Gegevens[1].Soortcompetitie = int(SoortCompetitie::OpenToernooi);
        ClubBouwer(p.db, LijstJaar).deelnemer({.lidnr = 10001, .groep = 1, .speelt = true});
        {
            TToernooiSpelerslijstForm f(p, o.d);
            schermen.Bewaar(f, QStringLiteral("toernooispelerslijst_") + t);
        }
        {
            TToernooiSpelersToevoegenForm f(p, o.d);
            schermen.Bewaar(f, QStringLiteral("toernooispelerstoevoegen_") + t);
        }
        {
            TWijzigToernooispelerForm f(p, o.d, {10001}, 0);
            schermen.Bewaar(f, QStringLiteral("wijzigtoernooispeler_") + t);
        }
    }
    return 0;
}
