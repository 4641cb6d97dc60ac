// What the season operations work on: the core's context (database, user, texts, a copy of the
// selection, edition, formats, today) and the settings records they read or change. The shell and the
// season dialogs build it from the program's state.
#pragma once

#include "app/records/algemeen.h"
#include "app/records/clubteamgeg.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/records/poulegeg.h"
#include "app/state/omgeving.h"

namespace club {

// The records are references into the program's state: a season load replaces them. The struct is
// passed as const& (a context built for one call), the records stay writable through it.
struct SeizoenOmgeving {
    Omgeving kern;
    const TAlgemeen& algemeen; // the menu states depend on it
    TJaargeg& jaar;
    TCompetitiegeg& competities;
    TPoulegeg& poules;
    TClubTeamGeg& teams;
};

} // namespace club
