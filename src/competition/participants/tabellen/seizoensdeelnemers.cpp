#include "seizoensdeelnemers.h"

namespace club {

std::vector<db::Row> DeelnemerRijenVanSeizoen(db::Database& db, int jaar, int totGroep)
{
    return db.query(QStringLiteral("SELECT * FROM LedenGrp WHERE Jaar = :Jaar AND Groep <= :Tot ORDER BY LidNummer, Groep"))
        .bind(QStringLiteral("Jaar"), jaar)
        .bind(QStringLiteral("Tot"), totGroep)
        .all();
}

void WerkDeelnemerRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen)
{
    db.updateRows(QStringLiteral("LedenGrp"), sleutel, kolommen);
}

void VerwijderDeelnemerRij(db::Database& db, const db::Values& sleutel)
{
    db.deleteRows(QStringLiteral("LedenGrp"), sleutel);
}

std::optional<int> SchrijfDeelnemerRijOver(db::Database& db, int lid, int groep, const db::Values& rij)
{
    // The exchange writes a row here only where the season holds none of its key: one that stands is another season's.
    const std::optional<db::Row> was = db.replaceRow(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), groep}}, rij);
    return was ? std::optional<int>(was->getInt(u"Jaar")) : std::nullopt;
}

} // namespace club
