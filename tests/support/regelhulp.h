// The stored data's rules after a test's stores: every rule of what a season may never hold
// (invariant::SeizoensRegels) holds in the program's database, each breach a failure in the program's words.
#pragma once

#include "app/state/programma.h"

namespace club::test {

// Adds a failure per breach of a rule in season `jaar` (the program's current season when 0): the rule's
// name, its key, its message and the row's origin, after `stap`. True when the season keeps every rule. Each rule
// is read by its query, and a quick proof (Invariant::houdt) that holds where its query finds a breach fails too.
bool HoudtElkeRegel(Programma& p, const char* stap, int jaar = 0);

} // namespace club::test
