// The values a competition keeps per participant besides its results: start values, barrier
// points, sub-groups and the board points of the stored results. None of these operations
// recalculates the standings; those that change what the standings depend on set the
// competition's Sorteren flag (stored) and leave the recalculation to the caller. Each runs in one
// transaction: a database error propagates and nothing is changed.
#pragma once

#include "app/records/competitiegeg.h"
#include "app/records/selectie.h"
#include "platform/db/foutmelding.h"

namespace club {
namespace db {
class Database;
}

namespace standings {

// Orders of the start values (StartWaardeOp).
enum StartWaardeVolgorde : int { OpStartwaarde = 0, OpStartrating = 1, OpWaardePunten = 2 };
// Barrier points (BarriereOp).
enum BarriereSoort : int { VasteBarriere = 0, PerSubgroep = 1, PerSpeler = 2, PerPuntengroep = 3, MinScore = 4 };
// Sub-groups (SubgroepenOp).
enum SubgroepSoort : int { OpRanglijst = 0, OpRatinglijst = 1, OpTPRlijst = 2, OpGeboortedatum = 3, OpStartWaardeAlkmaar = 4 };

// Keizer: start values by the chosen order, the best HoogsteWaarde and each next WaardeVerschil
// less (participants with a standings row; one who stopped only when he played round 1).
// Alkmaar: the rating value of every participant's start rating, then its starting totals.
// Keizer by start value or rating, and Alkmaar, mark the competition for recalculation.
void BepaalStartWaarden(db::Database& db, const Selectie& sel, TCompetitiegeg& comp, int aantalGroepen, int groep,
                        int sortering);

// A highest value `waarde` the user gave for competition `groep` (the highest-value check's question, put
// ahead by a job that makes the competition's players): stored in `comp` and in the competition's row,
// then the start values are made again by start value, as the check does after its question. In the
// caller's transaction.
void KenHoogsteWaardeToe(db::Database& db, const Selectie& sel, TCompetitiegeg& comp, int aantalGroepen, int groep, int waarde);

// The participants of a competition marked as playing.
int AantalSpelendeLeden(db::Database& db, const Selectie& sel, int groep);
// A Keizer competition's highest value leaves no room for every playing member: the last would
// get a value of 0 or less.
bool HoogsteWaardeTeLaag(const TGroepgegRij& groep, int aantalSpelers);
// The proposal for a new highest value: (Trunc(n * 1.5 * WaardeVerschil / 10) + 1) * 10.
int VoorstelHoogsteWaarde(const TGroepgegRij& groep, int aantalSpelers);
// The least highest value that gives every playing member a value above 0.
int MinimaleHoogsteWaarde(const TGroepgegRij& groep, int aantalSpelers);

struct BarriereUitkomst {
    bool onbruikbareSubgroep = false; // a sub-group letter outside the competition's sub-groups
};
// Barrier points of the participants. Swiss by `barriereOp` (a negative setting: nothing); Keizer
// from the start values when start points count; Alkmaar the starting totals. Point groups only
// after a round (`huidigeRonde` > 0) or with `metRondeNul`.
BarriereUitkomst BepaalBarrierePunten(db::Database& db, const Selectie& sel, const TGroepgegRij& groep, int groepNr,
                                      int barriereOp, bool metRondeNul, int huidigeRonde);

// Sub-group letters of the playing participants by the chosen order, cut into AantalSubgroepen
// runs of nearly equal length; by start value (Alkmaar) one letter per value level, which makes
// the competition one of 8 sub-groups (stored). False when the competition has no sub-groups.
bool BepaalSubgroepen(db::Database& db, const Selectie& sel, TCompetitiegeg& comp, int aantalGroepen, int groep,
                      int subgroepenOp);

// Recomputes the stored board points of the results of competition `groep`, or of every
// competition 1..aantalGroepen when it is 0, each by its own settings. Competitions played by
// teams keep the board points of their matches.
void VulBordpuntenInclOneven(db::Database& db, const Selectie& sel, const TCompetitiegeg& comp, int aantalGroepen,
                             int groep);

} // namespace standings
} // namespace club

namespace club::standings {

// Orders of the sequence numbers (VolgNummerOp).
enum VolgnummerVolgorde : int { OpBeginrating = 0, OpRating = 1, OpStand = 2, OpNaam = 3, Willekeurig = 4, OpGeboorte = 5 };

// Numbers the counted participants of a competition (playing, or with a result) 1..k in the chosen
// order; a random order draws a uniform permutation from `zaad`. Participants that are not counted
// follow after them, so no number is given twice. Unranked participants come last in the standings
// order, members without a date of birth last by age. Stores the order as VolgNummerOp, and marks
// the competition for recalculation when no round was entered yet or when the standings order on
// the sequence number. Returns whether it marked the competition.
bool KenVolgnummersToe(db::Database& db, const Selectie& sel, TCompetitiegeg& comp, int aantalGroepen, int groep,
                       int volgorde, quint32 zaad);

// ---- At the edge of a dialog ----------------------------------------------------------------------
// The same operations for the dialog that starts them: a database failure is told through `m`
// and gives nothing back (false for an operation without a result); nothing was then written.
template <typename... A>
bool BepaalStartWaarden(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { BepaalStartWaarden(std::forward<A>(a)...); });
}

} // namespace club::standings
