// The participant rows of a whole season with every column, for the exchange documents: read in the
// order the documents carry them, and written back, changed or removed row by row by key.
#pragma once

#include "platform/db/database.h"

#include <optional>
#include <vector>

namespace club {

// Every participant row of season `jaar` in competitions 1..`totGroep`, by member number and competition.
std::vector<db::Row> DeelnemerRijenVanSeizoen(db::Database& db, int jaar, int totGroep);
// Writes the columns given over the participant row of key `sleutel` (its columns and values), the row kept.
void WerkDeelnemerRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen);
// The participant row of key `sleutel` goes.
void VerwijderDeelnemerRij(db::Database& db, const db::Values& sleutel);
// Writes the participant row of member `lid` in competition `groep` with the columns given (its key
// among them), over the row there is;
// gives back the season of the row written over, where one stood.
std::optional<int> SchrijfDeelnemerRijOver(db::Database& db, int lid, int groep, const db::Values& rij);

} // namespace club
