// What the tournaments' dialogs share: the core's context from the program state.
#pragma once

#include "app/state/programma.h"
#include "tournaments/toernooiomgeving.h"

namespace club::toernooien {

// The tournaments' context, with a copy of the selection `sel` (the program's when none is given).
inline ToernooiOmgeving ToernooiVan(Programma& p, const Selectie* sel = nullptr)
{
    Omgeving kern = Omgeving::Van(p);
    if (sel)
        kern.sel = *sel;
    return ToernooiOmgeving{kern, p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens};
}

} // namespace club::toernooien
