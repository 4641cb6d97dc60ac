#include "competitieteams.h"

#include "platform/db/database.h"

namespace club {

QString TeamsTabel(const QString& alias)
{
    return QStringLiteral("CompetitieTeams ") + alias;
}

QString OpTeamNaam(const QString& alias)
{
    return db::byName(alias.isEmpty() ? QStringLiteral("TeamNaam") : alias + QStringLiteral(".TeamNaam"));
}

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

void SchrijfCompetitieTeam(db::Database& db, int team, const QString& naam, int borden, int beginJaar)
{
    const db::Values sleutel{{QStringLiteral("Teamnummer"), team}};
    const db::Values waarden{{QStringLiteral("TeamNaam"), naam}, {QStringLiteral("AantalBorden"), borden}, {QStringLiteral("BeginJaar"), beginJaar}};
    if (db.exists(QStringLiteral("CompetitieTeams"), sleutel)) {
        db.updateRows(QStringLiteral("CompetitieTeams"), sleutel, waarden);
        return;
    }
    db::Values rij = sleutel;
    rij.insert(rij.end(), waarden.begin(), waarden.end());
    db.insertRow(QStringLiteral("CompetitieTeams"), rij);
}

} // namespace club
