// What the stored data of the internal competitions: results, pairings, absences, participants may never hold.
#pragma once

#include "app/state/invarianten.h"

namespace club::invariant {

Regels CompetitieRegels();

} // namespace club::invariant
