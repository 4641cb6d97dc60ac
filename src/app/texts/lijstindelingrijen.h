// The stored list layouts row by row with every column, for the exchange documents that carry the
// layouts of the standings lists from one installation to another.
#pragma once

#include "teksttabellen.h"

namespace club::teksttabellen {

// The layout rows (ItemsInLijst) of main menu `hoofdmenu` and programs `progs`, as stored, with the column
// heading of each item in language `taal` beside it ("Kop": KolomTekst of the row's list and item; null when
// there is none), in one query. A key field without a value counts as 0, for the program and the heading.
std::vector<db::Row> ItemRijenMetKopVanHoofdmenu(db::Database& db, int hoofdmenu, int taal, const std::vector<int>& progs);
// Writes the layout row of item `volgNr` of `lijst` with the columns given (its key among them), over the
// row there is.
void SchrijfItemRijOver(db::Database& db, const LijstSleutel& lijst, int volgNr, const db::Values& rij);
// Writes the columns given over the layout row of key `sleutel` (its columns and values), the row kept.
void WerkItemRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen);
// The column heading of item `itemNr` of `lijst` in language `taal` becomes `tekst` where this installation has
// one (a list without its own heading keeps none); one statement, where KolomTekst and SchrijfKolomTekst take three.
void VervangKolomTekst(db::Database& db, int taal, const LijstSleutel& lijst, int itemNr, const QString& tekst);

} // namespace club::teksttabellen
