/*
 * Reads, updates, deletes and overwrites whole rows of Poulegeg and ClubTeam, with the same four
 * operations for each table. An update leaves the columns not given as they are, while an
 * overwrite replaces the entire row. No function opens a transaction itself.
 */
#include "seizoensrecordrijen.h"

namespace club {

std::vector<db::Row> PouleRijenVanSeizoen(db::Database& db, int jaar)
{
    return db.query(QStringLiteral("SELECT * FROM Poulegeg WHERE Jaar = :Jaar ORDER BY Poule")).bind(QStringLiteral("Jaar"), jaar).all();
}

void WerkPouleRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen)
{
    db.updateRows(QStringLiteral("Poulegeg"), sleutel, kolommen);
}

void VerwijderPouleRij(db::Database& db, const db::Values& sleutel)
{
    db.deleteRows(QStringLiteral("Poulegeg"), sleutel);
}

void SchrijfPouleRijOver(db::Database& db, int jaar, int poule, const db::Values& rij)
{
    // The old row goes first to free its key; without a surrounding transaction, a failing insert
    // would leave the poule without a row.
    db.deleteRows(QStringLiteral("Poulegeg"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Poule"), poule}});
    db.insertRow(QStringLiteral("Poulegeg"), rij);
}

std::vector<db::Row> ClubTeamRijenVanSeizoen(db::Database& db, int jaar)
{
    return db.query(QStringLiteral("SELECT * FROM ClubTeam WHERE Jaar = :Jaar ORDER BY Team")).bind(QStringLiteral("Jaar"), jaar).all();
}

void WerkClubTeamRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen)
{
    db.updateRows(QStringLiteral("ClubTeam"), sleutel, kolommen);
}

void VerwijderClubTeamRij(db::Database& db, const db::Values& sleutel)
{
    db.deleteRows(QStringLiteral("ClubTeam"), sleutel);
}

void SchrijfClubTeamRijOver(db::Database& db, int jaar, int team, const db::Values& rij)
{
    // `rij` must carry the same Jaar and Team, or one row is removed and another key inserted.
    db.deleteRows(QStringLiteral("ClubTeam"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Team"), team}});
    db.insertRow(QStringLiteral("ClubTeam"), rij);
}

} // namespace club
