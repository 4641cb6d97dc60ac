// What the participants' operations work on: the core's context (database, user, texts, their own copy
// of the selection, edition, formats, today) and the settings records they read or change. The dialogs
// build it from the program state (participants/ui/deelnemersui.h).
#pragma once

#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/state/omgeving.h"

namespace club {

struct DeelnemersOmgeving {
    Omgeving kern;
    TCompetitiegeg& competities; // the recalculation marks and the numbers to promote are set here
    const TJaargeg& jaar;        // the number of competitions of the season
};

} // namespace club
