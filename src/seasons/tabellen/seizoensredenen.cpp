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
    // The row of the key goes only where the insert meets one: the exchange empties what it replaces first.
    try {
        db.insertRow(QStringLiteral("AfwReden"), rij);
    } catch (const db::DbError& e) {
        if (e.kind() != db::ErrorKind::KeyViolation)
            throw;
        db.deleteRows(QStringLiteral("AfwReden"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("RedenNr"), nr}});
        db.insertRow(QStringLiteral("AfwReden"), rij);
    }
}

} // namespace club
