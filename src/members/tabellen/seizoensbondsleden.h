// The rows of a whole season with every column, for the exchange documents: read in the order the
// documents carry them, cleared per competition (or season) and written back row by row.
#pragma once

#include "platform/db/database.h"

#include <optional>
#include <vector>

namespace club {

// Every federation member row of season `jaar`.
std::vector<db::Row> ExternLidRijenVanSeizoen(db::Database& db, int jaar);
// The federation member rows of season `jaar` go.
void VerwijderExternLidRijenVanSeizoen(db::Database& db, int jaar);
// Writes the federation member row of key `lid` with the columns given (the key among them), over the row there is;
// gives back the season of the row written over, where one stood.
std::optional<int> SchrijfExternLidRijOver(db::Database& db, int lid, const db::Values& rij);

} // namespace club
