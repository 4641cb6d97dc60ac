#include "seizoensindeling.h"

namespace club {

std::vector<db::Row> IndelingRijenVanSeizoen(db::Database& db, int jaar, int totGroep)
{
    return db.query(QStringLiteral("SELECT * FROM Indeling WHERE Jaar = :Jaar AND Groep <= :Tot ORDER BY Groep, Ronde, Nr"))
        .bind(QStringLiteral("Jaar"), jaar)
        .bind(QStringLiteral("Tot"), totGroep)
        .all();
}

void VerwijderIndelingRijenVanGroepen(db::Database& db, int jaar, const std::vector<int>& groepen)
{
    db.exec(QStringLiteral("DELETE FROM Indeling WHERE Jaar = :Jaar AND Groep IN ") + db::inList(groepen), {{QStringLiteral("Jaar"), jaar}});
}

void SchrijfIndelingRijOver(db::Database& db, int jaar, int groep, int ronde, int nr, const db::Values& rij)
{
    // The exchange empties what it replaces first, so the row of the key seldom stands.
    db.replaceRow(QStringLiteral("Indeling"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Ronde"), ronde}, {QStringLiteral("Nr"), nr}}, rij);
}

std::vector<db::Row> AfwRondeRijenVanSeizoen(db::Database& db, int jaar, int totGroep)
{
    return db.query(QStringLiteral("SELECT * FROM AfwRonden WHERE Jaar = :Jaar AND Groep <= :Tot ORDER BY Lidnummer, Groep, Ronde"))
        .bind(QStringLiteral("Jaar"), jaar)
        .bind(QStringLiteral("Tot"), totGroep)
        .all();
}

void VerwijderAfwRondeRijenVanGroepen(db::Database& db, int jaar, const std::vector<int>& groepen)
{
    db.exec(QStringLiteral("DELETE FROM AfwRonden WHERE Jaar = :Jaar AND Groep IN ") + db::inList(groepen), {{QStringLiteral("Jaar"), jaar}});
}

std::optional<int> SchrijfAfwRondeRijOver(db::Database& db, int lid, int groep, int ronde, const db::Values& rij)
{
    // The exchange empties what it replaces first, so the row of the key seldom stands.
    const std::optional<db::Row> was = db.replaceRow(QStringLiteral("AfwRonden"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Ronde"), ronde}}, rij);
    return was ? std::optional<int>(was->getInt(u"Jaar")) : std::nullopt;
}

} // namespace club
