// What the books ask of the member register when a member's debtor follows him into another season.
#pragma once

#include "finance/tabellen/jaarovergang.h"

namespace club {

// The member register's answers for the books' turn of the year: a member's number in another season
// (by his person, as a club member) and his person's name.
financien::LedenOvergang BoekenLedenOvergang(db::Database& db);

} // namespace club
