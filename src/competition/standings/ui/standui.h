// The standings' context from the program state, for the dialogs that start its operations.
#pragma once

#include "app/state/programma.h"
#include "competition/standings/herberekening.h"
#include "competition/standings/standomgeving.h"

namespace club {

// The context of the program's current state, with a copy of its selection.
inline StandOmgeving StandOmgevingVan(Programma& p)
{
    return StandOmgeving{Omgeving::Van(p), p.Jaargegevens, p.Competitiegegevens, p.TeamSpelersSorteren};
}
// The same with the selection of a dialog that looks at another competition, round or cycle.
inline StandOmgeving StandOmgevingVan(Programma& p, const Selectie& sel)
{
    StandOmgeving o = StandOmgevingVan(p);
    o.kern.sel = sel;
    return o;
}

} // namespace club
