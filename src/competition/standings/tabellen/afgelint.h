// The standings rows as stored (Afgelint: one row per member and competition). The recalculation
// writes them; every other subsystem reads and writes them here.
#pragma once

#include "competition/standings/engine/stand.h"
#include "platform/db/database.h"

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace club::standings {

// ---- The owner's fragment ----------------------------------------------------------------------

// A list query of another subsystem that joins the standings rows takes this table for its FROM or
// JOIN clause ("Afgelint a") and never names the table.
QString StandTabel(const QString& alias = QStringLiteral("a"));

// The rows of such a list query with standings rows worked out in memory (an earlier round the list
// looks back at) in place of those it read: every column of the standings row a stored row would give
// through "a.*" takes the value of `r`, the query's other columns stay. One instance serves the rows
// of one query.
class StandInRij {
public:
    db::Row operator()(const db::Row& rij, const AfgelintRij& r);

private:
    std::shared_ptr<const db::Columns> kolommen_;
    std::vector<std::pair<int, size_t>> plaatsen_; // a column of the query and the standings value in it
};

// The row of member `lid` in competition `groep` (of season `jaar`); nullopt when there is none.
std::optional<AfgelintRij> ZoekStandRij(db::Database& db, int lid, int groep);
std::optional<AfgelintRij> ZoekStandRij(db::Database& db, int lid, int groep, int jaar);
// Every row of the competition.
std::vector<AfgelintRij> StandRijen(db::Database& db, int jaar, int groep);

// Writes row `r` over the row of its member and competition (the key holds no season: a row of
// another season gives way too), every column; adds it where there is none.
void SchrijfStandRij(db::Database& db, const AfgelintRij& r);

// Removes the row of member `lid` in competition `groep`.
void VerwijderStand(db::Database& db, int lid, int groep);
// Removes the rows of member `lid` in every competition.
void VerwijderStandenVanLid(db::Database& db, int lid);

// What a new competition or season takes over of a member's standing in an earlier one: his ranks,
// value points and percentage (and his total, when given); the other columns keep their defaults.
struct OvergenomenStand {
    int Lidnummer = 0;
    int Groep = 0;
    int Jaar = 0;
    double Percentage = 0;
    double WaardePunten = 0;
    int RangNummerIntern = 0;
    int RatingRangNummer = 0;
    int RangNummerIndelen = 0;
    std::optional<double> TotaalPunten;
};
// Stores it as a new row.
void VoegOvergenomenStandToe(db::Database& db, const OvergenomenStand& s);
// Writes it over the member's row of that competition and season, or stores it as a new row.
void ZetOvergenomenStand(db::Database& db, const OvergenomenStand& s);

} // namespace club::standings
