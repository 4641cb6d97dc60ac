// What the competition documents' drivers work on: the core's context and the season's records that
// an export reads and an import changes (in memory only after the import's transaction committed).
#pragma once

#include "app/records/algemeen.h"
#include "app/records/clubteamgeg.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/records/poulegeg.h"
#include "app/state/omgeving.h"

namespace club {

struct CompetitieDocumentOmgeving {
    Omgeving kern;
    const TAlgemeen& algemeen;
    TJaargeg& jaar;
    TCompetitiegeg& competities;
    TPoulegeg& poules;
    TClubTeamGeg& clubteams;
};

} // namespace club
