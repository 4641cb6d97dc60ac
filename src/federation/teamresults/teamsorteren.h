// Ranking the federation teams: the standings of every poule of the season made again from the team
// results, and stored in one transaction.
#pragma once

#include "app/records/jaargeg.h"
#include "app/records/poulegeg.h"
#include "app/state/omgeving.h"
#include "federation/teamresults/engine/teamstand.h"
#include "federation/tabellen/teamronden.h"
#include "federation/tabellen/teamuitslagen.h"

#include <vector>

namespace club {

// The standings of the season's poules 1..AantalPoules from the teams and results given; each poule
// counts its rounds up to its last entered round. Teams of other poules get no line.
std::vector<bond::TeamStandRij> BerekenTeamStanden(const TJaargeg& jaar, const TPoulegeg& poules,
                                                   const std::vector<bond::BondsTeam>& teams,
                                                   const std::vector<bond::TeamUitslag>& uitslagen);

// Reads the season's teams and results, ranks every poule and replaces the season's standings in one
// transaction. A database failure is told through the context's user interface and leaves the stored
// standings as they were; then false. `voortgang` hears of each poule done.
bool SorteerTeams(Omgeving& kern, const TJaargeg& jaar, const TPoulegeg& poules, const Progress& voortgang = {});

} // namespace club
