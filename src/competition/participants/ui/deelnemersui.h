// What the participants' dialogs share: the core's context from the program state, with its own copy
// of the current selection.
#pragma once

#include "app/state/programma.h"
#include "competition/participants/omgeving.h"

namespace club {

inline DeelnemersOmgeving DeelnemersOmgevingVan(Programma& p)
{
    return DeelnemersOmgeving{Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens};
}

// The same on a dialog's own selection (the competition it works in).
inline DeelnemersOmgeving DeelnemersOmgevingVan(Programma& p, const Selectie& sel)
{
    DeelnemersOmgeving om = DeelnemersOmgevingVan(p);
    om.kern.sel = sel;
    return om;
}

} // namespace club
