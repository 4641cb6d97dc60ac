// The federation competition's dialogs that other dialogs open once it is built; until then no dialog of
// these classes is registered.
#pragma once

#include "app/state/dialoogpoort.h"

namespace club::bond {

// Ranks the federation players again (after the member list changed them).
inline constexpr DialoogPoort<GeenArgument, Afloop> ExterneSpelersSorteren{"TExtSpelersSorterenForm"};

// Ranks the federation teams of every poule again (after the season's federation settings changed).
inline constexpr DialoogPoort<GeenArgument, Afloop> TeamsSorteren{"TTeamsSorterenForm"};

} // namespace club::bond
