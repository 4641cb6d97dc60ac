// The write traces over the rows the pre-update hook tells them.
#include "writetrace.h"

#include "connection.h"

#include <QStringList>
#include <algorithm>
#include <cstring>

namespace club::db {

WriteTrace::WriteTrace(Database& db) : db_(db), all_(true)
{
    begin(nullptr);
}

WriteTrace::WriteTrace(Database& db, const ColumnsRead& watched, const ColumnsRead& kept) : db_(db), all_(false)
{
    begin(&watched, &kept);
}

namespace {

bool IsRowId(const QString& column)
{
    return column == QLatin1String("rowid") || column == QLatin1String("oid") || column == QLatin1String("_rowid_");
}

// Whether two values are the same to the letter: of one kind, and equal byte for byte.
bool SameValue(sqlite3_value* a, sqlite3_value* b)
{
    const int kind = sqlite3_value_type(a);
    if (kind != sqlite3_value_type(b))
        return false;
    switch (kind) {
    case SQLITE_NULL: return true;
    case SQLITE_INTEGER: return sqlite3_value_int64(a) == sqlite3_value_int64(b);
    case SQLITE_FLOAT: {
        const double x = sqlite3_value_double(a), y = sqlite3_value_double(b);
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    default: {
        const void* x = kind == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(a)) : sqlite3_value_blob(a);
        const int n = sqlite3_value_bytes(a);
        const void* y = kind == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(b)) : sqlite3_value_blob(b);
        return n == sqlite3_value_bytes(b) && (n == 0 || std::memcmp(x, y, size_t(n)) == 0);
    }
    }
}

// A value as the hook reads it, of its stored kind.
QVariant StoredValue(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return QVariant(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
    case SQLITE_BLOB: return QVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default: return QVariant();
    }
}

} // namespace

void WriteTrace::begin(const ColumnsRead* watched, const ColumnsRead* kept)
{
    static const ColumnsRead none;
    db_.requireOpen();
    layouts_ = db_.tableLayouts(schema_);
    watches_.resize(layouts_->tables.size());
    // Every write counts, or those of the tables watched (a table the schema does not hold yet counts by its name).
    if (!watched) {
        for (Watch& w : watches_)
            w.watched = w.whole = true;
        watched = &none;
    }
    for (auto columns = watched->cbegin(); columns != watched->cend(); ++columns) {
        const int i = layouts_->find(columns.key());
        if (i < 0)
            continue;
        Watch& w = watches_[size_t(i)];
        const TableLayout& t = layouts_->tables[size_t(i)];
        w.watched = true;
        w.whole = !t.plain;
        if (w.whole)
            continue;
        for (const QString& c : *columns) {
            const auto at = std::find(t.columns.begin(), t.columns.end(), c);
            if (at != t.columns.end()) {
                w.positions.push_back(int(at - t.columns.begin()));
                w.names.push_back(c);
            } else if (!c.isEmpty() && !IsRowId(c)) {
                w.whole = true; // a column the trace cannot find: every write of the table counts
            }
        }
        w.changed.assign(w.names.size(), 0);
        // The kept columns it holds, in the order of their names.
        const auto keep = kept ? kept->constFind(columns.key()) : ColumnsRead::const_iterator();
        if (!kept || keep == kept->cend())
            continue;
        std::vector<QString> names(keep->begin(), keep->end());
        std::sort(names.begin(), names.end());
        for (const QString& c : names)
            if (const auto at = std::find(t.columns.begin(), t.columns.end(), c); at != t.columns.end()) {
                w.keptPositions.push_back(int(at - t.columns.begin()));
                w.changedRows.keptColumns.push_back(c);
            }
    }
    if (!all_)
        db_.countWatching(1);
    db_.traces_.push_back(this);
    if (db_.traces_.size() == 1)
        db_.traceWrites(true);
}

WriteTrace::~WriteTrace()
{
    if (!all_)
        db_.countWatching(-1);
    std::erase(db_.traces_, this);
    if (db_.traces_.empty() && db_.isOpen())
        db_.traceWrites(false);
}

bool WriteTrace::noteKeys(RowWrite& row, bool count)
{
    row.readKeys();
    bool known = !row.odd || !groupsWhole_;
    for (int i = 0; i < row.seasonCount; ++i)
        known = known && seasons_.contains(row.seasons[i]);
    for (int i = 0; i < row.groupCount; ++i)
        known = known && groups_.contains(row.groups[i]);
    // A row of a table without a season: its keys, by the table's place in the trace's layouts (under another schema
    // its place is not known there, and it may reach every season).
    const bool seasonless = row.table < 0 || row.layouts->tables[size_t(row.table)].season < 0;
    const bool everySeason = seasonless && (row.unreached || row.layouts != layouts_.get());
    std::set<long long>* reached = nullptr;
    if (everySeason) {
        known = known && everySeason_;
    } else if (seasonless) {
        if (reached_.empty())
            reached_.resize(layouts_->tables.size());
        reached = &reached_[size_t(row.table)];
        for (int i = 0; i < row.keyCount; ++i)
            known = known && reached->contains(row.keys[i]);
    }
    if (count && !known) {
        seasons_.insert(row.seasons, row.seasons + row.seasonCount);
        groups_.insert(row.groups, row.groups + row.groupCount);
        groupsWhole_ = groupsWhole_ && !row.odd;
        everySeason_ = everySeason_ || everySeason;
        if (reached)
            reached->insert(row.keys, row.keys + row.keyCount);
        reachPending_ = reachPending_ || seasonless;
    }
    return known;
}

void WriteTrace::noteStatement(const char* table, const RowWrite& row)
{
    const void* text = row.running ? static_cast<const void*>(row.running->sql.constData()) : static_cast<const void*>(table);
    if (row.running == lastStatement_ && text == lastText_)
        return;
    lastStatement_ = row.running;
    lastText_ = text;
    const QString naam = row.running ? row.running->sql : QString::fromUtf8(table);
    if (!statements_.contains(naam))
        statements_.append(naam);
}

void WriteTrace::note(const char* table, RowWrite& row)
{
    noteStatement(table, row);
    schemaKept_ = -1;
    if (row.layouts != layouts_.get())
        blind_ = true; // the schema changed under the trace: every write counts
    if (blind_ || row.table < 0) {
        tables_.insert(QString::fromUtf8(table).toLower());
        noteKeys(row);
        return;
    }
    Watch* w = &watches_[size_t(row.table)];
    if (!w->written) {
        w->written = true;
        tables_.insert(layouts_->tables[size_t(row.table)].name);
    }
    if (!w->watched)
        return;
    // A row that comes, goes or takes another row id changes what every column of it holds.
    if (w->whole || row.op != SQLITE_UPDATE || row.before != row.after) {
        w->rows = true;
        if (row.op == SQLITE_INSERT)
            w->changedRows.inserted.push_back(row.after);
        else
            w->gone = true;
        const TableLayout& t = layouts_->tables[size_t(row.table)];
        if (row.op == SQLITE_INSERT && (t.season >= 0 || t.group >= 0 || t.key >= 0) && !row.keysBound()) {
            if (inserted_.empty())
                inserted_.resize(layouts_->tables.size());
            inserted_[size_t(row.table)].push_back(row.after);
            pending_ = true;
            return;
        }
        noteKeys(row);
        return;
    }
    // The kept columns of a row that stood, as they were before its first update.
    if (!w->keptPositions.empty() && !w->kept.contains(row.before)) {
        std::vector<QVariant> values;
        values.reserve(w->keptPositions.size());
        for (const int column : w->keptPositions) {
            sqlite3_value* oud = nullptr;
            values.push_back(sqlite3_preupdate_old(row.handle, column, &oud) == SQLITE_OK ? StoredValue(oud) : QVariant());
        }
        w->kept.emplace(row.before, std::move(values));
    }
    // Of the watched columns, those the running statement's updates of this table set (every one where that is not
    // known): only they may hold another value.
    const std::shared_ptr<const ColumnsRead> none;
    const std::shared_ptr<const ColumnsRead>& set = row.set ? *row.set : none;
    if (!w->maskKnown || set != w->maskSet) {
        w->maskSet = set;
        w->maskKnown = true;
        w->mask.clear();
        const auto it = set ? set->constFind(layouts_->tables[size_t(row.table)].name) : ColumnsRead::const_iterator();
        const QSet<QString>* gezet = set && it != set->cend() ? &*it : nullptr;
        for (size_t i = 0; i < w->names.size(); ++i)
            if (!gezet || gezet->contains(w->names[i]))
                w->mask.push_back(int(i));
    }
    if (w->mask.empty())
        return;
    // Where every column the update may change is known to have changed, only a season or group not yet noted is news
    // (the row counts among those updated, unread).
    if (std::all_of(w->mask.begin(), w->mask.end(), [w](int i) { return w->changed[size_t(i)] != 0; }) && noteKeys(row, false)) {
        w->changedRows.updated.push_back(row.after);
        return;
    }
    bool differs = false;
    for (const int i : w->mask) {
        sqlite3_value* oud = nullptr;
        sqlite3_value* nieuw = nullptr;
        const int column = w->positions[size_t(i)];
        if (sqlite3_preupdate_old(row.handle, column, &oud) != SQLITE_OK || sqlite3_preupdate_new(row.handle, column, &nieuw) != SQLITE_OK
            || !SameValue(oud, nieuw)) {
            w->changed[size_t(i)] = 1;
            differs = true;
        }
    }
    if (differs) {
        w->changedRows.updated.push_back(row.after);
        noteKeys(row);
    }
}

void WriteTrace::readInserted() const
{
    if (!pending_)
        return;
    pending_ = false;
    for (size_t i = 0; i < inserted_.size(); ++i) {
        std::vector<long long>& ids = inserted_[i];
        if (ids.empty())
            continue;
        // Rows inserted one after another take the row ids after the last: a few ranges hold them all.
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        const TableLayout& t = layouts_->tables[i];
        const bool sleutel = t.season < 0 && t.key >= 0; // a table without a season: the keys of its rows
        const auto column = [&t](int at) { return at >= 0 ? quoted(t.columns[size_t(at)]) : QStringLiteral("NULL"); };
        const QString sql = QStringLiteral("SELECT DISTINCT %1, %2, %3 FROM %4 WHERE rowid BETWEEN :Van AND :Tot")
                                .arg(column(t.season), column(t.group), column(sleutel ? t.key : -1), quoted(t.name));
        if (sleutel) {
            if (reached_.empty())
                reached_.resize(layouts_->tables.size());
            reachPending_ = true;
        }
        for (size_t van = 0; van < ids.size();) {
            size_t tot = van + 1;
            while (tot < ids.size() && ids[tot] == ids[tot - 1] + 1)
                ++tot;
            Query q = db_.query(sql);
            q.bind(QStringLiteral("Van"), ids[van]).bind(QStringLiteral("Tot"), ids[tot - 1]);
            q.exec();
            // Whole numbers alone, as the hook reads a row's values.
            while (q.next()) {
                if (const std::optional<qint64> jaar = q.storedInteger(0))
                    seasons_.insert(int(*jaar));
                if (sleutel) {
                    if (const std::optional<qint64> k = q.storedInteger(2))
                        reached_[i].insert(*k);
                    else
                        everySeason_ = true;
                }
                if (t.group < 0)
                    continue;
                if (const std::optional<qint64> groep = q.storedInteger(1))
                    groups_.insert(int(*groep));
                else
                    groupsWhole_ = false;
            }
            van = tot;
        }
        ids.clear();
    }
}

void WriteTrace::readReached() const
{
    readInserted();
    if (!reachPending_)
        return;
    reachPending_ = false;
    // Each table with a season that names a key in a column of the key's name, or every one: the tables as they
    // stand (a schema changed under the trace may have made more).
    int schema = 0;
    const std::shared_ptr<const TableLayouts> nu = db_.tableLayouts(schema);
    for (const TableLayout& s : nu->tables) {
        if (s.season < 0)
            continue;
        QStringList waar;
        for (size_t i = 0; i < reached_.size() && !everySeason_; ++i) {
            const TableLayout& t = layouts_->tables[i];
            if (reached_[i].empty() || std::find(s.columns.begin(), s.columns.end(), t.columns[size_t(t.key)]) == s.columns.end())
                continue;
            QStringList sleutels;
            for (const long long k : reached_[i])
                sleutels << QString::number(k);
            waar << quoted(t.columns[size_t(t.key)]) + QStringLiteral(" IN (") + sleutels.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        if (waar.isEmpty() && !everySeason_)
            continue;
        Query q = db_.query(QStringLiteral("SELECT DISTINCT %1 FROM %2%3")
                                .arg(quoted(s.columns[size_t(s.season)]), quoted(s.name),
                                     everySeason_ ? QString() : QStringLiteral(" WHERE ") + waar.join(QStringLiteral(" OR "))));
        q.exec();
        while (q.next())
            if (const std::optional<qint64> jaar = q.storedInteger(0))
                seasons_.insert(int(*jaar));
    }
}

bool WriteTrace::schemaKept() const
{
    if (schemaKept_ < 0)
        schemaKept_ = !blind_ && db_.scalar(QStringLiteral("PRAGMA schema_version")).toInt() == schema_ ? 1 : 0;
    return schemaKept_ == 1;
}

bool WriteTrace::groupsWhole() const
{
    readInserted();
    return groupsWhole_ && schemaKept();
}

bool WriteTrace::changed(const QString& table, const QSet<QString>& columns) const
{
    const QString name = table.toLower();
    const int i = all_ || !schemaKept() ? -1 : layouts_->find(name);
    if (i < 0)
        return tables_.contains(name);
    const Watch& w = watches_[size_t(i)];
    if (!w.written)
        return false;
    if (!w.watched || w.whole || w.rows)
        return true;
    for (const QString& c : columns) {
        if (c.isEmpty())
            continue;
        const auto at = std::find(w.names.begin(), w.names.end(), c);
        if (at == w.names.end() ? !IsRowId(c) : w.changed[size_t(at - w.names.begin())] != 0)
            return true;
    }
    return false;
}

std::optional<WriteTrace::Rows> WriteTrace::rows(const QString& table) const
{
    const int i = all_ || !schemaKept() ? -1 : layouts_->find(table.toLower());
    if (i < 0)
        return std::nullopt;
    const Watch& w = watches_[size_t(i)];
    if (!w.written)
        return Rows{};
    if (!w.watched || w.whole || w.gone)
        return std::nullopt;
    Rows r = w.changedRows;
    for (std::vector<long long>* ids : {&r.inserted, &r.updated}) {
        std::sort(ids->begin(), ids->end());
        ids->erase(std::unique(ids->begin(), ids->end()), ids->end());
    }
    // A row inserted and then updated held nothing before the writes.
    for (const auto& [id, values] : w.kept)
        if (!std::binary_search(r.inserted.begin(), r.inserted.end(), id))
            r.before.emplace_back(id, values);
    std::sort(r.before.begin(), r.before.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return r;
}

} // namespace club::db
