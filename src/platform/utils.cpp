// Small shared routines.
#include "utils.h"

#include <QRegularExpression>

namespace club {

int Max(int a, int b)
{
    return a > b ? a : b;
}

int Min(int a, int b)
{
    return a < b ? a : b;
}

QString SeizoenTekst(int Jaar, int Maand)
{
    if (Maand <= 1)
        return QString::number(Jaar).rightJustified(4, QLatin1Char(' '));
    // The second modulo keeps a negative year within 0..99: -1 % 100 is -1 in C++, and (-1 + 100)
    // % 100 gives 99.
    auto twoDigits = [](int year) {
        return QString::number(((year % 100) + 100) % 100).rightJustified(2, QLatin1Char('0'));
    };
    return twoDigits(Jaar) + QLatin1Char('/') + twoDigits(Jaar + 1);
}

QString EersteHoofdletter(QString s)
{
    // An empty text has no s[0] to change.
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

QString MetWaarde(const QString& bericht, const QString& waarde, ZonderPlaats zonder)
{
    static const QRegularExpression plaats(QStringLiteral("%L?[1-9]"));
    // Tested first, since arg() on a text without a marker returns it unchanged and the value
    // would be lost; an empty value still clears its marker.
    if (bericht.contains(plaats))
        return bericht.arg(waarde);
    if (zonder == ZonderPlaats::Weglaten || waarde.isEmpty())
        return bericht;
    if (bericht.isEmpty())
        return waarde;
    return bericht + QLatin1Char(' ') + waarde;
}

} // namespace club
