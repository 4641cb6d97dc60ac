// The results of a competition's rounds as stored (RndUitsl: one row per member, round and kind of
// game). Typed reads and writes for every subsystem outside the results core.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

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
// The highest round of the competition with a result row of any kind, also one without a result (a
// paired round passed over); 0 without.
int HoogsteUitslagRonde(db::Database& db, int jaar, int groep);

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

// ---- External games (the federation's board results copied into a round) ----------------------

// A member's federation game in a round of a competition (a row of kind Extern, without opponent).
struct ExterneUitslag {
    int Jaar = 0;
    int Nr = 0; // the board
    QString Kleur;
    bool Afgebroken = false;
    bool GeenUitslag = false;
    int Score = 0;
    int RatingTegenstander = 0;
    friend bool operator==(const ExterneUitslag&, const ExterneUitslag&) = default;
};
// The kinds of game of member `lid`'s rows in round `ronde` of competition `groep`.
std::vector<int> UitslagSoortenInRonde(db::Database& db, int lid, int groep, int ronde);
// His external game of the round; nullopt without one.
std::optional<ExterneUitslag> LeesExterneUitslag(db::Database& db, int lid, int groep, int ronde);
// Writes it, over the row there is (its points and rating for the standings stay) or as a new one
// (board points 0, no opponent).
void SchrijfExterneUitslag(db::Database& db, int lid, int groep, int ronde, const ExterneUitslag& u);
void VerwijderExterneUitslag(db::Database& db, int lid, int groep, int ronde);

// ---- A round's row of a member as another program gives it -------------------------------------

struct NieuweUitslagRij {
    int Lidnummer = 0, Groep = 0, Ronde = 0, Jaar = 0;
    int LidnummerTegenstander = 0;
    int WedstrijdType = 0;
    int Score = 0;
    QString Kleur;
    bool GeenUitslag = false;
    double BordPunten = 0;
};
// The member's rows of the round give way to this one.
void VervangUitslagRij(db::Database& db, const NieuweUitslagRij& r);

// One result row of a competition as the federation's files read it.
struct CompetitieUitslagRij {
    int Lidnummer = 0;
    int Ronde = 0;
    int WedstrijdType = 0;
    int Tegenstander = 0; // LidnummerTegenstander
    int Score = 0;
    bool Wit = false; // Kleur "W"
    bool Afgebroken = false;
    bool GeenUitslag = false;
};

// The result rows of competition `groep` of season `jaar` (up to round `totRonde` when given), by member
// and round, within a round the highest kind first: a caller keeping the last row per member and round
// keeps the one of the lowest kind (a game before anything else).
std::vector<CompetitieUitslagRij> UitslagenVanCompetitie(db::Database& db, int jaar, int groep,
                                                         std::optional<int> totRonde = std::nullopt);

} // namespace club
