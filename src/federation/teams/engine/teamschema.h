// A single round robin of the teams of a pool, as the federation's round-robin tables lay it out:
// every team meets every other team once; the last position plays the first match of every round, away
// in the odd rounds of the table and at home in the even ones; with an odd number of teams a dummy
// position makes the count even and the team that meets it has a bye. A start round rotates the table
// so that it matches the federation's order of rounds. Values in, values out.
#pragma once

#include <vector>

namespace club::bond::schema {

// The rounds of a single round robin of `teams` teams: teams − 1 for an even count, teams for an odd
// one (one bye per team); 0 for no teams.
int RondenEnkeleCompetitie(int teams);

// One match of the schedule: positions 1..teams in ascending team number.
struct SchemaWedstrijd {
    int ronde = 0; // the round it is stored in, 1..RondenEnkeleCompetitie(teams)
    int thuis = 0;
    int uit = 0;

    friend bool operator==(const SchemaWedstrijd&, const SchemaWedstrijd&) = default;
};

// The matches of the single round robin of `teams` teams (matches against the dummy position left
// out), with table round `startRonde` stored as round 1, the rounds after it following and those
// before it last. A start round outside 1..RondenEnkeleCompetitie(teams) counts as 1, so a stored
// round always lies in that range. Ordered by stored round, then by match of the table.
std::vector<SchemaWedstrijd> EnkeleCompetitie(int teams, int startRonde = 1);

// The highest round the team pairing offers in a pool of `teamsInPoule` teams (its settings) whose
// last paired round is `laatstIngedeeld`, standing on round `ronde`: every paired round and the one
// after it, the round shown, never beyond a double round robin; at least 1.
int HoogsteKiesbareRonde(int teamsInPoule, int laatstIngedeeld, int ronde);

} // namespace club::bond::schema
