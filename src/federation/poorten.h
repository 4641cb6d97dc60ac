// The federation competition's dialogs that other subsystems' dialogs open; the federation's players'
// and team results' dialog libraries register them.
#pragma once

#include "app/state/dialoogpoort.h"

namespace club::bond {

// Ranks the federation players again (after the member list changed them).
inline constexpr DialoogPoort<GeenArgument, Afloop> ExterneSpelersSorteren{"TExtSpelersSorterenForm"};
// The federation teams of a member (the member dialogs open it for a member who just became a federation
// player); confirmed when his teams were stored.
inline constexpr DialoogPoort<Lidnummer, Afloop> WijzigExterneTeams{"TWijzigExtSpelerForm"};
// One federation player's figures, to read (the federation players' lists open it with the right mouse
// button).
inline constexpr DialoogPoort<Lidnummer, Afloop> ExterneSpelerGegevens{"TExtSpelergegevensForm"};

// Ranks the federation teams of every poule again (after the season's federation settings changed).
inline constexpr DialoogPoort<GeenArgument, Afloop> TeamsSorteren{"TTeamsSorterenForm"};

} // namespace club::bond
