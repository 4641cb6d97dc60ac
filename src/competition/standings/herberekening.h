// The standings operations the program's dialogs start, over the program state: recalculating a
// competition, looking back at an earlier round, the highest-value check, and making the start
// values, barrier points, sub-groups and sequence numbers again. Each runs at the edge of the
// dialog that starts it: a database failure is told to the user (message (3,1,12,0,4) or 5 with
// the competition) and gives false; what is written is written in one transaction.
#pragma once

#include "platform/userinterface.h"

#include <functional>
#include <QtGlobal>

namespace club {

struct Programma;

// Recalculates competition Groep when its flag is set, without a window (the start-up and tests):
// true when it succeeded or there was nothing to do; a failure is reported through the program's
// UserInterface. Sets p.sel.HuidigeRonde to the round the standings describe.
bool SorteerCompetitieKern(Programma& p, int Groep, const std::function<void(int, int)>& voortgang = {});

// The standings of the current competition recalculated to describe round `ronde`, which stays the
// current round (the lists that look back at an earlier round or cycle).
void HerberekenTotRonde(Programma& p, int ronde);

// The highest-value check of competition Groep (Keizer only): when the highest value leaves no
// room for every playing member, `vraag` (the dialog) is asked for a new one with HuidigeGroep set
// to the competition; after Yes the start values are recomputed and the competition is marked for
// recalculation. True when that happened.
bool TestHoogsteWaardeKern(Programma& p, int Groep, const std::function<Answer(int aantalSpelers)>& vraag);

// Stores `waarde` as the highest value of competition `groep`; false (told) when refused.
bool ZetHoogsteWaarde(Programma& p, int groep, int waarde);

// The competition value commands of competition `groep` by order `code` (below 0: the first). True
// when the values were made; the caller then has the competition recalculated where it needs to.
bool MaakStartWaarden(Programma& p, int groep, int code);
bool MaakBarrierePunten(Programma& p, int groep, int code);
bool MaakSubgroepen(Programma& p, int groep, int code);
// `herberekenen`: the sequence numbers changed the standings' order.
bool MaakVolgnummers(Programma& p, int groep, int code, quint32 zaad, bool& herberekenen);

} // namespace club
