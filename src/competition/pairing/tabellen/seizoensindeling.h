// The rows of a whole season with every column, for the exchange documents: read in the order the
// documents carry them, and written back, changed or removed row by row by key.
#pragma once

#include "platform/db/database.h"

#include <optional>
#include <vector>

namespace club {

// Every pairing row of season `jaar` in competitions 1..`totGroep`, by Groep, Ronde, Nr.
std::vector<db::Row> IndelingRijenVanSeizoen(db::Database& db, int jaar, int totGroep);
// Writes the columns given over the pairing row of key `sleutel` (its columns and values), the row kept.
void WerkIndelingRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen);
// The pairing row of key `sleutel` goes.
void VerwijderIndelingRij(db::Database& db, const db::Values& sleutel);
// Writes the pairing row of key `jaar`, `groep`, `ronde`, `nr` with the columns given (the key among them), over the row there is.
void SchrijfIndelingRijOver(db::Database& db, int jaar, int groep, int ronde, int nr, const db::Values& rij);

// Every announced absence row of season `jaar` in competitions 1..`totGroep`, by Lidnummer, Groep, Ronde.
std::vector<db::Row> AfwRondeRijenVanSeizoen(db::Database& db, int jaar, int totGroep);
// Writes the columns given over the announced absence row of key `sleutel` (its columns and values), the row kept.
void WerkAfwRondeRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen);
// The announced absence row of key `sleutel` goes.
void VerwijderAfwRondeRij(db::Database& db, const db::Values& sleutel);
// Writes the announced absence row of key `lid`, `groep`, `ronde` with the columns given (the key among them), over the row there is;
// gives back the season of the row written over, where one stood.
std::optional<int> SchrijfAfwRondeRijOver(db::Database& db, int lid, int groep, int ronde, const db::Values& rij);

} // namespace club
