// What the federation teams' operations work on: the core's context (database, user, texts, their own
// copy of the selection, edition, formats, today) and the settings records they read or change. The
// dialogs build it from the program state (teams/ui/bondsteamsui.h).
#pragma once

#include "app/records/clubteamgeg.h"
#include "app/records/jaargeg.h"
#include "app/records/poulegeg.h"
#include "app/state/omgeving.h"

namespace club {

struct BondsteamsOmgeving {
    Omgeving kern;
    const TJaargeg& jaar;      // the season's poules and club teams
    TPoulegeg& poules;         // the pools' sizes and their round counters, written with a pairing
    TClubTeamGeg& clubteams;   // each club team's pool, captain and federation team

    // A pool's settings; an empty entry for a number outside 1..20.
    const TPoulegegRij& Poule(int poule) const;
    // The pool of the current club team, kept within 1..AantalPoules (0 when the season has none).
    int HuidigePoule() const;
};

} // namespace club
