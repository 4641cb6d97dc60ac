// The rows of a whole season with every column, for the exchange documents: read in the order the
// documents carry them, cleared per competition (or season) and written back row by row.
#pragma once

#include "platform/db/database.h"

#include <vector>

namespace club {

// Every absence reason row of season `jaar` in competitions 1..`totGroep`, by Groep, RedenNr.
std::vector<db::Row> AfwRedenRijenVanSeizoen(db::Database& db, int jaar, int totGroep);
// The absence reason rows of season `jaar` in these competitions go.
void VerwijderAfwRedenRijenVanGroepen(db::Database& db, int jaar, const std::vector<int>& groepen);
// Writes the absence reason row of key `jaar`, `groep`, `nr` with the columns given (the key among them), over the row there is.
void SchrijfAfwRedenRijOver(db::Database& db, int jaar, int groep, int nr, const db::Values& rij);

} // namespace club
