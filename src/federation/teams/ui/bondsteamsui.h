// What the federation teams' dialogs share: the core's context from the program state, with its own
// copy of the current selection.
#pragma once

#include "app/state/programma.h"
#include "federation/teams/omgeving.h"

namespace club {

inline BondsteamsOmgeving BondsteamsOmgevingVan(Programma& p)
{
    return BondsteamsOmgeving{Omgeving::Van(p), p.Jaargegevens, p.Poulegegevens, p.ClubTeamGegevens};
}

} // namespace club
