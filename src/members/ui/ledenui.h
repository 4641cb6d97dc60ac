// What the register's dialogs share: the core's context from the program state.
#pragma once

#include "app/lists/lijstomgeving.h"
#include "app/state/programma.h"
#include "members/ledenomgeving.h"

namespace club {

// The register's context, with a copy of the program's current selection.
inline LedenOmgeving LedenVan(Programma& p)
{
    return LedenOmgeving{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens};
}

} // namespace club
