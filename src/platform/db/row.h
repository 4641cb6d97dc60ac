// One row read from the database, with fields found by their exact name, letter case included: a name
// spelt otherwise than the query's result spells it fails at once instead of passing unnoticed or
// reading another column.
#pragma once

#include "currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>
#include <unordered_map>
#include <vector>

namespace club::db {

// Column names of a result, shared by all rows of one query.
class Columns {
public:
    explicit Columns(QStringList names);
    int indexOf(QStringView name) const; // the exact name; -1 when absent
    int count() const { return int(names_.size()); }
    const QString& name(int i) const { return names_[i]; }

private:
    QStringList names_;
    std::unordered_multimap<size_t, int> index_; // by a hash of the name that ignores case
};

// A row of a result. Empty (NULL) values read as 0, false, "" or an invalid date, as every
// reader of the schema expects. Asking for a field the row lacks throws DbError.
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const Columns> cols, std::vector<QVariant> values)
        : cols_(std::move(cols)), values_(std::move(values)) {}

    bool has(QStringView name) const { return cols_ && cols_->indexOf(name) >= 0; }
    int count() const { return int(values_.size()); }
    QString name(int i) const { return cols_->name(i); }
    const QVariant& value(int i) const { return values_[size_t(i)]; }
    const QVariant& value(QStringView name) const;
    bool isNull(QStringView name) const;

    int getInt(QStringView name) const;
    qint64 getInt64(QStringView name) const;
    bool getBool(QStringView name) const;
    double getDouble(QStringView name) const;
    QString getString(QStringView name) const;
    Currency getCurrency(QStringView name) const;
    QDate getDate(QStringView name) const;

private:
    std::shared_ptr<const Columns> cols_;
    std::vector<QVariant> values_;
};

} // namespace club::db
