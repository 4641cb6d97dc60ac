// The secondary indexes of a database made before they served the look-ups by number: made again as the
// schema defines them when the database is opened.
#include "schema.h"

namespace club {

int MaakIndexenAlsSchema(db::Database& db)
{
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
