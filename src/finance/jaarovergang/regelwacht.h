// A write of the books held to their rules at its end, inside its own scope: a write that would break one is refused
// as a failure of the data layer is, so the operation's edge (FoutMelding, or the catch of a run) tells what failed,
// why, and that nothing changed.
#pragma once

#include "finance/jaarovergang/boekentransactie.h"

#include <functional>

namespace club::financien {

// The writes `schrijf` of season `jaar` made under scope `t` and held to the books' rules (BoekenTransactie::
// HoudRegels, every season they touched). A write that brings in a breach throws db::DbError (Value) with the first
// breach in the program's words, its writes undone; the scope then rolls back as it ends, and nothing is written.
void SchrijfBinnenRegels(BoekenTransactie& t, const Omgeving& kern, int jaar, const std::function<void()>& schrijf);

} // namespace club::financien
