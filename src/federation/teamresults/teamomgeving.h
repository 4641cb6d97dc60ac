// What the team results' operations work on: the lists' context (the core's context with its own copy of
// the selection, and the general, season and club records the lists read) and the poules' settings whose
// last entered round a store changes. The dialogs build it from the program state (ui/teamuitslagui.h);
// a dialog that moves to another poule or round changes the copy, never the program's selection.
#pragma once

#include "app/lists/lijstomgeving.h"
#include "app/records/clubteamgeg.h"
#include "app/records/poulegeg.h"

#include <algorithm>

namespace club {

struct TeamUitslagOmgeving {
    LijstOmgeving lijst;
    TPoulegeg& poules;
    const TClubTeamGeg& clubteams;

    Omgeving& kern() { return lijst.kern; }
    const Omgeving& kern() const { return lijst.kern; }
    Selectie& sel() { return lijst.kern.sel; }
    const Selectie& sel() const { return lijst.kern.sel; }
    const TJaargeg& jaar() const { return lijst.jaar; }
    // The number of poules of the season, within what the record holds.
    int AantalPoules() const { return std::clamp(lijst.jaar.AantalPoules, 0, TPoulegeg::MaxPoules); }
    // `poule` within 1..AantalPoules (1 when the season has none).
    int GeldigePoule(int poule) const { return std::clamp(poule, 1, std::max(1, AantalPoules())); }
};

} // namespace club
