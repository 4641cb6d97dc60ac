// What the stored data of the federation competition: club teams, matches, board results may never hold.
#pragma once

#include "app/state/invarianten.h"

namespace club::invariant {

Regels BondsRegels();

} // namespace club::invariant
