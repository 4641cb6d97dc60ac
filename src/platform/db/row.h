// One row read from the database, with fields found by their name without regard to letter case, as
// SQLite's own names are: the column spelt exactly as asked when there is one, else the one spelt in
// other capitals (databases of older versions carry columns in the spelling of the step that added
// them). A name no column bears fails at once.
#pragma once

#include "currency.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

namespace club::db {

// Column names of a result, shared by all rows of one query.
class Columns {
public:
    explicit Columns(QStringList names);
    int indexOf(QStringView name) const; // the name in any case, the exact spelling first; -1 when absent
    int count() const { return int(names_.size()); }
    const QString& name(int i) const { return names_[i]; }

private:
    int find(QStringView name, bool& exact) const;
    QStringList names_;
    std::unordered_multimap<size_t, int> index_; // by a hash of the name that ignores case
    // The names asked before, by where their characters lie: a reader asks the same names (mostly
    // literals) row after row, and finds them again without hashing them. A hit is checked
    // against the column's name, so a place reused for another name is never taken for it.
    struct Gevraagd {
        const QChar* plek = nullptr;
        qsizetype lengte = -1;
        int index = -1;
    };
    mutable std::array<Gevraagd, 64> gevraagd_{};
};

// A date as the schema stores it ("yyyy-mm-dd", anything after it left out) read straight from its digits: the
// date QDate::fromString gives it. None for any other text, and for the year 0, which the general parse reads.
template <class Tekst>
std::optional<QDate> IsoDatum(const Tekst& t)
{
    const auto teken = [&t](qsizetype k) -> char16_t {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(t[k])>, QChar>)
            return t[k].unicode();
        else
            return char16_t(static_cast<unsigned char>(t[k]));
    };
    const auto cijfer = [&](qsizetype k) { return teken(k) >= u'0' && teken(k) <= u'9'; };
    if (t.size() < 10 || teken(4) != u'-' || teken(7) != u'-' || !cijfer(0) || !cijfer(1) || !cijfer(2) || !cijfer(3) || !cijfer(5)
        || !cijfer(6) || !cijfer(8) || !cijfer(9))
        return std::nullopt;
    const auto getal = [&](qsizetype k, int n) {
        int v = 0;
        for (qsizetype e = k + n; k < e; ++k)
            v = v * 10 + (teken(k) - u'0');
        return v;
    };
    const int jaar = getal(0, 4);
    if (jaar <= 0)
        return std::nullopt;
    return QDate(jaar, getal(5, 2), getal(8, 2));
}

// One field as SQLite gives it: empty (NULL), an integer, a real, a text or a blob.
using Cell = std::variant<std::monostate, qint64, double, QString, QByteArray>;

// A row of a result. Empty (NULL) values read as 0, false, "" or an invalid date, as every
// reader of the schema expects. Asking for a field the row lacks throws DbError. Fields can be
// read by name or, for a reader that walks many rows, by their index (Columns::indexOf).
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const Columns> cols, std::vector<Cell> cells)
        : cols_(std::move(cols)), cells_(std::move(cells)) {}

    bool has(QStringView name) const { return cols_ && cols_->indexOf(name) >= 0; }
    int count() const { return int(cells_.size()); }
    QString name(int i) const { return cols_->name(i); }
    // The index of a field; throws DbError when the row lacks it.
    int column(QStringView name) const;
    // The value as Qt's SQLite driver gives it: qlonglong, double, QString or QByteArray, and a
    // null QString for an empty field.
    QVariant value(int i) const;
    QVariant value(QStringView name) const { return value(column(name)); }
    bool isNull(QStringView name) const { return isNull(column(name)); }
    bool isNull(int i) const;

    int getInt(QStringView name) const { return getInt(column(name)); }
    qint64 getInt64(QStringView name) const { return getInt64(column(name)); }
    bool getBool(QStringView name) const { return getBool(column(name)); }
    double getDouble(QStringView name) const { return getDouble(column(name)); }
    QString getString(QStringView name) const { return getString(column(name)); }
    Currency getCurrency(QStringView name) const { return getCurrency(column(name)); }
    QDate getDate(QStringView name) const { return getDate(column(name)); }

    int getInt(int i) const { return int(getInt64(i)); }
    qint64 getInt64(int i) const;
    bool getBool(int i) const;
    double getDouble(int i) const;
    QString getString(int i) const;
    Currency getCurrency(int i) const;
    QDate getDate(int i) const;

private:
    const Cell& cell(int i) const { return cells_[size_t(i)]; }
    std::shared_ptr<const Columns> cols_;
    std::vector<Cell> cells_;
};

} // namespace club::db
