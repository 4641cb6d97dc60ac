// The seasons an older version made from the season before them. It carried the openings over once and
// stored nothing of what it carried: no account knows the season it was made from, no relation the
// relation it follows, and the open items stayed behind in the season before. Such a season is linked
// once, as if it had been made today, so that every later change to the books of the season before is
// carried into it (jaarovergang.h).
#pragma once

#include "finance/tabellen/jaarovergang.h"

#include <QDate>
#include <vector>

namespace club::financien {

// A season with books that an older version made, and the season it is taken to be made from.
struct OudeOvergang {
    int van = 0;
    int naar = 0;
    friend bool operator==(const OudeOvergang&, const OudeOvergang&) = default;
};

// Every season with books (ledger accounts) none of whose accounts is marked as taken over from another
// season, with the season before it by year that has books; in the order of the years. Which season an
// older version made a season from is stored nowhere: the nearest earlier season with books is taken. The
// first season with books has none before it.
std::vector<OudeOvergang> OngekoppeldeSeizoenen(db::Database& db);

// Whether season `naar` already holds the open items of season `van` in its own lines (the user booked
// them in by hand, the older version carrying none): carrying them as well would count them twice. Each
// side (the sales day book's account with the debtors, the purchase day book's with the creditors; one
// side where they share an account) compares what the accounts hold beyond the lines of the relations
// (their openings and their lines without a relation) with the items of the season before: the items
// are not there yet where carrying them brings the accounts and the relations' items nearer together.
// False when season `van` hands over no item at all.
bool PostenAlGeboekt(db::Database& db, int van, int naar);

// What became of an older season.
enum class Koppeling { Gekoppeld, PostenAlGeboekt };

// Links season `naar` to season `van` as a season made today is: each of its accounts that season `van`
// has is marked as taken over from it, a balance account with its opening as it stands (so nothing moves
// now, and the next change to season `van` carries its closings whole: MarkeerGekoppeld), and each relation follows its relation of the season before (a member's debtor the debtor of the
// same person's membership there, a creditor or other debtor the one of the same kind and name, in the
// order of their numbers); then the open items of season `van` are carried into its relations
// (DraagPostenOver). Where season `naar` already holds those items (PostenAlGeboekt) nothing is written.
Koppeling KoppelOudSeizoen(Boekenpen& pen, int van, int naar, const LedenOvergang& leden);

} // namespace club::financien
