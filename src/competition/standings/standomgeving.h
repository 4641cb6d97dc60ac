// What the standings operations work on: the core's context (database, user, texts, its own copy of
// the selection, edition, formats), the season's settings they read and the competitions' settings
// whose values and recalculation marks they change. The dialogs build it from the program state
// (StandOmgevingVan, ui/standui.h); a dialog that looks at another competition or round changes the
// copy, never the program's selection.
#pragma once

#include "app/records/competitiecodes.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/state/omgeving.h"

namespace club {

struct StandOmgeving {
    Omgeving kern;
    const TJaargeg& jaar;
    TCompetitiegeg& competities;
    // A team competition's teams are ranked, or its teams' players.
    Rangschikking rangschikking = Rangschikking::Teams;

    Selectie& sel() { return kern.sel; }
    const Selectie& sel() const { return kern.sel; }
    // The settings of the competition the selection names.
    TGroepgegRij& Competitie() { return competities.Gegevens[kern.sel.HuidigeGroep]; }
    const TGroepgegRij& Competitie() const { return competities.Gegevens[kern.sel.HuidigeGroep]; }
};

} // namespace club
