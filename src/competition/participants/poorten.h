// The competition players' dialogs that other dialogs open, with what they take and how they end.
#pragma once

#include "app/state/dialoogpoort.h"

namespace club::participants {

// How the participant editor ended.
enum class DeelnemerAfloop : int {
    Geannuleerd = 2,           // nothing stored (an entry just made is then not playing)
    DataGewijzigd = 6,         // stored; the standings are to be recalculated
    Opgeslagen = 7,            // stored; nothing to recalculate
    StartwaardenGewijzigd = 8, // stored; the start values are to be made again, then the standings
};

constexpr bool HerberekenNodig(DeelnemerAfloop a)
{
    return a == DeelnemerAfloop::DataGewijzigd || a == DeelnemerAfloop::StartwaardenGewijzigd;
}

// The participant editor of one member of the current competition; it steps through a StapLijst.
inline constexpr DialoogPoort<Lidnummer, DeelnemerAfloop> WijzigDeelnemer{"TWijzigIntSpelerForm"};
// The players of a team (the team's member number).
inline constexpr DialoogPoort<Lidnummer, Afloop> TeamSpelers{"TCompetitieTeamSpelersForm"};

// Adding competition teams: Bevestigd when a team was added.
inline constexpr DialoogPoort<GeenArgument, Afloop> CompetitieTeamsToevoegen{"TCompTeamtoevoegenForm"};
// Changing one team alone: Bevestigd when it was saved.
inline constexpr DialoogPoort<Teamnummer, Afloop> CompetitieTeamWijzigen{"TCompTeamWijzigenForm"};

} // namespace club::participants
