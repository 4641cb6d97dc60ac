// The rule for dialogs, checked over the sources: ui code (a file under a ui/ folder, which takes in
// the dialog kit, or of the main window in program/window) holds no database work of its own. It
// includes no header of the data layer (platform/db/), names nothing of it (db::), calls nothing on
// a database handle (p.db.query(...)), hands no database handle on (p_.db, kern.db,
// programma_->db, x.db(), &Programma::db), writes no SQL in its string literals, catches no db::DbError and sets no
// recalculation mark (c.Sorteren = true): the session or core operation it calls takes the context,
// does the work (marking what it owes in its own transaction) and reports through the user interface.
#pragma once

#include <QString>
#include <vector>

namespace club::test {

struct DialoogOvertreding {
    QString bestand; // relative to the folder searched
    int regel = 0;
    QString soort;   // "include", "sql", "catch", "db::", "db call", "db handed on", "mark"
    QString tekst;   // the line
};

// Every breach in the files of ui code the build compiles anywhere below `map` (bronbestanden.h).
std::vector<DialoogOvertreding> DialoogRegelOvertredingen(const QString& map);

// The breaches in one file's text (its comments are left out first).
std::vector<DialoogOvertreding> OvertredingenIn(const QString& bestand, const QString& inhoud);

} // namespace club::test
