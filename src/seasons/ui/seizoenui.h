// What the season dialogs share: the season operations' context from the program state.
#pragma once

#include "app/state/programma.h"
#include "seasons/seizoenomgeving.h"

namespace club {

// The season operations' context on the program's records, with a copy of its current selection.
inline SeizoenOmgeving SeizoenVan(Programma& p)
{
    return SeizoenOmgeving{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens,
                           p.Poulegegevens, p.ClubTeamGegevens};
}

} // namespace club
