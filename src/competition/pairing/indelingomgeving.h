// What the pairing of a round works on: the core's context (database, user, texts, its own copy of the
// selection, edition, formats, today) and the competitions' settings, whose round counters a stored
// pairing raises and lowers. The pairing dialog builds it from the program state with its own copy of
// the selection (the competition it pairs); moving to another competition changes that copy, never the
// program's selection.
#pragma once

#include "app/records/competitiegeg.h"
#include "app/state/omgeving.h"

namespace club::pairing {

struct IndelingOmgeving {
    Omgeving kern;
    TCompetitiegeg& competities;

    Selectie& sel() { return kern.sel; }
    const Selectie& sel() const { return kern.sel; }
    // The settings of the competition the selection names: the one paired.
    TGroepgegRij& Competitie() { return competities.Gegevens[kern.sel.HuidigeGroep]; }
    const TGroepgegRij& Competitie() const { return competities.Gegevens[kern.sel.HuidigeGroep]; }
};

} // namespace club::pairing
