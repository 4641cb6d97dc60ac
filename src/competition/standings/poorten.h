// The standings dialogs that the main window opens by itself.
#pragma once

#include "app/state/dialoogpoort.h"

namespace club::standings {

// Recalculates and sorts one competition, with its progress.
inline constexpr DialoogPoort<Competitienummer, Afloop> Sorteren{"TSorterenForm"};

} // namespace club::standings
