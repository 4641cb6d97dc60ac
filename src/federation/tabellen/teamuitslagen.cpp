/*
 * Stores and reads the team results in TmUitsl and the standings lines in Afgtmgeg, and reads a
 * round's pairing from TeamIndg. Replacing a row is a delete by key followed by an insert, and
 * nothing here opens a transaction, so the caller's transaction has to hold the two together.
 * Results are keyed by team and round and standings by team alone, which works because a team
 * number belongs to one season. Result reads share one mapper, while the standings reads each fill
 * TeamStandRij themselves.
 */
#include "teamuitslagen.h"

#include <set>
#include <utility>

namespace club::bond {

namespace teamuitslagensql {

TeamUitslag UitslagVan(const db::Row& r)
{
    return {.TeamNummer = r.getInt(u"TeamNummer"),
            .Ronde = r.getInt(u"Ronde"),
            .Jaar = r.getInt(u"Jaar"),
            .Poule = r.getInt(u"Poule"),
            .Tegenstander = r.getInt(u"TeamnummerTegenstander"),
            .Lokatie = r.getString(u"Lokatie"),
            .Afgebroken = r.getBool(u"Afgebroken"),
            .GeenUitslag = r.getBool(u"GeenUitslag"),
            .Score = r.getInt(u"Score"),
            .BordPunten = r.getDouble(u"BordPunten"),
            .Speeldatum = r.getDate(u"Speeldatum")};
}

// Expects a query with its values already bound, and keeps the order of its ORDER BY.
std::vector<TeamUitslag> Uitslagen(db::Query& q)
{
    std::vector<TeamUitslag> uit;
    for (const db::Row& r : q.all())
        uit.push_back(UitslagVan(r));
    return uit;
}

} // namespace teamuitslagensql

std::vector<TeamWedstrijd> TeamIndelingVanRonde(db::Database& db, int jaar, int poule, int ronde)
{
    std::vector<TeamWedstrijd> uit;
    // Holds the pairs already given back, as home and opponent in that order.
    std::set<std::pair<int, int>> gezien;
    // The rowid order decides which side of a match stored twice is kept, so another order could
    // swap home and away.
    db::Query q = db.query(QStringLiteral("SELECT * FROM TeamIndg WHERE Jaar = :J AND Poule = :P AND Ronde = :R ORDER BY rowid"));
    q.bind(QStringLiteral("J"), jaar).bind(QStringLiteral("P"), poule).bind(QStringLiteral("R"), ronde);
    for (const db::Row& r : q.all()) {
        const TeamWedstrijd w{.TeamNummer = r.getInt(u"TeamNummer"),
                              .Ronde = r.getInt(u"Ronde"),
                              .Jaar = r.getInt(u"Jaar"),
                              .Poule = r.getInt(u"Poule"),
                              .Tegenstander = r.getInt(u"TeamnummerTegenstander"),
                              .Speeldatum = r.getDate(u"Speeldatum")};
        // Only the mirrored pair is looked up. After 5 against 8 has been kept, a row 8 against 5
        // is skipped; a second row 5 against 8 would not be.
        if (gezien.contains({w.Tegenstander, w.TeamNummer}))
            continue;
        gezien.insert({w.TeamNummer, w.Tegenstander});
        uit.push_back(w);
    }
    return uit;
}

std::vector<TeamUitslag> TeamUitslagenVanPoule(db::Database& db, int jaar, int poule, int ronde)
{
    // With R bound as 0 the first half of the OR holds for every row, so one statement serves both
    // a single round and the whole pool.
    db::Query q = db.query(QStringLiteral("SELECT * FROM TmUitsl WHERE Jaar = :J AND Poule = :P AND (:R = 0 OR Ronde = :R) "
                                          "ORDER BY Ronde, rowid"));
    q.bind(QStringLiteral("J"), jaar).bind(QStringLiteral("P"), poule).bind(QStringLiteral("R"), ronde);
    return teamuitslagensql::Uitslagen(q);
}

std::vector<TeamUitslag> TeamUitslagenVanSeizoen(db::Database& db, int jaar)
{
    db::Query q = db.query(QStringLiteral("SELECT * FROM TmUitsl WHERE Jaar = :J ORDER BY Poule, Ronde, rowid"));
    q.bind(QStringLiteral("J"), jaar);
    return teamuitslagensql::Uitslagen(q);
}

void VerwijderTeamUitslag(db::Database& db, int team, int ronde)
{
    // No season in the key: the team number already fixes it.
    db.deleteRows(QStringLiteral("TmUitsl"), {{QStringLiteral("TeamNummer"), team}, {QStringLiteral("Ronde"), ronde}});
}

void VerwijderTeamUitslagen(db::Database& db, const std::vector<int>& teams, int ronde)
{
    // Without teams there is nothing to delete, so no statement is run.
    if (teams.empty())
        return;
    db.exec(QStringLiteral("DELETE FROM TmUitsl WHERE Ronde = :R AND TeamNummer IN ") + db::inList(teams), {{QStringLiteral("R"), ronde}});
}

void SchrijfTeamUitslag(db::Database& db, const TeamUitslag& u)
{
    // The old row must go before the insert, or the team would have two rows for the round. If the
    // insert fails, only the caller's transaction can bring the old row back.
    VerwijderTeamUitslag(db, u.TeamNummer, u.Ronde);
    SchrijfNieuweTeamUitslag(db, u);
}

void SchrijfNieuweTeamUitslag(db::Database& db, const TeamUitslag& u)
{
    // An adjourned match keeps its score but not its board points; a match without result keeps
    // neither. They are written as NULL and not 0, since 0 is a real score: a lost match.
    const bool metBordpunten = !u.GeenUitslag && !u.Afgebroken;
    db.insertRow(QStringLiteral("TmUitsl"),
                 {{QStringLiteral("TeamNummer"), u.TeamNummer},
                  {QStringLiteral("Ronde"), u.Ronde},
                  {QStringLiteral("Jaar"), u.Jaar},
                  {QStringLiteral("Poule"), u.Poule},
                  {QStringLiteral("TeamnummerTegenstander"), u.Tegenstander},
                  {QStringLiteral("Lokatie"), u.Lokatie},
                  {QStringLiteral("Afgebroken"), u.Afgebroken},
                  {QStringLiteral("GeenUitslag"), u.GeenUitslag},
                  {QStringLiteral("Score"), u.GeenUitslag ? QVariant() : QVariant(u.Score)},
                  {QStringLiteral("BordPunten"), metBordpunten ? QVariant(u.BordPunten) : QVariant()},
                  {QStringLiteral("Speeldatum"), u.Speeldatum.isValid() ? QVariant(u.Speeldatum) : QVariant()}});
}

void VerwijderTeamStanden(db::Database& db, int jaar)
{
    db.deleteRows(QStringLiteral("Afgtmgeg"), {{QStringLiteral("Jaar"), jaar}});
}

void SchrijfTeamStand(db::Database& db, const TeamStandRij& r)
{
    // Deletes on the team number alone, so a line of this team under another season is replaced as
    // well.
    db.deleteRows(QStringLiteral("Afgtmgeg"), {{QStringLiteral("TeamNummer"), r.TeamNummer}});
    VoegTeamStandToe(db, r);
}

void VoegTeamStandToe(db::Database& db, const TeamStandRij& r)
{
    // Unlike the overload that takes penalty points, this one writes all seven columns and takes
    // AantalPunten as already worked out.
    db.insertRow(QStringLiteral("Afgtmgeg"), {{QStringLiteral("TeamNummer"), r.TeamNummer},
                                              {QStringLiteral("Jaar"), r.Jaar},
                                              {QStringLiteral("AantalPunten"), r.AantalPunten},
                                              {QStringLiteral("AantalBordPunten"), r.AantalBordPunten},
                                              {QStringLiteral("AantalGespeeld"), r.AantalGespeeld},
                                              {QStringLiteral("AantalAfgebroken"), r.AantalAfgebroken},
                                              {QStringLiteral("RangNummer"), r.RangNummer}});
}

std::vector<OpgeslagenTeamStand> OpgeslagenTeamStanden(db::Database& db, int jaar, const std::vector<int>& teams)
{
    // The columns are read by position below, so their order here must match the indexes 0 to 6.
    // The OR also brings in lines of the given teams that stand under another season.
    db::Query q = db.query(QStringLiteral("SELECT TeamNummer, Jaar, AantalPunten, AantalBordPunten, AantalGespeeld, AantalAfgebroken, "
                                          "RangNummer FROM Afgtmgeg WHERE Jaar = :J OR TeamNummer IN ")
                           + db::inList(teams));
    q.bind(QStringLiteral("J"), jaar);
    std::vector<OpgeslagenTeamStand> uit;
    while (q.next()) {
        const db::Row r = q.row();
        OpgeslagenTeamStand o;
        o.stand = {.TeamNummer = r.getInt(0),
                   .Jaar = r.getInt(1),
                   .AantalPunten = r.getDouble(2),
                   .AantalBordPunten = r.getDouble(3),
                   .AantalGespeeld = r.getInt(4),
                   .AantalAfgebroken = r.getInt(5),
                   .RangNummer = r.getInt(6)};
        // One NULL among the seven columns makes `volledig` false for good. The numbers in `stand`
        // alone would not show that a value was empty.
        for (int i = 0; i < 7; ++i)
            o.volledig = o.volledig && !r.isNull(i);
        uit.push_back(o);
    }
    return uit;
}

void VerwijderTeamStanden(db::Database& db, const std::vector<int>& teams)
{
    if (!teams.empty())
        db.exec(QStringLiteral("DELETE FROM Afgtmgeg WHERE TeamNummer IN ") + db::inList(teams));
}

void VerwijderTeamStandenBehalve(db::Database& db, int jaar, const std::vector<int>& behouden)
{
    // With nothing to keep, the whole season goes. Otherwise, with lines for teams 1, 2 and 3 and
    // `behouden` holding 1 and 3, only the line of team 2 is deleted; other seasons are not
    // touched.
    if (behouden.empty())
        VerwijderTeamStanden(db, jaar);
    else
        db.exec(QStringLiteral("DELETE FROM Afgtmgeg WHERE Jaar = :J AND TeamNummer NOT IN ") + db::inList(behouden),
                {{QStringLiteral("J"), jaar}});
}

std::vector<TeamStandMetNaam> TeamStandenVanPoule(db::Database& db, int jaar, int poule)
{
    std::vector<TeamStandMetNaam> uit;
    // The pool is known only through TeamGeg, hence the join; a standings line whose team has no
    // TeamGeg row drops out. Teams of equal rank follow by number.
    db::Query q = db.query(QStringLiteral("SELECT a.*, t.Teamnaam, t.Poule FROM Afgtmgeg a JOIN TeamGeg t ON t.TeamNummer = a.TeamNummer "
                                          "WHERE a.Jaar = :J AND t.Poule = :P ORDER BY a.RangNummer, a.TeamNummer"));
    q.bind(QStringLiteral("J"), jaar).bind(QStringLiteral("P"), poule);
    for (const db::Row& r : q.all())
        uit.push_back({{.TeamNummer = r.getInt(u"TeamNummer"),
                        .Jaar = r.getInt(u"Jaar"),
                        .AantalPunten = r.getDouble(u"AantalPunten"),
                        .AantalBordPunten = r.getDouble(u"AantalBordPunten"),
                        .AantalGespeeld = r.getInt(u"AantalGespeeld"),
                        .AantalAfgebroken = r.getInt(u"AantalAfgebroken"),
                        .RangNummer = r.getInt(u"RangNummer")},
                       r.getString(u"Teamnaam"),
                       r.getInt(u"Poule")});
    return uit;
}

} // namespace club::bond
