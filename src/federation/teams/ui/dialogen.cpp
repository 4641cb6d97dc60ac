// The federation teams' dialogs, registered under their class names.
#include "dialogen.h"

#include "federation/teams/ui/clubteamform.h"
#include "federation/teams/ui/teamindelingform.h"
#include "federation/teams/ui/teamlijstform.h"

#include "app/ui/kit/dialoogregister.h"

namespace club {

void RegistreerBondsteamDialogen(DialoogRegister& r)
{
    // The teams register, the team pairing and the club team settings of main menu 4.
    r.Registreer(QStringLiteral("TTeamLijstForm"), StandaardFabriek<TTeamLijstForm>());
    r.Registreer(QStringLiteral("TTeamIndelingForm"), StandaardFabriek<TTeamIndelingForm>());
    r.Registreer(QStringLiteral("TWijzigClubTeamForm"), StandaardFabriek<TWijzigClubTeamForm>());
}

} // namespace club
