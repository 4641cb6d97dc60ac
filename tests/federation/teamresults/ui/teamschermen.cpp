// Pictures of the team results dialogs for the eye (not a test), in both languages, written as PNG
// files to the folder given (default /tmp/screens).
#include "../teamseizoen.h"
#include "algemeenhulp.h"

#include "app/ui/kit/mycontrols.h"
#include "federation/teamresults/ui/teamlijstforms.h"
#include "federation/teamresults/ui/teamsorterenform.h"
#include "federation/teamresults/ui/teamuitslagenform.h"

#include "schermafdruk.h"

using namespace club;
using namespace club::test;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Schermafdrukken schermen(argc, argv);
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        VulTeamSeizoen(*o.p);
        const QString achter = taal == TaalNederlands ? QStringLiteral("-nl") : QStringLiteral("-en");
        {
            TTeamuitslagenForm f(*o.p, o.d, nullptr);
            f.Wedstrijden->setCurrentItem(f.Wedstrijden->topLevelItem(0));
            f.Toets(teamuitslag::Toets::ThuisOmhoog);
            schermen.Bewaar(f, QStringLiteral("teamuitslagen") + achter);
            f.Sessie().Opslaan();
        }
        o.p->Poulegegevens.Gegevens[1].LaatstIngevoerdeTeamRonde = 1;
        {
            TTeamsSorterenForm f(*o.p, o.d, nullptr);
            f.Sorteren();
            schermen.Bewaar(f, QStringLiteral("teamssorteren") + achter);
        }
        {
            TTeamRanglijstForm f(*o.p, o.d, nullptr);
            schermen.Bewaar(f, QStringLiteral("teamranglijst") + achter);
        }
        {
            TTeamUitslagenlijstForm f(*o.p, o.d, nullptr);
            schermen.Bewaar(f, QStringLiteral("teamuitslagenlijst") + achter);
        }
        {
            TTeamGeenUitslagForm f(*o.p, o.d, nullptr);
            schermen.Bewaar(f, QStringLiteral("teamgeenuitslag") + achter);
        }
        {
            TClubteamLijstForm f(*o.p, o.d, nullptr);
            schermen.Bewaar(f, QStringLiteral("clubteamlijst") + achter);
        }
    }
    return 0;
}
