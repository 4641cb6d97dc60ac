// The dialogs of the tournament teams, registered under their class names.
#include "dialogen.h"

#include "tournaments/teams/ui/lijstform.h"
#include "tournaments/teams/ui/toevoegform.h"
#include "tournaments/teams/ui/uitslagenform.h"

#include "app/ui/kit/dialoogregister.h"
#include "tournaments/poorten.h"

namespace club {

void RegistreerToernooiTeamDialogen(DialoogRegister& r)
{
    // Adding teams, from the add dialog of a competition's participants and from the list; the list,
    // from the competition teams.
    r.Registreer(toernooien::TeamsToevoegen.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<TToernooiTeamsToevoegenForm>(c.programma, c.diensten, c.eigenaar, c.selectie);
    });
    r.Registreer(toernooien::TeamsLijst.Klasse(), StandaardFabriek<TToernooiTeamslijstForm>());
    // The board results of a match's players, for the results entry: the home team in Tag, the away team
    // and the match result in the StapLijst.
    r.Registreer(toernooien::TeamSpelersUitslagen.Klasse(), [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        const int uit = c.lijst ? toernooien::UitTeamVan(*c.lijst) : 0;
        return std::make_unique<TTeamSpelersUitslagenForm>(c.programma, c.diensten, c.Tag, uit, c.lijst, c.eigenaar, c.selectie);
    });
}

} // namespace club
