// What the stored data may never hold: the states that no dialog of the program lets the database reach (a
// player with two games in one round, a match between teams of two poules, a booking document that does not
// balance). Each subsystem writes its own down once, each rule with a name, its message in the program's words
// and the query that finds its breaches; a store that writes what it did not check row by row (an import) checks
// its season against them before its commit, and the suite checks them after every scenario.
#pragma once

#include "app/texts/tekstsleutel.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace club::db {
class Database;
}

namespace club {
struct Omgeving;
}

namespace club::invariant {

// One rule over the stored data of a season. `sql` selects its breaches in the season bound as :Jaar. Its
// first `sleutel` columns say which breach it is, so that the same breach found before and after a change has
// the same key (numbers that a change keeps: a competition, round and member; never a row id); the columns after
// them are the message's arguments %1, %2 ... in their order (names already written out, the round, the board).
// A query may give a column `Regelbron` last of all: it is no argument but the row's origin, from which the
// caller finds the line of a document (see `Schending::bron`).
struct Invariant {
    const char* naam;
    tekst::Bericht bericht;
    const char* sql;
    int sleutel = 1;
};

// One breach: the rule, its key and the message's arguments.
struct Schending {
    const Invariant* regel = nullptr;
    QStringList sleutel;
    QStringList argumenten;
    QString bron; // the `Regelbron` column where the query has one
    bool operator==(const Schending& s) const { return regel == s.regel && sleutel == s.sleutel; }
};

// The rules of one subsystem, or of several.
using Regels = std::vector<const Invariant*>;
template <std::size_t N>
Regels RegelsVan(const Invariant (&lijst)[N])
{
    Regels r;
    for (const Invariant& i : lijst)
        r.push_back(&i);
    return r;
}

// Every breach of `regels` in season `jaar`, rule by rule in their order.
std::vector<Schending> Schendingen(db::Database& db, const Regels& regels, int jaar);

// The breaches of `na` that `voor` did not hold: what a change brought in. A breach the database held before it
// (old data) and that the change left as it was is none of them.
std::vector<Schending> Nieuw(const std::vector<Schending>& voor, const std::vector<Schending>& na);

// The breach in the program's words: the rule's message with its arguments.
QString Melding(const Omgeving& o, const Schending& s);

// A change of a season checked against the rules: made at the start of its transaction (it takes the breaches
// the season holds), asked after the change's writes and before its commit.
class Bewaking {
public:
    Bewaking(db::Database& db, Regels regels, int jaar);
    // The breaches the change brought in, empty when it keeps every rule.
    std::vector<Schending> Nieuw() const;

private:
    db::Database& db_;
    Regels regels_;
    int jaar_;
    std::vector<Schending> voor_;
};

} // namespace club::invariant
