#include "seizoensindeling.h"

namespace club {

std::vector<db::Row> IndelingRijenVanSeizoen(db::Database& db, int jaar, int totGroep)
{
    return db.query(QStringLiteral("SELECT * FROM Indeling WHERE Jaar = :Jaar AND Groep <= :Tot ORDER BY Groep, Ronde, Nr"))
        .bind(QStringLiteral("Jaar"), jaar)
        .bind(QStringLiteral("Tot"), totGroep)
        .all();
}

void WerkIndelingRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen)
{
    db.updateRows(QStringLiteral("Indeling"), sleutel, kolommen);
}

void VerwijderIndelingRij(db::Database& db, const db::Values& sleutel)
{
    db.deleteRows(QStringLiteral("Indeling"), sleutel);
}

void SchrijfIndelingRijOver(db::Database& db, int jaar, int groep, int ronde, int nr, const db::Values& rij)
{
    // The exchange writes a row here only where the season holds none of its key: one that stands is another season's.
    db.replaceRow(QStringLiteral("Indeling"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Ronde"), ronde}, {QStringLiteral("Nr"), nr}}, rij);
}

std::vector<db::Row> AfwRondeRijenVanSeizoen(db::Database& db, int jaar, int totGroep)
{
    return db.query(QStringLiteral("SELECT * FROM AfwRonden WHERE Jaar = :Jaar AND Groep <= :Tot ORDER BY Lidnummer, Groep, Ronde"))
        .bind(QStringLiteral("Jaar"), jaar)
        .bind(QStringLiteral("Tot"), totGroep)
        .all();
}

void WerkAfwRondeRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen)
{
    db.updateRows(QStringLiteral("AfwRonden"), sleutel, kolommen);
}

void VerwijderAfwRondeRij(db::Database& db, const db::Values& sleutel)
{
    db.deleteRows(QStringLiteral("AfwRonden"), sleutel);
}

std::optional<int> SchrijfAfwRondeRijOver(db::Database& db, int lid, int groep, int ronde, const db::Values& rij)
{
    // The exchange writes a row here only where the season holds none of its key: one that stands is another season's.
    const std::optional<db::Row> was = db.replaceRow(QStringLiteral("AfwRonden"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Groep"), groep}, {QStringLiteral("Ronde"), ronde}}, rij);
    return was ? std::optional<int>(was->getInt(u"Jaar")) : std::nullopt;
}

} // namespace club
