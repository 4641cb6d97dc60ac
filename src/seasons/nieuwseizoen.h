// Making a new season from the current one: its settings, absence reasons and cycle names, the
// members who continue (with their competitions, federation teams, contributions and debtor
// relations) and the books (day books, accounts with their balances brought forward, creditors
// and other debtors, the repeating payment agenda). The new season does not become current.
#pragma once

#include "app/state/veldinvoer.h"
#include "platform/db/foutmelding.h"
#include "seasons/seizoenomgeving.h"

#include <optional>

namespace club {

class Diensten;

enum class NieuwSeizoenKeuze {
    Goed,
    GeenJaar,
    BuitenBereik,  // outside 1980..2100
    Huidig,        // the current season itself
    Bestaat,       // another season that has data already
};
// The year as the new-season dialog's box holds it: "2021" or, for a season that does not start
// in January, "2021/2022".
struct SeizoenJaar {
    QString Jaar;
};
template <>
const FieldTable<SeizoenJaar>& fieldsOf<SeizoenJaar>();
// The year at the start of the box ("2021/2022" is 2021); none when it starts otherwise.
std::optional<int> JaarVan(const VeldInvoer<SeizoenJaar>& in);
// The box showing season `jaar`, with the next year when the season does not start in January.
VeldInvoer<SeizoenJaar> SeizoenJaarInvoer(int jaar, int beginMaand);

// `jaar` against the current season of `s` and the seasons in its database.
NieuwSeizoenKeuze ControleerNieuwSeizoen(const SeizoenOmgeving& s, const std::optional<int>& jaar);

// The start rating of a competition player without standings of the season before.
int StandaardStartRating(const Omgeving& o);

// Makes season `jaar` (checked with ControleerNieuwSeizoen first) from the loaded season, all in
// one transaction: a database error propagates and leaves the database as it was. The members who
// continue are numbered by the member register's numbering (LidnummerReeks). The current season,
// its records and the selection are the same afterwards, whatever happened. Before the transaction
// opens, the highest value of each Keizer competition is tested for the players the new season will
// give it, and the user is asked for a new one where it leaves no room (Diensten::VraagHoogsteWaarde,
// with the new season as the current one): no question waits inside the transaction. In it, each
// competition of the new season takes the value given, and the start values carried from the final
// standings are made again by its own order (Keizer, Alkmaar), with the barrier points (Swiss,
// Alkmaar) and sub-groups (Alkmaar); every competition of the new season is marked for
// recalculation when it is loaded. `s` holds the program's records and `sel` is the program's
// selection: the question looks at the new season through them.
void MaakNieuwSeizoen(const SeizoenOmgeving& s, Selectie& sel, Diensten& d, int jaar);

// ---- At the edge of a dialog ----------------------------------------------------------------------
// The same operations for the dialog that starts them: a database failure is told through `m`
// and gives nothing back (false for an operation without a result); nothing was then written.
template <typename... A>
bool MaakNieuwSeizoen(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { MaakNieuwSeizoen(std::forward<A>(a)...); });
}

} // namespace club
