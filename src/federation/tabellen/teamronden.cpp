/*
 * Inserts teams, pairings and results one row at a time and reads back the teams of a pool and its
 * highest rounds. The inserts take the struct as it is, without looking for an earlier row or
 * opening a transaction. Both round reads hand their own MAX query to one helper, which settles
 * what an empty pool gives.
 */
#include "teamronden.h"

namespace club::bond {

namespace teamrondensql {

// `sql` must return a single value and use the placeholders DefJaar and DefPoule, since those are
// the names bound here.
int HoogsteRondeVanPoule(db::Database& db, const QString& sql, int jaar, int poule)
{
    const QVariant v = db.scalar(sql, {{QStringLiteral("DefJaar"), jaar}, {QStringLiteral("DefPoule"), poule}});
    // MAX gives one NULL row when no round matches, so an empty pool ends up as round 0 and not as
    // an error.
    return v.isNull() ? 0 : v.toInt();
}

} // namespace teamrondensql

void VoegBondsTeamToe(db::Database& db, const BondsTeam& t)
{
    // A plain insert: the caller picks a number no team of any season has, for instance one above
    // HoogsteTeamNummer.
    db.insertRow(QStringLiteral("TeamGeg"), {{QStringLiteral("TeamNummer"), t.TeamNummer},
                                             {QStringLiteral("Jaar"), t.Jaar},
                                             {QStringLiteral("Poule"), t.Poule},
                                             {QStringLiteral("Teamnaam"), t.Teamnaam},
                                             {QStringLiteral("AantalStrafpunten"), t.AantalStrafpunten}});
}

std::vector<BondsTeam> BondsTeams(db::Database& db, int jaar, int poule)
{
    std::vector<BondsTeam> uit;
    db::Query q = db.query(QStringLiteral("SELECT * FROM TeamGeg WHERE Jaar = :J AND Poule = :P ORDER BY TeamNummer"));
    q.bind(QStringLiteral("J"), jaar).bind(QStringLiteral("P"), poule);
    for (const db::Row& r : q.all())
        uit.push_back({r.getInt(u"TeamNummer"), r.getInt(u"Jaar"), r.getInt(u"Poule"), r.getString(u"Teamnaam"),
                       r.getInt(u"AantalStrafpunten")});
    return uit;
}

void VoegTeamWedstrijdToe(db::Database& db, const TeamWedstrijd& w)
{
    // The field Tegenstander goes into the column TeamnummerTegenstander, the name the reads use
    // as well. Only the side given is stored; no mirrored row is made for the opponent.
    db.insertRow(QStringLiteral("TeamIndg"), {{QStringLiteral("TeamNummer"), w.TeamNummer},
                                              {QStringLiteral("Ronde"), w.Ronde},
                                              {QStringLiteral("Jaar"), w.Jaar},
                                              {QStringLiteral("Speeldatum"), w.Speeldatum},
                                              {QStringLiteral("Poule"), w.Poule},
                                              {QStringLiteral("TeamnummerTegenstander"), w.Tegenstander}});
}

void VoegTeamUitslagToe(db::Database& db, const TeamUitslag& u)
{
    // Score and BordPunten are stored as given, whatever the two flags say.
    // SchrijfNieuweTeamUitslag differs: it stores NULL for values that the flags rule out.
    db.insertRow(QStringLiteral("TmUitsl"), {{QStringLiteral("TeamNummer"), u.TeamNummer},
                                             {QStringLiteral("Ronde"), u.Ronde},
                                             {QStringLiteral("Jaar"), u.Jaar},
                                             {QStringLiteral("Poule"), u.Poule},
                                             {QStringLiteral("TeamnummerTegenstander"), u.Tegenstander},
                                             {QStringLiteral("Lokatie"), u.Lokatie},
                                             {QStringLiteral("Afgebroken"), u.Afgebroken},
                                             {QStringLiteral("GeenUitslag"), u.GeenUitslag},
                                             {QStringLiteral("Score"), u.Score},
                                             {QStringLiteral("BordPunten"), u.BordPunten},
                                             {QStringLiteral("Speeldatum"), u.Speeldatum}});
}

int HoogsteIngedeeldeTeamRonde(db::Database& db, int jaar, int poule)
{
    return teamrondensql::HoogsteRondeVanPoule(
        db, QStringLiteral("SELECT MAX(Ronde) FROM TeamIndg WHERE Jaar = :DefJaar AND Poule = :DefPoule"), jaar, poule);
}

int HoogsteIngevoerdeTeamRonde(db::Database& db, int jaar, int poule)
{
    // COALESCE makes an empty GeenUitslag count as 0, so such a row is a result. With results in
    // rounds 1 to 3 and only GeenUitslag rows in round 4, the answer is 3. Afgebroken is not
    // tested, so an adjourned match does raise the round.
    return teamrondensql::HoogsteRondeVanPoule(db,
                                               QStringLiteral("SELECT MAX(Ronde) FROM TmUitsl WHERE Jaar = :DefJaar AND Poule = :DefPoule "
                                                              "AND COALESCE(GeenUitslag, 0) = 0"),
                                               jaar, poule);
}

} // namespace club::bond
