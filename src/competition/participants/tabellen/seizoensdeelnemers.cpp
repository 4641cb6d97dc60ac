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

std::optional<int> SchrijfDeelnemerRijOver(db::Database& db, int lid, int groep, const db::Values& rij)
{
    // The exchange empties what it replaces first, so the row of the key seldom stands.
    const std::optional<db::Row> was = db.replaceRow(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), groep}}, rij);
    return was ? std::optional<int>(was->getInt(u"Jaar")) : std::nullopt;
}

} // namespace club
