// What the contributions and the relation totals read and write of the books beyond the documents
// themselves: the sales documents that charge a relation, the relations named on booking lines that
// no longer exist, and a member's relations carried to another member number.
#pragma once

#include "finance/tabellen/boekenpen.h"
#include "platform/db/database.h"

#include <QDate>
#include <set>
#include <vector>

namespace club::financien {

// The documents of day book `dagboek` of season `jaar` whose line -1 carries relation `relatie`, by
// number.
std::vector<int> BoekstukkenVanRelatie(db::Database& db, int jaar, int dagboek, int relatie);
// The relations whose line -1 stands in day book `dagboek` of season `jaar` (those charged in it).
std::set<int> RelatiesMetBoekstuk(db::Database& db, int jaar, int dagboek);

// The relation numbers that booking lines of season `jaar` carry but that have no relation, by number.
std::vector<int> OntbrekendeRelaties(db::Database& db, int jaar);
// The totals of the relations of season `jaar` made again from its booking lines, as
// `HerbouwRelatieTotalen` makes them, but for existing relations only: lines of a relation that is
// gone count for none. Gives the missing relations (`OntbrekendeRelaties`).
std::vector<int> HerbouwSeizoenTotalen(Boekenpen& pen, int jaar);

// Member `oud`'s relations go to member `nieuw`, with the bookings, planned payments and totals under
// their numbers. Where `nieuw` has a relation of the same season already, it joins the one of `oud`:
// its booking lines and planned payments go over to the relation of `oud`, and the item it took over
// from the season before with them (the relation of `oud` follows its predecessor where it follows
// none); its own row and totals go, and the totals of that season's relation are made again. Relations
// of `nieuw` in other seasons stay; those that followed the one that went follow the one that stays (where it has
// a follower of its own there, the member's own of the two stays and takes the other's lines and planned payments).
void NeemLidOverInBoeken(Boekenpen& pen, int oud, int nieuw);

} // namespace club::financien
