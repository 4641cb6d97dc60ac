// The team results (TmUitsl) and the team standings (Afgtmgeg) as stored, with the reads of the teams
// (TeamGeg) and the pairing (TeamIndg) that entering results and ranking the teams need. Typed reads and
// writes; the callers hold the transaction.
#pragma once

#include "teamregister.h"
#include "teamronden.h"

#include <QDate>
#include <QString>
#include <vector>

namespace club::bond {

// The pairing of round `ronde` of pool `poule`: one line per match, the home team first. A match stored
// from both sides (each side naming the other) counts once, as its first stored side.
std::vector<TeamWedstrijd> TeamIndelingVanRonde(db::Database& db, int jaar, int poule, int ronde);

// The team results of pool `poule` of season `jaar`: of round `ronde`, or of every round when it is 0;
// by round, then by the order they were stored in.
std::vector<TeamUitslag> TeamUitslagenVanPoule(db::Database& db, int jaar, int poule, int ronde = 0);
// Every team result of season `jaar`.
std::vector<TeamUitslag> TeamUitslagenVanSeizoen(db::Database& db, int jaar);
// Deletes team `team`'s result of round `ronde`, if any.
void VerwijderTeamUitslag(db::Database& db, int team, int ronde);
// Deletes the results of round `ronde` of the teams `teams`, in one statement.
void VerwijderTeamUitslagen(db::Database& db, const std::vector<int>& teams, int ronde);
// Writes a team's result of a round; an earlier row of that team and round is replaced. A row whose
// match has no result, or is adjourned, stores no board points; one without result no score either.
void SchrijfTeamUitslag(db::Database& db, const TeamUitslag& u);
// Adds a team's result of a round, stored as SchrijfTeamUitslag stores it, where the team has none yet.
void SchrijfNieuweTeamUitslag(db::Database& db, const TeamUitslag& u);

// A team's line of the standings (Afgtmgeg).
struct TeamStandRij {
    int TeamNummer = 0;
    int Jaar = 0;
    double AantalPunten = 0;
    double AantalBordPunten = 0;
    int AantalGespeeld = 0;
    int AantalAfgebroken = 0;
    int RangNummer = 0;
};

// Deletes the standings of season `jaar`.
void VerwijderTeamStanden(db::Database& db, int jaar);
// Writes a team's line, replacing an earlier one of that team.
void SchrijfTeamStand(db::Database& db, const TeamStandRij& r);
// Adds a team's line where the team has none.
void VoegTeamStandToe(db::Database& db, const TeamStandRij& r);
// The stored lines of season `jaar` and of the teams `teams` (of any season): each line with every
// value it holds; a line with an empty value has `volledig` false.
struct OpgeslagenTeamStand {
    TeamStandRij stand;
    bool volledig = true;
};
std::vector<OpgeslagenTeamStand> OpgeslagenTeamStanden(db::Database& db, int jaar, const std::vector<int>& teams);
// Deletes the lines of teams `teams` (of any season), in one statement.
void VerwijderTeamStanden(db::Database& db, const std::vector<int>& teams);
// Deletes the lines of season `jaar` but those of teams `behouden`.
void VerwijderTeamStandenBehalve(db::Database& db, int jaar, const std::vector<int>& behouden);

// A line of a pool's standings with the team's name and pool.
struct TeamStandMetNaam {
    TeamStandRij stand;
    QString Teamnaam;
    int Poule = 0;
};
// The standings of pool `poule` of season `jaar`, by rank.
std::vector<TeamStandMetNaam> TeamStandenVanPoule(db::Database& db, int jaar, int poule);

} // namespace club::bond
