// The schema as the file stores it: its tables with their fields and indexes read (describe), made, dropped and
// changed (a table rebuilt where SQLite cannot change it in place).
#include "connection.h"
#include "database.h"

namespace club::db {

QString quoted(const QString& identifier)
{
    QString s = identifier;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

namespace {

// SQLite index names are global to a database file, while the schema names indexes per table
// ("RangNrIndex" in three tables), so each index is stored as "<table>_<name>".
QString storedIndexName(const QString& table, const QString& index)
{
    return table + QLatin1Char('_') + index;
}

} // namespace

QStringList Database::tables() const
{
    requireOpen();
    QStringList names;
    Query q = const_cast<Database*>(this)->query(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
    while (q.next())
        names << q.row().getString(0);
    return names;
}

QString Database::tableName(const QString& name) const
{
    requireOpen();
    Query q = const_cast<Database*>(this)->query(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = :naam COLLATE NOCASE"));
    q.bind(QStringLiteral("naam"), name);
    return q.next() ? q.row().getString(0) : QString();
}

bool Database::hasTable(const QString& name) const
{
    return !tableName(name).isEmpty();
}

namespace {

// The stored spelling of `table` and its fields, with its indexes when `metIndexes`. The statements
// share one read transaction: outside a transaction each would lock the file and look for its
// journal anew.
TableDef beschrijfTabel(Database& db, const QString& table, bool metIndexes)
{
    Transaction lezen(db);
    TableDef def;
    def.name = db.tableName(table);
    if (def.name.isEmpty()) {
        lezen.commit();
        throw DbError(ErrorKind::Schema, QStringLiteral("There is no table %1").arg(table));
    }
    const QString& stored = def.name;
    Query q = db.query(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(stored)));
    while (q.next()) {
        const Row r = q.row();
        FieldDef f;
        f.name = r.getString(1);
        if (!parseSqlType(r.getString(2), f.type, f.size))
            throw DbError(ErrorKind::Schema, QStringLiteral("Field %1.%2 has an unknown type %3").arg(stored, f.name, r.getString(2)));
        def.fields.push_back(f);
    }
    if (!metIndexes) {
        lezen.commit();
        return def;
    }
    // Which indexes are unique, read once for all of them.
    QHash<QString, bool> uniek;
    for (const Row& rl : db.query(QStringLiteral("PRAGMA index_list(%1)").arg(quoted(stored))).all())
        uniek.insert(rl.getString(1), rl.getInt(2) != 0);
    Query qi = db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = :tabel AND sql IS NOT NULL ORDER BY rowid"));
    qi.bind(QStringLiteral("tabel"), stored);
    const QString prefix = stored + QLatin1Char('_');
    for (const Row& ri : qi.all()) {
        const QString name = ri.getString(0);
        IndexDef idx;
        idx.name = name.startsWith(prefix, Qt::CaseInsensitive) ? name.mid(prefix.size()) : name;
        idx.unique = uniek.value(name, false);
        for (const Row& rx : db.query(QStringLiteral("PRAGMA index_xinfo(%1)").arg(quoted(name))).all()) {
            if (rx.getInt(5) == 0) // not a key column
                continue;
            idx.fields << rx.getString(2);
            if (rx.getInt(3) != 0)
                idx.descending = true;
        }
        if (idx.name.compare(QLatin1String("Primary"), Qt::CaseInsensitive) == 0)
            def.indexes.insert(def.indexes.begin(), idx);
        else
            def.indexes.push_back(idx);
    }
    lezen.commit();
    return def;
}

} // namespace

const TableDef& Database::cachedDef(const QString& table) const
{
    // The checked writes need the stored name and the fields; the indexes are left unread.
    const QString key = table.toLower();
    auto it = defs_.find(key);
    if (it == defs_.end())
        it = defs_.insert(key, beschrijfTabel(const_cast<Database&>(*this), table, false));
    return *it;
}

TableDef Database::describe(const QString& table) const
{
    // A job that copies rows one by one asks the same table's description again and again: it is read once for each
    // version of the schema.
    Database& db = const_cast<Database&>(*this);
    requireOpen();
    Connection& c = *conn_;
    const int schema = db.scalar(QStringLiteral("PRAGMA schema_version")).toInt();
    if (schema != c.describedSchema) {
        c.described.clear();
        c.describedSchema = schema;
    }
    const QString key = table.toLower();
    if (const auto it = c.described.constFind(key); it != c.described.cend())
        return *it;
    TableDef def = beschrijfTabel(db, table, true);
    c.described.insert(key, def);
    return def;
}

QStringList Database::indexes(const QString& table) const
{
    QStringList names;
    for (const auto& i : describe(table).indexes)
        names << i.name;
    return names;
}

QString createTableSql(const TableDef& def)
{
    QStringList cols;
    for (const auto& f : def.fields)
        cols << quoted(f.name) + QLatin1Char(' ') + sqlType(f);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(def.name), cols.join(QLatin1String(", ")));
}

namespace {

bool IsPrimary(const IndexDef& index)
{
    return index.name.compare(QLatin1String("Primary"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString createIndexSql(const TableDef& table, const IndexDef& index)
{
    // A secondary index compares its text columns without regard to case. A column of another type keeps
    // its own collation: an index over a number under another one serves no look-up of that number, for
    // SQLite compares the number with the column's own collation.
    const bool primary = IsPrimary(index);
    QStringList cols;
    for (const auto& f : index.fields) {
        const FieldDef* veld = table.field(f);
        const bool tekst = !primary && veld && (veld->type == FieldType::Text || veld->type == FieldType::Memo);
        cols << quoted(f) + (tekst ? QStringLiteral(" COLLATE NOCASE") : QString())
                    + (index.descending ? QStringLiteral(" DESC") : QString());
    }
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), quoted(storedIndexName(table.name, index.name)),
             quoted(table.name), cols.join(QLatin1String(", ")));
}

void Database::createTable(const TableDef& def)
{
    if (hasTable(def.name))
        throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 exists already").arg(def.name));
    Transaction t(*this);
    exec(createTableSql(def));
    for (const auto& idx : def.indexes)
        exec(createIndexSql(def, idx));
    t.commit();
    invalidate();
}

void Database::dropTable(const QString& table)
{
    const QString stored = tableName(table);
    if (stored.isEmpty())
        throw DbError(ErrorKind::Schema, QStringLiteral("There is no table %1").arg(table));
    exec(QStringLiteral("DROP TABLE %1").arg(quoted(stored)));
    invalidate();
}

void Database::createIndex(const QString& table, const IndexDef& index)
{
    const TableDef def = describe(table);
    for (const auto& f : index.fields)
        if (!def.field(f))
            throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 has no field %2").arg(def.name, f));
    exec(createIndexSql(def, index));
    invalidate();
}

bool Database::remakeIndex(const TableDef& table, const IndexDef& index)
{
    if (IsPrimary(index) || index.unique)
        throw DbError(ErrorKind::Schema, QStringLiteral("Index %1 of table %2 is no secondary index").arg(index.name, table.name));
    // The table's own columns are not read whole: a column of a type this layer does not know stands beside the
    // index as well as anywhere.
    TableDef def = table;
    def.name = tableName(table.name);
    if (def.name.isEmpty())
        throw DbError(ErrorKind::Schema, QStringLiteral("There is no table %1").arg(table.name));
    for (const auto& f : index.fields)
        if (!scalar(QStringLiteral("SELECT 1 FROM pragma_table_info(:tabel) WHERE name = :veld COLLATE NOCASE"),
                    {{QStringLiteral("tabel"), def.name}, {QStringLiteral("veld"), f}})
                 .isValid())
            throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 has no field %2").arg(def.name, f));
    const QString sql = createIndexSql(def, index);
    Query q = query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND name = :naam COLLATE NOCASE"));
    q.bind(QStringLiteral("naam"), storedIndexName(def.name, index.name));
    std::optional<Row> stored;
    if (q.next())
        stored = q.row();
    q.finish();
    if (stored && stored->getString(1) == sql)
        return false;
    Transaction t(*this);
    if (stored)
        exec(QStringLiteral("DROP INDEX %1").arg(quoted(stored->getString(0))));
    exec(sql);
    t.commit();
    invalidate();
    return true;
}

void Database::dropIndex(const QString& table, const QString& indexName)
{
    const TableDef def = describe(table);
    const IndexDef* idx = def.index(indexName);
    if (!idx)
        throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 has no index %2").arg(def.name, indexName));
    exec(QStringLiteral("DROP INDEX %1").arg(quoted(storedIndexName(def.name, idx->name))));
    invalidate();
}

void Database::addColumn(const QString& table, const FieldDef& field)
{
    const TableDef def = describe(table);
    if (def.field(field.name))
        throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 has a field %2 already").arg(def.name, field.name));
    exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(quoted(def.name), quoted(field.name), sqlType(field)));
    invalidate();
}

void Database::dropColumn(const QString& table, const QString& field)
{
    TableDef def = describe(table);
    if (!def.field(field))
        throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 has no field %2").arg(def.name, field));
    std::erase_if(def.fields, [&](const FieldDef& f) { return f.name.compare(field, Qt::CaseInsensitive) == 0; });
    // An index over the dropped field goes with it.
    std::erase_if(def.indexes, [&](const IndexDef& i) { return i.fields.contains(field, Qt::CaseInsensitive); });
    rebuild(def.name, def, {});
}

void Database::alterColumn(const QString& table, const FieldDef& field)
{
    TableDef def = describe(table);
    bool found = false;
    for (auto& f : def.fields)
        if (f.name.compare(field.name, Qt::CaseInsensitive) == 0) {
            f.type = field.type;
            f.size = field.size;
            found = true;
        }
    if (!found)
        throw DbError(ErrorKind::Schema, QStringLiteral("Table %1 has no field %2").arg(def.name, field.name));
    rebuild(def.name, def, {});
}

// SQLite alters little in place: the table is copied into a new one of the wanted shape, the
// old one dropped and the new one renamed, all in one transaction.
void Database::rebuild(const QString& table, TableDef newDef, const QHash<QString, QString>&)
{
    const TableDef oldDef = describe(table);
    const QString temp = QStringLiteral("tm_rebuild_") + oldDef.name;
    Transaction t(*this);
    TableDef tmp = newDef;
    tmp.name = temp;
    exec(createTableSql(tmp));
    QStringList target, source;
    for (const auto& f : newDef.fields) {
        const FieldDef* old = oldDef.field(f.name);
        if (!old)
            continue;
        target << quoted(f.name);
        if (f.type == FieldType::Text && (old->type != FieldType::Text || old->size > f.size))
            source << QStringLiteral("substr(%1, 1, %2)").arg(quoted(old->name)).arg(f.size);
        else if ((f.type == FieldType::Short || f.type == FieldType::Long || f.type == FieldType::Byte)
                 && old->type != f.type)
            source << QStringLiteral("CAST(%1 AS INTEGER)").arg(quoted(old->name));
        else
            source << quoted(old->name);
    }
    if (!target.isEmpty())
        exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                 .arg(quoted(temp), target.join(QLatin1Char(',')), source.join(QLatin1Char(',')), quoted(oldDef.name)));
    exec(QStringLiteral("DROP TABLE %1").arg(quoted(oldDef.name)));
    exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(temp), quoted(oldDef.name)));
    newDef.name = oldDef.name;
    for (const auto& idx : newDef.indexes)
        exec(createIndexSql(newDef, idx));
    t.commit();
    invalidate();
}

} // namespace club::db
