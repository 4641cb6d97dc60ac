// Incremental search and sort keys of the own controls.
#include "zoeken.h"

#include "platform/nameorder.h"

#include <QtMath>
#include <algorithm>
#include <cstring>
#include <limits>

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
        break;
    }
    if (c.unicode() < ' ' || !c.isPrint())
        return ZoekToets::Anders;
    return NameFold(QString(c)).isEmpty() ? ZoekToets::Overslaan : ZoekToets::Teken;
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

void ZoekGeheugen::Vergeet()
{
    rijen_.clear();
    kortste_ = -1;
    eersteVanaf_ = 0;
    eersteTot_ = 0;
    eerste_.clear();
    treffers_.clear();
    treffersVanaf_ = 0;
}

// One key's search over the entries: each entry visited as ZoekTekst visits it (a start position below 1, or
// beyond the entry's text, becomes 1 for good), through the control's memory where it has one.
class ZoekGang {
public:
    ZoekGang(ZoekStand& stand, int aantal, ZoekSoort soort, const std::function<QString(int)>& tekst, ZoekGeheugen* g)
        : stand_(stand), aantal_(aantal), soort_(soort), tekst_(tekst), g_(g)
    {
        if (g_ && g_->rijen_.size() != size_t(aantal_)) {
            g_->Vergeet();
            g_->rijen_.resize(size_t(aantal_));
        }
    }

    bool past(int i)
    {
        if (!g_)
            return ZoekTekstPast(ZoekTekst(stand_, tekst_(i), soort_.ListView), stand_.SearchString);
        return vouw(i).startsWith(stand_.SearchString);
    }

    int vooruit(int van)
    {
        for (int i = van; i < aantal_; ++i)
            if (past(i))
                return i;
        return -1;
    }

    int achteruit(int van)
    {
        for (int i = van; i >= 0; --i)
            if (past(i))
                return i;
        return -1;
    }

    // The first entry from entry 0 that the text typed begins, `voor` the text before its last letter.
    int NaLetter(const QString& voor)
    {
        if (!Onthoudt())
            return vooruit(0);
        std::vector<ZoekGeheugen::Treffer>& t = g_->treffers_;
        int rij = -1;
        if (stand_.SearchString.size() <= Begin) {
            t.clear();
            rij = EersteMet(stand_.SearchString);
        } else if (!t.empty() && t.back().begin == voor) {
            // Only an entry that voor found, or one after it, begins with the text typed on.
            rij = t.back().rij < 0 ? -1 : vooruit(t.back().rij);
        } else {
            t.clear();
            rij = vooruit(0);
        }
        t.push_back({stand_.SearchString, rij});
        return rij;
    }

    // The first entry from entry 0 that the text typed begins, after Backspace took its last letter.
    int NaTerug()
    {
        if (!Onthoudt())
            return vooruit(0);
        std::vector<ZoekGeheugen::Treffer>& t = g_->treffers_;
        if (stand_.SearchString.isEmpty()) {
            t.clear();
            return 0; // every entry begins with nothing
        }
        while (!t.empty() && t.back().begin != stand_.SearchString)
            t.pop_back();
        if (t.empty())
            t.push_back({stand_.SearchString, vooruit(0)});
        return t.back().rij;
    }

private:
    // The search text of entry i as compared, read and made once for the start position it is visited with.
    const QString& vouw(int i)
    {
        ZoekGeheugen::Rij& r = g_->rijen_[size_t(i)];
        QString tekst;
        const bool gelezen = r.lengte < 0;
        if (gelezen) {
            tekst = tekst_(i);
            r.lengte = int(tekst.size());
        }
        if (stand_.StartPos < 1 || r.lengte < stand_.StartPos)
            stand_.StartPos = 1;
        if (r.vanaf != stand_.StartPos) {
            if (!gelezen)
                tekst = tekst_(i);
            ZoekStand s;
            s.StartPos = stand_.StartPos;
            r.vouw = NameFold(ZoekTekst(s, tekst, soort_.ListView));
            r.vanaf = stand_.StartPos;
        }
        return r.vouw;
    }

    // Whether what the memory kept answers this key: the entries visited leave the start position as it is (but
    // one below 1, which the first visit makes 1, as it is made here), so that what a beginning of the text typed
    // finds depends on that text alone, and the beginnings kept were found from the same start position.
    bool Onthoudt()
    {
        if (!g_)
            return false;
        if (stand_.StartPos > 1) {
            if (g_->kortste_ < 0) {
                g_->kortste_ = std::numeric_limits<int>::max();
                for (int i = 0; i < aantal_; ++i) {
                    ZoekGeheugen::Rij& r = g_->rijen_[size_t(i)];
                    if (r.lengte < 0)
                        r.lengte = int(tekst_(i).size());
                    g_->kortste_ = std::min(g_->kortste_, r.lengte);
                }
            }
            if (g_->kortste_ < stand_.StartPos) {
                g_->treffers_.clear();
                return false;
            }
        }
        stand_.StartPos = std::max(stand_.StartPos, 1);
        if (g_->treffersVanaf_ != stand_.StartPos) {
            g_->treffers_.clear();
            g_->treffersVanaf_ = stand_.StartPos;
        }
        return true;
    }

    // The first entry whose search text begins with `begin` (of at most Begin characters). The entries are read in
    // their order, once for every beginning, and only as far as a beginning asked for was first met: the first
    // letter typed for a name at a tenth of the list reads a tenth of it.
    int EersteMet(const QString& begin)
    {
        if (g_->eersteVanaf_ != stand_.StartPos) {
            g_->eerste_.clear();
            g_->eersteTot_ = 0;
            g_->eersteVanaf_ = stand_.StartPos;
        }
        const quint64 gezocht = Sleutel(begin, begin.size());
        if (const auto gevonden = g_->eerste_.constFind(gezocht); gevonden != g_->eerste_.cend())
            return *gevonden;
        while (g_->eersteTot_ < aantal_) {
            const int i = g_->eersteTot_++;
            const QString& v = vouw(i);
            for (qsizetype n = 1; n <= std::min<qsizetype>(v.size(), Begin); ++n)
                if (const quint64 k = Sleutel(v, n); !g_->eerste_.contains(k))
                    g_->eerste_.insert(k, i);
            if (v.startsWith(begin))
                return i;
        }
        return -1;
    }

    // The first `n` (1 or 2) characters of `s` as one number.
    static quint64 Sleutel(const QString& s, qsizetype n)
    {
        quint64 k = quint64(n) << 32;
        for (qsizetype j = 0; j < n; ++j)
            k |= quint64(s[j].unicode()) << (16 * j);
        return k;
    }

    // The beginnings whose first entry is kept: with two letters typed a list of 20,000 names is down to a few
    // dozen.
    static constexpr qsizetype Begin = 2;

    ZoekStand& stand_;
    const int aantal_;
    const ZoekSoort soort_;
    const std::function<QString(int)>& tekst_;
    ZoekGeheugen* g_;
};

ZoekUitkomst VerwerkZoekToets(ZoekStand& stand, QChar c, int aantal, int geselecteerd, ZoekSoort soort,
                              const std::function<QString(int)>& tekst, ZoekGeheugen* geheugen)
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

    ZoekGang gang(stand, aantal, soort, tekst, geheugen);
    switch (toets) {
    case ZoekToets::Teken: {
        const QString voor = stand.SearchString;
        stand.SearchString += NameFold(QString(hoofdletter(c)));
        uit.selecteer = gang.NaLetter(voor);
        break;
    }
    case ZoekToets::Volgende:
        if (!stand.SearchString.isEmpty()) {
            const int van = geselecteerd < 0 ? 0 : qMin(geselecteerd + 1, aantal - 1);
            uit.selecteer = gang.vooruit(van);
        }
        break;
    case ZoekToets::Vorige:
        if (!stand.SearchString.isEmpty()) {
            const int van = geselecteerd <= 0 ? 0 : geselecteerd - 1;
            uit.selecteer = gang.achteruit(van);
        }
        break;
    case ZoekToets::Terug:
        stand.SearchString.chop(1);
        uit.selecteer = gang.NaTerug();
        break;
    case ZoekToets::AllesSelecteren:
        if (soort.Meervoudig) {
            uit.allesSelecteren = true;
            break;
        }
        stand.SearchString.clear();
        break;
    case ZoekToets::Overslaan:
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
