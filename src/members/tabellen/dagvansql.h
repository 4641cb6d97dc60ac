// A piece of the members' own SQL, kept to the members' module (its tables, core, rules and tests).
#pragma once

#include <QString>

namespace club {

// The day a stored date in column `kolom` names, as an expression of a query: the date of a text "yyyy-mm-dd", also
// where a time part follows it (old data holds "2020-09-01 00:00:00"), which the reads take as that day; NULL where
// the column holds no date (none, empty, a text no date reads from, year 0). The rules over the periods and the
// member import compare periods by it, as the member document carries them.
QString DagVanSql(const QString& kolom);

} // namespace club
