// Moving a member number throughout the database: a tournament player who becomes a club member,
// a provisional member made definitive, a provisional member joined with an imported one.
#pragma once

#include "finance/tabellen/boekenpen.h"
#include "members/tabellen/leden.h" // ToegekendLidnummer
#include "platform/db/database.h"

namespace club {

// Each writes the member's tables through `db` and the books through their module with `pen`, which hands out no
// database.

// Moves every reference to member number `oud` (results, pairings, forbidden pairings, announced
// absences, competition entries, standings, federation data, board results, contributions and
// relations with their bookings and totals) to `nieuw`; Leden itself is left alone. Where a keyed row of `nieuw` exists already
// (a competition entry, a standings row ...) that row stays and the one of `oud` goes. One
// transaction: a failure changes nothing. The books move through `pen`, whose scope carries what the
// relations joined changed into the seasons made from theirs.
void VervangLidnummer(db::Database& db, financien::Boekenpen& pen, int oud, int nieuw);

// Gives member `oud` the number `nieuw`, which the numbering handed out for it: its member row and every
// reference move. Refused (false) when `nieuw` is in use or `oud` has no member row.
bool HernummerLid(db::Database& db, financien::Boekenpen& pen, int oud, const ToegekendLidnummer& nieuw);

// Joins provisional member `voorlopig` with member `lid` (whose member row the caller wrote):
// the competition entries of `voorlopig` are taken over by `lid` (its own other columns kept,
// the Keizer start points and the bye ban reset), every other reference moves, the provisional
// relation replaces the former one of `lid` of the same season (whose bookings join it), the member row of `voorlopig` and a provisional
// person are deleted, a club team led by that person gets `lid`'s person as leader, and the
// status of `lid` (cancelled, not playing) is applied to the moved rows. Returns whether a club
// team's leader changed (the club teams of the season must then be read again). One transaction.
bool VervangVoorlopigeLeden(db::Database& db, financien::Boekenpen& pen, int jaar, int voorlopig, int lid);

// What keeps a member number that is no longer wanted: its history, looked at in this order.
enum class LidGeschiedenis {
    Geen,
    Uitslagen,     // results or pairings, as player or opponent
    BordUitslagen, // federation board results
    Boekingen,     // bookings or planned payments of one of its relations
};
LidGeschiedenis GeschiedenisVanLid(db::Database& db, int lid);

// Deletes member number `lid` with everything that hangs on it: its member row, competition entries,
// standings rows, announced absences, forbidden pairings, federation rows, contribution and relations
// with their totals. Its person stays. Runs in the caller's transaction when there is one.
void VerwijderLidnummer(db::Database& db, financien::Boekenpen& pen, int lid);

} // namespace club
