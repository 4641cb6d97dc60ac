#include "seizoensuitslagen.h"

namespace club {

std::vector<db::Row> RondeDatumRijenVanSeizoen(db::Database& db, int jaar, int totGroep)
{
    return db.query(QStringLiteral("SELECT * FROM Rondedat WHERE Jaar = :Jaar AND Groep <= :Tot ORDER BY Groep, Ronde"))
        .bind(QStringLiteral("Jaar"), jaar)
        .bind(QStringLiteral("Tot"), totGroep)
        .all();
}

void VerwijderRondeDatumRijenVanGroepen(db::Database& db, int jaar, const std::vector<int>& groepen)
{
    db.exec(QStringLiteral("DELETE FROM Rondedat WHERE Jaar = :Jaar AND Groep IN ") + db::inList(groepen), {{QStringLiteral("Jaar"), jaar}});
}

void SchrijfRondeDatumRijOver(db::Database& db, int jaar, int groep, int ronde, const db::Values& rij)
{
    // The exchange empties what it replaces first, so the row of the key seldom stands.
    db.replaceRow(QStringLiteral("Rondedat"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Ronde"), ronde}}, rij);
}

std::vector<db::Row> UitslagRijenVanSeizoen(db::Database& db, int jaar, int totGroep)
{
    // The table holds every season and has no index on the season: one pass over it with the season's
    // rows sorted costs less than walking the key's index through all seasons (a look-up a row). The
    // key's last field keeps the order the key gives.
    return db.query(QStringLiteral("SELECT * FROM RndUitsl NOT INDEXED WHERE Jaar = :Jaar AND Groep <= :Tot "
                                   "ORDER BY Lidnummer, Groep, Ronde, WedstrijdType"))
        .bind(QStringLiteral("Jaar"), jaar)
        .bind(QStringLiteral("Tot"), totGroep)
        .all();
}

void VerwijderUitslagRijenVanGroepen(db::Database& db, int jaar, const std::vector<int>& groepen)
{
    db.exec(QStringLiteral("DELETE FROM RndUitsl WHERE Jaar = :Jaar AND Groep IN ") + db::inList(groepen), {{QStringLiteral("Jaar"), jaar}});
}

std::optional<int> SchrijfUitslagRijOver(db::Database& db, int lid, int groep, int ronde, int soort, const db::Values& rij)
{
    // The exchange empties what it replaces first, so the row of the key seldom stands.
    const std::optional<db::Row> was = db.replaceRow(QStringLiteral("RndUitsl"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Ronde"), ronde}, {QStringLiteral("WedstrijdType"), soort}}, rij);
    return was ? std::optional<int>(was->getInt(u"Jaar")) : std::nullopt;
}

} // namespace club
