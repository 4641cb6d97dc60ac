// The round results' context from the program state, for the dialogs that start its operations.
#pragma once

#include "app/state/programma.h"
#include "competition/results/uitslagomgeving.h"

namespace club {

// The context of the program's current state, with a copy of its selection, or of `selectie` (the
// selection of the dialog that opened this one) when given.
inline UitslagOmgeving UitslagOmgevingVan(Programma& p, const Selectie* selectie = nullptr)
{
    UitslagOmgeving o{LijstOmgeving::Van(p), p.Competitiegegevens};
    if (selectie)
        o.sel() = *selectie;
    return o;
}

} // namespace club
