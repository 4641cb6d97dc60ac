// The stored list layouts row by row with every column, for the exchange documents that carry the
// layouts of the standings lists from one installation to another.
#pragma once

#include "teksttabellen.h"

namespace club::teksttabellen {

// Every layout row (ItemsInLijst) of main menu `hoofdmenu`, as stored.
std::vector<db::Row> ItemRijenVanHoofdmenu(db::Database& db, int hoofdmenu);
// Writes the layout row of item `volgNr` of `lijst` with the columns given (its key among them), over the
// row there is.
void SchrijfItemRijOver(db::Database& db, const LijstSleutel& lijst, int volgNr, const db::Values& rij);

} // namespace club::teksttabellen
