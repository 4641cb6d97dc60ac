// The federation competition's dialogs that other dialogs open once it is built; until then no dialog of
// these classes is registered.
#pragma once

#include "app/state/dialoogpoort.h"

namespace club::bond {

// Ranks the federation players again (after the member list changed them).
inline constexpr DialoogPoort<GeenArgument, Afloop> ExterneSpelersSorteren{"TExtSpelersSorterenForm"};
// Changes the federation teams of a member; how it ends: whether it stored a change.
enum class ExtSpelerAfloop : int { Geannuleerd = 2, Opgeslagen = 6 };
inline constexpr DialoogPoort<Lidnummer, ExtSpelerAfloop> WijzigExtSpeler{"TWijzigExtSpelerForm"};

} // namespace club::bond
