// The season dialogs that the main window and the shell open.
#pragma once

#include "app/state/dialoogpoort.h"

namespace club::seizoenen {

// The new season (also at start-up, when the season of today's date is not there yet).
inline constexpr DialoogPoort<GeenArgument, Afloop> NieuwSeizoen{"TJaarnieuwForm"};

// The season choice, when a changed start month makes a next year without data today's season: the
// current season's data moves to that year, or a new season is made from it. A choice that a failure
// ended leaves the general settings unsaved.
enum class KopieerJaarKeuze : int { Afgebroken = 0, Verplaatsen = 6, NieuwSeizoen = 7 };
inline constexpr DialoogPoort<GeenArgument, KopieerJaarKeuze> KopieerJaar{"TKopieerJaarForm"};

} // namespace club::seizoenen
