/*
 * Stores and reads team rows of the table CompetitieTeams and builds the SQL pieces other queries
 * need to join it. The fragments rely on agreed aliases: t for the team and l for the member row,
 * so the season queries below combine them with the member table's own fragment. Both season
 * queries turn their rows into structs through one shared converter, while the exchange read hands
 * out raw rows. Writes are keyed on Teamnummer alone, because a team row belongs to no season.
 */
#include "competitieteams.h"

#include "members/tabellen/leden.h"
#include "platform/db/database.h"

namespace club {

QString TeamsTabel(const QString& alias)
{
    return QStringLiteral("CompetitieTeams ") + alias;
}

// An empty alias gives the bare column name, for a query that reads the team table without an
// alias.
QString OpTeamNaam(const QString& alias)
{
    return db::byName(alias.isEmpty() ? QStringLiteral("TeamNaam") : alias + QStringLiteral(".TeamNaam"));
}

// The spaces at both ends let the fragment be pasted between other SQL parts. teamKolom goes in as
// SQL text, so it must be a column expression and not a value from outside.
QString TeamJoin(const QString& teamKolom, bool links, const QString& alias)
{
    return (links ? QStringLiteral(" LEFT JOIN ") : QStringLiteral(" JOIN ")) + TeamsTabel(alias) + QStringLiteral(" ON ")
        + alias + QStringLiteral(".Teamnummer = ") + teamKolom + QStringLiteral(" ");
}

} // namespace club

namespace club {

std::vector<db::Row> AlleCompetitieTeams(db::Database& db)
{
    return db.query(QStringLiteral("SELECT * FROM CompetitieTeams ORDER BY rowid")).all();
}

// The key is put before the given columns on an insert, so kolommen should not name Teamnummer
// itself. An existing row keeps the columns that kolommen leaves out.
void SchrijfCompetitieTeam(db::Database& db, int team, const db::Values& kolommen)
{
    const db::Values sleutel{{QStringLiteral("Teamnummer"), team}};
    if (db.exists(QStringLiteral("CompetitieTeams"), sleutel)) {
        db.updateRows(QStringLiteral("CompetitieTeams"), sleutel, kolommen);
        return;
    }
    db::Values rij = sleutel;
    rij.insert(rij.end(), kolommen.begin(), kolommen.end());
    db.insertRow(QStringLiteral("CompetitieTeams"), rij);
}

void WijzigCompetitieTeam(db::Database& db, int team, const db::Values& kolommen)
{
    if (!kolommen.empty())
        db.updateRows(QStringLiteral("CompetitieTeams"), {{QStringLiteral("Teamnummer"), team}}, kolommen);
}

namespace {

// Needs these five columns under their stored names; both callers select t.* to supply them.
CompetitieTeamRij CompetitieTeamVan(const db::Row& r)
{
    CompetitieTeamRij t;
    t.Teamnummer = r.getInt(u"Teamnummer");
    t.TeamNaam = r.getString(u"TeamNaam");
    t.BeginJaar = r.getInt(u"BeginJaar");
    t.AantalBorden = r.getInt(u"AantalBorden");
    t.Afgevoerd = r.getBool(u"Afgevoerd");
    return t;
}

} // namespace

std::vector<CompetitieTeamRij> TeamsZonderSeizoenLid(db::Database& db, int jaar)
{
    std::vector<CompetitieTeamRij> uit;
    // The subquery looks for a member row with the same team number in this season, whatever its
    // member type. A team that has one only in another season is therefore still listed.
    auto q = db.query(QStringLiteral("Select t.* From CompetitieTeams t Where not exists (Select 1 From ") + LedenTabel()
                      + QStringLiteral(" Where l.Teamnummer = t.Teamnummer and l.Jaar = :J) Order by ") + OpTeamNaam()
                      + QStringLiteral(", t.Teamnummer"));
    q.bind(QStringLiteral("J"), jaar);
    for (const db::Row& r : q.all())
        uit.push_back(CompetitieTeamVan(r));
    return uit;
}

std::vector<SeizoensTeamRij> TeamledenVanSeizoen(db::Database& db, int jaar)
{
    std::vector<SeizoensTeamRij> uit;
    // The inner join drops member rows whose team number has no team row. The type filter is
    // needed because other kinds of member rows can be tied to a team number too.
    auto q = db.query(QStringLiteral("Select l.LidNummer, l.SpeeltIntern, t.* From ") + LedenTabel() + TeamJoin()
                      + QStringLiteral(" Where l.Jaar = :J and l.TypeLid = :Type Order by ") + OpTeamNaam() + QStringLiteral(", l.LidNummer"));
    q.bind(QStringLiteral("J"), jaar).bind(QStringLiteral("Type"), int(TypeLid::Team));
    for (const db::Row& r : q.all())
        uit.push_back({r.getInt(u"LidNummer"), r.getBool(u"SpeeltIntern"), CompetitieTeamVan(r)});
    return uit;
}

} // namespace club
