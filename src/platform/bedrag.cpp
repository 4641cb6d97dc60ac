#include "bedrag.h"

#include <cstdint>

namespace club {

namespace {

// Whole units beyond this are refused, so that the units never leave 64 bits.
constexpr std::int64_t MaxHeel = 100'000'000'000'000LL;

struct Gelezen {
    bool geldig = false; // the whole text is an amount
    db::Currency bedrag;
};

Gelezen Lees(QStringView t, QChar decimaal, QChar duizendtal)
{
    Gelezen g;
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n && t[i] == u' ')
        ++i;
    bool negatief = false;
    if (i < n && (t[i] == u'-' || t[i] == u'+')) {
        negatief = t[i] == u'-';
        ++i;
    }
    std::int64_t heel = 0;
    int cijfers = 0;       // integer digits read
    int groep = 0;         // digits in the current group after a thousands separator
    bool gegroepeerd = false;
    bool teGroot = false;
    while (i < n) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            // Past the range the digits are still walked, but no longer added up.
            if (!teGroot)
                heel = heel * 10 + (c.unicode() - u'0');
            if (heel > MaxHeel)
                teGroot = true;
            ++cijfers;
            if (gegroepeerd && ++groep > 3)
                return g;
            ++i;
        } else if (c == duizendtal && duizendtal != decimaal && cijfers > 0) {
            // A group after the first of one to three digits, or after a full group of three.
            if ((!gegroepeerd && cijfers > 3) || (gegroepeerd && groep != 3))
                return g;
            gegroepeerd = true;
            groep = 0;
            ++i;
        } else {
            break;
        }
    }
    const bool groepenHeel = !gegroepeerd || groep == 3;
    std::int64_t decimalen = 0; // the first four decimals as ten-thousandths
    int aantal = 0;
    if (i < n && t[i] == decimaal) {
        if (!groepenHeel)
            return g;
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            const int d = t[i].unicode() - u'0';
            if (aantal < 4)
                decimalen = decimalen * 10 + d;
            else if (d != 0)
                return g; // a fifth decimal cannot be stored as typed
            ++aantal;
            ++i;
        }
    }
    while (i < n && t[i] == u' ')
        ++i;
    if (i < n || teGroot || cijfers + aantal == 0 || !groepenHeel)
        return g;
    for (int k = aantal; k < 4; ++k)
        decimalen *= 10;
    const std::int64_t units = heel * db::Currency::Scale + decimalen;
    g.bedrag = db::Currency::fromUnits(negatief ? -units : units);
    g.geldig = true;
    return g;
}

} // namespace

std::optional<db::Currency> LeesBedrag(QStringView tekst, QChar decimaal, QChar duizendtal)
{
    const Gelezen g = Lees(tekst, decimaal, duizendtal);
    if (!g.geldig)
        return std::nullopt;
    return g.bedrag;
}

bool BeginVanBedrag(QStringView tekst, QChar decimaal, QChar duizendtal)
{
    if (tekst.trimmed().isEmpty())
        return true;
    // A start is what up to three more digits make an amount: "-", "12,", "1.2" on the way to "1.200".
    QString t = tekst.toString();
    for (int k = 0; k <= 3; ++k, t += u'0')
        if (Lees(t, decimaal, duizendtal).geldig)
            return true;
    return false;
}

db::Currency OpCenten(db::Currency bedrag)
{
    constexpr std::int64_t cent = db::Currency::Scale / 100;
    const std::int64_t a = bedrag.units < 0 ? -bedrag.units : bedrag.units;
    const std::int64_t afgerond = (a + cent / 2) / cent * cent;
    return db::Currency::fromUnits(bedrag.units < 0 ? -afgerond : afgerond);
}

QString BedragTekst(db::Currency bedrag, QChar decimaal, bool exact)
{
    if (exact && bedrag.units % (db::Currency::Scale / 100) != 0) {
        const std::int64_t a = bedrag.units < 0 ? -bedrag.units : bedrag.units;
        QString dec = QStringLiteral("%1").arg(qint64(a % db::Currency::Scale), 4, 10, QLatin1Char('0'));
        while (dec.endsWith(u'0'))
            dec.chop(1);
        return (bedrag.units < 0 ? QStringLiteral("-") : QString()) + QString::number(a / db::Currency::Scale) + decimaal + dec;
    }
    const db::Currency c = OpCenten(bedrag);
    const std::int64_t centen = (c.units < 0 ? -c.units : c.units) / (db::Currency::Scale / 100);
    QString s = QString::number(centen / 100) + decimaal + QStringLiteral("%1").arg(int(centen % 100), 2, 10, QLatin1Char('0'));
    if (c.units < 0)
        s.prepend(u'-');
    return s;
}

} // namespace club
