// The database file of the installation.
#include "databasebestand.h"

#include "app/texts/tekstbestanden.h"
#include "database/schema.h"

#include <QFile>

namespace club {

// Builds the database path from folder and edition, and opens the file found there or creates and
// fills a new one.
QString DBFile(TProgramma editie, const Mappen& mappen)
{
    return mappen.DBPath + DatabaseBestandsnaam(editie);
}

DatabaseStatus OpenOfMaakDatabase(TProgramma editie, const Mappen& mappen, db::Database& db, int jaar)
{
    const QString file = DBFile(editie, mappen);
    if (QFile::exists(file)) {
        db.open(file, false);
        return DatabaseStatus::Geopend;
    }
    try {
        db.open(file, true);
        db::Transaction t(db);
        CreateDataBase(db, mappen.ProgrammaMap);
        VulFinancieel(db, jaar);
        t.commit();
    } catch (...) {
        // The transaction has already left scope here. Closing comes before the removal because
        // Windows refuses to delete an open file.
        db.close();
        QFile::remove(file);
        throw;
    }
    return DatabaseStatus::Aangemaakt;
}

} // namespace club
