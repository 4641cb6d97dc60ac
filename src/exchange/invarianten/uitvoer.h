// What an export writes of a season that breaks a rule of its stored data: old data (rows an older version or a
// converted database left) can hold breaches that no dialog makes and no import reads, and a document the program
// writes is read by its import wherever it goes. So every export reads its season as the rules allow it, one way for
// the member, internal, external and financial documents: each breach written in the form the rules accept where
// there is one, else its rows left out with what hangs on them, and every such row named to the user.
#pragma once

#include "app/state/invarianten.h"
#include "exchange/engine/conventies.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <limits>
#include <vector>

namespace club {
struct Omgeving;
}

namespace club::invariant {

// What an export did not write as the season holds it.
struct Weggelaten {
    std::vector<Schending> weggelaten;  // the breaches whose rows it left out (what hung on them is among them)
    std::vector<Schending> herschreven; // the breaches it wrote in the form the rules accept
    // The breaches it wrote as the season holds them: no way of its rule and no row its origin names mends them
    // (an import may refuse the file for them).
    std::vector<Schending> gebleven;
    // A row of no member or relation of the season it left out (old data; no rule, but no import reads them): the
    // member number it names and the row in the program's words.
    struct RijZonderLid {
        int lid = 0;
        QString tekst;
        bool operator==(const RijZonderLid&) const = default;
    };
    std::vector<RijZonderLid> zonderLid;
    // The rows of a competition beyond the season's number of competitions it left out (the document carries the
    // competitions the season counts), a line per competition in the program's words.
    QStringList bovenAantal;
    // The members of the season it left out by a rule, with what hangs on them: a row of theirs that went with them is
    // not named again (as a row of no member, or by a rule the season then breaks).
    QSet<int> ledenWeg;

    bool Leeg() const
    {
        return weggelaten.empty() && herschreven.empty() && gebleven.empty() && zonderLid.empty() && bovenAantal.isEmpty();
    }
    // What `w` did beside it (a document and the member document at its head), each breach once.
    void Neem(const Weggelaten& w);
};

// The rules over what a document of kind `soort` carries: the members' (each carries the member document, or is it)
// and those of its own part of the season (the internal or external competition, the books), the external's with
// what its import refuses of the season's rows (BondsDocumentRegels).
Regels DocumentRegels(uitwisseling::Soort soort);

// Runs `lees`, the reading of an export's document of kind `soort` of season `jaar`, on the season as the rules allow
// it: in a transaction that is undone once `lees` has read, each breach of the document's rules (DocumentRegels) the
// season holds is written in the form the rules accept or left out as its rule says (Invariant::uitvoer); met again,
// every row its origin names is left out. The rules are then read again, so that what hung on a row left out (the
// other side of a game, the competition rows of a member left out) is found and left out in its turn, until the season
// keeps every rule or nothing more can be done. A breach of a rule that reads no season counts only where the
// season's documents carry its rows (LedenBronVanSeizoen), and one among the rows of a competition above `groepen`
// alone (the competitions the internal document carries; the reader leaves those rows out and names them) not at all.
// A season that keeps the rules (as nearly every one does) is read as it stands; on a database read alone, one that
// breaks them in a private copy (db::PrivateCopy). What was left out, written otherwise or left as it stands, by breach.
// A document without the member document (`metLeden` false: the internal document's fixed-column form) leaves out
// what the members' rules leave out all the same (a member's competition rows go where the member document he is
// missing from would leave him out), but names only its own rows: not the members or periods left out, and what of
// its rows went with a member is named as it is left out.
Weggelaten LeesToegestaan(db::Database& db, int jaar, uitwisseling::Soort soort, const std::function<void()>& lees,
                          int groepen = std::numeric_limits<int>::max(), bool metLeden = true);
// The same over the rules `regels`; those of `ongenoemd` read rows the document does not carry: their breaches are
// left out or written otherwise as the others, but not named, and what went with them is.
Weggelaten LeesToegestaan(db::Database& db, int jaar, const Regels& regels, const std::function<void()>& lees,
                          int groepen = std::numeric_limits<int>::max(), const Regels& ongenoemd = {});

// Says in one message what an export did not write as the season holds it: the breaches whose rows it left out,
// those it wrote in the form the rules accept, those it could not mend (each in the rule's words; the message then
// warns), the rows of no member or relation and those of a competition beyond the season's count; nothing when it
// wrote everything as the season holds it.
void MeldWeggelaten(const Omgeving& o, const Weggelaten& w);

} // namespace club::invariant
