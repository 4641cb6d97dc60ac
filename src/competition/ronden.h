// Rounds and cycles of an internal competition: which cycle a round belongs to, where a cycle
// begins and ends, which round range the lists show, and the Alkmaar rating value. Shared by the
// participants, pairing, results, standings and every round list, so each asks the same question
// the same way.
#pragma once

#include "app/values/groepgegrij.h"
#include "app/values/selectie.h"
#include "competition/woorden/cycli.h"

namespace club {

// The length of a cycle: MaxAantalRonden / AantalCycli rounded half to even, 0 without cycles.
// The last cycle runs to MaxAantalRonden and takes what the rounding leaves over.
int CyclusLengte(const TGroepgegRij& groep);

// The cycle of a round: 1 without cycles or for round 0, never above AantalCycli.
int Cyclus(const TGroepgegRij& groep, int ronde);
// The first round of a cycle (1 without cycles).
int EersteRondeVanCyclus(const TGroepgegRij& groep, int cyclus);
// The last round of a cycle: the last cycle ends at MaxAantalRonden; 1 without cycles.
int LaatsteRondeVanCyclus(const TGroepgegRij& groep, int cyclus);

// Sets the current round (the last entered), the current cycle and the round range of the lists
// for the competition `groep` (the settings of HuidigeGroep). With a competition per cycle the lists
// show the current cycle up to the last entered round.
void BepaalStartenEindronde(const TGroepgegRij& groep, Selectie& selectie);

// A cycle the lists may show: the first, or a later one whose first round has been entered.
bool CyclusBegonnen(const TGroepgegRij& groep, int cyclus);
// Makes `cyclus` the current cycle: the lists show its rounds up to the last entered round. Answers
// the round the standings should then describe: the last entered round in the last cycle, else the
// end of the range.
int ZetCyclus(const TGroepgegRij& groep, Selectie& selectie, int cyclus);

// The rating value of a rating in an Alkmaar competition: one step of WaardeVerschil per hundred
// rating points, counted down from HoogsteWaardeAlkmaar at rating step RatingWaardeMaxRating + 18,
// limited to the eight steps from HoogsteWaardeAlkmaar - 7 * WaardeVerschil to HoogsteWaardeAlkmaar.
int BepaalRatingWaarde(const TGroepgegRij& groep, int rating);

} // namespace club
