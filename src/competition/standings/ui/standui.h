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

// For the list dialogs that still look at another round through the program's selection: the
// operation on a context of the program's state, whose round then becomes the program's current
// round. They go when those dialogs work on a selection of their own.
inline bool SorteerCompetitieKern(Programma& p, int Groep)
{
    StandOmgeving o = StandOmgevingVan(p);
    const bool gelukt = SorteerCompetitieKern(o, Groep);
    p.sel.HuidigeRonde = o.kern.sel.HuidigeRonde;
    return gelukt;
}
inline void HerberekenTotRonde(Programma& p, int ronde)
{
    StandOmgeving o = StandOmgevingVan(p);
    HerberekenTotRonde(o, ronde);
    p.sel.HuidigeRonde = o.kern.sel.HuidigeRonde;
}

} // namespace club
