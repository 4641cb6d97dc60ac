// Rows of a result, read by field name without regard to letter case, as SQLite names its columns:
// the column spelt exactly as asked first, else the one that differs only in case. A name no column
// bears fails at once.
#include "row.h"

#include "database.h"

#include <algorithm>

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

bool zelfdeNaam(QStringView gevraagd, const QString& kolom)
{
    return gevraagd == kolom;
}

bool zelfdeNaamZonderHoofdletters(QStringView gevraagd, const QString& kolom)
{
    return gevraagd.compare(kolom, Qt::CaseInsensitive) == 0;
}

// The slow and rare cases read as a QVariant of the driver's type reads.
QVariant alsVariant(const Cell& c)
{
    switch (c.index()) {
    case 1: return QVariant::fromValue<qlonglong>(std::get<qint64>(c));
    case 2: return QVariant(std::get<double>(c));
    case 3: return QVariant(std::get<QString>(c));
    case 4: return QVariant(std::get<QByteArray>(c));
    default: return QVariant(QMetaType::fromType<QString>());
    }
}

} // namespace

Columns::Columns(QStringList names) : names_(std::move(names))
{
    for (int i = 0; i < names_.size(); ++i)
        index_.emplace(hashZonderHoofdletters(names_[i]), i);
}

int Columns::find(QStringView name, bool& exact) const
{
    // Two columns of the same name (a join): the last one counts. The names that differ in case
    // share the hash, so the column spelt otherwise is found in the same walk, and counts only
    // when none is spelt as asked (a column an older version of the program added in its own
    // spelling).
    int gevonden = -1;
    int anders = -1;
    const auto [van, tot] = index_.equal_range(hashZonderHoofdletters(name));
    for (auto it = van; it != tot; ++it) {
        if (zelfdeNaam(name, names_[it->second]))
            gevonden = std::max(gevonden, it->second);
        else if (zelfdeNaamZonderHoofdletters(name, names_[it->second]))
            anders = std::max(anders, it->second);
    }
    exact = gevonden >= 0;
    return exact ? gevonden : anders;
}

int Columns::indexOf(QStringView name) const
{
    // The place's bits mixed, so that names lying at even steps apart (strings of one size allocated one after
    // another) spread over the slots instead of taking turns in a few.
    const quint64 plek = quint64(reinterpret_cast<quintptr>(name.data())) * 0x9E3779B97F4A7C15ull;
    Gevraagd& g = gevraagd_[(plek >> 58) % gevraagd_.size()];
    if (g.plek == name.data() && g.lengte == name.size() && zelfdeNaam(name, names_[g.index]))
        return g.index;
    bool exact = false;
    const int i = find(name, exact);
    // Only a name spelt as its column is kept: the check of a hit above is exact, so that a place
    // reused for the same name in other capitals never skips a column spelt as it asks.
    if (exact && name.data())
        g = {name.data(), name.size(), i};
    return i;
}

int Row::column(QStringView name) const
{
    const int i = cols_ ? cols_->indexOf(name) : -1;
    if (i < 0)
        throw DbError(ErrorKind::Schema, QStringLiteral("The row has no field %1").arg(name));
    return i;
}

QVariant Row::value(int i) const
{
    return alsVariant(cell(i));
}

bool Row::isNull(int i) const
{
    const Cell& c = cell(i);
    if (const QString* s = std::get_if<QString>(&c))
        return s->isEmpty();
    return c.index() == 0;
}

qint64 Row::getInt64(int i) const
{
    const Cell& c = cell(i);
    switch (c.index()) {
    case 0: return 0;
    case 1: return std::get<qint64>(c);
    case 2: return qint64(std::get<double>(c));
    default: return alsVariant(c).toLongLong();
    }
}

bool Row::getBool(int i) const
{
    const Cell& c = cell(i);
    switch (c.index()) {
    case 0: return false;
    case 1: return std::get<qint64>(c) != 0;
    case 3: {
        const QString s = std::get<QString>(c).trimmed();
        return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s.toLongLong() != 0;
    }
    default: return alsVariant(c).toLongLong() != 0;
    }
}

double Row::getDouble(int i) const
{
    const Cell& c = cell(i);
    switch (c.index()) {
    case 0: return 0.0;
    case 1: return double(std::get<qint64>(c));
    case 2: return std::get<double>(c);
    default: return alsVariant(c).toDouble();
    }
}

QString Row::getString(int i) const
{
    const Cell& c = cell(i);
    switch (c.index()) {
    case 0: return QString();
    case 3: return std::get<QString>(c);
    default: return alsVariant(c).toString();
    }
}

Currency Row::getCurrency(int i) const
{
    const Cell& c = cell(i);
    switch (c.index()) {
    case 0: return {};
    case 1: return Currency::fromUnits(std::get<qint64>(c));
    case 2: // written by hand as an amount; take it as such
        return Currency::fromDouble(std::get<double>(c) / double(Currency::Scale));
    default: return Currency::fromUnits(alsVariant(c).toLongLong());
    }
}

QDate Row::getDate(int i) const
{
    const Cell& c = cell(i);
    if (c.index() == 0)
        return {};
    // The schema stores dates as "yyyy-mm-dd": read straight from the digits, the same date the general parse gives;
    // anything else goes through it.
    if (c.index() == 3)
        if (const std::optional<QDate> d = IsoDatum(std::get<QString>(c)))
            return *d;
    return QDate::fromString(getString(i).left(10), Qt::ISODate);
}

} // namespace club::db
