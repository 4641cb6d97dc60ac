// What the stored data of the books: booking documents and lines, the payment agenda, relations may never hold.
#pragma once

#include "app/state/invarianten.h"

namespace club::invariant {

Regels BoekenRegels();

// Leaves out of season `jaar`, in an export's transaction (Invariant::uitvoer), the rows of the books an origin names
// ("Boeking:<day book>/<document>/<line>" and "Boekstuk:<day book>/<document>" the whole document, head and lines;
// "Betaling:<number>", "DebCredt:<relation>", "Relatie:<relation>"): false when it names none of them.
bool BoekenBronWeg(db::Database& db, int jaar, const QString& bron);

} // namespace club::invariant
