// What the stored data may never hold: the states that no dialog of the program lets the database reach (a
// player with two games in one round, a match between teams of two poules, a booking document that does not
// balance). Each subsystem writes its own down once, each rule with a name, its message in the program's words
// and the query that finds its breaches; a store that writes what it did not check row by row (an import) checks
// its season against them before its commit, and the suite checks them after every scenario.
#pragma once

#include "app/texts/tekstsleutel.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace club::db {
class Database;
}

namespace club {
struct Omgeving;
}

namespace club::invariant {

class Voorcontrole;
struct Schending;

// One rule over the stored data of a season. `sql` selects its breaches in the season bound as :Jaar. Its
// first `sleutel` columns say which breach it is, so that the same breach found before and after a change has
// the same key (numbers that a change keeps: a competition, round and member; never a row id); the columns after
// them are the message's arguments %1, %2 ... in their order (names already written out, the round, the board).
// A query may give a column `Regelbron` last of all: it is no argument but the row's origin, from which the
// caller finds the line of a document (see `Schending::bron`). A query that finds several kinds of breach in
// one pass over its rows (the two sides of one game: one missing, both white, both won) tells them apart in a
// column `Regelsoort` after the arguments (before `Regelbron`): 0 is told with `bericht`, n with the n-th
// message of `soorten`.
struct Invariant {
    const char* naam;
    tekst::Bericht bericht;
    const char* sql;
    int sleutel = 1;
    std::span<const tekst::Bericht> soorten = {};
    // Where the query is costly over a large season: a quick proof that the season holds the rule, true only
    // where the query would find nothing, false where it may find something (the query then runs and says
    // what). The proofs of one check share what they read (Voorcontrole::Gedeeld).
    bool (*houdt)(Voorcontrole&) = nullptr;
    // How an export writes a breach the season holds (old data; no import reads one): in the export's transaction,
    // which is undone once its documents are read, the rows of the breach are written in the form the rules accept
    // (true), or those the rule chooses are left out (false). Without it the export leaves out every row the
    // breach's origin (`Regelbron`) names; what hung on them, the rules find next (exchange/invarianten/uitvoer.h).
    bool (*uitvoer)(db::Database& db, int jaar, const Schending& s) = nullptr;
    // The stored column of the first row its origin names in which the breach lies, where one column holds it: an
    // import tells that field of the document's record beside its line.
    const char* veld = nullptr;
    // The columns ("table.column", in lower case) whose values before a change its quick proof compares with those
    // after it (Aanwas::Rijen::voor).
    std::span<const char* const> vooraf = {};
};

// What a change wrote of the tables its rules read, row by row (NieuweSchendingen): of each table it wrote, by its name
// in lower case, the rows it inserted and updated (db::WriteTrace::rows), none where it changed the table's rows
// otherwise (a row went); and the columns read whose values it changed. A table it did not write is not named.
struct Aanwas {
    struct Rijen {
        std::vector<long long> ingevoegd, bijgewerkt; // by row id, each once, in order
        // Of the columns the rules ask before a change (Invariant::vooraf) that the table holds, by name: the values
        // the rows that stood before the change held there, by row id (db::WriteTrace::Rows::before).
        std::vector<QString> kolommenVoor;
        std::vector<std::pair<long long, std::vector<QVariant>>> voor;
    };
    QHash<QString, std::optional<Rijen>> tabellen;
    QHash<QString, QSet<QString>> kolommen;
    // Whether the change left the rows of `tabel` as they were, or only inserted rows into it.
    bool HooguitIngevoegd(const QString& tabel) const;
    // The rows it inserted into `tabel`, where inserting them is all it did to what the rules read of the table's rows.
    const std::vector<long long>* AlleenIngevoegd(const QString& tabel) const;
};

// One check of a season: what the quick proofs of its rules read of the season, each kind of rows read once.
class Voorcontrole {
public:
    Voorcontrole(db::Database& d, int j, const std::vector<int>* c = nullptr, const Aanwas* a = nullptr)
        : db(d), jaar(j), competities(c), aanwas(a)
    {
    }
    db::Database& db;
    const int jaar;
    // Where the check asks only for what a change brought in, and the change wrote rows of the competitions' tables
    // (those with column Groep) in these competitions alone: a proof of a rule whose breaches in one competition
    // hang on that competition's rows of those tables alone may read the rows of these competitions only (the others
    // hold what they held before the change). Null: every competition.
    const std::vector<int>* const competities;
    // Where the check asks only for what a change brought in: what it wrote, row by row. A proof of a rule whose new
    // breaches can only lie in the rows the change inserted (where it did no more to the tables the rule reads) may
    // read those rows alone. Null: a check of the whole season.
    const Aanwas* const aanwas;
    // What `lees` reads of the season, read at its first use in this check and then kept (a reader may ask another's).
    template <class T>
    const T& Gedeeld(T (*lees)(db::Database&, int jaar)) const
    {
        std::shared_ptr<void>& v = gedeeld_[std::type_index(typeid(T))];
        if (!v)
            v = std::make_shared<T>(lees(db, jaar));
        return *static_cast<const T*>(v.get());
    }
    template <class T>
    const T& Gedeeld(T (*lees)(const Voorcontrole&)) const
    {
        std::shared_ptr<void>& v = gedeeld_[std::type_index(typeid(T))];
        if (!v)
            v = std::make_shared<T>(lees(*this));
        return *static_cast<const T*>(v.get());
    }

private:
    mutable std::unordered_map<std::type_index, std::shared_ptr<void>> gedeeld_;
};

// One breach: the rule, its key, the message's arguments and which of the rule's messages tells it.
struct Schending {
    const Invariant* regel = nullptr;
    QStringList sleutel;
    QStringList argumenten;
    QString bron; // the `Regelbron` column where the query has one
    int soort = 0; // the `Regelsoort` column where the query has one
    // The season it stands in where that is another than the one a change was made for (NieuweSchendingen):
    // a change that wrote rows of other seasons is held in those too. 0: the change's own season.
    int jaar = 0;
    bool operator==(const Schending& s) const { return regel == s.regel && jaar == s.jaar && sleutel == s.sleutel; }
};

// The rules of one subsystem, or of several.
using Regels = std::vector<const Invariant*>;
// Rules whose queries are built at run time, with the vocabulary's codes by name: the book keeps each query's
// text for as long as the rule that points into it. A subsystem makes its book once and keeps it.
class Regelboek {
public:
    // Rule `regel` with the query `sql` (its own `sql` is left out).
    void Voeg(Invariant regel, const QString& sql);
    Regels Alle() const;

private:
    std::deque<QByteArray> teksten_;
    std::deque<Invariant> regels_;
};

// Every breach of `regels` in season `jaar`, rule by rule in their order. The rules run with a page cache large
// enough for a season's rows, so that those a transaction has changed stay in it. With `competities` (a check of
// what a change brought in, Voorcontrole::competities) a rule whose quick proof holds over those competitions finds
// nothing, whatever the others held before; so does one whose proof holds over the rows `aanwas` names.
std::vector<Schending> Schendingen(db::Database& db, const Regels& regels, int jaar, const std::vector<int>* competities = nullptr,
                                   const Aanwas* aanwas = nullptr);

// A table whose rows the origins of its rules name as the competition documents name their records
// ("<section>:<column>=<value>,<column>=<value>", several separated by ";"): the document's section, the table and
// its key columns (up to four).
struct SectieTabel {
    const char* sectie;
    const char* tabel;
    const char* sleutel[4];
};

// The rows an origin names as the competition documents name their records, in its order: each by its section and
// its values by column, the column's name in lower case (an origin's names are compared without regard to case).
struct SectieRij {
    QString sectie;
    QHash<QString, QString> waarden;
    // The value of column `kolom`, empty where the origin gives none.
    QString Waarde(const QString& kolom) const { return waarden.value(kolom.toLower()); }
};
std::vector<SectieRij> SectieRijen(const QString& bron);

// Leaves out of season `jaar` every row of `tabellen` that the origin `bron` names by its section and key (Invariant::
// uitvoer), each value compared as stored; false when it names none of their rows. The other rows it names are
// left as they are.
bool LaatSectieRijenWeg(db::Database& db, int jaar, const QString& bron, std::span<const SectieTabel> tabellen);

// The breaches of `na` that `voor` did not hold: what a change brought in. A breach the database held before it
// (old data) and that the change left as it was is none of them.
std::vector<Schending> Nieuw(const std::vector<Schending>& voor, const std::vector<Schending>& na);

// The breach in the program's words: the rule's message with its arguments, after the season it stands in
// where that is another than the change's own. `lees` gives a message's text.
QString Melding(const std::function<QString(tekst::Bericht)>& lees, const Schending& s);
QString Melding(const Omgeving& o, const Schending& s);

// The breaches a change of season `jaar` brings in, the change being `schrijf`'s writes made in the open
// transaction; empty when it keeps every rule, and the writes are then made. The change is held in every season
// whose rows it changed (a row's season before and after the write, and of a row of a table without a season every
// season whose rows name it: db::WriteTrace::seasons), `jaar` always among them. The rules are read
// once when those seasons keep them after the change (as nearly every change does); only when they do not are
// the writes undone, the breaches the seasons held before read, and, when the change brought in none of its own
// (old data left as it was), the writes made again. `schrijf` therefore writes the same each time it runs; what
// it throws leaves through this call with the writes undone. A change that breaks a rule is refused by the
// caller, which rolls its transaction back. Only the rules that read a column the writes changed (or a table whose
// rows they added or removed) are read, and only in the seasons of such changes: the others find what they found
// before.
std::vector<Schending> NieuweSchendingen(db::Database& db, const Regels& regels, int jaar, const std::function<void()>& schrijf);
// Whether one of `regels` reads column `kolom` of table `tabel` (names without regard to case). A write that changes
// no other column than those no rule reads leaves every rule as it was: it need not be watched by NieuweSchendingen.
bool LeestKolom(db::Database& db, const Regels& regels, const QString& tabel, const QString& kolom);

} // namespace club::invariant
