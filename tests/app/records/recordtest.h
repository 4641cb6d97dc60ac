// Shared pieces of the settings record tests: a database with the schema, and a list of every
// member of a record beside its column, independent of the records' own column lists, so that a
// column read into the wrong member, or a member never stored, shows up.
#pragma once

#include "database/schema.h"
#include "testsupport.h"

#include <QSet>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <gtest/gtest.h>
#include <type_traits>

namespace club::test {

struct RecordDb : ::testing::Test {
    TempDb t;
    db::Database& db = t.db;
    void SetUp() override { schema::CreateSchema(db); }
};

// The row of `key` in `table`; a missing row fails the test (by an exception gtest reports).
inline db::Row storedRow(db::Database& db, const QString& table, const db::Values& key)
{
    const std::optional<db::Row> row = db.findRow(table, key);
    if (!row)
        throw std::runtime_error("no row in " + table.toStdString());
    return *row;
}

// The length of a text column as the schema defines it; 0 for other columns.
inline int columnLength(const QString& table, const QString& column)
{
    const db::TableDef* def = schema::Table(table);
    const db::FieldDef* f = def ? def->field(column) : nullptr;
    return f && f->type == db::FieldType::Text ? f->size : 0;
}

// A value for member number `index` in round `round`, distinct from the default and, for
// numbers, texts and amounts, from every other member's. Round 0 sets every yes/no member;
// round k sets those whose index has bit k-1, so any two yes/no members differ in some round.
// Texts fill their column to the last character, and a text sample cut shorter is the sample
// of the shorter length.
inline bool sampleBit(int index, int round) { return round == 0 || ((index >> (round - 1)) & 1); }

template <class T>
T sample(int index, int round, int length);

template <>
inline int sample<int>(int index, int round, int) { return 1000 + 200 * round + index; }
template <>
inline bool sample<bool>(int index, int round, int) { return sampleBit(index, round); }
template <>
inline double sample<double>(int index, int round, int) { return index + 0.25 * (round + 1); }
template <>
inline db::Currency sample<db::Currency>(int index, int round, int)
{
    return db::Currency::fromUnits(10007LL * (index + 1) + round);
}
template <>
inline QString sample<QString>(int index, int round, int length)
{
    // A shorter column holds a prefix of the longer column's sample.
    QString s = QStringLiteral("%1.%2.").arg(index).arg(round);
    while (s.size() < length)
        s += QChar(char16_t(u'a' + (index + s.size()) % 26));
    return s.left(length);
}
template <>
inline QStringList sample<QStringList>(int index, int round, int)
{
    return {QStringLiteral("Eerste regel %1").arg(round), QString(), QStringLiteral("Derde regel %1").arg(index)};
}

// One member of record R and the column that holds it.
template <class R>
struct Member {
    QString column;
    std::function<void(R&, int index, int round, int length)> fill;
    // The stored column against the member's value.
    std::function<bool(const db::Row&, const R&)> storedEquals;
    std::function<bool(const R&, const R&)> equal;
};

template <class R, class T>
Member<R> member(const char* column, T R::*p)
{
    Member<R> m;
    m.column = QString::fromLatin1(column);
    m.fill = [p](R& r, int index, int round, int length) {
        if constexpr (std::is_enum_v<T>)
            r.*p = static_cast<T>(sampleBit(index, round) ? 1 : 0);
        else
            r.*p = sample<T>(index, round, length);
    };
    m.storedEquals = [p, c = m.column](const db::Row& row, const R& r) {
        const T& v = r.*p;
        if constexpr (std::is_enum_v<T>)
            return row.getInt(c) == int(v);
        else if constexpr (std::is_same_v<T, int>)
            return row.getInt(c) == v;
        else if constexpr (std::is_same_v<T, bool>)
            return row.getBool(c) == v;
        else if constexpr (std::is_same_v<T, double>)
            return row.getDouble(c) == v;
        else if constexpr (std::is_same_v<T, db::Currency>)
            return row.getCurrency(c) == v;
        else if constexpr (std::is_same_v<T, QString>)
            return row.getString(c) == v;
        else
            return row.getString(c) == (v.isEmpty() ? QString() : v.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    };
    m.equal = [p](const R& a, const R& b) { return a.*p == b.*p; };
    return m;
}

// The column bears the member's name; TM_COLUMN_MEMBER names a column spelt otherwise.
#define TM_MEMBER(R, name) ::club::test::member(#name, &R::name)
#define TM_COLUMN_MEMBER(R, name, column) ::club::test::member(column, &R::name)

// Every column of `table` but the key columns has exactly one member in `members`.
template <class R>
void expectCoversTable(const std::vector<Member<R>>& members, const QString& table, const QStringList& keys)
{
    const db::TableDef* def = schema::Table(table);
    ASSERT_NE(def, nullptr) << table.toStdString();
    QSet<QString> columns;
    for (const auto& f : def->fields)
        if (!keys.contains(f.name, Qt::CaseInsensitive))
            columns.insert(f.name.toLower());
    QSet<QString> named;
    for (const auto& m : members)
        EXPECT_TRUE(columns.contains(m.column.toLower())) << "no column " << m.column.toStdString();
    for (const auto& m : members)
        named.insert(m.column.toLower());
    EXPECT_EQ(named.size(), qsizetype(members.size())) << "a column is named twice";
    EXPECT_EQ(named, columns);
}

// Round trip of one record through its table: for each round, every member gets its sample,
// `write` stores the record, the stored row must hold each member in its own column, and
// `read` into a fresh record must give the same record back.
template <class R>
void expectRoundTrips(const std::vector<Member<R>>& members, const QString& table,
                      const std::function<void(const R&)>& write, const std::function<db::Row()>& storedRow,
                      const std::function<R()>& read, const std::function<void(R&)>& adjust = {})
{
    for (int round = 0; round <= 7; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        R r{};
        for (size_t i = 0; i < members.size(); ++i)
            members[i].fill(r, int(i), round, columnLength(table, members[i].column));
        if (adjust)
            adjust(r);
        write(r);
        const db::Row row = storedRow();
        for (const auto& m : members)
            EXPECT_TRUE(m.storedEquals(row, r)) << "column " << m.column.toStdString();
        const R back = read();
        for (const auto& m : members)
            EXPECT_TRUE(m.equal(back, r)) << "member " << m.column.toStdString();
        EXPECT_TRUE(back == r);
    }
}

} // namespace club::test
