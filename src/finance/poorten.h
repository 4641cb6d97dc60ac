// The club's books' dialogs that the main window opens once they are built; until then no dialog of
// these classes is registered and the booking items are disabled.
#pragma once

#include "app/state/dialoogpoort.h"

namespace club::financien {

// The booking documents of one day book (an item of the booking menu).
inline constexpr DialoogPoort<Dagboeknummer, Afloop> Boekstukken{"TBoekstuklijstForm"};

} // namespace club::financien
