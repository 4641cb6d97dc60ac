// Finding the database file of the installation, or making it on the first run.
#pragma once

#include "editie.h"
#include "mappen.h"
#include "platform/db/database.h"

namespace club {

enum class DatabaseStatus { Geopend, Aangemaakt };

// The database file: DBPath + "Tesmar.sqlite" (or "Dorvalen.sqlite").
QString DBFile(TProgramma editie, const Mappen& mappen);

// Opens the database file, or, when it does not exist, makes it: every table, the texts and list
// layouts from the program folder, and the default accounts and day books of season `jaar`.
// A file that cannot be made completely is removed again, so the next start tries anew.
// Throws db::DbError or BestandFout with the reason.
DatabaseStatus OpenOfMaakDatabase(TProgramma editie, const Mappen& mappen, db::Database& db, int jaar);

} // namespace club
