// The column list of a settings record: every column beside its member, in one table that both
// Read and Write walk, so that the two cannot drift apart. Internal to the records library.
#pragma once

#include "numberedarray.h"

#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <type_traits>
#include <vector>

namespace club::detail {

template <class R>
struct Field {
    QString column;
    int length = 0;      // texts: the column's length; longer texts are cut on read and write
    bool trim = false;   // texts: leading and trailing blanks are dropped on read
    void (*read)(R&, const db::Row&, const Field&) = nullptr;
    QVariant (*value)(const R&, const Field&) = nullptr;
};

// Cuts a text to `length` characters without leaving half of a surrogate pair behind.
QString cut(const QString& text, int length);

// The memo form of a list of lines: each line followed by CR LF.
QString joinLines(const QStringList& lines);
// Lines split at CR LF, CR or LF; a break at the very end starts no further line.
QStringList splitLines(const QString& text);

// Reading one column into a member of each kind; an empty column reads as 0, false or "".
inline void readValue(int& m, const db::Row& row, const QString& c, int, bool) { m = row.getInt(c); }
inline void readValue(bool& m, const db::Row& row, const QString& c, int, bool) { m = row.getBool(c); }
inline void readValue(double& m, const db::Row& row, const QString& c, int, bool) { m = row.getDouble(c); }
inline void readValue(db::Currency& m, const db::Row& row, const QString& c, int, bool) { m = row.getCurrency(c); }
inline void readValue(QStringList& m, const db::Row& row, const QString& c, int, bool) { m = splitLines(row.getString(c)); }
inline void readValue(QString& m, const db::Row& row, const QString& c, int length, bool trim)
{
    const QString s = row.getString(c);
    m = cut(trim ? s.trimmed() : s, length);
}
// Enumerations are held in one byte; a stored number that no byte can hold reads as the first value.
template <class E>
    requires std::is_enum_v<E>
void readValue(E& m, const db::Row& row, const QString& c, int, bool)
{
    const qint64 n = row.getInt64(c);
    m = (n >= 0 && n <= 255) ? static_cast<E>(n) : E{};
}

// The value written for a member of each kind. Texts are cut to the column's length: the
// data layer refuses a longer text, and the dialogs may hold one.
inline QVariant writeValue(int m, int) { return m; }
inline QVariant writeValue(bool m, int) { return m; }
inline QVariant writeValue(double m, int) { return m; }
inline QVariant writeValue(const db::Currency& m, int) { return QVariant::fromValue(m); }
inline QVariant writeValue(const QStringList& m, int) { return joinLines(m); }
inline QVariant writeValue(const QString& m, int length) { return cut(m, length); }
template <class E>
    requires std::is_enum_v<E>
QVariant writeValue(E m, int)
{
    return int(m);
}

template <class>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
    using Record = R;
};

// One column of record R stored from and read into the member M.
template <auto M>
Field<typename MemberOf<decltype(M)>::Record> field(const char* column, int length = 0, bool trim = false)
{
    using R = typename MemberOf<decltype(M)>::Record;
    Field<R> f;
    f.column = QString::fromLatin1(column);
    f.length = length;
    f.trim = trim;
    f.read = [](R& r, const db::Row& row, const Field<R>& self) { readValue(r.*M, row, self.column, self.length, self.trim); };
    f.value = [](const R& r, const Field<R>& self) { return writeValue(r.*M, self.length); };
    return f;
}

// The column bears the member's name (letter case does not matter to the data layer).
#define TM_FIELD(Record, member, ...) ::club::detail::field<&Record::member>(#member __VA_OPT__(, ) __VA_ARGS__)

template <class R>
void readFields(R& r, const db::Row& row, const std::vector<Field<R>>& fields)
{
    for (const auto& f : fields)
        f.read(r, row, f);
}

template <class R>
db::Values fieldValues(const R& r, const std::vector<Field<R>>& fields)
{
    db::Values values;
    values.reserve(fields.size());
    for (const auto& f : fields)
        values.emplace_back(f.column, f.value(r, f));
    return values;
}

// Replaces the value of `column` in `values` (the column must be there).
void replaceValue(db::Values& values, const QString& column, const QVariant& value);

// Writes `values` into the row of `key` in `table`. A missing row is inserted holding its key
// alone and then given its columns, with `zeroWhenNew` set to 0 instead.
void storeRow(db::Database& db, const QString& table, const db::Values& key, db::Values values,
              const QStringList& zeroWhenNew = {});

// The per-entry records (competitions, poules, teams): one row per season and number.
template <class Rij, int N>
struct EntryTable {
    QString table;                 // "Groepgeg"
    QString numberColumn;          // "Groep"
    std::vector<Field<Rij>> fields;
    QStringList zeroWhenNew;       // progress and link columns a newly stored entry starts at 0
};

// Loads entries 1..count of season `jaar` (count at most N), all rows in one query; entries
// without a row keep what they hold. True when every row was there.
template <class Rij, int N>
bool readEntries(db::Database& db, const EntryTable<Rij, N>& t, int jaar, NumberedArray<Rij, N>& entries, int count)
{
    if (count < 1)
        return true;
    db::Query q = db.query(QStringLiteral("SELECT * FROM %1 WHERE Jaar = :jaar AND %2 BETWEEN 1 AND :count")
                               .arg(t.table, t.numberColumn));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("count"), count);
    int found = 0;
    while (q.next()) {
        const db::Row row = q.row();
        readFields(entries[row.getInt(t.numberColumn)], row, t.fields);
        ++found; // the key makes each number unique within the season
    }
    return found == count;
}

// Stores entry `nr`, or 1..count when `nr` is 0, as rows of season `jaar`, all or nothing.
// False, storing nothing, when an entry to store lies outside 1..N.
template <class Rij, int N>
bool writeEntries(db::Database& db, const EntryTable<Rij, N>& t, int jaar, const NumberedArray<Rij, N>& entries,
                  int count, int nr)
{
    const int first = nr == 0 ? 1 : nr;
    const int last = nr == 0 ? count : nr;
    if (first > last)
        return true;
    if (first < 1 || last > N)
        return false;
    db::Transaction transaction(db);
    for (int i = first; i <= last; ++i) {
        const db::Values key{{QStringLiteral("Jaar"), jaar}, {t.numberColumn, i}};
        storeRow(db, t.table, key, fieldValues(entries[i], t.fields), t.zeroWhenNew);
    }
    transaction.commit();
    return true;
}

} // namespace club::detail
