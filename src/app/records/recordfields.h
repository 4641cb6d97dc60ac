// Reading and writing a settings record by walking its description (fields.h), so that Read and
// Write cannot drift apart from each other or from the rest of the description. Internal to the
// records library.
#pragma once

#include "fields.h"
#include "numberedarray.h"

#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace club::detail {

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

// The description `t` with the messages of its dialog for what a box cannot take: `number` for a
// number or an amount that does not read or lies outside what its column holds, `text` (where the
// dialog has one) for a text too long; a field that has its own keeps it.
template <class R>
FieldTable<R> withRefusals(FieldTable<R> t, tekst::Bericht number, std::optional<tekst::Bericht> text = std::nullopt)
{
    for (Field<R>& f : t.fields) {
        if (f.refusal)
            continue;
        if (f.kind == FieldKind::Number || f.kind == FieldKind::Decimal || f.kind == FieldKind::Money)
            f.refusedWith(number);
        else if (f.kind == FieldKind::Text && text)
            f.refusedWith(*text);
    }
    return t;
}

// The values of the fields of `r` that hold another value than in `was` (the record as its row holds it).
template <class R>
db::Values changedValues(const R& r, const R& was, const std::vector<Field<R>>& fields)
{
    db::Values values;
    for (const auto& f : fields)
        if (QVariant v = f.value(r, f); v != f.value(was, f))
            values.emplace_back(f.column, std::move(v));
    return values;
}

// Replaces the value of `column` in `values` (the column must be there).
void replaceValue(db::Values& values, const QString& column, const QVariant& value);

// Writes `values` into the row of `key` in `table`. A missing row is inserted holding its key
// alone and then given its columns: the row holds what was stored either way.
void storeRow(db::Database& db, const QString& table, const db::Values& key, const db::Values& values);

// The per-entry records (competitions, poules, teams): one row per season and number, the
// number being the last key column of the description ("Jaar", "Groep").

// Loads entries first..last of season `jaar` (within 1..N), all rows in one query; entries
// without a row keep what they hold. True when every row was there.
template <class Rij, int N>
bool readEntries(db::Database& db, int jaar, NumberedArray<Rij, N>& entries, int first, int last)
{
    if (first > last)
        return true;
    const FieldTable<Rij>& t = fieldsOf<Rij>();
    const QString numberColumn = t.keys.last();
    db::Query q = db.query(QStringLiteral("SELECT * FROM %1 WHERE Jaar = :jaar AND %2 BETWEEN :first AND :last")
                               .arg(t.table, numberColumn));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("first"), first).bind(QStringLiteral("last"), last);
    int found = 0;
    while (q.next()) {
        const db::Row row = q.row();
        readFields(entries[row.getInt(numberColumn)], row, t.fields);
        ++found; // the key makes each number unique within the season
    }
    return found == last - first + 1;
}

// Loads entries 1..count of season `jaar` (count at most N), as above.
template <class Rij, int N>
bool readEntries(db::Database& db, int jaar, NumberedArray<Rij, N>& entries, int count)
{
    return readEntries(db, jaar, entries, 1, count);
}

// Entries count + 1..N of season `jaar` as raising the count brings them back: each as `nieuw(nr)` makes
// it, then as its row kept from an earlier, larger count holds it where there is one.
template <class Rij, int N, class Nieuw>
void readEntriesAbove(db::Database& db, int jaar, NumberedArray<Rij, N>& entries, int count, Nieuw nieuw)
{
    const int first = std::max(count, 0) + 1;
    for (int nr = first; nr <= N; ++nr)
        entries[nr] = nieuw(nr);
    readEntries(db, jaar, entries, first, N);
}

// Stores entry `nr`, or 1..count when `nr` is 0, as rows of season `jaar`, all or nothing.
// False, storing nothing, when an entry to store lies outside 1..N.
template <class Rij, int N>
bool writeEntries(db::Database& db, int jaar, const NumberedArray<Rij, N>& entries, int count, int nr)
{
    const int first = nr == 0 ? 1 : nr;
    const int last = nr == 0 ? count : nr;
    if (first > last)
        return true;
    if (first < 1 || last > N)
        return false;
    const FieldTable<Rij>& t = fieldsOf<Rij>();
    db::Transaction transaction(db);
    for (int i = first; i <= last; ++i) {
        const db::Values key{{QStringLiteral("Jaar"), jaar}, {t.keys.last(), i}};
        storeRow(db, t.table, key, fieldValues(entries[i], t.fields));
    }
    transaction.commit();
    return true;
}

// Stores of entries 1..count the fields where they differ from `was` (the entries as their rows hold them, those
// up to `wasCount`; an entry beyond it, or one that differs from a row that is missing, is stored whole, its row
// inserted), as rows of season `jaar`, all or nothing; an entry that differs in nothing is not written. False,
// storing nothing, when count exceeds N.
template <class Rij, int N>
bool writeEntryChanges(db::Database& db, int jaar, const NumberedArray<Rij, N>& entries, int count,
                       const NumberedArray<Rij, N>& was, int wasCount)
{
    if (count > N)
        return false;
    const FieldTable<Rij>& t = fieldsOf<Rij>();
    db::Transaction transaction(db);
    for (int i = 1; i <= count; ++i) {
        const db::Values key{{QStringLiteral("Jaar"), jaar}, {t.keys.last(), i}};
        if (i > wasCount)
            storeRow(db, t.table, key, fieldValues(entries[i], t.fields));
        else if (const db::Values changed = changedValues(entries[i], was[i], t.fields); !changed.empty() && db.updateRows(t.table, key, changed) == 0)
            storeRow(db, t.table, key, fieldValues(entries[i], t.fields));
    }
    transaction.commit();
    return true;
}

} // namespace club::detail
