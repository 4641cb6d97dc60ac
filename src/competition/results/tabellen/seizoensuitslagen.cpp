#include "seizoensuitslagen.h"

namespace club {

std::vector<db::Row> RondeDatumRijenVanSeizoen(db::Database& db, int jaar, int totGroep)
{
    return db.query(QStringLiteral("SELECT * FROM Rondedat WHERE Jaar = :Jaar AND Groep <= :Tot ORDER BY Groep, Ronde"))
        .bind(QStringLiteral("Jaar"), jaar)
        .bind(QStringLiteral("Tot"), totGroep)
        .all();
}

void WerkRondeDatumRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen)
{
    db.updateRows(QStringLiteral("Rondedat"), sleutel, kolommen);
}

void VerwijderRondeDatumRij(db::Database& db, const db::Values& sleutel)
{
    db.deleteRows(QStringLiteral("Rondedat"), sleutel);
}

void SchrijfRondeDatumRijOver(db::Database& db, int jaar, int groep, int ronde, const db::Values& rij)
{
    // The exchange writes a row here only where the season holds none of its key: one that stands is another season's.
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

void WerkUitslagRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen)
{
    db.updateRows(QStringLiteral("RndUitsl"), sleutel, kolommen);
}

void VerwijderUitslagRij(db::Database& db, const db::Values& sleutel)
{
    db.deleteRows(QStringLiteral("RndUitsl"), sleutel);
}

std::optional<int> SchrijfUitslagRijOver(db::Database& db, int lid, int groep, int ronde, int soort, const db::Values& rij)
{
    // The exchange writes a row here only where the season holds none of its key: one that stands is another season's.
    const std::optional<db::Row> was = db.replaceRow(QStringLiteral("RndUitsl"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Ronde"), ronde}, {QStringLiteral("WedstrijdType"), soort}}, rij);
    return was ? std::optional<int>(was->getInt(u"Jaar")) : std::nullopt;
}

} // namespace club
