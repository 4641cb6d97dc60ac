// The dialogs of the federation team results, registered under their class names.
#include "dialogen.h"

#include "teamlijstforms.h"
#include "teamsorterenform.h"
#include "teamuitslagenform.h"

#include "app/ui/kit/dialoogregister.h"
#include "federation/poorten.h"

namespace club {

void RegistreerTeamuitslagDialogen(DialoogRegister& r)
{
    r.Registreer(QStringLiteral("TTeamuitslagenForm"), StandaardFabriek<TTeamuitslagenForm>());
    // Ranking the teams, also after the season's federation settings changed.
    r.Registreer(bond::TeamsSorteren.Klasse(), StandaardFabriek<TTeamsSorterenForm>());
    r.Registreer(QStringLiteral("TTeamRanglijstForm"), StandaardFabriek<TTeamRanglijstForm>());
    r.Registreer(QStringLiteral("TTeamUitslagenlijstForm"), StandaardFabriek<TTeamUitslagenlijstForm>());
    r.Registreer(QStringLiteral("TTeamGeenUitslagForm"), StandaardFabriek<TTeamGeenUitslagForm>());
    r.Registreer(QStringLiteral("TClubteamLijstForm"), StandaardFabriek<TClubteamLijstForm>());
}

} // namespace club
