// What the books' dialogs share: the core's context from the program state, with its own copy of the
// current selection.
#pragma once

#include "app/state/programma.h"
#include "finance/financieomgeving.h"

namespace club::financien {

inline FinancieOmgeving FinancieOmgevingVan(Programma& p)
{
    return FinancieOmgeving{Omgeving::Van(p), p.Jaargegevens};
}

// The list's title with the season ("Grootboekrekeningen seizoen 2024-2025").
QString TitelMetSeizoen(Programma& p, const QString& titel);

} // namespace club::financien
