#include "seizoensredenen.h"

namespace club {

std::vector<db::Row> AfwRedenRijenVanSeizoen(db::Database& db, int jaar, int totGroep)
{
    return db.query(QStringLiteral("SELECT * FROM AfwReden WHERE Jaar = :Jaar AND Groep <= :Tot ORDER BY Groep, RedenNr"))
        .bind(QStringLiteral("Jaar"), jaar)
        .bind(QStringLiteral("Tot"), totGroep)
        .all();
}

void WerkAfwRedenRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen)
{
    db.updateRows(QStringLiteral("AfwReden"), sleutel, kolommen);
}

void VerwijderAfwRedenRij(db::Database& db, const db::Values& sleutel)
{
    db.deleteRows(QStringLiteral("AfwReden"), sleutel);
}

void SchrijfAfwRedenRijOver(db::Database& db, int jaar, int groep, int nr, const db::Values& rij)
{
    // The exchange writes a row here only where the season holds none of its key: one that stands is another season's.
    db.replaceRow(QStringLiteral("AfwReden"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("RedenNr"), nr}}, rij);
}

} // namespace club
