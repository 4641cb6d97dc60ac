// What SQLite tells the data layer as it works: the authorizer, asked while a statement is prepared, names the
// columns it reads and those its updates set; the pre-update hook, called for every row written, tells the write
// traces (writetrace.h) each row, with how SQLite stores the tables it writes.
#include "connection.h"
#include "database.h"
#include "writetrace.h"

#include <algorithm>
#include <mutex>

namespace club::db {

int Connection::authorize(void* p, int action, const char* table, const char* column, const char*, const char*)
{
    const Connection& c = *static_cast<const Connection*>(p);
    // A table of which a statement reads no column (it counts the rows) comes with an empty column.
    if (action == SQLITE_READ && c.reads && table)
        (*c.reads)[QString::fromUtf8(table).toLower()].insert(QString::fromUtf8(column ? column : "").toLower());
    else if (action == SQLITE_UPDATE && c.updates && table && column)
        (*c.updates)[QString::fromUtf8(table).toLower()].insert(QString::fromUtf8(column).toLower());
    return SQLITE_OK;
}

int Statement::step()
{
    // Prepared anew (after a change of the schema), the statement learns again what its updates set.
    if (connection->watching && (!updates || sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0) != updatesPrepared)) {
        auto set = std::make_shared<ColumnsRead>();
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* s = nullptr;
        connection->updates = set.get();
        const int rc = sqlite3_prepare_v3(connection->handle, text.constData(), int(text.size()) + 1, 0, &s, nullptr);
        connection->updates = nullptr;
        sqlite3_finalize(s);
        // A text that does not prepare again teaches nothing: the hook then compares every watched column.
        updates = rc == SQLITE_OK ? std::move(set) : nullptr;
        updatesPrepared = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    }
    Statement* was = connection->stepping;
    connection->stepping = this;
    const int rc = sqlite3_step(stmt);
    connection->stepping = was;
    return rc;
}

QSet<QString> Database::tablesRead(const QString& sql)
{
    const ColumnsRead columns = columnsRead(sql);
    return QSet<QString>(columns.keyBegin(), columns.keyEnd());
}

ColumnsRead Database::columnsRead(const QString& sql)
{
    requireOpen();
    ColumnsRead columns;
    conn_->reads = &columns;
    try {
        prepare(sql, false);
    } catch (...) {
        conn_->reads = nullptr;
        throw;
    }
    conn_->reads = nullptr;
    return columns;
}

// The pre-update hook sees every row change, a table emptied whole included (SQLite then deletes row by row).
void Database::traceWrites(bool on)
{
    if (!on) {
        sqlite3_preupdate_hook(conn_->handle, nullptr, nullptr);
        return;
    }
    const auto hook = [](void* p, sqlite3* h, int op, const char*, const char* table, sqlite3_int64 before, sqlite3_int64 after) {
        if (!table)
            return;
        Database& db = *static_cast<Database*>(p);
        Connection& c = *db.conn_;
        // Most writes are of the table written last.
        if (table != c.hookLast || c.hookLastName != table) {
            auto it = c.hookTables.find(table);
            if (it == c.hookTables.end() || it->second.first != table) {
                const int layout = c.layouts ? c.layouts->find(QString::fromUtf8(table).toLower()) : -1;
                it = c.hookTables.insert_or_assign(table, std::make_pair(QByteArray(table), layout)).first;
            }
            c.hookLast = table;
            c.hookLastName = it->second.first;
            c.hookLastLayout = it->second.second;
        }
        // What the running statement's updates set matters to an update alone.
        const Statement* s = op == SQLITE_UPDATE ? c.stepping : nullptr;
        const bool known = s && s->updates && sqlite3_stmt_status(s->stmt, SQLITE_STMTSTATUS_REPREPARE, 0) == s->updatesPrepared;
        RowWrite row{h, op, before, after, c.layouts.get(), c.hookLastLayout, known ? &s->updates : nullptr};
        if (op == SQLITE_INSERT && c.inserting.statement && c.inserting.statement == c.stepping && sqlite3_preupdate_depth(h) == 0)
            row.bound = &c.inserting;
        row.running = c.stepping;
        for (WriteTrace* t : db.traces_)
            t->note(table, row);
    };
    sqlite3_preupdate_hook(conn_->handle, hook, this);
}

void Database::countWatching(int by)
{
    if (conn_)
        conn_->watching += by;
}

std::shared_ptr<const TableLayouts> Database::tableLayouts(int& schema)
{
    schema = scalar(QStringLiteral("PRAGMA schema_version")).toInt();
    Connection& c = *conn_;
    if (c.layouts && c.layoutsSchema == schema)
        return c.layouts;
    // The layouts follow from the catalogue's text alone (each table's and index's statement): a connection whose
    // catalogue reads as one read before, of this file or another, takes the layouts made of it. SQLite's schema
    // version tells a change on this connection alone; a fresh one reads the text.
    QByteArray catalogue;
    {
        Query m = query(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE type IN ('table', 'index') "
                                       "ORDER BY type, name"));
        while (m.next())
            for (int i = 0; i < 4; ++i) {
                const QByteArrayView v = m.bytes(i);
                catalogue += QByteArray::number(v.size());
                catalogue += ':';
                catalogue += v;
            }
    }
    static std::mutex slot;
    static std::vector<std::pair<QByteArray, std::shared_ptr<const TableLayouts>>> known;
    const auto keep = [&](std::shared_ptr<const TableLayouts> layouts) {
        c.layouts = std::move(layouts);
        c.layoutsSchema = schema;
        c.hookTables.clear();
        c.hookLast = nullptr;
        return c.layouts;
    };
    {
        const std::lock_guard<std::mutex> l(slot);
        for (const auto& [text, layouts] : known)
            if (text == catalogue)
                return keep(layouts);
    }
    auto layouts = std::make_shared<TableLayouts>();
    Query q = query(QStringLiteral("SELECT m.name, p.cid, p.name, p.hidden, p.pk FROM sqlite_master m JOIN pragma_table_xinfo(m.name) p "
                                   "WHERE m.type = 'table' ORDER BY m.name, p.cid"));
    while (q.next()) {
        const QString table = q.row().getString(0).toLower();
        if (layouts->tables.empty() || layouts->tables.back().name != table) {
            layouts->index.insert(table, int(layouts->tables.size()));
            layouts->tables.push_back({table, {}, -1, -1, -1, true});
        }
        TableLayout& t = layouts->tables.back();
        const QString column = QString::fromUtf8(q.bytes(2)).toLower();
        if (q.integer(1) != qint64(t.columns.size()) || q.integer(3) != 0)
            t.plain = false;
        if (column == QLatin1String("jaar"))
            t.season = int(t.columns.size());
        else if (column == QLatin1String("groep"))
            t.group = int(t.columns.size());
        if (q.integer(4) == 1)
            t.key = int(t.columns.size());
        t.columns.push_back(column);
    }
    // The program keys its tables by a unique index of its own ("<table>_Primary", createIndexSql).
    Query k = query(QStringLiteral("SELECT m.tbl_name, i.name FROM sqlite_master m JOIN pragma_index_info(m.name) i "
                                   "WHERE m.type = 'index' AND lower(m.name) = lower(m.tbl_name) || '_primary' AND i.seqno = 0"));
    while (k.next()) {
        const int at = layouts->find(k.row().getString(0).toLower());
        if (at < 0)
            continue;
        TableLayout& t = layouts->tables[size_t(at)];
        const auto kolom = std::find(t.columns.begin(), t.columns.end(), QString::fromUtf8(k.bytes(1)).toLower());
        if (kolom != t.columns.end())
            t.key = int(kolom - t.columns.begin());
    }
    {
        const std::lock_guard<std::mutex> l(slot);
        // A few catalogues at a time: the program's own schema, and those of the files a conversion reads.
        if (known.size() >= 8)
            known.erase(known.begin());
        known.emplace_back(std::move(catalogue), layouts);
    }
    return keep(std::move(layouts));
}

} // namespace club::db
