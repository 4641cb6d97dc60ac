// Rows of a result, read by exact field name. A name that differs from the result's only in letter
// case is absent: a misspelt name fails at once instead of reading another column.
#include "row.h"

#include "database.h"

namespace club::db {

namespace {

// A hash of the name that ignores case, worked out without building a lower-case copy: every
// field read by name passes here, so a look-up allocates nothing. The match itself is exact.
size_t hashZonderHoofdletters(QStringView name)
{
    size_t h = 1469598103934665603ull;
    for (QChar c : name) {
        char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            u += u'a' - u'A';
        else if (u >= 0x80)
            u = c.toCaseFolded().unicode();
        h ^= u;
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

Columns::Columns(QStringList names) : names_(std::move(names))
{
    for (int i = 0; i < names_.size(); ++i)
        index_.emplace(hashZonderHoofdletters(names_[i]), i);
}

int Columns::indexOf(QStringView name) const
{
    // Two columns of the same name (a join): the last one counts.
    int gevonden = -1;
    const auto [van, tot] = index_.equal_range(hashZonderHoofdletters(name));
    for (auto it = van; it != tot; ++it)
        if (it->second > gevonden
            && name == names_[it->second])
            gevonden = it->second;
    return gevonden;
}

const QVariant& Row::value(QStringView name) const
{
    const int i = cols_ ? cols_->indexOf(name) : -1;
    if (i < 0)
        throw DbError(ErrorKind::Schema, QStringLiteral("The row has no field %1").arg(name));
    return values_[size_t(i)];
}

bool Row::isNull(QStringView name) const
{
    const QVariant& v = value(name);
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

int Row::getInt(QStringView name) const
{
    return int(getInt64(name));
}

qint64 Row::getInt64(QStringView name) const
{
    const QVariant& v = value(name);
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double)
        return qint64(v.toDouble());
    return v.toLongLong();
}

bool Row::getBool(QStringView name) const
{
    const QVariant& v = value(name);
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s.toLongLong() != 0;
    }
    return v.toLongLong() != 0;
}

double Row::getDouble(QStringView name) const
{
    const QVariant& v = value(name);
    return v.isNull() ? 0.0 : v.toDouble();
}

QString Row::getString(QStringView name) const
{
    const QVariant& v = value(name);
    return v.isNull() ? QString() : v.toString();
}

Currency Row::getCurrency(QStringView name) const
{
    const QVariant& v = value(name);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double) // written by hand as an amount; take it as such
        return Currency::fromDouble(v.toDouble() / double(Currency::Scale));
    return Currency::fromUnits(v.toLongLong());
}

QDate Row::getDate(QStringView name) const
{
    const QVariant& v = value(name);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

} // namespace club::db
