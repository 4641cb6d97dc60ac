// The standings rows mapped to and from the table's columns: the standings module's own (its table module,
// its core and its tests); every other subsystem reads and writes the rows through afgelint.h.
#pragma once

#include "competition/standings/engine/stand.h"
#include "platform/db/database.h"

namespace club::standings {

// A row of a query over the table (every column) as a standings row, and back as the values to store.
AfgelintRij LeesAfgelint(const db::Row& row);
db::Values AfgelintWaarden(const AfgelintRij& r);
// Every real of `r` as the table keeps it (db::storedReal), so that a row worked out in memory reads as
// the same row stored and read back would.
void AlsBewaard(AfgelintRij& r);

} // namespace club::standings
