// The name a list of a competition shows for it.
#pragma once

#include "app/records/competitiegeg.h"
#include "app/state/omgeving.h"

#include <QString>

namespace club {

// The name a list shows for competition `groep` (the one the context's selection names) in the
// selection's cycle: the cycle's own name when the competition is played per cycle, else the
// competition's, else the competition word and number. `cyclusGenoemd` tells whether it is the
// cycle's name.
QString LijstNaam(const Omgeving& kern, const TGroepgegRij& groep, bool* cyclusGenoemd = nullptr);

} // namespace club
