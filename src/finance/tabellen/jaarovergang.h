// The books across the turn of the year: what a season hands the season made from it (the closing of
// each balance account with the year's result in the first equity account, and each relation's open
// item), and how that season keeps it whole when the books of the season before change later. The
// made season remembers what it took over (Rekening.OvergedragenVan and Overgedragen, Relaties.
// VorigeRelatie and Beginsaldo), so a later change carries only its difference and the openings the
// user changed by hand stay as he left them.
#pragma once

#include "finance/tabellen/relaties.h"
#include "platform/db/currency.h"
#include "platform/db/database.h"

#include <QDate>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace club::financien {

// What season `jaar` hands the season made from it, per balance account (credit side positive, as an
// opening): its opening and the season's lines on it; the year's result (the balance accounts' debit
// less their credit) is added to the first equity account (Verdichting 2), when there is one.
std::map<qint64, db::Currency> Slotsaldi(db::Database& db, int jaar);

// The open item of every relation of season `jaar` that has one (credit side positive): the item it
// took over from the season before and its lines on the accounts of the items (Postrekeningen).
// Relations whose item is 0 are left out.
std::map<int, db::Currency> Relatiesaldi(db::Database& db, int jaar);

// The open item relation `relatie` took over from the season before (credit side positive); 0 when none.
db::Currency OvergenomenPost(db::Database& db, int relatie);

// The seasons made from season `jaar` (whose accounts took over its closing), by year.
std::vector<int> SeizoenenUit(db::Database& db, int jaar);

// Account `rekening` of season `naar` took over `bedrag` from season `van` (0 for an account that is
// no balance account: it is only marked as made from `van`).
void MarkeerOvergedragen(db::Database& db, int naar, qint64 rekening, int van, db::Currency bedrag);
// No season is made from season `jaar` any more (a season of that year is made anew).
void VergeetOvergangenUit(db::Database& db, int jaar);
// The seasons made from season `oud` are made from season `nieuw` (season `oud` moved to that year).
void VerplaatsOvergangen(db::Database& db, int oud, int nieuw);
// Relation `relatie` follows relation `vorige` of the season before.
void ZetVorigeRelatie(db::Database& db, int relatie, int vorige);

// What the books need of the member register to follow a member's debtor into another season.
struct LedenOvergang {
    // The member number of member `lid`'s person in season `jaar`; none when he is no club member there.
    std::function<std::optional<int>(int lid, int jaar)> lidIn;
    // Member `lid`'s person's name (Naam, Voornaam, Voorvoegsel of the relation given back).
    std::function<Relatie(int lid)> naam;
};

// What one carry changed in the season it carried into.
struct Overgang {
    bool rekeningen = false;      // an opening balance moved (or an account was added)
    std::vector<int> relaties;    // the relations whose taken-over item moved (or that were added)
    bool Gewijzigd() const { return rekeningen || !relaties.empty(); }
};

// Season `naar`, made from season `van`, takes over what `van` hands it now: each account's opening
// moves by the difference between the closing now and what it took over before (an account the new
// season lacks is added with it); each relation's taken-over item becomes its predecessor's item now
// (a relation with an item and no follower gets one: the member's debtor of the same person, or, for a
// member who did not continue and for a creditor or other debtor added later, a copy as other debtor
// or creditor under a new number). The relations' totals (DebCredt) of what moved are made again.
// The caller holds the transaction.
Overgang DraagOver(db::Database& db, int van, int naar, const LedenOvergang& leden, const QDate& vandaag);
// The relations' half of DraagOver alone: each relation's taken-over item, its totals made again; gives
// the relations whose item moved (or that were added). The accounts are left as they stand.
std::vector<int> DraagPostenOver(db::Database& db, int van, int naar, const LedenOvergang& leden, const QDate& vandaag);

} // namespace club::financien
