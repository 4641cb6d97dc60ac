// The one way into the books' tables (Rekening, Dagboek, Boekstuk, Boeking, Betalingsagenda, Relaties,
// DebCredt): every write of this module takes a pen, and a pen is had only from a scope that carries what
// the writes under it changed into the seasons made from the season written. The program's writes open
// `BoekenTransactie` (finance/jaarovergang/boekentransactie.h), which tells the user which seasons followed;
// the books a new database starts with, which no season can have been made from yet, `BoekenZonderOvergang`.
// So a write that does not carry cannot be written. The pen hands out no database: a function that takes it
// writes the books through the module's typed writes, which note what they change, and its other tables through
// the database its own context holds.
//
// The pen notes, as each write goes, what it changed of what its season hands the season made from it: the
// openings and the lines per account (the closings and the year's result follow from them), and per relation
// its lines and the item it took over (its open item). The carry (jaarovergang.h, DraagDoor) passes on that
// difference alone. A write whose difference the pen cannot say so (an account added, deleted or changed in
// kind, a day book's account changed, a season's rows read in whole) has its season's closings and items
// read before it and after the writes, and the difference between the two is carried. A season that no
// season was made from hands nothing on: its writes note nothing.
#pragma once

#include "platform/db/currency.h"
#include "platform/db/database.h"

#include <QDate>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace club::financien {

class BoekenTransactie;
class BoekenZonderOvergang;
struct LedenOvergang;
std::vector<int> DraagHeelDoor(class Boekenpen& pen, int jaar, const LedenOvergang& leden);

// What the writes under one scope changed of what one season hands on.
struct Seizoensverschil {
    // As the writes noted them, by account and relation (credit side positive).
    std::map<qint64, db::Currency> startbedragen;                 // what an account's opening moved
    std::map<qint64, db::Currency> regels;                        // what an account's lines moved
    std::map<std::pair<int, qint64>, db::Currency> relatieregels; // what a relation's lines on an account moved
    std::map<int, db::Currency> beginsaldi;                       // what the item a relation took over moved
    // What that made of the season's closings (balance accounts, the year's result in the first equity
    // account) and of its relations' items, as the accounts stood when the writes were made.
    std::map<qint64, db::Currency> slot;
    std::map<int, db::Currency> posten;
    // The closings and items as they stood before a write the pen could not follow; from then on the
    // difference is what they are after the writes less these.
    std::optional<std::map<qint64, db::Currency>> slotVoor;
    std::optional<std::map<int, db::Currency>> postenVoor;

    bool Leeg() const
    {
        return startbedragen.empty() && regels.empty() && relatieregels.empty() && beginsaldi.empty() && slot.empty() && posten.empty()
            && !slotVoor;
    }
};

class Boekenpen {
public:
    Boekenpen(const Boekenpen&) = delete;
    Boekenpen& operator=(const Boekenpen&) = delete;

    // Today by the program's clock: the date of the relations' totals the writes make again.
    const QDate& vandaag() const { return vandaag_; }

    // What a write changed, noted by the module's writes as they go. A line of season `jaar` on account
    // `rekening` of relation `relatie` (0: none) came (`teken` 1) or went (-1).
    void Regel(int jaar, qint64 rekening, int relatie, db::Currency debet, db::Currency credit, int teken = 1);
    // Account `rekening`'s opening moved by `verschil`.
    void Startbedrag(int jaar, qint64 rekening, db::Currency verschil);
    // The item relation `relatie` took over moved by `verschil`.
    void Beginsaldo(int jaar, int relatie, db::Currency verschil);
    // A write of season `jaar` follows whose difference the pen cannot say: its closings and items are read
    // now, before it.
    void VoorHeleWijziging(int jaar);
    // The seasons made from season `jaar` changed (a season made or moved, an older season linked).
    void OvergangenGewijzigd()
    {
        volgers_.clear();
        tellingen_.clear();
    }
    // Account `rekening` of season `naar` takes over from season `van` next (its amount noted or, `leeg`, not):
    // called before that write, so that the seasons' followers, once read, follow it without being read again.
    void VoorOvergang(int naar, qint64 rekening, int van, bool leeg);
    // What an account took over as it stands: the season it took over from, and whether with no amount noted.
    struct Overname {
        std::optional<int> van;
        bool leeg = false;
    };
    // The same for an account of season `naar` the caller read in this scope as it stands (`was`).
    void VoorOvergang(int naar, int van, bool leeg, const Overname& was);
    // No account takes over from season `jaar` any more: called with that write.
    void OvergangenUitVergeten(int jaar);

    // Whether a season was made from season `jaar` (whose writes note what they change).
    bool HeeftVolgers(int jaar) { return !Volgers(jaar).empty(); }
    // The seasons made from season `jaar`, by year, each with whether it was linked at start and takes the
    // closings over whole once (MarkeerGekoppeld).
    struct Volger {
        int jaar = 0;
        bool gekoppeld = false;
    };
    const std::vector<Volger>& Volgers(int jaar);
    // The followers of every season read at once, for a carry down a chain of seasons that would ask each in turn;
    // a season read before keeps what it holds. Beside them, how many seasons season `naar` takes over from.
    void LeesAlleVolgers();
    int Bronnen(int naar) const;
    // Whether season `jaar` holds a difference not carried yet.
    bool Onverwerkt(int jaar) const
    {
        const auto v = verschillen_.find(jaar);
        return v != verschillen_.end() && !v->second.Leeg();
    }
    // The first season, by year, whose difference is not carried yet and that is not in `behalve`; none when
    // there is none.
    std::optional<int> VolgendSeizoen(const std::set<int>& behalve) const;
    // What season `jaar`'s closings (per balance account) and items (per relation) moved, taken out to be
    // carried: none of them 0. The carry's own writes into the seasons made from it note anew.
    std::pair<std::map<qint64, db::Currency>, std::map<int, db::Currency>> NeemVerschil(int jaar);

private:
    // The database behind the pen: the books' module's own writes alone reach it (pentoegang.h), each noting what it
    // changed; the pen hands it to no one else.
    friend struct Pentoegang;
    db::Database& db() const { return db_; }

    friend class BoekenTransactie;
    friend class BoekenZonderOvergang;
    friend std::vector<int> DraagHeelDoor(Boekenpen& pen, int jaar, const LedenOvergang& leden);
    Boekenpen(db::Database& db, const QDate& vandaag) : db_(db), vandaag_(vandaag) {}
    // The season's noted difference, or none when its writes note nothing.
    Seizoensverschil* Verschil(int jaar);
    // The noted lines and openings made closings and items, by the accounts as they stand now.
    void Vouw(int jaar, Seizoensverschil& v);

    db::Database& db_;
    QDate vandaag_;
    std::map<int, Seizoensverschil> verschillen_;
    // The seasons made from a season, read for that season at the first question about it after a change of them
    // (a season's followers alone: a write in the current season asks no other season's); beside them, per season
    // taken from and season made, its accounts that took over and those of them whose amount is not noted.
    struct Telling {
        int rijen = 0, leeg = 0;
    };
    std::map<int, std::vector<Volger>> volgers_; // by the seasons read

    std::map<std::pair<int, int>, Telling> tellingen_;
    // The followers of season `van` again from the counts.
    void VolgersUitTellingen(int van);
};

// Books that nothing was made from: the first books of a new database (its default accounts and day books). A
// transaction whose commit refuses (std::logic_error, the transaction rolled back) when the writes changed what a
// season hands a season made from it: such a write carries, through BoekenTransactie. Without `vandaag` it
// writes nothing dated.
class BoekenZonderOvergang : public Boekenpen {
public:
    explicit BoekenZonderOvergang(db::Database& db, const QDate& vandaag = {});
    void commit();

private:
    db::Transaction t_;
};

} // namespace club::financien
