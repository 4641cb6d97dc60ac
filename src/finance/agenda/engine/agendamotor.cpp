#include "agendamotor.h"

#include <algorithm>
#include <set>

namespace club::agenda {

namespace {

constexpr int MaxGeheleCijfers = 13; // 13 digits and 4 decimals stay far inside 64 bits

bool IsCijfer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The integer digits of an amount: plain, or in groups of three after a first of one to three.
bool GeheleCijfers(QStringView t, QChar duizendtal, QString& cijfers)
{
    if (t.isEmpty())
        return false;
    const bool gegroepeerd = !duizendtal.isNull() && t.contains(duizendtal);
    if (!gegroepeerd) {
        for (QChar c : t)
            if (!IsCijfer(c))
                return false;
        cijfers = t.toString();
        return true;
    }
    const QList<QStringView> groepen = t.split(duizendtal);
    for (qsizetype i = 0; i < groepen.size(); ++i) {
        const QStringView g = groepen[i];
        if (i == 0 ? (g.isEmpty() || g.size() > 3) : g.size() != 3)
            return false;
        for (QChar c : g)
            if (!IsCijfer(c))
                return false;
        cijfers += g;
    }
    return true;
}

} // namespace

std::optional<Currency> LeesBedrag(QStringView tekst, QChar decimaal, QChar duizendtal, int decimalen)
{
    decimalen = std::clamp(decimalen, 0, 4);
    QStringView t = tekst.trimmed();
    bool negatief = false;
    if (!t.isEmpty() && (t.front() == QLatin1Char('-') || t.front() == QLatin1Char('+'))) {
        negatief = t.front() == QLatin1Char('-');
        t = t.mid(1);
    }
    const qsizetype komma = t.indexOf(decimaal);
    const QStringView geheel = komma < 0 ? t : t.left(komma);
    const QStringView fractie = komma < 0 ? QStringView() : t.mid(komma + 1);
    QString cijfers;
    if (!GeheleCijfers(geheel, duizendtal, cijfers))
        return std::nullopt;
    while (cijfers.size() > 1 && cijfers.front() == QLatin1Char('0'))
        cijfers.remove(0, 1);
    if (cijfers.size() > MaxGeheleCijfers || fractie.size() > decimalen)
        return std::nullopt;
    std::int64_t units = 0;
    for (QChar c : cijfers)
        units = units * 10 + (c.unicode() - '0');
    std::int64_t deel = 0;
    for (int i = 0; i < 4; ++i) {
        if (i < fractie.size()) {
            if (!IsCijfer(fractie[i]))
                return std::nullopt;
            deel = deel * 10 + (fractie[i].unicode() - '0');
        } else {
            deel *= 10;
        }
    }
    units = units * Currency::Scale + deel;
    return Currency::fromUnits(negatief ? -units : units);
}

QString BedragTekst(Currency bedrag, QChar decimaal)
{
    const std::int64_t a = bedrag.units < 0 ? -bedrag.units : bedrag.units;
    const std::int64_t centen = (a + 50) / 100; // a half cent away from zero
    QString t = QString::number(centen / 100) + decimaal + QStringLiteral("%1").arg(centen % 100, 2, 10, QLatin1Char('0'));
    return bedrag.units < 0 && centen != 0 ? QLatin1Char('-') + t : t;
}

Currency GetekendBedrag(Currency bedrag, DebetCredit kant, bool creditStandaard)
{
    const Currency a = Absoluut(bedrag);
    const DebetCredit verhogend = creditStandaard ? DebetCredit::Credit : DebetCredit::Debet;
    return kant == verhogend ? a : Negatief(a);
}

DebetCredit StandaardKant(financien::SoortBoeking soort, bool creditStandaard)
{
    const bool verlaagt = soort == financien::SoortBoeking::BetalingAanCrediteur;
    return (creditStandaard != verlaagt) ? DebetCredit::Credit : DebetCredit::Debet;
}

QString AgendaNaam(const QString& naam, const QString& voornaam, const QString& voorvoegsel)
{
    QString t = voornaam.isEmpty() ? naam.left(30) : naam.left(25) + QStringLiteral(", ") + voornaam.left(16);
    if (!voorvoegsel.isEmpty())
        t += QLatin1Char(' ') + voorvoegsel.left(10);
    return t;
}

QString RekeningTekst(qint64 nummer, const QString& omschrijving)
{
    return QStringLiteral("%1 %2").arg(nummer, 10).arg(omschrijving);
}

Seizoen SeizoenVan(int jaar, int maand)
{
    if (maand < 1 || maand > 12)
        maand = 1;
    return Seizoen{QDate(jaar, maand, 1), QDate(jaar + 1, maand, 1)};
}

bool BuitenSeizoen(const QDate& datum, const Seizoen& s)
{
    return datum < s.begin || datum > s.volgende;
}

QDate MaandenNa(const QDate& eerste, int maanden)
{
    const QDate eerstVanMaand = QDate(eerste.year(), eerste.month(), 1).addMonths(maanden);
    return QDate(eerstVanMaand.year(), eerstVanMaand.month(), std::min(eerste.day(), eerstVanMaand.daysInMonth()));
}

std::vector<QDate> Herhalingen(const QDate& eerste, Frequentie f, const Seizoen& s)
{
    std::vector<QDate> uit;
    const int stap = financien::MaandenTussen(f);
    if (stap == 0 || !eerste.isValid() || !s.volgende.isValid())
        return uit;
    // Each repeat is counted from the first date, so a short month never shortens the ones after it.
    for (int k = 1;; ++k) {
        const QDate d = MaandenNa(eerste, k * stap);
        if (d >= s.volgende)
            break;
        uit.push_back(d);
    }
    return uit;
}

std::vector<int> LosseReeksrijen(const std::vector<Reeksschakel>& rijen)
{
    std::set<int> bestaand, metHerhaling;
    for (const Reeksschakel& r : rijen) {
        bestaand.insert(r.volgnummer);
        if (r.oorsprong > 0 && r.oorsprong != r.volgnummer)
            metHerhaling.insert(r.oorsprong);
    }
    std::vector<int> los;
    for (const Reeksschakel& r : rijen) {
        if (r.oorsprong <= 0)
            continue;
        const bool eerste = r.oorsprong == r.volgnummer;
        if (eerste ? !metHerhaling.contains(r.volgnummer) : !bestaand.contains(r.oorsprong))
            los.push_back(r.volgnummer);
    }
    return los;
}

Toestand ToestandVan(const GeplandeRij& r)
{
    const bool eerste = r.oorsprong == r.volgnummer && r.oorsprong > 0;
    const bool geboekt = r.dagboek >= 1;
    if (eerste)
        return geboekt ? Toestand::ReeksBeginGeboekt : Toestand::ReeksBegin;
    return geboekt ? Toestand::GeplandGeboekt : Toestand::Gepland;
}

Currency BeginSaldo(const AgendaRekening& r, const std::vector<Mutatie>& voorSeizoen)
{
    Currency saldo = r.bestaat ? (r.creditStandaard ? r.startbedrag : Negatief(r.startbedrag)) : Currency{};
    for (const Mutatie& m : voorSeizoen)
        saldo += r.creditStandaard ? m.credit - m.debet : m.debet - m.credit;
    return saldo;
}

Currency RegelBedrag(const AgendaRekening& r, const Mutatie& m)
{
    if (!r.bestaat)
        return {};
    if (r.creditStandaard)
        return m.credit.units > 0 ? m.credit : Negatief(m.debet);
    return m.credit.units > 0 ? Negatief(m.credit) : m.debet;
}

Projectie Projecteer(const AgendaRekening& r, const Seizoen& s, const std::vector<Mutatie>& voorSeizoen,
                     const std::vector<GeplandeRij>& gepland, const std::vector<std::pair<QDate, Mutatie>>& geboekt)
{
    Projectie p;
    p.begin = BeginSaldo(r, voorSeizoen);
    p.regels.reserve(gepland.size() + geboekt.size());
    for (size_t i = 0; i < gepland.size(); ++i)
        p.regels.push_back(Agendaregel{ToestandVan(gepland[i]), gepland[i].datum, gepland[i].bedrag, {}, int(i)});
    for (size_t i = 0; i < geboekt.size(); ++i)
        p.regels.push_back(Agendaregel{Toestand::Geboekt, geboekt[i].first, RegelBedrag(r, geboekt[i].second), {}, int(i)});
    std::stable_sort(p.regels.begin(), p.regels.end(), [](const Agendaregel& a, const Agendaregel& b) { return a.datum < b.datum; });
    Currency saldo = p.begin;
    p.grafiek.push_back({s.begin, p.begin});
    for (Agendaregel& g : p.regels) {
        saldo += g.bedrag;
        g.saldo = saldo;
        p.grafiek.push_back({g.datum, saldo});
    }
    p.eind = saldo;
    p.grafiek.push_back({s.volgende, p.eind});
    return p;
}

Uitvoering UitvoeringVan(Currency bedrag, DebetCredit kant, Currency beginBank)
{
    const Currency a = Absoluut(bedrag);
    Uitvoering u;
    if (kant == DebetCredit::Debet) {
        u.tegenregel.debet = a;
        u.regel.credit = a;
    } else {
        u.tegenregel.credit = a;
        u.regel.debet = a;
    }
    u.totaal = bedrag;
    u.begin = beginBank;
    u.eind = beginBank + bedrag;
    return u;
}

} // namespace club::agenda
