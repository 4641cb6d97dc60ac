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
    // The row of the key goes only where the insert meets one: the exchange empties what it replaces first.
    try {
        db.insertRow(QStringLiteral("Indeling"), rij);
    } catch (const db::DbError& e) {
        if (e.kind() != db::ErrorKind::KeyViolation)
            throw;
        db.deleteRows(QStringLiteral("Indeling"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Ronde"), ronde}, {QStringLiteral("Nr"), nr}});
        db.insertRow(QStringLiteral("Indeling"), rij);
    }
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

void SchrijfAfwRondeRijOver(db::Database& db, int lid, int groep, int ronde, const db::Values& rij)
{
    // The row of the key goes only where the insert meets one: the exchange empties what it replaces first.
    try {
        db.insertRow(QStringLiteral("AfwRonden"), rij);
    } catch (const db::DbError& e) {
        if (e.kind() != db::ErrorKind::KeyViolation)
            throw;
        db.deleteRows(QStringLiteral("AfwRonden"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Ronde"), ronde}});
        db.insertRow(QStringLiteral("AfwRonden"), rij);
    }
}

} // namespace club
