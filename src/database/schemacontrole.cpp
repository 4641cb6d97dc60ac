// The database compared with the schema the program reads.
#include "schema.h"

#include <QSet>

namespace club::schema {

Ontbrekend OntbrekendSchema(db::Database& db)
{
    // Names compare without regard to case, as SQLite compares them.
    QSet<QString> tabellen;
    for (const QString& t : db.tables())
        tabellen.insert(t.toLower());
    Ontbrekend o;
    for (const db::TableDef& def : Tables()) {
        if (!tabellen.contains(def.name.toLower())) {
            o.tabellen << def.name;
            continue;
        }
        // The table's own description of its columns; a column of a type this program does not
        // know is still a column.
        QSet<QString> velden;
        db::Query q = db.query(QStringLiteral("SELECT name FROM pragma_table_info(:t)"));
        q.bind(QStringLiteral("t"), db.tableName(def.name));
        while (q.next())
            velden.insert(q.row().getString(QStringLiteral("name")).toLower());
        for (const db::FieldDef& f : def.fields)
            if (!velden.contains(f.name.toLower()))
                o.velden << def.name + QLatin1Char('.') + f.name;
    }
    return o;
}

} // namespace club::schema
