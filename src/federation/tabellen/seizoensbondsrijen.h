// The rows of a whole season with every column, for the exchange documents: read in the order the
// documents carry them, and written back, changed or removed row by row by key.
#pragma once

#include "platform/db/database.h"

#include <map>
#include <optional>
#include <vector>

namespace club {

// Every board result row of season `jaar`.
std::vector<db::Row> BordUitslagRijenVanSeizoen(db::Database& db, int jaar);
// Writes the columns given over the board result row of key `sleutel` (its columns and values), the row kept.
void WerkBordUitslagRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen);
// The board result row of key `sleutel` goes.
void VerwijderBordUitslagRij(db::Database& db, const db::Values& sleutel);
// Writes the board result row of key `jaar`, `team`, `ronde`, `bord` with the columns given (the key among them), over the row there is.
// Where they do not give its kind of game (WedstrijdType), the row is a game played (motor::BordWedstrijdType), as the
// board results entry stores one.
void SchrijfBordUitslagRijOver(db::Database& db, int jaar, int team, int ronde, int bord, const db::Values& rij);

// Every federation team row of season `jaar`.
std::vector<db::Row> TeamRijenVanSeizoen(db::Database& db, int jaar);
// Writes the columns given over the federation team row of key `sleutel` (its columns and values), the row kept.
void WerkTeamRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen);
// The federation team row of key `sleutel` goes.
void VerwijderTeamRij(db::Database& db, const db::Values& sleutel);
// Writes the federation team row of key `team` with the columns given (the key among them), over the row there is;
// gives back the season of the row written over, where one stood.
std::optional<int> SchrijfTeamRijOver(db::Database& db, int team, const db::Values& rij);
// The federation team numbers that a team row of another season than `jaar` holds, each with that season (0:
// none stored): a team number is handed out once over all seasons, so none of them is one of `jaar`'s.
std::map<int, int> TeamnummersBuitenSeizoen(db::Database& db, int jaar);

// Every team schedule row of season `jaar`.
std::vector<db::Row> TeamIndelingRijenVanSeizoen(db::Database& db, int jaar);
// Writes the columns given over the team schedule row of key `sleutel` (its columns and values), the row kept.
void WerkTeamIndelingRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen);
// The team schedule row of key `sleutel` goes.
void VerwijderTeamIndelingRij(db::Database& db, const db::Values& sleutel);
// Writes the team schedule row of key `team`, `ronde` with the columns given (the key among them), over the row there is;
// gives back the season of the row written over, where one stood.
std::optional<int> SchrijfTeamIndelingRijOver(db::Database& db, int team, int ronde, const db::Values& rij);

// Every team result row of season `jaar`.
std::vector<db::Row> TeamUitslagRijenVanSeizoen(db::Database& db, int jaar);
// Writes the columns given over the team result row of key `sleutel` (its columns and values), the row kept.
void WerkTeamUitslagRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen);
// The team result row of key `sleutel` goes.
void VerwijderTeamUitslagRij(db::Database& db, const db::Values& sleutel);
// Writes the team result row of key `team`, `ronde` with the columns given (the key among them), over the row there is;
// gives back the season of the row written over, where one stood.
std::optional<int> SchrijfTeamUitslagRijOver(db::Database& db, int team, int ronde, const db::Values& rij);

} // namespace club
