// The club's books' dialogs that the main window opens.
#pragma once

#include "app/state/dialoogpoort.h"

namespace club::financien {

// The booking documents of one day book (an item of the booking menu).
inline constexpr DialoogPoort<Dagboeknummer, Afloop> Boekstukken{"TBoekstuklijstForm"};

// A member's contribution: what he pays, how, and his relation in the books.
inline constexpr DialoogPoort<Lidnummer, Afloop> WijzigFinSpeler{"TWijzigFinSpelerForm"};

} // namespace club::financien
