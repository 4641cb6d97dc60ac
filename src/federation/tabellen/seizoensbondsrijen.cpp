#include "seizoensbondsrijen.h"

#include "federation/players/engine/herberekening.h"

#include <algorithm>

namespace club {

std::vector<db::Row> BordUitslagRijenVanSeizoen(db::Database& db, int jaar)
{
    return db.query(QStringLiteral("SELECT * FROM BrdUitsl WHERE Jaar = :Jaar ORDER BY Team, Ronde, Bord")).bind(QStringLiteral("Jaar"), jaar).all();
}

void WerkBordUitslagRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen)
{
    db.updateRows(QStringLiteral("BrdUitsl"), sleutel, kolommen);
}

void VerwijderBordUitslagRij(db::Database& db, const db::Values& sleutel)
{
    db.deleteRows(QStringLiteral("BrdUitsl"), sleutel);
}

void SchrijfBordUitslagRijOver(db::Database& db, int jaar, int team, int ronde, int bord, const db::Values& rij)
{
    // A row that does not say its kind of game (an external document of an earlier version does not carry it) is a
    // game played, stored as the board results entry stores one: one value for one fact.
    const bool metSoort = std::any_of(rij.begin(), rij.end(), [](const auto& kolom) {
        return kolom.first.compare(QLatin1String("WedstrijdType"), Qt::CaseInsensitive) == 0;
    });
    db::Values waarden = rij;
    if (!metSoort)
        waarden.emplace_back(QStringLiteral("WedstrijdType"), int(bond::motor::BordWedstrijdType::BordBondswedstrijd));
    // The exchange writes a row here only where the season holds none of its key: one that stands is another season's.
    db.replaceRow(QStringLiteral("BrdUitsl"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Team"), team}, {QStringLiteral("Ronde"), ronde}, {QStringLiteral("Bord"), bord}},
                  waarden);
}

std::vector<db::Row> TeamRijenVanSeizoen(db::Database& db, int jaar)
{
    return db.query(QStringLiteral("SELECT * FROM TeamGeg WHERE Jaar = :Jaar ORDER BY TeamNummer")).bind(QStringLiteral("Jaar"), jaar).all();
}

void WerkTeamRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen)
{
    db.updateRows(QStringLiteral("TeamGeg"), sleutel, kolommen);
}

void VerwijderTeamRij(db::Database& db, const db::Values& sleutel)
{
    db.deleteRows(QStringLiteral("TeamGeg"), sleutel);
}

std::optional<int> SchrijfTeamRijOver(db::Database& db, int team, const db::Values& rij)
{
    // The exchange writes a row here only where the season holds none of its key: one that stands is another season's.
    const std::optional<db::Row> was = db.replaceRow(QStringLiteral("TeamGeg"), {{QStringLiteral("TeamNummer"), team}}, rij);
    return was ? std::optional<int>(was->getInt(u"Jaar")) : std::nullopt;
}

std::map<int, int> TeamnummersBuitenSeizoen(db::Database& db, int jaar)
{
    std::map<int, int> uit;
    for (const db::Row& r : db.query(QStringLiteral("SELECT TeamNummer, Coalesce(Jaar, 0) FROM TeamGeg WHERE Jaar <> :Jaar OR Jaar IS NULL"))
                                .bind(QStringLiteral("Jaar"), jaar)
                                .all())
        uit.emplace(r.getInt(0), r.getInt(1));
    return uit;
}

std::vector<db::Row> TeamIndelingRijenVanSeizoen(db::Database& db, int jaar)
{
    return db.query(QStringLiteral("SELECT * FROM TeamIndg WHERE Jaar = :Jaar ORDER BY TeamNummer, Ronde")).bind(QStringLiteral("Jaar"), jaar).all();
}

void WerkTeamIndelingRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen)
{
    db.updateRows(QStringLiteral("TeamIndg"), sleutel, kolommen);
}

void VerwijderTeamIndelingRij(db::Database& db, const db::Values& sleutel)
{
    db.deleteRows(QStringLiteral("TeamIndg"), sleutel);
}

std::optional<int> SchrijfTeamIndelingRijOver(db::Database& db, int team, int ronde, const db::Values& rij)
{
    // The exchange writes a row here only where the season holds none of its key: one that stands is another season's.
    const std::optional<db::Row> was = db.replaceRow(QStringLiteral("TeamIndg"), {{QStringLiteral("TeamNummer"), team}, {QStringLiteral("Ronde"), ronde}}, rij);
    return was ? std::optional<int>(was->getInt(u"Jaar")) : std::nullopt;
}

std::vector<db::Row> TeamUitslagRijenVanSeizoen(db::Database& db, int jaar)
{
    return db.query(QStringLiteral("SELECT * FROM TmUitsl WHERE Jaar = :Jaar ORDER BY TeamNummer, Ronde")).bind(QStringLiteral("Jaar"), jaar).all();
}

void WerkTeamUitslagRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen)
{
    db.updateRows(QStringLiteral("TmUitsl"), sleutel, kolommen);
}

void VerwijderTeamUitslagRij(db::Database& db, const db::Values& sleutel)
{
    db.deleteRows(QStringLiteral("TmUitsl"), sleutel);
}

std::optional<int> SchrijfTeamUitslagRijOver(db::Database& db, int team, int ronde, const db::Values& rij)
{
    // The exchange writes a row here only where the season holds none of its key: one that stands is another season's.
    const std::optional<db::Row> was = db.replaceRow(QStringLiteral("TmUitsl"), {{QStringLiteral("TeamNummer"), team}, {QStringLiteral("Ronde"), ronde}}, rij);
    return was ? std::optional<int>(was->getInt(u"Jaar")) : std::nullopt;
}

} // namespace club
