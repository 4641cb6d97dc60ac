// The pairing's dialogs that other dialogs open.
#pragma once

#include "app/state/dialoogpoort.h"

namespace club::pairing {

// The announced absences of one member in the current competition.
inline constexpr DialoogPoort<Lidnummer, Afloop> AfwezigeRonden{"TAfwRondenForm"};
// The pairings forbidden for one member.
inline constexpr DialoogPoort<Lidnummer, Afloop> VerbodenIndelingen{"TVerbodenIndForm"};

} // namespace club::pairing
