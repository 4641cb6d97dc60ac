// The value forms of the exchange documents.
#include "waarden.h"

#include "platform/bedrag.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace club::uitwisseling {

QString GetalTekst(qint64 waarde) { return QString::number(waarde); }

std::optional<int> LeesGetal(QStringView tekst)
{
    const QStringView t = Bijgesneden(tekst);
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

bool LeesJaNee(QStringView tekst) { return Bijgesneden(tekst) == u"J"; }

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
    const QStringView t = Bijgesneden(tekst);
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

namespace {

// The value as a stored real keeps it: rounded to 15 significant digits.
double Op15Cijfers(double v)
{
    char buffer[64];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 14);
    double uit = 0.0;
    std::from_chars(buffer, r.ptr, uit);
    return uit;
}

} // namespace

QString PuntenTekst(double punten)
{
    // As a stored real keeps it (15 significant digits), then the shortest decimal that reads back as that value.
    double v = std::isfinite(punten) ? Op15Cijfers(punten) : 0.0;
    if (v == 0.0)
        v = 0.0; // no "-0.0"
    char buffer[400];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    QString t = QString::fromLatin1(buffer, r.ptr - buffer);
    if (!t.contains(u'.'))
        t += QStringLiteral(".0");
    return t;
}

namespace {

// The decimal `exact` (a sign, digits, one ".") rounded a half away from zero to `decimalen` decimals; without a
// "." for none. A value that rounds to zero has no sign.
QString Afgerond(const QString& exact, int decimalen)
{
    const bool negatief = exact.startsWith(u'-');
    const QString s = negatief ? exact.mid(1) : exact;
    const qsizetype punt = s.indexOf(u'.');
    const QString heel = s.left(punt), breuk = s.mid(punt + 1);
    QString cijfers = heel + breuk.left(decimalen);
    if (breuk.size() > decimalen && breuk[decimalen] >= u'5') {
        qsizetype i = cijfers.size() - 1;
        while (i >= 0 && cijfers[i] == u'9')
            cijfers[i--] = u'0';
        if (i < 0)
            cijfers.prepend(u'1');
        else
            cijfers[i] = QChar(cijfers[i].unicode() + 1);
    }
    QString t = decimalen > 0 ? cijfers.left(cijfers.size() - decimalen) + u'.' + cijfers.right(decimalen) : cijfers;
    if (negatief && std::any_of(cijfers.begin(), cijfers.end(), [](QChar c) { return c != u'0'; }))
        t.prepend(u'-');
    return t;
}

} // namespace

QString PuntenTekst(double punten, int breedte)
{
    const QString exact = PuntenTekst(punten);
    if (exact.size() <= breedte)
        return exact;
    const int decimalen = int(exact.size() - exact.indexOf(u'.') - 1);
    for (int d = decimalen - 1; d >= 1; --d)
        if (QString t = Afgerond(exact, d); t.size() <= breedte)
            return t;
    // A whole number that leaves no room for a decimal goes without one; one that does not fit itself, with one.
    if (QString t = Afgerond(exact, 0); t.size() <= breedte)
        return t;
    return Afgerond(exact, 1);
}

std::optional<double> LeesPunten(QStringView tekst)
{
    // Digits with at most one "." (no exponent, no grouping), read as the nearest value to that decimal.
    const QStringView t = Bijgesneden(tekst);
    qsizetype i = (!t.isEmpty() && (t[0] == u'-' || t[0] == u'+')) ? 1 : 0;
    std::string getal = i == 1 && t[0] == u'-' ? std::string("-") : std::string();
    bool punt = false, cijfer = false;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c == u'.' && !punt) {
            punt = true;
        } else if (c >= u'0' && c <= u'9') {
            cijfer = true;
        } else {
            return std::nullopt;
        }
        // No value a document carries needs more digits; a longer one is damage.
        if (getal.size() >= 40)
            return std::nullopt;
        getal += char(c);
    }
    if (!cijfer)
        return std::nullopt;
    double v = 0;
    const std::from_chars_result r = std::from_chars(getal.data(), getal.data() + getal.size(), v, std::chars_format::fixed);
    if (r.ec != std::errc() || r.ptr != getal.data() + getal.size())
        return std::nullopt;
    return v;
}

QString BedragTekst(db::Currency bedrag) { return club::BedragTekst(bedrag, QLatin1Char('.')); }

std::optional<db::Currency> LeesBedrag(QStringView tekst)
{
    // No writer groups thousands; a "," in an amount is a damaged value, not a separator.
    if (std::find(tekst.begin(), tekst.end(), u',') != tekst.end())
        return std::nullopt;
    return club::LeesBedrag(Bijgesneden(tekst), QLatin1Char('.'), QLatin1Char(','));
}

} // namespace club::uitwisseling
