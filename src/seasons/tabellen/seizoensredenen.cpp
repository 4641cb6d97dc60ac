#include "seizoensredenen.h"

namespace club {

std::vector<db::Row> AfwRedenRijenVanSeizoen(db::Database& db, int jaar, int totGroep)
{
    return db.query(QStringLiteral("SELECT * FROM AfwReden WHERE Jaar = :Jaar AND Groep <= :Tot ORDER BY Groep, RedenNr"))
        .bind(QStringLiteral("Jaar"), jaar)
        .bind(QStringLiteral("Tot"), totGroep)
        .all();
}

void VerwijderAfwRedenRijenVanGroepen(db::Database& db, int jaar, const std::vector<int>& groepen)
{
    db.exec(QStringLiteral("DELETE FROM AfwReden WHERE Jaar = :Jaar AND Groep IN ") + db::inList(groepen), {{QStringLiteral("Jaar"), jaar}});
}

void SchrijfAfwRedenRijOver(db::Database& db, int jaar, int groep, int nr, const db::Values& rij)
{
    // The exchange empties what it replaces first, so the row of the key seldom stands.
    db.replaceRow(QStringLiteral("AfwReden"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("RedenNr"), nr}}, rij);
}

} // namespace club
