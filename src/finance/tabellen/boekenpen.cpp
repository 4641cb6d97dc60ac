/*
 * Tracks which seasons took accounts over from a season, and how far writes shift that season's
 * closing balances and its relations' open items. Follower lists are read from the database on
 * demand, and a count per pair of seasons keeps them current as rows change source. Writes report
 * their amounts per season; these are folded into closings per account and per relation, which are
 * then taken out to be carried on. A change too wide to report line by line is measured by reading
 * the closings before and after it. The transaction at the end refuses to commit while a
 * difference is left over.
 */
#include "boekenpen.h"

#include "boeken.h"
#include "finance/woorden/financiecodes.h"
#include "jaarovergang.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

namespace club::financien {

const std::vector<Boekenpen::Volger>& Boekenpen::Volgers(int jaar)
{
    // The season's followers, found through the accounts that took over from it: a carry down a chain of seasons
    // asks for each season in turn, a write in a season that nothing was made from for none but its own.
    if (const auto gelezen = volgers_.find(jaar); gelezen != volgers_.end())
        return gelezen->second;
    db::Query q = db_.query(QStringLiteral("SELECT Jaar, COUNT(*), SUM(Overgedragen IS NULL) FROM Rekening "
                                           "WHERE OvergedragenVan = :van AND Jaar <> :van GROUP BY Jaar ORDER BY Jaar"));
    q.bind(QStringLiteral("van"), jaar);
    q.exec();
    // The entry is made even when no row comes back, so a season without followers is not queried
    // again.
    std::vector<Volger>& uit = volgers_[jaar];
    while (q.next()) {
        const int naar = int(q.integer(0));
        tellingen_[{jaar, naar}] = Telling{int(q.integer(1)), int(q.integer(2))};
        // One account without a carried amount is enough to mark the whole follower as empty.
        uit.push_back({naar, q.integer(2) != 0});
    }
    return uit;
}

// Fills the cache for all seasons in one query. Results go through local maps first, so that
// seasons already read keep the counts that writes have adjusted since.
void Boekenpen::LeesAlleVolgers()
{
    db::Query q = db_.query(QStringLiteral("SELECT OvergedragenVan, Jaar, COUNT(*), SUM(Overgedragen IS NULL) FROM Rekening "
                                           "WHERE OvergedragenVan IS NOT NULL AND Jaar <> OvergedragenVan GROUP BY OvergedragenVan, Jaar "
                                           "ORDER BY OvergedragenVan, Jaar"));
    q.exec();
    std::map<int, std::vector<Volger>> gelezen;
    std::map<std::pair<int, int>, Telling> tellingen;
    std::set<int> seizoenen;
    while (q.next()) {
        const int van = int(q.integer(0)), naar = int(q.integer(1));
        tellingen[{van, naar}] = Telling{int(q.integer(2)), int(q.integer(3))};
        gelezen[van].push_back({naar, q.integer(3) != 0});
        seizoenen.insert(naar);
    }
    // A season that only took over has no followers: it is read as well.
    for (const int jaar : seizoenen)
        gelezen[jaar];
    for (auto& [van, volgers] : gelezen) {
        if (volgers_.count(van))
            continue;
        // Pairs sort by source first, so the smallest possible second year finds the first
        // follower of this source.
        for (auto t = tellingen.lower_bound({van, std::numeric_limits<int>::min()}); t != tellingen.end() && t->first.first == van; ++t)
            tellingen_[t->first] = t->second;
        volgers_[van] = std::move(volgers);
    }
}

// Counts the seasons that `naar` took over from, among the sources read so far; the count is
// complete only after `LeesAlleVolgers`. The key sorts by source, hence the walk over the whole
// map.
int Boekenpen::Bronnen(int naar) const
{
    int uit = 0;
    for (const auto& [sleutel, t] : tellingen_)
        uit += sleutel.second == naar && t.rijen > 0 ? 1 : 0;
    return uit;
}

void Boekenpen::VolgersUitTellingen(int van)
{
    std::vector<Volger>& v = volgers_[van];
    v.clear();
    for (auto t = tellingen_.lower_bound({van, std::numeric_limits<int>::min()}); t != tellingen_.end() && t->first.first == van; ++t)
        v.push_back({t->first.second, t->second.leeg != 0});
}

// Must run before the account's row is written: it reads the source the row still has, which the
// write replaces.
void Boekenpen::VoorOvergang(int naar, qint64 rekening, int van, bool leeg)
{
    if (volgers_.empty())
        return;
    // The account as it stands: what it adds to the counts now. An account the season lacks is not written. The
    // counts of a season whose followers were not read yet are read as the writes left them, when asked.
    db::Query q = db_.query(QStringLiteral("SELECT OvergedragenVan, Overgedragen IS NULL FROM Rekening WHERE Rekeningnummer = :rekening AND Jaar = :naar"));
    q.bind(QStringLiteral("rekening"), rekening).bind(QStringLiteral("naar"), naar);
    if (!q.next())
        return;
    Overname was;
    if (!q.isNull(0))
        was = {int(q.integer(0)), q.integer(1) != 0};
    VoorOvergang(naar, van, leeg, was);
}

// Moves one account from its old source to the new one. An account of 2024 going from 2022 to 2023
// takes one row off the pair 2022-2024 and adds one to 2023-2024, for those sources whose
// followers were read.
void Boekenpen::VoorOvergang(int naar, int van, bool leeg, const Overname& was)
{
    if (volgers_.empty())
        return;
    const auto tel = [&](int bron, bool zonderBedrag, int teken) {
        if (bron == naar || !volgers_.count(bron))
            return;
        Telling& t = tellingen_[{bron, naar}];
        t.rijen += teken;
        t.leeg += zonderBedrag ? teken : 0;
        // A pair without rows must go, or the rebuilt list would still name `naar` as a follower.
        if (t.rijen == 0)
            tellingen_.erase({bron, naar});
        VolgersUitTellingen(bron);
    };
    if (was.van)
        tel(*was.van, was.leeg, -1);
    tel(van, leeg, 1);
}

// Leaves an empty list rather than no entry, so the season counts as read and `Volgers` does not
// query it again.
void Boekenpen::OvergangenUitVergeten(int jaar)
{
    for (auto t = tellingen_.lower_bound({jaar, std::numeric_limits<int>::min()}); t != tellingen_.end() && t->first.first == jaar;)
        t = tellingen_.erase(t);
    volgers_[jaar].clear();
}

Seizoensverschil* Boekenpen::Verschil(int jaar)
{
    if (!HeeftVolgers(jaar))
        return nullptr;
    Seizoensverschil& v = verschillen_[jaar];
    // Once the closings were read before a write, the writes after it are in what they are after the writes.
    return v.slotVoor ? nullptr : &v;
}

void Boekenpen::Regel(int jaar, qint64 rekening, int relatie, db::Currency debet, db::Currency credit, int teken)
{
    // Credit counts as positive and a removed line (negative `teken`) is reversed: adding a debit
    // of 100 gives -100, removing it gives +100.
    const db::Currency saldo = teken < 0 ? debet - credit : credit - debet;
    if (saldo == db::Currency())
        return;
    Seizoensverschil* v = Verschil(jaar);
    if (!v)
        return;
    v->regels[rekening] += saldo;
    if (relatie > 0)
        v->relatieregels[{relatie, rekening}] += saldo;
}

void Boekenpen::Startbedrag(int jaar, qint64 rekening, db::Currency verschil)
{
    if (verschil == db::Currency())
        return;
    if (Seizoensverschil* v = Verschil(jaar))
        v->startbedragen[rekening] += verschil;
}

void Boekenpen::Beginsaldo(int jaar, int relatie, db::Currency verschil)
{
    if (verschil == db::Currency())
        return;
    if (Seizoensverschil* v = Verschil(jaar))
        v->beginsaldi[relatie] += verschil;
}

// Call before a write whose effect is not reported line by line. A second call for the season does
// nothing, so the first reading stays the base.
void Boekenpen::VoorHeleWijziging(int jaar)
{
    Seizoensverschil* v = Verschil(jaar);
    if (!v)
        return;
    // Differences noted so far are folded first because the closings read next already hold them.
    // With a closing of 100, an earlier +20 and a wide change to 150, the reading is 120 and the
    // total is 20 + 150 - 120 = 50.
    Vouw(jaar, *v);
    v->slotVoor = Slotsaldi(db_, jaar);
    v->postenVoor = Relatiesaldi(db_, jaar);
}

void Boekenpen::Vouw(int jaar, Seizoensverschil& v)
{
    if (v.startbedragen.empty() && v.regels.empty() && v.relatieregels.empty() && v.beginsaldi.empty())
        return;
    // The lines and openings of the balance accounts are their closings; the year's result (their lines'
    // debit less credit) goes to the first equity account.
    std::set<qint64> balans;
    // The rows come by account number, so this becomes the lowest-numbered equity account.
    std::optional<qint64> eigenVermogen;
    db::Query q = db_.query(QStringLiteral("SELECT Rekeningnummer, Verdichting FROM Rekening WHERE Jaar = :jaar AND COALESCE(Soort, 0) = :balans ORDER BY Rekeningnummer"));
    q.bind(QStringLiteral("jaar"), jaar).bind(QStringLiteral("balans"), int(SoortRekening::Balans));
    for (const db::Row& r : q.all()) {
        balans.insert(r.getInt64(0));
        if (!eigenVermogen && r.getInt(1) == int(Verdichting::EigenVermogen))
            eigenVermogen = r.getInt64(0);
    }
    db::Currency resultaat;
    for (const auto& [rekening, saldo] : v.regels)
        if (balans.count(rekening)) {
            v.slot[rekening] += saldo;
            // A sale of 100 by bank puts -100 on the bank account, so the result becomes +100 and
            // equity rises by it; the line on the result account itself is passed over.
            resultaat -= saldo;
        }
    for (const auto& [rekening, verschil] : v.startbedragen)
        if (balans.count(rekening))
            v.slot[rekening] += verschil;
    if (eigenVermogen)
        v.slot[*eigenVermogen] += resultaat;
    // Only lines on the control accounts of purchases and sales change what a relation owes or is
    // owed.
    if (!v.relatieregels.empty()) {
        const std::vector<qint64> post = Postrekeningen(db_, jaar);
        for (const auto& [sleutel, saldo] : v.relatieregels)
            if (std::find(post.begin(), post.end(), sleutel.second) != post.end())
                v.posten[sleutel.first] += saldo;
    }
    for (const auto& [relatie, verschil] : v.beginsaldi)
        v.posten[relatie] += verschil;
    // Emptied so that a later fold does not add the same amounts again.
    v.startbedragen.clear();
    v.regels.clear();
    v.relatieregels.clear();
    v.beginsaldi.clear();
}

std::optional<int> Boekenpen::VolgendSeizoen(const std::set<int>& behalve) const
{
    for (const auto& [jaar, v] : verschillen_)
        if (!v.Leeg() && !behalve.count(jaar))
            return jaar;
    return std::nullopt;
}

// Hands over the season's net difference and forgets it; a second call returns empty maps unless
// new writes were noted.
std::pair<std::map<qint64, db::Currency>, std::map<int, db::Currency>> Boekenpen::NeemVerschil(int jaar)
{
    const auto it = verschillen_.find(jaar);
    if (it == verschillen_.end())
        return {};
    Seizoensverschil v = std::move(it->second);
    verschillen_.erase(it);
    Vouw(jaar, v);
    if (v.slotVoor) {
        for (const auto& [rekening, saldo] : Slotsaldi(db_, jaar))
            v.slot[rekening] += saldo;
        // An account missing on one side counts as zero there: one that closed at 50 and is now
        // gone yields -50.
        for (const auto& [rekening, saldo] : *v.slotVoor)
            v.slot[rekening] -= saldo;
        for (const auto& [relatie, saldo] : Relatiesaldi(db_, jaar))
            v.posten[relatie] += saldo;
        for (const auto& [relatie, saldo] : *v.postenVoor)
            v.posten[relatie] -= saldo;
    }
    // Amounts that cancel out are dropped, so an empty result means there is nothing to carry.
    std::erase_if(v.slot, [](const auto& p) { return p.second == db::Currency(); });
    std::erase_if(v.posten, [](const auto& p) { return p.second == db::Currency(); });
    return {std::move(v.slot), std::move(v.posten)};
}

BoekenZonderOvergang::BoekenZonderOvergang(db::Database& db, const QDate& vandaag) : Boekenpen(db, vandaag), t_(db) {}

// Throws before the transaction commits if a season with followers has a net difference. A line
// removed and written back unchanged sums to zero and passes.
void BoekenZonderOvergang::commit()
{
    std::set<int> gedaan;
    while (const std::optional<int> jaar = VolgendSeizoen(gedaan)) {
        gedaan.insert(*jaar);
        const auto [slot, posten] = NeemVerschil(*jaar);
        if (!slot.empty() || !posten.empty())
            throw std::logic_error("a write of books that a season was made from must carry it (BoekenTransactie)");
    }
    t_.commit();
}

} // namespace club::financien
