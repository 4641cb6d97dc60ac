#include "seizoensbondsleden.h"

namespace club {

std::vector<db::Row> ExternLidRijenVanSeizoen(db::Database& db, int jaar)
{
    return db.query(QStringLiteral("SELECT * FROM LedenExt WHERE Jaar = :Jaar ORDER BY LidNummer")).bind(QStringLiteral("Jaar"), jaar).all();
}

void VerwijderExternLidRijenVanSeizoen(db::Database& db, int jaar)
{
    db.exec(QStringLiteral("DELETE FROM LedenExt WHERE Jaar = :Jaar"), {{QStringLiteral("Jaar"), jaar}});
}

void SchrijfExternLidRijOver(db::Database& db, int lid, const db::Values& rij)
{
    db.deleteRows(QStringLiteral("LedenExt"), {{QStringLiteral("LidNummer"), lid}});
    db.insertRow(QStringLiteral("LedenExt"), rij);
}

} // namespace club
