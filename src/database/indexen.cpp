// The secondary indexes of a database made before they served the look-ups by number: made again as the
// schema defines them when the database is opened.
#include "schema.h"

#include <QHash>
#include <optional>

namespace club {

namespace {

// Whether the file holds every secondary index of the schema's tables it holds as the schema makes it: one
// read of the file's own schema, so that a start on a database that is up to date costs nothing more.
bool IndexenAlsSchema(db::Database& db)
{
    QHash<QString, QString> indexen;  // the stored indexes' SQL by their names in lower case
    QHash<QString, QString> tabellen; // the stored tables' spelling by their names in lower case
    db::Query q = db.query(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE type IN ('table', 'index')"));
    while (q.next()) {
        const db::Row r = q.row();
        if (r.getString(0) == QLatin1String("table"))
            tabellen.insert(r.getString(1).toLower(), r.getString(1));
        else
            indexen.insert(r.getString(1).toLower(), r.getString(2));
    }
    for (const db::TableDef& tabel : schema::Tables()) {
        const auto naam = tabellen.constFind(tabel.name.toLower());
        if (naam == tabellen.constEnd())
            continue;
        // The index names the table as the file spells it.
        std::optional<db::TableDef> gespeld;
        if (*naam != tabel.name) {
            gespeld = tabel;
            gespeld->name = *naam;
        }
        for (const db::IndexDef& index : tabel.indexes) {
            if (index.unique)
                continue;
            const auto opgeslagen = indexen.constFind((*naam + QLatin1Char('_') + index.name).toLower());
            if (opgeslagen == indexen.constEnd() || *opgeslagen != db::createIndexSql(gespeld ? *gespeld : tabel, index))
                return false;
        }
    }
    return true;
}

} // namespace

int MaakIndexenAlsSchema(db::Database& db)
{
    if (IndexenAlsSchema(db))
        return 0;
    int gemaakt = 0;
    db::Transaction t(db);
    for (const db::TableDef& tabel : schema::Tables()) {
        // A missing table or field is not ours to mend here: the check of the database names it.
        if (!db.hasTable(tabel.name))
            continue;
        for (const db::IndexDef& index : tabel.indexes) {
            if (index.unique)
                continue;
            try {
                if (db.remakeIndex(tabel, index))
                    ++gemaakt;
            } catch (const db::DbError& e) {
                if (e.kind() != db::ErrorKind::Schema)
                    throw;
            }
        }
    }
    t.commit();
    return gemaakt;
}

} // namespace club
