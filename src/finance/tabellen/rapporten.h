// What the club's statements read of the books: every booking line of a season and the bank statement
// numbers of its documents. They write nothing.
#pragma once

#include "finance/engine/boekstuk.h"
#include "platform/db/database.h"

#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace club::financien {

// Every booking line of season `jaar`, line -1 included, in the order of day book, document and line
// (its kind of booking and where its account came from are left at 0).
std::vector<Boekingsregel> SeizoenRegels(db::Database& db, int jaar);

// The amounts of season `jaar`'s booking lines, in no particular order: of each line only its account,
// date, relation, debit and credit (the balance, the income statement and the open items add them up);
// with `alleenRelaties` only the items of relations (their lines on Postrekeningen, and the item each took
// over from the season before as a line without account or date); without `metDatum`
// the dates are left out (the balance counts every line of the season).
std::vector<Boekingsregel> SeizoenBedragen(db::Database& db, int jaar, bool alleenRelaties = false, bool metDatum = true);

// The bank statement number of each document of season `jaar` that has one (1 or more), by
// (day book, document).
std::map<std::pair<int, int>, int> Afschriftnummers(db::Database& db, int jaar);

} // namespace club::financien
