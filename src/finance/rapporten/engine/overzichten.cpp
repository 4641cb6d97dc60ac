/*
 * Turns accounts, booking lines and relations held in memory into the figures of the statements.
 * The balance, the income statement and the open items add the lines up in a map per account or
 * relation, then put each sum through Netto, which decides whether a row appears and on which
 * side. The column totals are added from those netted rows, so a sum dropped as less than a cent
 * is missing from them too. The bookings per account keep their lines separate and sort them
 * instead.
 */
#include "overzichten.h"

#include <algorithm>
#include <map>

namespace club::financien::rapporten {

namespace {

constexpr db::Currency Cent = db::Currency::fromUnits(db::Currency::Scale / 100);

// Whether `a` is larger than `b` by a cent or more.
bool MeerDanCent(db::Currency a, db::Currency b)
{
    // A difference of exactly one cent counts: 10.01 against 10.00 gives true, 10.0099 against
    // 10.00 gives false.
    return a - b >= Cent;
}

// The accounts of kind `soort` by number.
std::vector<Rekening> VanSoort(const std::vector<Rekening>& rekeningen, SoortRekening soort)
{
    std::vector<Rekening> uit;
    for (const Rekening& r : rekeningen)
        if (r.soort == soort)
            uit.push_back(r);
    std::stable_sort(uit.begin(), uit.end(), [](const Rekening& a, const Rekening& b) { return a.nummer < b.nummer; });
    return uit;
}

// The account rows of `rekeningen` (one kind, by number) with the sums `sommen` per account, and the
// totals of their columns.
Overzicht Rijen(const std::vector<Rekening>& rekeningen, const std::map<qint64, Kant>& sommen)
{
    Overzicht o;
    for (const Rekening& r : rekeningen) {
        const auto s = sommen.find(r.nummer);
        if (s == sommen.end())
            continue;
        if (const std::optional<Kant> n = Netto(s->second.debet, s->second.credit)) {
            o.rijen.push_back({r.nummer, r.omschrijving.trimmed(), *n});
            o.totaalDebet += n->debet;
            o.totaalCredit += n->credit;
        }
    }
    return o;
}

} // namespace

std::optional<Kant> Netto(db::Currency debet, db::Currency credit)
{
    if (!MeerDanCent(debet, credit) && !MeerDanCent(credit, debet))
        return std::nullopt;
    // 120.00 debit and 45.50 credit come out as 74.50 debit and 0 credit. One side of the result
    // is 0 and the other at least a cent; the lists choose the column to fill by that.
    if (debet >= credit)
        return Kant{debet - credit, {}};
    return Kant{{}, credit - debet};
}

Overzicht Balans(const std::vector<Rekening>& rekeningen, const std::vector<Regel>& regels)
{
    const std::vector<Rekening> balans = VanSoort(rekeningen, SoortRekening::Balans);
    std::map<qint64, Kant> sommen;
    // The entry made here for each balance account is also the filter below: a line on an account
    // without an entry is left out. An opening amount of -250.00 is subtracted and so becomes
    // 250.00 debit.
    for (const Rekening& r : balans) {
        Kant& s = sommen[r.nummer];
        if (r.startbedrag > db::Currency{})
            s.credit += r.startbedrag;
        else
            s.debet -= r.startbedrag;
    }
    for (const Regel& g : regels)
        if (const auto s = sommen.find(g.rekening); s != sommen.end()) {
            s->second.debet += g.debet;
            s->second.credit += g.credit;
        }
    Overzicht o = Rijen(balans, sommen);
    // The difference goes into the smaller column to level the two: 1500.00 debit against 1200.00
    // credit gives a profit of 300.00 in the credit column and a total of 1500.00.
    if (MeerDanCent(o.totaalDebet, o.totaalCredit)) {
        o.uitkomst = Uitkomst::Winst;
        o.verschil.credit = o.totaalDebet - o.totaalCredit;
    } else if (MeerDanCent(o.totaalCredit, o.totaalDebet)) {
        o.uitkomst = Uitkomst::Verlies;
        o.verschil.debet = o.totaalCredit - o.totaalDebet;
    }
    o.totaal = std::max(o.totaalDebet, o.totaalCredit);
    return o;
}

Overzicht Resultaten(const std::vector<Rekening>& rekeningen, const std::vector<Regel>& regels, const QDate& van, const QDate& tot)
{
    const std::vector<Rekening> resultaat = VanSoort(rekeningen, SoortRekening::Resultaat);
    std::map<qint64, Kant> sommen;
    // Makes an entry with zero sums for each income statement account; without it the find below
    // would accept no line at all.
    for (const Rekening& r : resultaat)
        sommen[r.nummer];
    for (const Regel& g : regels) {
        // A line without a date cannot be placed in the period and is left out, whereas Balans
        // does count it.
        if (!g.datum.isValid() || g.datum < van || g.datum > tot)
            continue;
        if (const auto s = sommen.find(g.rekening); s != sommen.end()) {
            s->second.debet += g.debet;
            s->second.credit += g.credit;
        }
    }
    Overzicht o = Rijen(resultaat, sommen);
    // Equal totals come here too and give a profit of 0, so the outcome is never Evenwicht, and no
    // cent threshold applies as it does in Balans.
    if (o.totaalCredit >= o.totaalDebet) {
        o.uitkomst = Uitkomst::Winst;
        o.verschil.debet = o.totaalCredit - o.totaalDebet;
    } else {
        o.uitkomst = Uitkomst::Verlies;
        o.verschil.credit = o.totaalDebet - o.totaalCredit;
    }
    o.totaal = std::max(o.totaalDebet, o.totaalCredit);
    return o;
}

bool HoortBij(SoortOverzicht soort, const Relatie& r)
{
    const bool crediteur = r.soort == SoortRelatie::Crediteur;
    switch (soort) {
    case SoortOverzicht::Alle: return true;
    case SoortOverzicht::Debiteuren: return !crediteur;
    case SoortOverzicht::Crediteuren: return crediteur;
    case SoortOverzicht::LedenDebiteuren: return !crediteur && r.debiteur == SoortDebiteur::Lid;
    case SoortOverzicht::OverigeDebiteuren: return !crediteur && r.debiteur == SoortDebiteur::Overig;
    }
    return false;
}

QString VoornaamMetVoorvoegsel(const QString& voornaam, const QString& voorvoegsel)
{
    return voorvoegsel.isEmpty() ? voornaam : voornaam + QLatin1Char(' ') + voorvoegsel;
}

OpenPosten OpenstaandePosten(const std::vector<Relatie>& relaties, const std::vector<Regel>& regels, SoortOverzicht soort)
{
    // The lines are added up before the walk over the relations, so that the rows can follow the
    // order of `relaties`. A relation without lines has no entry and gets no row.
    std::map<int, Kant> sommen;
    for (const Regel& g : regels)
        if (g.relatie != 0) {
            Kant& s = sommen[g.relatie];
            s.debet += g.debet;
            s.credit += g.credit;
        }
    OpenPosten o;
    for (const Relatie& r : relaties) {
        if (!HoortBij(soort, r))
            continue;
        const auto s = sommen.find(r.nummer);
        if (s == sommen.end())
            continue;
        if (const std::optional<Kant> n = Netto(s->second.debet, s->second.credit)) {
            o.rijen.push_back({r.nummer, r.naam, r.voornaam, *n});
            o.totaalDebet += n->debet;
            o.totaalCredit += n->credit;
        }
    }
    return o;
}

Boekingen BoekingenPerRekening(const std::vector<Regel>& regels, qint64 rekening)
{
    std::vector<const Regel*> gekozen;
    for (const Regel& g : regels)
        if (rekening == 0 || g.rekening == rekening)
            gekozen.push_back(&g);
    // A line without a date comes before the dated lines of its account.
    std::stable_sort(gekozen.begin(), gekozen.end(), [](const Regel* a, const Regel* b) {
        if (a->rekening != b->rekening)
            return a->rekening < b->rekening;
        if (a->datum != b->datum)
            return !a->datum.isValid() || (b->datum.isValid() && a->datum < b->datum);
        return a->boekstuk < b->boekstuk;
    });
    const db::Currency nul;
    Boekingen b;
    // Starting at the account asked for keeps its lines from opening an account row. With 0, the
    // lines without an account match the start value, and the first line on another account opens
    // a row.
    qint64 huidig = rekening;
    for (const Regel* g : gekozen) {
        if (g->rekening != huidig) {
            huidig = g->rekening;
            BoekingRij kop;
            kop.kop = true;
            kop.rekening = huidig;
            b.rijen.push_back(kop);
        }
        BoekingRij r{false, g->rekening, g->datum, g->dagboek, g->boekstuk, g->omschrijving.trimmed(), {}, {}};
        // A debit of -25.00 without a credit shows as 25.00 in the credit column. A line with both
        // amounts 0 keeps its row, with both columns empty.
        if (g->debet > nul)
            r.debet = g->debet;
        else if (g->credit < nul)
            r.debet = nul - g->credit;
        if (g->credit > nul)
            r.credit = g->credit;
        else if (g->debet < nul)
            r.credit = nul - g->debet;
        // The total takes the line's net, which also puts negative amounts on the right side:
        // -25.00 debit and 0 credit adds 25.00 to the credit total.
        if (g->debet > g->credit)
            b.totaalDebet += g->debet - g->credit;
        else
            b.totaalCredit += g->credit - g->debet;
        b.rijen.push_back(r);
    }
    return b;
}

} // namespace club::financien::rapporten
