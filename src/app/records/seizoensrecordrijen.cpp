#include "seizoensrecordrijen.h"

namespace club {

std::vector<db::Row> PouleRijenVanSeizoen(db::Database& db, int jaar)
{
    return db.query(QStringLiteral("SELECT * FROM Poulegeg WHERE Jaar = :Jaar ORDER BY Poule")).bind(QStringLiteral("Jaar"), jaar).all();
}

void VerwijderPouleRijenVanSeizoen(db::Database& db, int jaar)
{
    db.exec(QStringLiteral("DELETE FROM Poulegeg WHERE Jaar = :Jaar"), {{QStringLiteral("Jaar"), jaar}});
}

void SchrijfPouleRijOver(db::Database& db, int jaar, int poule, const db::Values& rij)
{
    db.deleteRows(QStringLiteral("Poulegeg"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Poule"), poule}});
    db.insertRow(QStringLiteral("Poulegeg"), rij);
}

std::vector<db::Row> ClubTeamRijenVanSeizoen(db::Database& db, int jaar)
{
    return db.query(QStringLiteral("SELECT * FROM ClubTeam WHERE Jaar = :Jaar ORDER BY Team")).bind(QStringLiteral("Jaar"), jaar).all();
}

void VerwijderClubTeamRijenVanSeizoen(db::Database& db, int jaar)
{
    db.exec(QStringLiteral("DELETE FROM ClubTeam WHERE Jaar = :Jaar"), {{QStringLiteral("Jaar"), jaar}});
}

void SchrijfClubTeamRijOver(db::Database& db, int jaar, int team, const db::Values& rij)
{
    db.deleteRows(QStringLiteral("ClubTeam"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Team"), team}});
    db.insertRow(QStringLiteral("ClubTeam"), rij);
}

} // namespace club
