/*
 * Passes whole LedenExt rows between the database layer and its callers, one statement per
 * function.
 */
#include "seizoensbondsleden.h"

namespace club {

std::vector<db::Row> ExternLidRijenVanSeizoen(db::Database& db, int jaar)
{
    return db.query(QStringLiteral("SELECT * FROM LedenExt WHERE Jaar = :Jaar ORDER BY LidNummer")).bind(QStringLiteral("Jaar"), jaar).all();
}

void WerkExternLidRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen)
{
    db.updateRows(QStringLiteral("LedenExt"), sleutel, kolommen);
}

void VerwijderExternLidRij(db::Database& db, const db::Values& sleutel)
{
    db.deleteRows(QStringLiteral("LedenExt"), sleutel);
}

// The key is the member number without the season, so a row of another year under that number is
// replaced too: writing a 2024 row over a 2023 one gives back 2023.
std::optional<int> SchrijfExternLidRijOver(db::Database& db, int lid, const db::Values& rij)
{
    const std::optional<db::Row> was = db.replaceRow(QStringLiteral("LedenExt"), {{QStringLiteral("LidNummer"), lid}}, rij);
    return was ? std::optional<int>(was->getInt(u"Jaar")) : std::nullopt;
}

} // namespace club
