// The rows of a whole season with every column, for the exchange documents: read in the order the
// documents carry them, and written back, changed or removed row by row by key.
#pragma once

#include "platform/db/database.h"

#include <vector>

namespace club {

// Every absence reason row of season `jaar` in competitions 1..`totGroep`, by Groep, RedenNr.
std::vector<db::Row> AfwRedenRijenVanSeizoen(db::Database& db, int jaar, int totGroep);
// Writes the columns given over the absence reason row of key `sleutel` (its columns and values), the row kept.
void WerkAfwRedenRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen);
// The absence reason row of key `sleutel` goes.
void VerwijderAfwRedenRij(db::Database& db, const db::Values& sleutel);
// Writes the absence reason row of key `jaar`, `groep`, `nr` with the columns given (the key among them), over the row there is.
void SchrijfAfwRedenRijOver(db::Database& db, int jaar, int groep, int nr, const db::Values& rij);

} // namespace club
