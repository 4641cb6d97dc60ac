// The totals of the season's relations (debit and credit per relation) made again from the booking
// lines, in one transaction. Lines whose relation is gone count for none; their numbers are told once.
#pragma once

#include "finance/financieomgeving.h"

#include <optional>
#include <vector>

namespace club::financien {

// Makes the totals again; gives the relation numbers of lines without a relation (told), nothing when
// the database failed (told; the totals as they were).
std::optional<std::vector<int>> HerbouwTotalen(const FinancieOmgeving& om);

} // namespace club::financien
