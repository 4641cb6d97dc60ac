// The database file of the installation.
#include "databasebestand.h"

#include "app/texts/tekstbestanden.h"
#include "app/texts/teksttabellen.h"
#include "database/schema.h"
#include "platform/folders.h"

#include <QFile>
#include <QFileInfo>

namespace club {

namespace {

// A database file and the files SQLite keeps beside it while it writes.
void VerwijderMetJournaal(const QString& bestand)
{
    for (const char* achtervoegsel : {"", "-journal", "-wal", "-shm"})
        QFile::remove(bestand + QLatin1String(achtervoegsel));
}

} // namespace

QString DBFile(TProgramma editie, const Mappen& mappen)
{
    return mappen.DBPath + DatabaseBestandsnaam(editie);
}

QString NieuwDatabaseBestand(const QString& bestand)
{
    const QFileInfo f(bestand);
    return f.absolutePath() + QStringLiteral("/.") + f.fileName() + QStringLiteral(".new");
}

DatabaseStatus OpenBestaandeDatabase(const QString& bestand, db::Database& db)
{
    db.open(bestand, false);
    try {
        if (teksttabellen::HeeftTekstTabel(db)) {
            // A file the program may only read keeps its rights as they are, as it keeps its bytes.
            if (!db.isReadOnly())
                KeepPrivate(bestand);
            return DatabaseStatus::Geopend;
        }
        const bool leeg = db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt() == 0;
        db.close();
        return leeg ? DatabaseStatus::Aangemaakt : DatabaseStatus::Vreemd;
    } catch (...) {
        db.close();
        throw;
    }
}

void MaakDatabase(const QString& bestand, const QString& programmaMap, db::Database& db, int jaar)
{
    const QString nieuw = NieuwDatabaseBestand(bestand);
    VerwijderMetJournaal(nieuw); // left by a start that was ended while it made the database
    try {
        db.open(nieuw, true);
        db::Transaction t(db);
        CreateDataBase(db, programmaMap);
        VulFinancieel(db, jaar);
        t.commit();
        db.close();
        QString fout;
        if (!ReplaceDurably(nieuw, bestand, &fout))
            throw db::DbError(db::ErrorKind::Open, fout);
        db.open(bestand, false);
    } catch (...) {
        db.close();
        VerwijderMetJournaal(nieuw);
        throw;
    }
}

DatabaseStatus OpenOfMaakDatabase(TProgramma editie, const Mappen& mappen, db::Database& db, int jaar)
{
    const QString bestand = DBFile(editie, mappen);
    if (QFileInfo::exists(bestand)) {
        const DatabaseStatus status = OpenBestaandeDatabase(bestand, db);
        if (status != DatabaseStatus::Aangemaakt)
            return status;
    }
    MaakDatabase(bestand, mappen.ProgrammaMap, db, jaar);
    return DatabaseStatus::Aangemaakt;
}

} // namespace club
