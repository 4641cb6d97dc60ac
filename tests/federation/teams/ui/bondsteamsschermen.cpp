// Pictures of the federation teams' register for the eye (not a test): the list, its change dialog
// stepping through it, the dialog that adds teams to a pool and the club team's dialog, in both languages,
// written as PNG files to the folder given (default /tmp/screens).
#include "algemeenhulp.h"
#include "clubbouwer.h"

#include "federation/teams/ui/clubteamform.h"
#include "federation/teams/ui/teamlijstform.h"
#include "app/records/clubteamgeg.h"

#include "schermafdruk.h"

using namespace club;
using namespace club::test;

namespace {

void Vul(Programma& p)
{
    p.Jaargegevens.AantalPoules = 2;
    p.Jaargegevens.AantalTeams = 1;
    p.Poulegegevens.Gegevens[1].AantalTeamsInPoule = 4;
    p.Poulegegevens.Gegevens[1].Klasse = QStringLiteral("2A");
    p.Poulegegevens.Gegevens[2].AantalTeamsInPoule = 2;
    p.Poulegegevens.Gegevens[2].Klasse = QStringLiteral("3B");
    p.Poulegegevens.Write(p.db, p.sel, 2, 0);
    p.ClubTeamGegevens.Gegevens[1].Poule = 1;
    p.sel.HuidigTeam = 1;
    p.sel.HuidigePoule = 1;
    ClubBouwer b(p.db, p.sel.HuidigJaar);
    const char* namen[] = {"Ons Eerste", "De Toren & Co", "l'Échiquier <Noord>", "Loper 3", "Paard en Dame"};
    for (int i = 0; i < 5; ++i)
        b.bondsTeam(i + 1, QString::fromUtf8(namen[i]), i < 4 ? 1 : 2);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Schermafdrukken schermen(argc, argv);
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Vul(*o.p);
        Programma& p = *o.p;
        const QString achter = taal == TaalNederlands ? QStringLiteral("-nl") : QStringLiteral("-en");
        TTeamLijstForm f(p, o.d);
        schermen.Bewaar(f, QStringLiteral("bondsteams") + achter);
        f.ZetHuidigeRij(1);
        TTeamWijzigenForm w(p, o.d, -1, &f);
        schermen.Bewaar(w, QStringLiteral("bondsteamwijzigen") + achter);
        TTeamToevoegenForm t(p, o.d);
        schermen.Bewaar(t, QStringLiteral("bondsteamtoevoegen") + achter);
        TWijzigClubTeamForm c(p, o.d);
        schermen.Bewaar(c, QStringLiteral("clubteam") + achter);
    }
    return 0;
}
