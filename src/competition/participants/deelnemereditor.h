// The participant editor's work without its window: what it shows for a member in a competition
// (his row, or the proposals for a new participant) and the save of what the user typed. The save
// checks every box before it writes anything and writes the row, and the announced absences that a
// standing reason implies, in one transaction.
#pragma once

#include "deelnemers.h"

#include "omgeving.h"
#include "platform/db/foutmelding.h"
#include "app/state/veldinvoer.h"

#include <QString>
#include <utility>
#include <vector>

namespace club::participants {

// The editor's boxes of points (barrier points, points for rounds not played, start points) show
// and take one decimal.
inline constexpr Decimaalveld EditorPuntenveld{1, true};

// What the editor holds for one member in one competition is a VeldInvoer of the participant's row
// (fieldsOf<Deelnemer>): a box for each number and text field, the plays and bye ticks, and the
// standing reason as a choice (the code of the chosen entry; -1: none chosen). A box of a proposal
// of the editor is marked modified, so that the next save stores it. The barrier points are the box
// of BarrierePunten (one decimal), in an Alkmaar competition the box of RatingwaardeBarrierePunten
// (the rating value's barrier points, a whole number).

// The input with every box empty, nothing ticked and no reason chosen.
VeldInvoer<Deelnemer> LegeInvoer();
// Empties every box but the number (LidVolgnummer).
void LeegWaarden(VeldInvoer<Deelnemer>& in);

// The competition's own absence reasons that the standing reason may take (Swiss and Alkmaar):
// code 10 + RedenNr and the description, in the stored order.
std::vector<std::pair<int, QString>> EigenRedenen(db::Database& db, const TGroepgegRij& c, int jaar, int groep);
// The same for competition `groep` of the season of `om`'s selection.
std::vector<std::pair<int, QString>> EigenRedenen(const DeelnemersOmgeving& om, int groep);

// The member's stored row in competition `groep`; none when he has none.
std::optional<Deelnemer> OpgeslagenRij(const DeelnemersOmgeving& om, int lid, int groep);

// The name by which the editor's messages call field `f` (its description's); empty for a field without one.
QString VeldNaam(const DeelnemersOmgeving& om, const Field<Deelnemer>& f);

// Alkmaar: the barrier points of the competition made again after the editor changed its participants.
void BarrierePuntenNaWijziging(const DeelnemersOmgeving& om, int groep);

// The text of an absence code: the fixed texts by code (index 0 for none), the competition's own
// reasons by their description; empty for an unknown code.
QString RedenTekst(int code, const QStringList& vasteTeksten, const std::vector<std::pair<int, QString>>& eigen);

struct Weergave {
    bool lidBekend = false; // the member exists in Leden
    Lid lid;
    QString naam;
    bool heeftRij = false;  // the member has a row in the competition
    bool toegelaten = true; // the competition admits the member
    VeldInvoer<Deelnemer> invoer = LegeInvoer();
};

// What the editor shows for member `lid` in competition `groep` of the current season: his row, or
// the proposals for a new participant.
Weergave ToonDeelnemer(const DeelnemersOmgeving& om, int lid, int groep);

// The proposals for a member who has no row in the competition (the plays box ticked).
VeldInvoer<Deelnemer> Voorstel(const DeelnemersOmgeving& om, const Lid& lid, int groep);

// The boxes filled from the stored row after the plays box was ticked again: in an Alkmaar
// competition the sub-group follows from the start rating; the bye box and the reason stay.
void VulUitRij(const DeelnemersOmgeving& om, int groep, const Deelnemer& d, VeldInvoer<Deelnemer>& invoer);

// Alkmaar: the proposals a typed start rating or first round gives (barrier points, sub-group,
// points for the rounds not played). False when the start rating or first round is no whole number.
bool AlkmaarHerbereken(const DeelnemersOmgeving& om, int groep, const Deelnemer* opgeslagen, VeldInvoer<Deelnemer>& invoer, bool ratingGetypt);

struct OpslagUitkomst {
    bool opgeslagen = false;            // the save ran to its end
    bool gegevensGewijzigd = false;     // the competition must be recalculated
    bool startwaardenGewijzigd = false; // the start values must be recomputed first
    bool rijVerwijderd = false;         // a member without results stopped: his row is gone
};

// Stores the editor's boxes as the member's row in competition `groep`. Every box is checked first;
// a refusal names the field and why (through om.kern.ui) and writes nothing. A member who stops playing
// keeps his row, marked as not playing, when he has results, and loses it otherwise; a member who
// does not play and has no row gets none. A change marks the competition for recalculation in the
// save's transaction.
OpslagUitkomst SlaDeelnemerOp(const DeelnemersOmgeving& om, int lid, int groep, VeldInvoer<Deelnemer>& invoer);

// ---- At the edge of a dialog ----------------------------------------------------------------------
// The same operations for the dialog that starts them: a database failure is told through `m`
// and gives nothing back (false for an operation without a result); nothing was then written.
template <typename... A>
std::optional<OpslagUitkomst> SlaDeelnemerOp(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { return SlaDeelnemerOp(std::forward<A>(a)...); });
}

} // namespace club::participants
