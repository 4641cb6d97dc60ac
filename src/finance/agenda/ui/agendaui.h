// What the agenda's dialogs share: the core's context from the program state.
#pragma once

#include "app/state/programma.h"
#include "finance/agenda/agendaomgeving.h"

namespace club::agenda {

// The agenda's context, with a copy of the program's current selection.
inline AgendaOmgeving AgendaVan(Programma& p)
{
    return AgendaOmgeving{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens};
}

} // namespace club::agenda
