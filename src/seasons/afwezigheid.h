// The absence reasons of a competition and its values per club team and board: both are rows of
// table AfwReden, the own reasons numbered 1..9999, the team/board values from 10001 on.
#pragma once

#include "app/records/competitiecodes.h"
#include "app/state/veldinvoer.h"
#include "platform/db/database.h"
#include "platform/db/foutmelding.h"
#include "seasons/tabellen/afwreden.h"
#include "seasons/tabellen/cyclusgeg.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace club {

constexpr int MaxRedenNr = LaatsteEigenReden;
constexpr int OmschrijvingLengte = 25;
// A result, pairing or announced absence for own reason r carries the kind of game r + 10.
constexpr int RedenCodeVerschil = 10;

enum class AfwRedenUitkomst {
    Gelukt,
    Leeg,          // no description
    GeenGeheel,    // a factor that is not a whole number
    Vol,           // every number 1..9999 is taken
    InGebruik,     // results, pairings, announced absences or a player's standard reason refer to it
    Onbekend,      // no such reason
};

// The own reasons of competition `groep` of season `jaar`, by number.
std::vector<AfwReden> LeesAfwRedenen(db::Database& db, int jaar, int groep);
// The lowest number 1..9999 without a reason; nullopt when none is free.
std::optional<int> VrijRedenNr(db::Database& db, int jaar, int groep);
// Whether anything of the competition refers to reason `nr`: a result or pairing of kind
// nr + 10, an announced absence for it, or a player whose standard reason it is.
bool AfwRedenInGebruik(db::Database& db, int jaar, int groep, int nr);

// Adds a reason under the lowest free number (given back in `nr`). `factor`: the competition
// counts by factors, so the value must be whole. The description is cut to its column.
AfwRedenUitkomst VoegAfwRedenToe(db::Database& db, int jaar, int groep, const QString& omschrijving, double punten,
                                 bool factor, int* nr = nullptr);
AfwRedenUitkomst WijzigAfwReden(db::Database& db, int jaar, int groep, int nr, const QString& omschrijving,
                                double punten, bool factor);
// Refused while the reason is in use, so that a freed number, which the next reason takes, is
// never found in an old result.
AfwRedenUitkomst VerwijderAfwReden(db::Database& db, int jaar, int groep, int nr);

// Values per club team and board of federation games (Keizer, "Team/Bord").
// Their reason numbers: TeamBordRedenNr (app/records/competitiecodes.h).

struct TeamBordWaarde {
    double eersteBord = 0; // value of board 1
    double verschil = 0;   // each next board is worth this much less
    friend bool operator==(const TeamBordWaarde&, const TeamBordWaarde&) = default;
};

// The stored values, per team 1..10 that has a board-1 row (nullopt for the others), and the
// highest team that has any row (0 when none).
struct TeamBordStand {
    std::vector<std::optional<TeamBordWaarde>> teams; // index 0 = team 1
    int aantalTeams = 0;
};
TeamBordStand LeesTeamBordWaarden(db::Database& db, int jaar, int groep);

// Stores the values of teams 1..waarden.size() (at most 10), team t on borden[t-1] boards (at
// most 10; 0 or less writes none), board b worth eersteBord - (b - 1) * verschil, and removes
// every other team/board row of the competition. `omschrijving(team, bord)` names a row (cut to
// its column). One transaction; a database error propagates and nothing changes.
void SlaTeamBordWaardenOp(db::Database& db, int jaar, int groep, const std::vector<TeamBordWaarde>& waarden,
                          const std::vector<int>& borden, const std::function<QString(int team, int bord)>& omschrijving);

// The boards per team to store: with as many teams chosen as the season has club teams, the
// board count of each team's own poule (capped at 10, the room the numbering gives); otherwise 10.
// `pouleVanTeam` and `bordenVanPoule` are indexed by team and poule (index 0 unused).
std::vector<int> BordenPerTeam(int gekozen, int aantalTeams, const std::vector<int>& pouleVanTeam,
                               const std::vector<int>& bordenVanPoule);

// ---- What the dialogs edit ----------------------------------------------------------------------
// The boxes of the reason, team/board and cycle name dialogs, described as fields. A refusal speaks
// with the season settings' messages (1,3,1,0): 70 a number that does not read, 73 a text too long.

// A cycle's name as its dialog's box holds it (CyclusGeg).
struct Cyclusnaam {
    QString CyclusNaam;
};

template <>
const FieldTable<AfwReden>& fieldsOf<AfwReden>();
template <>
const FieldTable<TeamBordWaarde>& fieldsOf<TeamBordWaarde>();
template <>
const FieldTable<Cyclusnaam>& fieldsOf<Cyclusnaam>();

// An empty box of the reason dialogs: they ask for both the description and the value.
bool AfwRedenOnvolledig(const VeldInvoer<AfwReden>& in);

// The box of team/board values that a take-over refused: the team (1..) and the field.
struct TeamBordVak {
    int team = 0;
    const Field<TeamBordWaarde>* veld = nullptr;
};
// The values of teams 1..in.size() from their boxes (team t at [t - 1]). A box left empty is told
// with `leeg` (the dialog's message) and one its field refuses with the field's message; either gives
// nothing, and `geweigerd` that box.
std::optional<std::vector<TeamBordWaarde>> LeesTeamBordInvoer(const std::vector<VeldInvoer<TeamBordWaarde>>& in,
                                                              const Invoerregels& regels, const QString& leeg,
                                                              TeamBordVak* geweigerd = nullptr);

// ---- At the edge of a dialog ----------------------------------------------------------------------
// The same operations for the dialog that starts them: a database failure is told through `m`
// and gives nothing back (false for an operation without a result); nothing was then written.
template <typename... A>
std::optional<AfwRedenUitkomst> VoegAfwRedenToe(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { return VoegAfwRedenToe(std::forward<A>(a)...); });
}
template <typename... A>
std::optional<AfwRedenUitkomst> WijzigAfwReden(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { return WijzigAfwReden(std::forward<A>(a)...); });
}
template <typename... A>
std::optional<AfwRedenUitkomst> VerwijderAfwReden(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { return VerwijderAfwReden(std::forward<A>(a)...); });
}
template <typename... A>
bool SlaTeamBordWaardenOp(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { SlaTeamBordWaardenOp(std::forward<A>(a)...); });
}
template <typename... A>
bool SlaCyclusnamenOp(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { SlaCyclusnamenOp(std::forward<A>(a)...); });
}

} // namespace club
