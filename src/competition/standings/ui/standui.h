// The standings' context from the program state, for the dialogs that start its operations.
#pragma once

#include "app/state/programma.h"
#include "competition/standings/standomgeving.h"

namespace club {

// The context of the program's current state, with a copy of its selection.
inline StandOmgeving StandOmgevingVan(Programma& p)
{
    return StandOmgeving{Omgeving::Van(p), p.Jaargegevens, p.Competitiegegevens, p.TeamSpelersSorteren};
}

} // namespace club
