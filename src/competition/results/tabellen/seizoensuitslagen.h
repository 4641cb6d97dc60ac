// The rows of a whole season with every column, for the exchange documents: read in the order the
// documents carry them, cleared per competition (or season) and written back row by row.
#pragma once

#include "platform/db/database.h"

#include <optional>
#include <vector>

namespace club {

// Every round date row of season `jaar` in competitions 1..`totGroep`, by Groep, Ronde.
std::vector<db::Row> RondeDatumRijenVanSeizoen(db::Database& db, int jaar, int totGroep);
// The round date rows of season `jaar` in these competitions go.
void VerwijderRondeDatumRijenVanGroepen(db::Database& db, int jaar, const std::vector<int>& groepen);
// Writes the round date row of key `jaar`, `groep`, `ronde` with the columns given (the key among them), over the row there is.
void SchrijfRondeDatumRijOver(db::Database& db, int jaar, int groep, int ronde, const db::Values& rij);

// Every result row of season `jaar` in competitions 1..`totGroep`, by Lidnummer, Groep, Ronde.
std::vector<db::Row> UitslagRijenVanSeizoen(db::Database& db, int jaar, int totGroep);
// The result rows of season `jaar` in these competitions go.
void VerwijderUitslagRijenVanGroepen(db::Database& db, int jaar, const std::vector<int>& groepen);
// Writes the result row of key `lid`, `groep`, `ronde`, `soort` with the columns given (the key among them), over the row there is;
// gives back the season of the row written over, where one stood.
std::optional<int> SchrijfUitslagRijOver(db::Database& db, int lid, int groep, int ronde, int soort, const db::Values& rij);

} // namespace club
