// The current selection: what every dialog works on. Choosing a season, competition, round,
// team or poule in one dialog changes it for all of them.
#pragma once

namespace club {

struct Selectie {
    int HuidigJaar = 0;     // current season (the calendar year it starts in); SQL parameter DefJaar
    int HuidigeGroep = 0;   // current competition of the season, 1..AantalGroepen; SQL parameter DefGroep
    int HuidigeRonde = 0;   // current round of the current competition
    int HuidigeCyclus = 0;  // current cycle of the current competition
    int StartRonde = 0;     // first round shown by the round lists
    int EindRonde = 0;      // last round shown by the round lists
    int HuidigTeam = 0;     // current club team in the federation competition, 1..20
    int HuidigePoule = 0;   // poule of the current club team; 0 when the season has no club team
    int HuidigeTaal = 0;    // language of the texts: 1 Dutch, 2 English; 0 until the settings are read
    int BeginMaand = 6;     // first month of the season (1..12), 6 until the settings are read
};

} // namespace club
