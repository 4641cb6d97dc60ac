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

std::optional<int> SchrijfExternLidRijOver(db::Database& db, int lid, const db::Values& rij)
{
    const std::optional<db::Row> was = db.replaceRow(QStringLiteral("LedenExt"), {{QStringLiteral("LidNummer"), lid}}, rij);
    return was ? std::optional<int>(was->getInt(u"Jaar")) : std::nullopt;
}

} // namespace club
