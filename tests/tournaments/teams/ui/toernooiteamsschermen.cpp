// Pictures of the tournament teams' dialogs for the eye (not a test): each dialog in both languages,
// written as PNG files to the folder given (default /tmp/screens).
#include "toernooiteamsvulling.h"

#include "tournaments/poorten.h"
#include "tournaments/teams/ui/lijstform.h"
#include "tournaments/teams/ui/toevoegform.h"
#include "tournaments/teams/ui/uitslagenform.h"

#include "schermafdruk.h"

#include <QApplication>

using namespace club;
using namespace club::test;

// Fills one environment per language with the example teams, builds the four dialogs on it and
// hands each to Schermafdrukken, which saves it under a name ending in -nl or -en. The match
// dialog is first given players and results, so that its picture shows boards in use.
int main(int argc, char** argv)
{
    // Qt reads this variable when the QApplication is constructed, so the default has to be in
    // place before that. A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Schermafdrukken schermen(argc, argv);
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        VulToernooiTeams(o, true);
        Programma& p = *o.p;
        const QString achter = taal == TaalNederlands ? QStringLiteral("-nl") : QStringLiteral("-en");
        {
            TToernooiTeamsToevoegenForm f(p, o.d);
            schermen.Bewaar(f, QStringLiteral("toernooiteamstoevoegen") + achter);
        }
        {
            TToernooiTeamslijstForm f(p, o.d);
            schermen.Bewaar(f, QStringLiteral("toernooiteams") + achter);
            StapLijst lijst{{20001, 20002}, 0};
            TWijzigToernooiTeamForm w(p, o.d, lijst);
            schermen.Bewaar(w, QStringLiteral("toernooiteamwijzigen") + achter);
        }
        {
            StapLijst wedstrijd = toernooien::TeamWedstrijd(20001, 20002);
            TTeamSpelersUitslagenForm f(p, o.d, 20001, 20002, &wedstrijd, nullptr, &p.sel);
            for (int i = 0; i < 4; ++i)
                f.Plaats(true);
            // One away player fewer than home players, so the picture shows three full boards and
            // a fourth still waiting for its opponent.
            for (int i = 0; i < 3; ++i)
                f.Plaats(false);
            f.Sessie().Lijst().ZetHuidig(0);
            f.VulUitslag(Uitslag::Winst, 2, 1);
            f.VulUitslag(Uitslag::Remise, 1, 0.5);
            f.ToonBorden();
            schermen.Bewaar(f, QStringLiteral("teamspelersuitslagen") + achter);
        }
    }
    return 0;
}
