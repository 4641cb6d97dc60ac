/*
 * Moves board results, figures and games per team between the database and the structs the
 * recalculation works with. The table Tellers ties each integer counter to its column, and
 * reading, writing and comparing figures all loop over it, so the three stay in step. A
 * recalculation can load OpgeslagenBondsrijen for its members, ask it whether new figures equal
 * the stored ones, and call the Schrijf functions for those that differ. That object is a
 * snapshot: rows written after its construction do not show in it.
 */
#include "bordresultaten.h"
#include "afgelextrij.h"

#include <algorithm>

namespace club::bond {

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// The counters of a player's figures, each by its field's name.
struct Teller {
    // The name serves as the column name in Afgelext, both in reads and in writes, so it has to
    // match the column and not just the field.
    const char* veld;
    int motor::Statistiek::*lid;
};

// A counter added here is at once read by StatistiekVanRij, written by SchrijfBondsStand and
// compared by OpgeslagenBondsrijen. TotaalExtern and TotaalEigenTeam are doubles and do not fit
// the int member pointer, so those functions handle them by hand.
constexpr Teller Tellers[] = {
    {"LaagsteTeam", &motor::Statistiek::LaagsteTeam},
    {"ScoreMetWitEigenTeam", &motor::Statistiek::ScoreMetWitEigenTeam},
    {"ScoreMetZwartEigenTeam", &motor::Statistiek::ScoreMetZwartEigenTeam},
    {"AantalPartijenExtern", &motor::Statistiek::AantalPartijenExtern},
    {"AantalMetWitExtern", &motor::Statistiek::AantalMetWitExtern},
    {"AantalWinstMetWitExt", &motor::Statistiek::AantalWinstMetWitExt},
    {"AantalRemiseMetWitExt", &motor::Statistiek::AantalRemiseMetWitExt},
    {"AantalVerliesMetWitExt", &motor::Statistiek::AantalVerliesMetWitExt},
    {"AantalWinstMetZwartExt", &motor::Statistiek::AantalWinstMetZwartExt},
    {"AantalRemiseMetZwartExt", &motor::Statistiek::AantalRemiseMetZwartExt},
    {"AantalVerliesMetZwartExt", &motor::Statistiek::AantalVerliesMetZwartExt},
    {"AantalVoorEigenTeam", &motor::Statistiek::AantalVoorEigenTeam},
    {"AantalMetWitEigenTeam", &motor::Statistiek::AantalMetWitEigenTeam},
    {"AantalWinstMetWitEt", &motor::Statistiek::AantalWinstMetWitEt},
    {"AantalRemiseMetWitEt", &motor::Statistiek::AantalRemiseMetWitEt},
    {"AantalVerliesMetWitEt", &motor::Statistiek::AantalVerliesMetWitEt},
    {"AantalWinstMetZwartEt", &motor::Statistiek::AantalWinstMetZwartEt},
    {"AantalRemiseMetZwartEt", &motor::Statistiek::AantalRemiseMetZwartEt},
    {"AantalVerliesMetZwartEt", &motor::Statistiek::AantalVerliesMetZwartEt},
    {"AantalVoorHogerTeam", &motor::Statistiek::AantalVoorHogerTeam},
    {"AantalMetWitHogerTeam", &motor::Statistiek::AantalMetWitHogerTeam},
    {"AantalWinstMetWitHt", &motor::Statistiek::AantalWinstMetWitHt},
    {"AantalRemiseMetWitHt", &motor::Statistiek::AantalRemiseMetWitHt},
    {"AantalVerliesMetWitHt", &motor::Statistiek::AantalVerliesMetWitHt},
    {"AantalWinstMetZwartHt", &motor::Statistiek::AantalWinstMetZwartHt},
    {"AantalRemiseMetZwartHt", &motor::Statistiek::AantalRemiseMetZwartHt},
    {"AantalVerliesMetZwartHt", &motor::Statistiek::AantalVerliesMetZwartHt},
    {"AantalAfgebrokenExtern", &motor::Statistiek::AantalAfgebrokenExtern},
};

BordUitslag BordVan(const db::Row& r)
{
    BordUitslag b;
    b.Jaar = r.getInt(u"Jaar");
    b.Team = r.getInt(u"Team");
    b.Ronde = r.getInt(u"Ronde");
    b.Bord = r.getInt(u"Bord");
    b.LidNummer = r.getInt(u"LidNummer");
    b.Score = r.getInt(u"Score");
    b.Kleur = r.getString(u"Kleur");
    b.Afgebroken = r.getBool(u"Afgebroken");
    b.GeenUitslag = r.getBool(u"GeenUitslag");
    b.RatingTegenstander = r.getInt(u"RatingTegenstander");
    b.WedstrijdType = r.getInt(u"WedstrijdType");
    return b;
}

} // namespace

std::vector<motor::BordRij> BordRijenVanSeizoen(db::Database& db, int jaar)
{
    std::vector<motor::BordRij> uit;
    // The columns are read by position below, so the order of the SELECT list and the indexes 0 to
    // 8 must change together. Boards where nobody sat (LidNummer 0) are left out, as there is no
    // player to count them for.
    for (const db::Row& r : db.query(L("SELECT Team, Ronde, Bord, LidNummer, Score, Kleur, Afgebroken, GeenUitslag, "
                                       "WedstrijdType FROM BrdUitsl WHERE Jaar = :DefJaar AND LidNummer <> 0 "
                                       "ORDER BY Team, Ronde, Bord"))
                                .bind(L("DefJaar"), jaar)
                                .all()) {
        motor::BordRij b;
        b.Team = r.getInt(0);
        b.Ronde = r.getInt(1);
        b.Bord = r.getInt(2);
        b.LidNummer = r.getInt(3);
        // An empty Score keeps the default of BordRij instead of being read as a number.
        if (!r.isNull(4))
            b.Score = r.getInt(4);
        // Anything other than "W", an empty colour included, counts as not white.
        b.Wit = r.getString(5) == QLatin1String("W");
        b.Afgebroken = r.getBool(6);
        b.GeenUitslag = r.getBool(7);
        b.WedstrijdType = r.getInt(8);
        uit.push_back(b);
    }
    return uit;
}

std::vector<BordUitslag> BordenVanWedstrijd(db::Database& db, int jaar, int team, int ronde)
{
    std::vector<BordUitslag> uit;
    for (const db::Row& r : db.query(L("SELECT * FROM BrdUitsl WHERE Jaar = :j AND Team = :t AND Ronde = :r ORDER BY Bord"))
                                .bind(L("j"), jaar)
                                .bind(L("t"), team)
                                .bind(L("r"), ronde)
                                .all())
        uit.push_back(BordVan(r));
    return uit;
}

void VervangWedstrijd(db::Database& db, int jaar, int team, int ronde, const std::vector<BordUitslag>& borden)
{
    // The delete has to come before the inserts, since it takes all boards of the match and would
    // remove the new ones too. With an empty `borden` the match is left without boards.
    db.deleteRows(L("BrdUitsl"), {{L("Jaar"), jaar}, {L("Team"), team}, {L("Ronde"), ronde}});
    // Each board is taken as a copy, so its season, team and round can be set to those of the
    // match without touching the caller's vector; whatever key the caller filled in there is
    // ignored.
    for (BordUitslag b : borden) {
        b.Jaar = jaar;
        b.Team = team;
        b.Ronde = ronde;
        VoegBordUitslagToe(db, b);
    }
}

motor::Statistiek StatistiekVanRij(const db::Row& r)
{
    motor::Statistiek st;
    st.TotaalExtern = r.getDouble(u"TotaalExtern");
    st.TotaalEigenTeam = r.getDouble(u"TotaalEigenTeam");
    for (const Teller& t : Tellers)
        st.*t.lid = r.getInt(QString::fromLatin1(t.veld));
    return st;
}

namespace {

BondsStand BondsStandVan(const db::Row& r)
{
    BondsStand s;
    s.Lidnummer = r.getInt(u"Lidnummer");
    s.Jaar = r.getInt(u"Jaar");
    s.RangNummerExtern = r.getInt(u"RangNummerExtern");
    s.stat = StatistiekVanRij(r);
    return s;
}

} // namespace

std::optional<BondsStand> LeesBondsStand(db::Database& db, int lid)
{
    // The search is by member number alone, so the figures may belong to another season; a caller
    // who cares must look at Jaar in the result.
    const auto r = db.findRow(L("Afgelext"), {{L("Lidnummer"), lid}});
    if (!r)
        return std::nullopt;
    BondsStand s = BondsStandVan(*r);
    s.Lidnummer = lid;
    return s;
}

std::map<int, BondsStand> BondsStanden(db::Database& db, const std::vector<int>& leden)
{
    std::map<int, BondsStand> uit;
    db::Query q = db.query(L("SELECT * FROM Afgelext WHERE Lidnummer IN ") + db::inList(leden));
    while (q.next()) {
        const BondsStand s = BondsStandVan(q.row());
        // emplace keeps the first row read for a member and drops a later one with the same
        // number. Members without figures have no entry.
        uit.emplace(s.Lidnummer, s);
    }
    return uit;
}

std::vector<int> LedenMetBondsStand(db::Database& db, int jaar)
{
    std::vector<int> uit;
    for (const db::Row& r : db.query(L("SELECT Lidnummer FROM Afgelext WHERE Jaar = :DefJaar ORDER BY Lidnummer"))
                                .bind(L("DefJaar"), jaar)
                                .all())
        uit.push_back(r.getInt(0));
    return uit;
}

// Updates first and inserts only when no row was updated. Jaar is among the written values and not
// in the key, so figures for a new season overwrite the member's row of the earlier one.
void SchrijfBondsStand(db::Database& db, int lid, int jaar, const motor::Statistiek& st, std::optional<int> rang)
{
    db::Values w{{L("Jaar"), jaar}, {L("TotaalExtern"), st.TotaalExtern}, {L("TotaalEigenTeam"), st.TotaalEigenTeam}};
    for (const Teller& t : Tellers)
        w.emplace_back(QString::fromLatin1(t.veld), st.*t.lid);
    // Without a rank the column stays out of the statement, so an update leaves the stored rank as
    // it was.
    if (rang)
        w.emplace_back(L("RangNummerExtern"), *rang);
    const db::Values sleutel{{L("Lidnummer"), lid}};
    if (db.updateRows(L("Afgelext"), sleutel, w) == 0) {
        // The update takes the member number as its key, but a new row needs it among its values.
        w.insert(w.begin(), sleutel.front());
        db.insertRow(L("Afgelext"), w);
    }
}

void ZetLaagsteTeam(db::Database& db, int lid, int team)
{
    // An update without an insert behind it: a member without a row gets none made here.
    db.updateRows(L("Afgelext"), {{L("Lidnummer"), lid}}, {{L("LaagsteTeam"), team}});
}

void VerwijderBondsStand(db::Database& db, int lid)
{
    VerwijderBondsrijenVanLid(db, lid);
}

void SchrijfPartijenPerTeam(db::Database& db, int lid, const std::vector<int>& perTeam)
{
    db.deleteRows(L("ParPTeam"), {{L("Lidnummer"), lid}});
    // Teams with 0 games get a row too: perTeam {0, 3, 0} stores (team 1, 3 games) and (team 2, 0
    // games). ZelfdePartijen builds its list in the same way and must follow any change here.
    for (size_t t = 1; t < perTeam.size(); ++t)
        db.insertRow(L("ParPTeam"), {{L("Lidnummer"), lid}, {L("Team"), int(t)}, {L("AantalPartijen"), perTeam[t]}});
}

std::vector<int> PartijenPerTeam(db::Database& db, int lid, int teams)
{
    // One slot more than there are teams, so the team number is the index: 3 teams give 4 slots. A
    // negative count is treated as 0 and gives the single unused slot.
    std::vector<int> uit(size_t(std::max(teams, 0)) + 1, 0);
    for (const db::Row& r : db.query(L("SELECT Team, AantalPartijen FROM ParPTeam WHERE Lidnummer = :l")).bind(L("l"), lid).all()) {
        const int t = r.getInt(0);
        // A stored row may carry a team number beyond `teams`, which would index outside the
        // vector.
        if (t >= 1 && t <= teams)
            uit[size_t(t)] = r.getInt(1);
    }
    return uit;
}

OpgeslagenBondsrijen::OpgeslagenBondsrijen(db::Database& db, const std::vector<int>& leden)
{
    if (leden.empty())
        return;
    const QString lijst = db::inList(leden);
    db::Query q = db.query(L("SELECT * FROM Afgelext WHERE Lidnummer IN ") + lijst);
    while (q.next()) {
        const db::Row r = q.row();
        const int lid = r.getInt(u"Lidnummer");
        Stand& s = standen_[lid];
        // Only the first row's figures are kept, but further rows are still counted, and a count
        // above 1 makes ZelfdeStand answer false.
        if (++s.aantal > 1)
            continue;
        s.stand = BondsStandVan(r);
        // An empty column is noted apart, so that it cannot pass for a figure that happens to
        // equal what getInt returns for it.
        s.volledig = !r.isNull(u"Jaar") && !r.isNull(u"TotaalExtern") && !r.isNull(u"TotaalEigenTeam");
        for (const Teller& t : Tellers)
            s.volledig = s.volledig && !r.isNull(QString::fromLatin1(t.veld));
        s.rangLeeg = r.isNull(u"RangNummerExtern");
    }
    db::Query p = db.query(L("SELECT Lidnummer, Team, AantalPartijen FROM ParPTeam WHERE Lidnummer IN ") + lijst);
    while (p.next()) {
        const db::Row r = p.row();
        partijen_[r.getInt(0)].emplace_back(r.isNull(1) ? -1 : r.getInt(1), r.isNull(2) ? -1 : r.getInt(2));
    }
    // The query has no ORDER BY, while ZelfdePartijen compares whole vectors in rising team order.
    for (auto& [lid, rijen] : partijen_)
        std::sort(rijen.begin(), rijen.end());
}

// Answers false in case of doubt: no row, more than one row, or an empty figure all count as
// different. The totals are compared exactly, without a tolerance.
bool OpgeslagenBondsrijen::ZelfdeStand(int lid, int jaar, const motor::Statistiek& st, std::optional<int> rang) const
{
    const auto i = standen_.find(lid);
    if (i == standen_.end() || i->second.aantal != 1 || !i->second.volledig)
        return false;
    const BondsStand& s = i->second.stand;
    if (s.Jaar != jaar || s.stat.TotaalExtern != st.TotaalExtern || s.stat.TotaalEigenTeam != st.TotaalEigenTeam)
        return false;
    for (const Teller& t : Tellers)
        if (s.stat.*t.lid != st.*t.lid)
            return false;
    // Without a given rank the stored one does not matter, because SchrijfBondsStand would leave
    // it alone.
    return !rang || (!i->second.rangLeeg && s.RangNummerExtern == *rang);
}

bool OpgeslagenBondsrijen::ZelfdePartijen(int lid, const std::vector<int>& perTeam) const
{
    std::vector<std::pair<int, int>> nieuw;
    for (size_t t = 1; t < perTeam.size(); ++t)
        nieuw.emplace_back(int(t), perTeam[t]);
    const auto i = partijen_.find(lid);
    // A member without stored rows matches only when there are no teams to write. For perTeam {0,
    // 3, 0} a stored (1, 3) alone is not the same, as the row (2, 0) is lacking.
    return i == partijen_.end() ? nieuw.empty() : i->second == nieuw;
}

} // namespace club::bond
