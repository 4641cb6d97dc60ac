// What the stored data of the member register: persons, members, membership periods may never hold.
#pragma once

#include "app/state/invarianten.h"

namespace club::invariant {

Regels LedenRegels();

// Leaves out of season `jaar`, in an export's transaction (Invariant::uitvoer), the rows a breach's origin names
// when they are the members' ("Lid:<number>" a member row, "Periode:<person>:<begin>" a membership period, several
// separated by commas): false when the origin names none of theirs.
bool LedenBronWeg(db::Database& db, int jaar, const QString& bron);

// Whether the rows an origin names are carried by the documents of season `jaar`: a member row of the season, or a
// period of a person who is a club member of it (the member document carries those periods alone). The rules over
// the periods read no season: an export of one season is told only of the breaches its own documents carry.
bool LedenBronVanSeizoen(db::Database& db, int jaar, const QString& bron);

} // namespace club::invariant
