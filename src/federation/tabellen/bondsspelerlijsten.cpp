/*
 * Runs the joined SELECTs behind the federation player lists and copies each returned row into a
 * plain struct, so callers get finished vectors and maps and no open query. Players are read from
 * the member rows outward, with the federation row and the standing joined on. The three board
 * readers share one query, LeesBorden, and differ in the condition they hand it. Nothing is
 * written here.
 */
#include "bondsspelerlijsten.h"

#include "afgelextrij.h"
#include "bordresultaten.h"
#include "members/tabellen/leden.h"

namespace club::bond {

std::vector<BondsSpelerRij> LeesBondsSpelers(db::Database& db, int jaar, bool ookZonderBondsrij)
{
    // The member number and the LedenExt number travel under the aliases Lid and Bondsrij, because
    // a.* brings a Lidnummer of its own that is empty for a member without a standing. The join on
    // Afgelext repeats the season, so figures stored for another year do not attach to this one.
    db::Query q = db.query(QStringLiteral("SELECT l.Lidnummer AS Lid, l.TypeLid, l.SpeeltExtern, l.Opgezegd, s.Voornaam, s.Voorvoegsel, s.Naam, "
                             "s.Adres, s.Plaats, s.Bondsnummer, e.Lidnummer AS Bondsrij, e.TeamBond, e.TeamClub, a.* FROM ")
                           + LedenTabel() + PersoonJoin() + LedenExtJoin(QStringLiteral("l.Lidnummer"), ookZonderBondsrij)
                           + QStringLiteral(" LEFT JOIN Afgelext a ON a.Lidnummer = l.Lidnummer AND a.Jaar = l.Jaar WHERE l.Jaar = :DefJaar ORDER BY ")
                           + OpNaam());
    q.bind(QStringLiteral("DefJaar"), jaar);
    std::vector<BondsSpelerRij> uit;
    for (const db::Row& r : q.all()) {
        BondsSpelerRij b;
        b.Lidnummer = r.getInt(u"Lid");
        b.TypeLid = AlsTypeLid(r.getInt(u"TypeLid"));
        b.SpeeltExtern = r.getBool(u"SpeeltExtern");
        b.Opgezegd = r.getBool(u"Opgezegd");
        b.Voornaam = r.getString(u"Voornaam");
        b.Voorvoegsel = r.getString(u"Voorvoegsel");
        b.Naam = r.getString(u"Naam");
        b.Adres = r.getString(u"Adres");
        b.Plaats = r.getString(u"Plaats");
        b.Bondsnummer = r.getString(u"Bondsnummer");
        b.heeftBondsrij = !r.isNull(u"Bondsrij");
        b.TeamBond = r.getInt(u"TeamBond");
        b.TeamClub = r.getInt(u"TeamClub");
        // The season of the member row is not selected, so Jaar here is the Afgelext column out of
        // a.*; it is empty exactly when the left join found no standing.
        b.heeftStand = !r.isNull(u"Jaar");
        if (b.heeftStand) {
            b.RangNummerExtern = r.getInt(u"RangNummerExtern");
            b.stat = StatistiekVanRij(r);
        }
        uit.push_back(b);
    }
    return uit;
}

// A member without rows in ParPTeam is absent from the outer map, so look him up with find rather
// than expecting a zero. Member 12 with 3 games for team 1 and 2 for team 2 becomes uit[12] = {1:
// 3, 2: 2}.
std::map<int, std::map<int, int>> LeesPartijenPerTeam(db::Database& db, int jaar)
{
    db::Query q = db.query(QStringLiteral("SELECT p.Lidnummer, p.Team, p.AantalPartijen FROM ParPTeam p") + LidJoin(QStringLiteral("p.Lidnummer"))
                           + LedenExtJoin(QStringLiteral("p.Lidnummer")) + QStringLiteral("WHERE l.Jaar = :DefJaar"));
    q.bind(QStringLiteral("DefJaar"), jaar);
    std::map<int, std::map<int, int>> uit;
    for (const db::Row& r : q.all())
        uit[r.getInt(u"Lidnummer")][r.getInt(u"Team")] = r.getInt(u"AantalPartijen");
    return uit;
}

namespace {

// The board results of season `jaar` that `filter` takes (SQL over alias b, with its own parameters),
// with their members' names, by team, round and board.
std::vector<BordMetNaam> LeesBorden(db::Database& db, int jaar, const QString& filter, const db::Values& waarden)
{
    // The filter is pasted in as SQL text behind an AND, so a condition with OR needs its own
    // brackets, and its values go through `waarden` under names other than DefJaar.
    db::Query q = db.query(QStringLiteral("SELECT b.*, l.Lidnummer AS Lid, s.Spelernummer AS Persoon, s.Voornaam, s.Voorvoegsel, s.Naam FROM BrdUitsl b")
                           + LidJoin(QStringLiteral("b.LidNummer"), true) + PersoonJoin(QStringLiteral("l.Spelernummer"), true) + QStringLiteral("WHERE b.Jaar = :DefJaar AND ")
                           + filter + QStringLiteral(" ORDER BY b.Team, b.Ronde, b.Bord"));
    q.bind(QStringLiteral("DefJaar"), jaar);
    for (const auto& [naam, waarde] : waarden)
        q.bind(naam, waarde);
    std::vector<BordMetNaam> uit;
    for (const db::Row& r : q.all()) {
        BordMetNaam b;
        BordUitslag& u = b.uitslag;
        u.Jaar = r.getInt(u"Jaar");
        u.Team = r.getInt(u"Team");
        u.Ronde = r.getInt(u"Ronde");
        u.Bord = r.getInt(u"Bord");
        u.LidNummer = r.getInt(u"LidNummer");
        u.Score = r.getInt(u"Score");
        u.Kleur = r.getString(u"Kleur");
        u.Afgebroken = r.getBool(u"Afgebroken");
        u.GeenUitslag = r.getBool(u"GeenUitslag");
        u.RatingTegenstander = r.getInt(u"RatingTegenstander");
        u.WedstrijdType = r.getInt(u"WedstrijdType");
        // The joins keep boards without a member, so the names are filled only when the board has
        // a member number and both the member row and the person row were found.
        b.lidGevonden = u.LidNummer != 0 && !r.isNull(u"Lid") && !r.isNull(u"Persoon");
        if (b.lidGevonden) {
            b.Voornaam = r.getString(u"Voornaam");
            b.Voorvoegsel = r.getString(u"Voorvoegsel");
            b.Naam = r.getString(u"Naam");
        }
        uit.push_back(b);
    }
    return uit;
}

} // namespace

std::vector<BordMetNaam> LeesBordRijen(db::Database& db, int jaar, BordKeuze keuze)
{
    // COALESCE makes an empty flag count as not set, so such a row stays out of the list.
    return LeesBorden(db, jaar, keuze == BordKeuze::Afgebroken ? QStringLiteral("COALESCE(b.Afgebroken, 0) <> 0") : QStringLiteral("COALESCE(b.GeenUitslag, 0) <> 0"), {});
}

std::vector<BordMetNaam> LeesLidBorden(db::Database& db, int jaar, int lid)
{
    return LeesBorden(db, jaar, QStringLiteral("b.LidNummer = :DefLidNr"), {{QStringLiteral("DefLidNr"), lid}});
}

std::vector<BordMetNaam> LeesTeamBorden(db::Database& db, int jaar, int team, int ronde)
{
    return LeesBorden(db, jaar, QStringLiteral("b.Team = :DefTeam AND b.Ronde = :DefRonde"), {{QStringLiteral("DefTeam"), team}, {QStringLiteral("DefRonde"), ronde}});
}

} // namespace club::bond
