// The rows of a whole season with every column, for the exchange documents: read in the order the
// documents carry them, cleared per competition (or season) and written back row by row.
#pragma once

#include "platform/db/database.h"

#include <vector>

namespace club {

// Every poule row of season `jaar`.
std::vector<db::Row> PouleRijenVanSeizoen(db::Database& db, int jaar);
// The poule rows of season `jaar` go.
void VerwijderPouleRijenVanSeizoen(db::Database& db, int jaar);
// Writes the poule row of key `jaar`, `poule` with the columns given (the key among them), over the row there is.
void SchrijfPouleRijOver(db::Database& db, int jaar, int poule, const db::Values& rij);

// Every club team row of season `jaar`.
std::vector<db::Row> ClubTeamRijenVanSeizoen(db::Database& db, int jaar);
// The club team rows of season `jaar` go.
void VerwijderClubTeamRijenVanSeizoen(db::Database& db, int jaar);
// Writes the club team row of key `jaar`, `team` with the columns given (the key among them), over the row there is.
void SchrijfClubTeamRijOver(db::Database& db, int jaar, int team, const db::Values& rij);

} // namespace club
