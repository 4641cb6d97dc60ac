// The team results' context from the program state, for the dialogs that start its operations.
#pragma once

#include "app/state/programma.h"
#include "federation/teamresults/teamomgeving.h"

namespace club {

// The context of the program's current state, with a copy of its selection.
inline TeamUitslagOmgeving TeamUitslagOmgevingVan(Programma& p)
{
    return {LijstOmgeving::Van(p), p.Poulegegevens, p.ClubTeamGegevens};
}

} // namespace club
