// What the financial document's drivers work on: the core's context (its selection's season is the one
// exchanged), the general settings and that season's settings record, which an import changes in memory
// only after its transaction committed.
#pragma once

#include "app/records/algemeen.h"
#include "app/records/jaargeg.h"
#include "app/state/omgeving.h"

namespace club {

struct FinancieleUitwisselingOmgeving {
    Omgeving kern;
    const TAlgemeen& algemeen;
    TJaargeg& jaar;
};

} // namespace club
