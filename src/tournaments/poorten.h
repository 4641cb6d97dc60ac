// The tournaments' dialogs that the competition dialogs open once the tournaments are built; until then
// no dialog of these classes is registered and the buttons that open them are disabled.
#pragma once

#include "app/state/dialoogpoort.h"

namespace club::toernooien {

// How adding tournament players or teams ended.
enum class ToevoegAfloop : int { Toegevoegd = 1, Geannuleerd = 2 };

inline constexpr DialoogPoort<GeenArgument, ToevoegAfloop> SpelersToevoegen{"TToernooiSpelersToevoegenForm"};
inline constexpr DialoogPoort<GeenArgument, ToevoegAfloop> TeamsToevoegen{"TToernooiTeamsToevoegenForm"};

// The tournament teams of the season, opened from the competition teams.
inline constexpr DialoogPoort<GeenArgument, Afloop> TeamsLijst{"TToernooiTeamslijstForm"};

// The results of the players of the two teams of a match in the round of the results entry (opened with
// that dialog's selection and the home team's member number). The away team goes in, and the match result
// comes back, through the StapLijst that TeamWedstrijd makes; TeamWedstrijdUitslagVan reads it.
enum class TeamSpelersAfloop : int { Geannuleerd = 0, Opgeslagen = 1 };
inline constexpr DialoogPoort<Lidnummer, TeamSpelersAfloop> TeamSpelersUitslagen{"TTeamSpelersUitslagenForm"};

struct TeamWedstrijdUitslag {
    enum class Soort : int { Niets = 0, Uitslag = 1, Leeg = 2 } soort = Soort::Niets; // Leeg: the match has no result
    int halveBordpunten = 0; // the home team's board points, doubled
    int score = 0;           // the home team's half points of the match: 2, 1 or 0
};
inline StapLijst TeamWedstrijd(int thuis, int uit)
{
    return StapLijst{{thuis, uit}, 0};
}
inline int UitTeamVan(const StapLijst& l)
{
    return l.nummers.size() > 1 ? l.nummers[1] : 0;
}
inline void ZetTeamWedstrijdUitslag(StapLijst& l, const TeamWedstrijdUitslag& u)
{
    l.nummers.resize(2);
    l.nummers.insert(l.nummers.end(), {int(u.soort), u.halveBordpunten, u.score});
}
inline TeamWedstrijdUitslag TeamWedstrijdUitslagVan(const StapLijst& l)
{
    if (l.nummers.size() < 5)
        return {};
    return {TeamWedstrijdUitslag::Soort(l.nummers[2]), l.nummers[3], l.nummers[4]};
}

} // namespace club::toernooien
