// A year of the club's books for the benchmarks of the books and their statements: made once, as a
// database file that each benchmark copies or opens.
#pragma once

#include "platform/db/database.h"

#include <QString>

namespace club::bench {

inline constexpr int BoekJaar = 2024;
inline constexpr int JaarRegels = 5000;

// A year of the books: 40 accounts (20 balance, 20 results), the five kinds of day book, 50 debtors
// and 1,250 documents of four lines (1,000 of them with a debtor on line -1); the path of its file.
const QString& BoekenSjabloon();
// That year's rows for season `jaar`, in the caller's transaction (the season's accounts and day books
// must not exist yet); the debtors numbered from relatieVoor + 1 (relations are numbered across seasons).
void SchrijfBoekjaar(db::Database& db, int jaar, int relatieVoor = 0);

} // namespace club::bench
