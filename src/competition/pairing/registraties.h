// What is stored beforehand for the pairing of a member: the members he may never be paired with
// (VerbodenInd, each pair as two rows, the first marked Eerste) and the rounds he announced he will
// not play with their reasons (AfwRonden). The dialogs that edit them call these; each store is one
// transaction.
#pragma once

#include "platform/db/database.h"
#include "platform/db/foutmelding.h"

#include <map>
#include <set>
#include <vector>

namespace club::pairing {

// The members that `lid` may not meet in the competition, whichever of the two stored the pair.
std::set<int> LeesVerbodenTegenstanders(db::Database& db, int jaar, int groep, int lid);

// Rewrites the pairs of `lid` with the candidates of his dialog in each competition of `groepen`:
// the pairs with every candidate are removed, then a ticked candidate gets the pair again where both
// members take part in that competition. Pairs with members outside the candidate list stay.
void SlaVerbodenIndelingenOp(db::Database& db, int jaar, const std::vector<int>& groepen, int lid,
                             const std::vector<int>& kandidaten, const std::set<int>& aangevinkt);

// The announced absences of a member: reason code by round, for the rounds van..tot.
std::map<int, int> LeesAfwRonden(db::Database& db, int lid, int groep, int van, int tot);

// Replaces the member's announcements for the rounds van..tot by `aangevinkt` (round -> code). A
// ticked round without a code (0 or less) is not stored; those rounds are returned, so the user can be
// told. A code is kept whole: own reasons of any number are stored as 10 + RedenNr.
std::vector<int> SlaAfwRondenOp(db::Database& db, int jaar, int lid, int groep, int van, int tot,
                                const std::map<int, int>& aangevinkt);

// ---- At the edge of a dialog ----------------------------------------------------------------------
// The same operations for the dialog that starts them: a database failure is told through `m`
// and gives nothing back (false for an operation without a result); nothing was then written.
template <typename... A>
bool SlaVerbodenIndelingenOp(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { SlaVerbodenIndelingenOp(std::forward<A>(a)...); });
}
template <typename... A>
std::optional<std::vector<int>> SlaAfwRondenOp(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { return SlaAfwRondenOp(std::forward<A>(a)...); });
}

} // namespace club::pairing
