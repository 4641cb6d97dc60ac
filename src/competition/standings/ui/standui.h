// The standings' context from the program state, for the dialogs that start its operations.
#pragma once

#include "app/state/programma.h"
#include "competition/standings/herberekening.h"
#include "competition/standings/standomgeving.h"

namespace club {

// The context of the program's current state, with a copy of its selection: a team competition's
// teams, or (`wie`) its teams' players.
inline StandOmgeving StandOmgevingVan(Programma& p, Rangschikking wie = Rangschikking::Teams)
{
    return StandOmgeving{Omgeving::Van(p), p.Jaargegevens, p.Competitiegegevens, wie};
}
// The same with the selection of a dialog that looks at another competition, round or cycle.
inline StandOmgeving StandOmgevingVan(Programma& p, const Selectie& sel, Rangschikking wie = Rangschikking::Teams)
{
    StandOmgeving o = StandOmgevingVan(p, wie);
    o.kern.sel = sel;
    return o;
}

} // namespace club
