// A row of Afgelext mapped to the engine's figures: the federation's table module's own, which its reads of the
// players' figures share.
#pragma once

#include "federation/players/engine/herberekening.h"
#include "platform/db/database.h"

namespace club::bond {

// A player's figures from a row of Afgelext (each column by its field's name).
motor::Statistiek StatistiekVanRij(const db::Row& r);

} // namespace club::bond
