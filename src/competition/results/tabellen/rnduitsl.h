// The results of a competition's rounds as stored (RndUitsl: one row per member, round and kind of
// game). Typed reads and writes for every subsystem outside the results core.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <map>
#include <optional>

namespace club {

// ---- The owner's fragment ----------------------------------------------------------------------

// A list query of another subsystem over the results takes this table for its FROM or JOIN clause
// ("RndUitsl r") and never names the table.
QString UitslagTabel(const QString& alias = QStringLiteral("r"));

// ---- Reads -------------------------------------------------------------------------------------

// Whether member `lid` has a result row: in any competition, in competition `groep`, in round
// `ronde` of competition `groep`.
bool LidHeeftUitslagen(db::Database& db, int lid);
bool LidHeeftUitslagenIn(db::Database& db, int lid, int groep);
bool LidHeeftUitslagInRonde(db::Database& db, int lid, int groep, int ronde);
// The number (Nr: the order in the round, a board) of each member's row of round `ronde` of competition
// `groep` of season `jaar`, by member; a member with rows of several kinds takes the lowest.
std::map<int, int> UitslagNummers(db::Database& db, int jaar, int groep, int ronde);
// Whether a result row names member `lid` as the member or as the opponent.
bool UitslagNoemtLid(db::Database& db, int lid);
// Whether a result row of the competition carries kind of game `soort`.
bool UitslagMetSoort(db::Database& db, int jaar, int groep, int soort);
// The first round from 1 up to `tot` in which member `lid` has a result in competition `groep`.
std::optional<int> EersteUitslagRonde(db::Database& db, int lid, int groep, int tot);
// The highest round of the competition with an entered result (GeenUitslag clear), 0 without.
int HoogsteIngevoerdeRonde(db::Database& db, int jaar, int groep);

// ---- Writes ------------------------------------------------------------------------------------

// The values the standings give a result row (the row of member `lid` in round `ronde` of kind `soort`).
void ZetUitslagPunten(db::Database& db, int lid, int groep, int ronde, int soort, double punten, double voorlopigePunten,
                      double bordPunten, int rating);
void ZetUitslagRating(db::Database& db, int lid, int groep, int ronde, int soort, int rating);
void ZetUitslagBordpunten(db::Database& db, int lid, int groep, int ronde, int soort, double bordPunten);

// A round without games is entered at once: member `lid`'s rows of the round give way to one row of
// kind `soort` (line `nr`, no score, `bordPunten`).
void SchrijfUitslagZonderPartij(db::Database& db, int jaar, int groep, int ronde, int lid, int nr, int soort,
                                double bordPunten);

} // namespace club
