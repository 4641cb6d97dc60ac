// Finding the database file of the installation, or making it on the first run.
#pragma once

#include "app/records/editie.h"
#include "app/state/mappen.h"
#include "platform/db/database.h"

namespace club {

enum class DatabaseStatus {
    Geopend,    // the database of the installation is open
    Aangemaakt, // it was missing (or an empty file) and has been made; it is open
    Vreemd      // the file holds another program's tables: left closed and as it was
};

// The database file: DBPath + "Tesmar.sqlite" (or "Dorvalen.sqlite").
QString DBFile(TProgramma editie, const Mappen& mappen);

// The file a new database is made in before it gets its own name: a hidden file beside it.
QString NieuwDatabaseBestand(const QString& bestand);

// Opens the database file, or, when it does not exist, makes it: every table, the texts and list
// layouts from the program folder, and the default accounts and day books of season `jaar`.
// The new database is made as NieuwDatabaseBestand and renamed only when it is complete, so a
// start that is ended half-way leaves nothing under the database's name; what it left is removed
// at the next start. A file without any table (an empty file) is made anew the same way: it holds
// nothing to lose. A file with tables but without the program's text table is another program's
// (Vreemd). An existing database that only its owner can write is made readable by its owner
// alone, as a new one is. Throws db::DbError or BestandFout with the reason; after a throw the
// database is closed.
DatabaseStatus OpenOfMaakDatabase(TProgramma editie, const Mappen& mappen, db::Database& db, int jaar);

// The two halves of OpenOfMaakDatabase, for a caller that reports them differently.
// Opens an existing file: Geopend, Vreemd (closed) or, for a file without any table, Aangemaakt
// with the database closed, meaning that it still has to be made.
DatabaseStatus OpenBestaandeDatabase(const QString& bestand, db::Database& db);
// Makes a new database as `bestand` (see above) and opens it.
void MaakDatabase(const QString& bestand, const QString& programmaMap, db::Database& db, int jaar);

} // namespace club
