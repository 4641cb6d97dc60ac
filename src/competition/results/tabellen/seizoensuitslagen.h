// The rows of a whole season with every column, for the exchange documents: read in the order the
// documents carry them, and written back, changed or removed row by row by key.
#pragma once

#include "platform/db/database.h"

#include <optional>
#include <vector>

namespace club {

// Every round date row of season `jaar` in competitions 1..`totGroep`, by Groep, Ronde.
std::vector<db::Row> RondeDatumRijenVanSeizoen(db::Database& db, int jaar, int totGroep);
// Writes the columns given over the round date row of key `sleutel` (its columns and values), the row kept.
void WerkRondeDatumRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen);
// The round date row of key `sleutel` goes.
void VerwijderRondeDatumRij(db::Database& db, const db::Values& sleutel);
// Writes the round date row of key `jaar`, `groep`, `ronde` with the columns given (the key among them), over the row there is.
void SchrijfRondeDatumRijOver(db::Database& db, int jaar, int groep, int ronde, const db::Values& rij);

// Every result row of season `jaar` in competitions 1..`totGroep`, by Lidnummer, Groep, Ronde.
std::vector<db::Row> UitslagRijenVanSeizoen(db::Database& db, int jaar, int totGroep);
// Writes the columns given over the result row of key `sleutel` (its columns and values), the row kept.
void WerkUitslagRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen);
// The result row of key `sleutel` goes.
void VerwijderUitslagRij(db::Database& db, const db::Values& sleutel);
// Writes the result row of key `lid`, `groep`, `ronde`, `soort` with the columns given (the key among them), over the row there is;
// gives back the season of the row written over, where one stood.
std::optional<int> SchrijfUitslagRijOver(db::Database& db, int lid, int groep, int ronde, int soort, const db::Values& rij);

} // namespace club
