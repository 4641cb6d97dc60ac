// The value forms of the exchange documents.
#include "waarden.h"

#include "platform/bedrag.h"

#include <cmath>
#include <limits>

namespace club::uitwisseling {

QString GetalTekst(qint64 waarde) { return QString::number(waarde); }

std::optional<int> LeesGetal(QStringView tekst)
{
    const QStringView t = tekst.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Only decimal digits after an optional sign: no "0x", no exponent, no grouping.
    qsizetype i = (t[0] == u'-' || t[0] == u'+') ? 1 : 0;
    if (i == t.size())
        return std::nullopt;
    qint64 v = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c - u'0');
        if (v > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (t[0] == u'-')
        v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(v);
}

QString JaNee(bool waarde) { return waarde ? QStringLiteral("J") : QStringLiteral("N"); }

bool LeesJaNee(QStringView tekst) { return tekst.trimmed() == u"J"; }

QString DatumTekst(const QDate& datum)
{
    if (!datum.isValid())
        return {};
    return QStringLiteral("%1-%2-%3")
        .arg(datum.day(), 2, 10, QLatin1Char('0'))
        .arg(datum.month(), 2, 10, QLatin1Char('0'))
        .arg(datum.year(), 4, 10, QLatin1Char('0'));
}

GelezenDatum LeesDatum(QStringView tekst)
{
    const QStringView t = tekst.trimmed();
    if (t.isEmpty())
        return {};
    GelezenDatum uit;
    uit.staat = GelezenDatum::Ongeldig;
    // Day, month and year between "-": the day and the month of one or two digits, the year of four (as a
    // date field takes a date typed in; a year of two digits would depend on the day of the import).
    const qsizetype eerste = t.indexOf(u'-');
    const qsizetype tweede = eerste < 0 ? -1 : t.indexOf(u'-', eerste + 1);
    if (tweede < 0)
        return uit;
    auto getal = [](QStringView deel, qsizetype minste, qsizetype meeste) {
        if (deel.size() < minste || deel.size() > meeste)
            return -1;
        int v = 0;
        for (const QChar c : deel) {
            if (c.unicode() < u'0' || c.unicode() > u'9')
                return -1;
            v = v * 10 + (c.unicode() - u'0');
        }
        return v;
    };
    const int d = getal(t.left(eerste), 1, 2), m = getal(t.sliced(eerste + 1, tweede - eerste - 1), 1, 2),
              j = getal(t.sliced(tweede + 1), 4, 4);
    const QDate datum(j, m, d);
    if (d < 0 || m < 0 || j < 1 || !datum.isValid())
        return uit;
    uit.staat = GelezenDatum::Genomen;
    uit.datum = datum;
    return uit;
}

QString PuntenTekst(double punten)
{
    // Tenths, a half away from zero; points are halves and quarters at most, so this is exact.
    const qint64 tienden = std::llround(punten * 10);
    const qint64 a = tienden < 0 ? -tienden : tienden;
    return (tienden < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 10) + u'.' + QString::number(a % 10);
}

std::optional<double> LeesPunten(QStringView tekst)
{
    // Digits with at most one "." (no exponent, no grouping), read as an exact decimal first.
    const QStringView t = tekst.trimmed();
    qsizetype i = (!t.isEmpty() && (t[0] == u'-' || t[0] == u'+')) ? 1 : 0;
    qint64 getal = 0, noemer = 1;
    bool punt = false, cijfer = false;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c == u'.' && !punt) {
            punt = true;
        } else if (c >= u'0' && c <= u'9') {
            cijfer = true;
            if (getal > 100000000000LL)
                return std::nullopt;
            getal = getal * 10 + (c - u'0');
            if (punt)
                noemer *= 10;
            if (noemer > 1000000000LL)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (!cijfer)
        return std::nullopt;
    const double v = double(getal) / double(noemer);
    return !t.isEmpty() && t[0] == u'-' ? -v : v;
}

QString BedragTekst(db::Currency bedrag) { return club::BedragTekst(bedrag, QLatin1Char('.')); }

std::optional<db::Currency> LeesBedrag(QStringView tekst)
{
    // No writer groups thousands; a "," in an amount is a damaged value, not a separator.
    if (tekst.contains(u','))
        return std::nullopt;
    return club::LeesBedrag(tekst.trimmed(), QLatin1Char('.'), QLatin1Char(','));
}

} // namespace club::uitwisseling
