// The context of the federation players' operations: the core's Omgeving (database, user, texts, a copy
// of the selection naming the season) and the season's records they read.
#pragma once

#include "app/records/clubteamgeg.h"
#include "app/records/jaargeg.h"
#include "app/state/omgeving.h"

namespace club::bond {

struct BondsSpelersOmgeving {
    Omgeving kern;
    const TJaargeg& jaar;
    const TClubTeamGeg& teams;
};

} // namespace club::bond
