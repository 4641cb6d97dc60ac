// The rounds of the federation team competition as stored: the team pairings (TeamIndg) and the team
// results (TmUitsl) of each pool. Typed reads for the shell's check of the stored round counters.
#pragma once

#include "platform/db/database.h"

namespace club::bond {

// The highest round of pool `poule` in season `jaar` with a team pairing; 0 when there is none.
int HoogsteIngedeeldeTeamRonde(db::Database& db, int jaar, int poule);
// The highest round of pool `poule` in season `jaar` with a team result entered (a match marked as
// having no result does not count); 0 when there is none.
int HoogsteIngevoerdeTeamRonde(db::Database& db, int jaar, int poule);

} // namespace club::bond
