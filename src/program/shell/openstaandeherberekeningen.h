// The recalculations a commit owes that a crash or a kill left undone, honoured at every start: each
// is marked in the transaction that stores what it derives from and unmarked in the one that stores
// its rows, so a start that finds a mark makes those rows again.
#pragma once

#include "app/state/diensten.h"
#include "app/state/programma.h"

#include <vector>

namespace club {

// The competitions `groepen` of season `jaar` recalculated on that season's own records, without a
// window, each up to its last entered round; a competition that is not marked is marked first. False
// when one failed (the user has been told) or the season has no row.
bool HerberekenCompetitiesVanSeizoen(Programma& p, int jaar, const std::vector<int>& groepen);

// The federation of season `jaar` on that season's own records: the poules' team standings when
// `teams`, then the players' figures and ranks when `spelers`. False when one failed (the user has
// been told) or the season has no row.
bool HerberekenBondsVanSeizoen(Programma& p, int jaar, bool spelers, bool teams);

// Honours every season's marks (recordtabellen::OpenstaandeHerberekeningen) after the current season
// is loaded (whose marked competitions the load recalculates itself): the marked competitions of every
// other season; the standings table holds one season's rows per member and competition, so the current
// season's competitions are then marked (stored first, so that a kill in between leaves the marks) and
// recalculated through the window (Diensten::SorterenIntern); the federation's marks of every season.
// A failure is told and leaves its mark for the next start; a database read alone keeps them all,
// untouched. Returns the number of seasons that owed.
int HerberekenOpenstaande(Programma& p, Diensten& d);

} // namespace club
