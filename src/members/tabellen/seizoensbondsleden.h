// The rows of a whole season with every column, for the exchange documents: read in the order the
// documents carry them, and written back, changed or removed row by row by key.
#pragma once

#include "platform/db/database.h"

#include <optional>
#include <vector>

namespace club {

// Every federation member row of season `jaar`.
std::vector<db::Row> ExternLidRijenVanSeizoen(db::Database& db, int jaar);
// Writes the columns given over the federation member row of key `sleutel` (its columns and values), the row kept.
void WerkExternLidRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen);
// The federation member row of key `sleutel` goes.
void VerwijderExternLidRij(db::Database& db, const db::Values& sleutel);
// Writes the federation member row of key `lid` with the columns given (the key among them), over the row there is;
// gives back the season of the row written over, where one stood.
std::optional<int> SchrijfExternLidRijOver(db::Database& db, int lid, const db::Values& rij);

} // namespace club
