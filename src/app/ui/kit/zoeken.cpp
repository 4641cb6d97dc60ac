// Incremental search and sort keys of the own controls.
#include "zoeken.h"

#include "platform/nameorder.h"

#include <QtMath>
#include <algorithm>
#include <cstring>

namespace club {

namespace {

QChar hoofdletter(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 'a' + 'A') : c;
}

// Blanks and control characters at both ends, as the program's trimming has always done.
QString zonderBlanco(const QString& s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b].unicode() <= ' ')
        ++b;
    while (e > b && s[e - 1].unicode() <= ' ')
        --e;
    return s.mid(b, e - b);
}

// The day of 1 January of year 1 counts as day 1.
qint64 dagNummer(const QDate& d)
{
    return d.toJulianDay() - QDate(1, 1, 1).toJulianDay() + 1;
}

QString linksAangevuld(const QString& s, QChar vul, int breedte)
{
    return s.size() >= breedte ? s : QString(breedte - s.size(), vul) + s;
}

} // namespace

ZoekToets SoortZoekToets(QChar c)
{
    c = hoofdletter(c);
    if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
        return ZoekToets::Teken;
    switch (c.unicode()) {
    case '+':
    case '=':
        return ZoekToets::Volgende;
    case '-':
    case '_':
        return ZoekToets::Vorige;
    case 8:
        return ZoekToets::Terug;
    case 1:
        return ZoekToets::AllesSelecteren;
    default:
        return ZoekToets::Anders;
    }
}

QString ZoekTekst(ZoekStand& stand, const QString& tekst, bool listView)
{
    if (stand.StartPos < 1 || tekst.size() < stand.StartPos)
        stand.StartPos = 1;
    const QString s = tekst.mid(stand.StartPos - 1, 255);
    return listView ? zonderBlanco(s) : s;
}

bool ZoekTekstPast(const QString& zoektekst, const QString& SearchString)
{
    // The letters as the lists order them: typing "OL" finds "Ölçer" where the O's stand.
    return NameFold(zoektekst).startsWith(SearchString);
}

void NaPauze(ZoekStand& stand, QChar c, quint64 tijd, int interval)
{
    if (SoortZoekToets(c) == ZoekToets::Teken && stand.LaatsteToets && tijd > *stand.LaatsteToets
        && tijd - *stand.LaatsteToets > quint64(std::max(0, interval)))
        stand.SearchString.clear();
    stand.LaatsteToets = tijd;
}

ZoekUitkomst VerwerkZoekToets(ZoekStand& stand, QChar c, int aantal, int geselecteerd, ZoekSoort soort,
                              const std::function<QString(int)>& tekst)
{
    ZoekUitkomst uit;
    const ZoekToets toets = SoortZoekToets(c);
    const bool ctrlA = toets == ZoekToets::AllesSelecteren && soort.Meervoudig;

    if (aantal <= 0) {
        if (!soort.ListView && !ctrlA)
            stand.SearchString.clear();
        return uit;
    }
    if (geselecteerd >= aantal)
        geselecteerd = -1;

    auto past = [&](int i) { return ZoekTekstPast(ZoekTekst(stand, tekst(i), soort.ListView), stand.SearchString); };
    auto vooruit = [&](int van) {
        for (int i = van; i < aantal; ++i)
            if (past(i))
                return i;
        return -1;
    };
    auto achteruit = [&](int van) {
        for (int i = van; i >= 0; --i)
            if (past(i))
                return i;
        return -1;
    };

    switch (toets) {
    case ZoekToets::Teken:
        stand.SearchString += hoofdletter(c);
        uit.selecteer = vooruit(0);
        break;
    case ZoekToets::Volgende:
        if (!stand.SearchString.isEmpty()) {
            const int van = geselecteerd < 0 ? 0 : qMin(geselecteerd + 1, aantal - 1);
            uit.selecteer = vooruit(van);
        }
        break;
    case ZoekToets::Vorige:
        if (!stand.SearchString.isEmpty()) {
            const int van = geselecteerd <= 0 ? 0 : geselecteerd - 1;
            uit.selecteer = achteruit(van);
        }
        break;
    case ZoekToets::Terug:
        stand.SearchString.chop(1);
        uit.selecteer = vooruit(0);
        break;
    case ZoekToets::AllesSelecteren:
        if (soort.Meervoudig) {
            uit.allesSelecteren = true;
            break;
        }
        stand.SearchString.clear();
        break;
    case ZoekToets::Anders:
        stand.SearchString.clear();
        break;
    }
    return uit;
}

QString SorteerSleutel(const QString& cel, const FormatSettings& fs)
{
    QString t = zonderBlanco(cel);
    if (t.isEmpty())
        return QStringLiteral(" ");
    double waarde = 0;
    if (TryStrToFloat(t, fs, waarde) && !qIsNaN(waarde)) {
        if (waarde >= 0)
            return linksAangevuld(t, QLatin1Char('+'), 10);
        // The bits of a negative double grow with its size; inverted they order the values upwards,
        // and 16 hexadecimal digits keep every key the same length.
        quint64 bits = 0;
        std::memcpy(&bits, &waarde, sizeof bits);
        return QLatin1Char(' ') + QStringLiteral("%1").arg(~bits, 16, 16, QLatin1Char('0')).toUpper();
    }
    if (t.size() == 10) {
        QDate d;
        if (TryStrToDate(t, fs, d))
            return linksAangevuld(QString::number(dagNummer(d)), QLatin1Char('*'), 10);
    }
    return t;
}

namespace {

// A key of a number or a date (or of an empty cell): its padding and signs order it, character by
// character, where the order of names would read past them.
bool IsGetalSleutel(const QString& s)
{
    if (s.isEmpty() || s.front() == QLatin1Char(' ') || s.front() == QLatin1Char('*') || s.front() == QLatin1Char('+'))
        return true;
    // A number of 10 characters or more is not padded.
    if (!s.front().isDigit())
        return false;
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit() || QStringView(u".,eE+-").contains(c); });
}

} // namespace

int VergelijkSleutels(const QString& a, const QString& b)
{
    const bool getalA = IsGetalSleutel(a);
    const bool getalB = IsGetalSleutel(b);
    if (getalA && getalB)
        return QString::compare(a, b);
    if (getalA != getalB)
        return getalA ? -1 : 1;
    // The letters as the lists order names; rows that differ only in accents or capitals keep their
    // order.
    return CompareNames(a, b);
}

int DropDownBreedte(const QList<int>& breedtes, int DropDownFixedWidth)
{
    if (DropDownFixedWidth > 0)
        return DropDownFixedWidth;
    int w = 0;
    for (int b : breedtes)
        if (b > w)
            w = b + 8;
    return w;
}

} // namespace club
