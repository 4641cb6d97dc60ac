// The season dialogs that the main window opens by itself.
#pragma once

#include "app/state/dialoogpoort.h"

namespace club::seizoenen {

// The new season (also at start-up, when the season of today's date is not there yet).
inline constexpr DialoogPoort<GeenArgument, Afloop> NieuwSeizoen{"TJaarnieuwForm"};

} // namespace club::seizoenen
