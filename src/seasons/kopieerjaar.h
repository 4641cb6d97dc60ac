// Moving a season to another year: when a changed start month moves today's season to a year
// without data, the current season's rows take that year.
#pragma once

#include "finance/tabellen/boekenpen.h"
#include "platform/db/database.h"

#include <QString>
#include <vector>

namespace club {

// A table that carries the season, and the column that holds it.
struct SeizoenTabel {
    QString tabel;
    QString kolom; // "Jaar", or "BeginJaar" for persons and competition teams (their first season)
};

// Every table of the schema that carries a season, in the order in which they are moved.
const std::vector<SeizoenTabel>& SeizoenTabellen();

// Gives every row of season JaarOud in the tables of SeizoenTabellen the year JaarNieuw: one
// statement per table, all in one transaction. False, changing nothing, when season JaarNieuw
// already has a Jaargeg row. A database error (a row of JaarNieuw with the same key as a moved
// row) propagates and leaves every table as it was. The books move whole through `pen`: the seasons
// made from the season moved keep following it, and no amount changes.
bool KopieerJaar(db::Database& db, financien::Boekenpen& pen, int JaarOud, int JaarNieuw);

} // namespace club
