// The round lists' dialogs that other dialogs open.
#pragma once

#include "app/state/dialoogpoort.h"

namespace club::roundlists {

// One member's rounds in the current competition.
inline constexpr DialoogPoort<Lidnummer, Afloop> IntRondegegevens{"TIntRondegegevensForm"};

} // namespace club::roundlists
