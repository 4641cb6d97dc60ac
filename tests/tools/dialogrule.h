// The rule for dialogs, checked over the sources: a file under a ui/ folder holds no database
// work of its own. It includes no header of the data layer (platform/db/), names nothing of it
// (db::), calls nothing on a database handle (p.db.query(...)), writes no SQL in its string
// literals and catches no db::DbError: the session or core operation it calls does that and
// reports through the user interface.
#pragma once

#include <QString>
#include <vector>

namespace club::test {

struct DialoogOvertreding {
    QString bestand; // relative to the folder searched
    int regel = 0;
    QString soort;   // "include", "sql", "catch", "db::", "db call"
    QString tekst;   // the line
};

// Every breach in the .h and .cpp files under a ui/ folder anywhere below `map`.
std::vector<DialoogOvertreding> DialoogRegelOvertredingen(const QString& map);

// The breaches in one file's text (its comments are left out first).
std::vector<DialoogOvertreding> OvertredingenIn(const QString& bestand, const QString& inhoud);

} // namespace club::test
