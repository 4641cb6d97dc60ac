// What the round results' operations work on: the lists' context (the core's context with its own copy
// of the selection, and the settings records the round's texts and the results list read) and the
// competitions' settings whose round counters and recalculation marks a store, a deletion or a copy
// changes. The dialogs build it from the program state (results/ui/uitslagui.h); a dialog that moves
// to another competition, round or cycle changes the copy, never the program's selection.
#pragma once

#include "app/lists/lijstomgeving.h"

#include <algorithm>

namespace club {

struct UitslagOmgeving {
    LijstOmgeving lijst;
    TCompetitiegeg& competities;

    Omgeving& kern() { return lijst.kern; }
    const Omgeving& kern() const { return lijst.kern; }
    Selectie& sel() { return lijst.kern.sel; }
    const Selectie& sel() const { return lijst.kern.sel; }
    // The number of competitions of the season.
    int AantalGroepen() const { return std::min(lijst.jaar.AantalGroepen, TCompetitiegeg::MaxGroepen); }
};

} // namespace club
