// The federation teams and their pairing as the teams register and the team pairing use them: the
// teams of a season (TeamGeg), their standings rows (Afgtmgeg) as far as adding and deleting a team
// goes, and the matches of a pool's rounds (TeamIndg, one row per match, held by the home team).
#pragma once

#include "teamronden.h"

#include <optional>

namespace club::bond {

// The teams of season `jaar`, by pool and number.
std::vector<BondsTeam> BondsTeamsVanSeizoen(db::Database& db, int jaar);
// One team by its number, over all seasons.
std::optional<BondsTeam> LeesBondsTeam(db::Database& db, int TeamNummer);
// The highest team number of any season; 0 when there is no team.
int HoogsteTeamNummer(db::Database& db);
// Writes the name and the penalty points of team `TeamNummer`; false when there is no such team.
bool WijzigBondsTeam(db::Database& db, int TeamNummer, const QString& Teamnaam, int AantalStrafpunten);
// Removes team `TeamNummer` and its standings row.
void VerwijderBondsTeam(db::Database& db, int TeamNummer);
// The standings row of a new team: nothing played yet, so its points are its penalty points taken off.
void VoegTeamStandToe(db::Database& db, int TeamNummer, int jaar, int strafpunten = 0);

// Whether team `TeamNummer` has a result row, as home or away side (TmUitsl).
bool TeamHeeftUitslagen(db::Database& db, int TeamNummer);
// Whether team `TeamNummer` stands in a pairing, at home or as the opponent (TeamIndg).
bool TeamIngedeeld(db::Database& db, int TeamNummer);

// The matches of round `ronde` of pool `poule` in season `jaar`, by date and home team.
std::vector<TeamWedstrijd> TeamWedstrijden(db::Database& db, int jaar, int poule, int ronde);
// Every match of pool `poule` in season `jaar`, by round, date and home team.
std::vector<TeamWedstrijd> TeamWedstrijdenVanPoule(db::Database& db, int jaar, int poule);
// Removes the matches of round `ronde` of the pool; removes every round when `ronde` is 0.
void VerwijderTeamWedstrijden(db::Database& db, int jaar, int poule, int ronde = 0);
// The number of result rows of pool `poule` in season `jaar`.
int AantalTeamUitslagen(db::Database& db, int jaar, int poule);

} // namespace club::bond
