// The standings operations the program's dialogs start, over their context: recalculating a
// competition, the standings of an earlier round in memory, the highest-value check, and making the start
// values, barrier points, sub-groups and sequence numbers again. Each runs at the edge of the
// dialog that starts it: a database failure is told to the user (tekst::SorterenIntern::NietHerberekend
// or NietOpgeslagen with the competition) and gives false; what is written is written in one transaction.
#pragma once

#include "stand.h"
#include "standomgeving.h"
#include "app/state/veldinvoer.h"

#include "platform/userinterface.h"

#include <functional>
#include <memory>
#include <optional>
#include <QtGlobal>

namespace club {

// Recalculates competition Groep when its flag is set, without a window (the start-up and tests), and
// stores the standings of its last entered round, whatever round the context's selection shows:
// true when it succeeded or there was nothing to do; a failure is reported through the program's
// UserInterface. Sets the context's HuidigeRonde to the round the standings describe.
bool SorteerCompetitieKern(StandOmgeving& o, int Groep, const std::function<void(int, int)>& voortgang = {});
// The same for a caller that has no use for the round (a context made for this one call).
inline bool SorteerCompetitieKern(StandOmgeving&& o, int Groep, const std::function<void(int, int)>& voortgang = {})
{
    return SorteerCompetitieKern(o, Groep, voortgang);
}

// The context's competition recalculated to its last entered round and stored, marked for it first:
// what a list does after an editor it opened stored what the standings rest on. The context's round
// is then the last entered.
void HerberekenLaatsteRonde(StandOmgeving& o);

// The standings a list of competition `groep` shows for the round of the context's selection in place
// of those stored: nullptr for the competition's last entered round (or a later one), whose standings
// the standings table holds; for an earlier round those a recalculation of that round would make,
// worked out in memory (`bekend` when it describes that round already) and never stored, whatever the
// competition's mark. A team competition's teams, or (`wie`) its teams' players. Throws db::DbError.
std::shared_ptr<const standings::RondeStand> StandNaRonde(const Omgeving& kern, const TJaargeg& jaar, const TCompetitiegeg& competities,
                                                          int groep, Rangschikking wie,
                                                          std::shared_ptr<const standings::RondeStand> bekend = nullptr);

// The highest-value check of competition Groep (Keizer only): when the highest value leaves no
// room for every playing member, `vraag` (the dialog for competition Groep) is asked for a new one;
// after Yes the start values are recomputed and the competition is marked for
// recalculation. True when that happened.
bool TestHoogsteWaardeKern(StandOmgeving& o, int Groep, const std::function<Answer(int aantalSpelers)>& vraag);
inline bool TestHoogsteWaardeKern(StandOmgeving&& o, int Groep, const std::function<Answer(int aantalSpelers)>& vraag)
{
    return TestHoogsteWaardeKern(o, Groep, vraag);
}

// The same check put ahead of a job that makes the competition's players and stores the answer itself (a
// new season): `g` the settings competition Groep will have, `aantalSpelers` the members who will play in
// it. Warns and asks as TestHoogsteWaardeKern, but `vraag` gives the value the user typed and nothing is
// written: the new highest value (for standings::KenHoogsteWaardeToe), or none when the highest value
// leaves room or the user gave none.
std::optional<int> VraagHoogsteWaardeVooraf(const Omgeving& kern, const TGroepgegRij& g, int Groep, int aantalSpelers,
                                            const std::function<std::optional<int>(int aantalSpelers)>& vraag);

// Stores `waarde` as the highest value of competition `groep`; false (told) when refused.
bool ZetHoogsteWaarde(StandOmgeving& o, int groep, int waarde);

// The rules of the highest-value dialog's box (tekst::HoogsteWaardeToekennen): a text that is no whole
// number its field holds is refused with GeenGetal.
Invoerregels HoogsteWaardeRegels(const StandOmgeving& o);
// The new highest value of competition `groep` from the dialog's box (the field HoogsteWaarde of
// `in`, whether typed or proposed), when it is a whole number the field holds that gives every one of
// `aantalSpelers` playing members a value above 0; the dialog stores it (ZetHoogsteWaarde) or gives it
// back. An empty box is refused without a word; what does not read with GeenGetal; too low a value
// with TeLaag and the least value. None: refused.
std::optional<int> GeldigeHoogsteWaarde(const StandOmgeving& o, int groep, int aantalSpelers, const VeldInvoer<TGroepgegRij>& in);

// The competition value commands of competition `groep` by order `code` (below 0: the first). True
// when the values were made; the caller then has the competition recalculated where it needs to.
bool MaakStartWaarden(StandOmgeving& o, int groep, int code);
bool MaakBarrierePunten(StandOmgeving& o, int groep, int code);
bool MaakSubgroepen(StandOmgeving& o, int groep, int code);
// `herberekenen`: the sequence numbers changed the standings' order.
bool MaakVolgnummers(StandOmgeving& o, int groep, int code, quint32 zaad, bool& herberekenen);

} // namespace club
