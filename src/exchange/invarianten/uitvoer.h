// What an export writes of a season that breaks a rule of its stored data: old data (rows an older version or a
// converted database left) can hold breaches that no dialog makes and no import reads, and a document the program
// writes is read by its import wherever it goes. So every export reads its season as the rules allow it, one way for
// the member, internal, external and financial documents: each breach written in the form the rules accept where
// there is one, else its rows left out with what hangs on them, and every such row named to the user.
#pragma once

#include "app/state/invarianten.h"
#include "exchange/engine/conventies.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace club {
struct Omgeving;
}

namespace club::invariant {

// What an export did not write as the season holds it.
struct Weggelaten {
    std::vector<Schending> weggelaten;  // the breaches whose rows it left out (what hung on them is among them)
    std::vector<Schending> herschreven; // the breaches it wrote in the form the rules accept
    // The rows of no member or relation of the season it left out (old data; no rule, but no import reads them),
    // each in the program's words.
    QStringList zonderLid;

    bool Leeg() const { return weggelaten.empty() && herschreven.empty() && zonderLid.isEmpty(); }
    // What `w` did beside it (a document and the member document at its head), each breach once.
    void Neem(const Weggelaten& w);
};

// The rules over what a document of kind `soort` carries: the members' (each carries the member document, or is it)
// and those of its own part of the season (the internal or external competition, the books).
Regels DocumentRegels(uitwisseling::Soort soort);

// Runs `lees`, the reading of an export's document of kind `soort` of season `jaar`, on the season as the rules allow
// it: in a transaction that is undone once `lees` has read, each breach of the document's rules (DocumentRegels) the
// season holds is written in the form the rules accept or left out as its rule says (Invariant::uitvoer), else every
// row its origin names is left out; the rules are then read again, so that what hung on a row left out (the other
// side of a game, the competition rows of a member left out) is found and left out in its turn, until the season
// keeps every rule. A season that keeps them (as nearly every one does) is read as it stands. What was left out or
// written otherwise, by breach.
Weggelaten LeesToegestaan(db::Database& db, int jaar, uitwisseling::Soort soort, const std::function<void()>& lees);

// Says in one message what an export did not write as the season holds it: the breaches whose rows it left out,
// those it wrote in the form the rules accept (each in the rule's words) and the rows of no member or relation;
// nothing when it wrote everything.
void MeldWeggelaten(const Omgeving& o, const Weggelaten& w);

} // namespace club::invariant
