// The rows of a whole season with every column, for the exchange documents: read in the order the
// documents carry them, and written back, changed or removed row by row by key.
#pragma once

#include "platform/db/database.h"

#include <vector>

namespace club {

// Every poule row of season `jaar`.
std::vector<db::Row> PouleRijenVanSeizoen(db::Database& db, int jaar);
// Writes the columns given over the poule row of key `sleutel` (its columns and values), the row kept.
void WerkPouleRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen);
// The poule row of key `sleutel` goes.
void VerwijderPouleRij(db::Database& db, const db::Values& sleutel);
// Writes the poule row of key `jaar`, `poule` with the columns given (the key among them), over the row there is.
void SchrijfPouleRijOver(db::Database& db, int jaar, int poule, const db::Values& rij);

// Every club team row of season `jaar`.
std::vector<db::Row> ClubTeamRijenVanSeizoen(db::Database& db, int jaar);
// Writes the columns given over the club team row of key `sleutel` (its columns and values), the row kept.
void WerkClubTeamRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen);
// The club team row of key `sleutel` goes.
void VerwijderClubTeamRij(db::Database& db, const db::Values& sleutel);
// Writes the club team row of key `jaar`, `team` with the columns given (the key among them), over the row there is.
void SchrijfClubTeamRijOver(db::Database& db, int jaar, int team, const db::Values& rij);

} // namespace club
