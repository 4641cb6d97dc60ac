// The tournaments' dialogs that the competition dialogs open once the tournaments are built; until then
// no dialog of these classes is registered and the buttons that open them are disabled.
#pragma once

#include "app/state/dialoogpoort.h"

namespace club::toernooien {

// How adding tournament players or teams ended.
enum class ToevoegAfloop : int { Toegevoegd = 1, Geannuleerd = 2 };

inline constexpr DialoogPoort<GeenArgument, ToevoegAfloop> SpelersToevoegen{"TToernooiSpelersToevoegenForm"};
inline constexpr DialoogPoort<GeenArgument, ToevoegAfloop> TeamsToevoegen{"TToernooiTeamsToevoegenForm"};

} // namespace club::toernooien
