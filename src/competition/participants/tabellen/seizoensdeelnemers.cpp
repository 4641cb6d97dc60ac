#include "seizoensdeelnemers.h"

namespace club {

std::vector<db::Row> DeelnemerRijenVanSeizoen(db::Database& db, int jaar, int totGroep)
{
    return db.query(QStringLiteral("SELECT * FROM LedenGrp WHERE Jaar = :Jaar AND Groep <= :Tot ORDER BY LidNummer, Groep"))
        .bind(QStringLiteral("Jaar"), jaar)
        .bind(QStringLiteral("Tot"), totGroep)
        .all();
}

void VerwijderDeelnemersVanGroepen(db::Database& db, int jaar, const std::vector<int>& groepen)
{
    db.exec(QStringLiteral("DELETE FROM LedenGrp WHERE Jaar = :Jaar AND Groep IN ") + db::inList(groepen),
            {{QStringLiteral("Jaar"), jaar}});
}

void SchrijfDeelnemerRijOver(db::Database& db, int lid, int groep, const db::Values& rij)
{
    // The row of the key goes only where the insert meets one: the exchange empties what it replaces first.
    try {
        db.insertRow(QStringLiteral("LedenGrp"), rij);
    } catch (const db::DbError& e) {
        if (e.kind() != db::ErrorKind::KeyViolation)
            throw;
        db.deleteRows(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), groep}});
        db.insertRow(QStringLiteral("LedenGrp"), rij);
    }
}

} // namespace club
