/*
 * Works out signed amounts, season and series dates, and the running balance of a payment agenda,
 * as plain functions over the values passed in. Projecteer is where the balance parts meet:
 * BeginSaldo gives the start, ToestandVan labels the planned rows, RegelBedrag signs the booked
 * lines, and the sum then runs in date order. Planned amounts must arrive there already signed as
 * GetekendBedrag does it, because they are added as they stand. No state is kept between calls.
 */
#include "agendamotor.h"

#include <algorithm>
#include <set>

namespace club::agenda {

Currency GetekendBedrag(Currency bedrag, DebetCredit kant, bool creditStandaard)
{
    // The incoming sign is dropped, so the side alone decides: on a debit account both 25 and -25
    // become 25 on Debet and -25 on Credit.
    const Currency a = Absoluut(bedrag);
    const DebetCredit verhogend = creditStandaard ? DebetCredit::Credit : DebetCredit::Debet;
    return kant == verhogend ? a : Negatief(a);
}

DebetCredit StandaardKant(financien::SoortBoeking soort, bool creditStandaard)
{
    const bool verlaagt = soort == financien::SoortBoeking::BetalingAanCrediteur;
    // The inequality is an exclusive or. A creditor payment on a credit account (true, true) gives
    // Debet and on a debit account (false, true) Credit, in both cases the side that lowers the
    // balance.
    return (creditStandaard != verlaagt) ? DebetCredit::Credit : DebetCredit::Debet;
}

QString RekeningTekst(qint64 nummer, const QString& omschrijving)
{
    // The description goes in last, so a percent code inside it is not taken for a placeholder.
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
    // A step of 0 marks a frequency without repeats; without this return the loop would add the
    // first date forever when it lies before the season's end.
    if (stap == 0 || !eerste.isValid() || !s.volgende.isValid())
        return uit;
    // Each repeat is counted from the first date, so a short month never shortens the ones after it.
    for (int k = 1;; ++k) {
        const QDate d = MaandenNa(eerste, k * stap);
        // Monthly from 31 January 2025 with the next season on 1 May gives 28 February, 31 March
        // and 30 April; 31 May then ends the loop.
        if (d >= s.volgende)
            break;
        uit.push_back(d);
    }
    return uit;
}

std::vector<int> LosseReeksrijen(const std::vector<Reeksschakel>& rijen)
{
    // Both sets are filled before any row is judged, because a row may stand before the row it
    // links to.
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
        // With links 1-1, 2-1, 5-5 and 7-4 the result is 5, which has no repeat, and 7, whose
        // first row 4 is missing.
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
    // A debit account stored at -100 starts at 100, and an earlier debit of 30 brings it to 130.
    Currency saldo = r.bestaat ? (r.creditStandaard ? r.startbedrag : Negatief(r.startbedrag)) : Currency{};
    for (const Mutatie& m : voorSeizoen)
        saldo += r.creditStandaard ? m.credit - m.debet : m.debet - m.credit;
    return saldo;
}

Currency RegelBedrag(const AgendaRekening& r, const Mutatie& m)
{
    if (!r.bestaat)
        return {};
    // A positive credit decides alone and the debit is then not looked at, whereas BeginSaldo nets
    // the two.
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
    // The sort must be stable: planned rows were pushed first, and only stability keeps them ahead
    // of booked lines on the same date.
    std::stable_sort(p.regels.begin(), p.regels.end(), [](const Agendaregel& a, const Agendaregel& b) { return a.datum < b.datum; });
    Currency saldo = p.begin;
    // From 100 with rows of 50 and -30 the chart reads 100, 150, 120, 120: one point more than the
    // rows at each end.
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

Mutatie Tegenboeking(Currency bedrag, DebetCredit kant)
{
    Mutatie m;
    (kant == DebetCredit::Debet ? m.credit : m.debet) = Absoluut(bedrag);
    return m;
}

std::optional<std::vector<Mutatie>> Tegenposten(const Mutatie& controle, const std::vector<Mutatie>& tegenregels)
{
    if (tegenregels.empty())
        return std::nullopt;
    std::vector<Mutatie> delen;
    Currency som;
    for (const Mutatie& t : tegenregels) {
        delen.push_back({t.credit, t.debet});
        som += t.credit - t.debet;
    }
    // A control debit of 75 against counter credits of 50 and 25 matches, and the parts come out
    // as debits of 50 and 25.
    if (som != controle.debet - controle.credit)
        return std::nullopt;
    return delen;
}

} // namespace club::agenda
