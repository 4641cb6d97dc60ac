// Fixed-point money amounts.
#include "currency.h"

#include <cmath>

namespace club::db {

Currency Currency::fromDouble(double value)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return Currency{static_cast<std::int64_t>(std::nearbyint(value * double(Scale)))};
}

bool Currency::tryParse(const QString& text, Currency& out)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.startsWith(QLatin1Char('-'));
        t = t.mid(1);
    }
    int sep = t.indexOf(QLatin1Char('.'));
    if (sep < 0)
        sep = t.indexOf(QLatin1Char(','));
    const QString whole = sep < 0 ? t : t.left(sep);
    const QString frac = sep < 0 ? QString() : t.mid(sep + 1);
    if ((whole.isEmpty() && frac.isEmpty()) || frac.size() > 4)
        return false;
    for (QChar c : whole + frac)
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    if (whole.size() > 14)
        return false;
    std::int64_t units = whole.isEmpty() ? 0 : whole.toLongLong() * Scale;
    std::int64_t f = 0;
    for (int i = 0; i < 4; ++i)
        f = f * 10 + (i < frac.size() ? frac[i].digitValue() : 0);
    units += f;
    out.units = negative ? -units : units;
    return true;
}

QString Currency::toString(int decimals, QChar decimalSeparator) const
{
    decimals = std::clamp(decimals, 0, 4);
    std::int64_t step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    // Round to the shown decimals, halves away from zero (as money is shown).
    std::int64_t a = units < 0 ? -units : units;
    a = (a + step / 2) / step;
    std::int64_t pow = 1;
    for (int i = 0; i < decimals; ++i)
        pow *= 10;
    QString s = QString::number(a / pow);
    if (decimals > 0)
        s += decimalSeparator + QString::number(a % pow).rightJustified(decimals, QLatin1Char('0'));
    if (units < 0 && a != 0)
        s.prepend(QLatin1Char('-'));
    return s;
}

} // namespace club::db
