// The query plans of the statements a job prepared, looked at for a table read otherwise than through the index its
// statement would be served by.
#pragma once

#include "platform/db/database.h"

#include <QStringList>

namespace club::test {

struct Opzoekplannen {
    int bekeken = 0;     // the statements whose plan was read
    QStringList fouten; // "plan step in: statement", one per table read past an index that serves
};

// Reads the plan of each statement among `teksten` (the statements of a file attached for a while aside, and those
// that no longer prepare: a table an upgrade dropped) and finds, for each table it reads, the columns it compares with
// a value known when that table is read (a parameter, a constant, a subquery, or a column of a table read before
// it), for equality and, for the column an index takes after those, by a range or a LIKE or GLOB of a pattern that
// begins with no wildcard. A table is read past an index that serves when the plan SCANs it while an index begins
// with those columns, or SEARCHes it by fewer of them than another index begins with, the season (`Jaar`) not
// counted: a look-up of one member, or of a range of members, that reads the whole season through the season's
// index is one.
Opzoekplannen LeesOpzoekplannen(db::Database& db, const QStringList& teksten);

} // namespace club::test
