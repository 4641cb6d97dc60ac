// The books across the turn of the year: what a season hands the season made from it (the closing of
// each balance account with the year's result in the first equity account, and each relation's open
// item), and how that season keeps it whole when the books of the season before change later. The
// made season remembers what it took over (Rekening.OvergedragenVan and Overgedragen, Relaties.
// VorigeRelatie and Beginsaldo), so a later change carries only its difference and the openings the
// user changed by hand stay as he left them. What a write changed is noted on its pen (boekenpen.h), and
// its scope's commit carries it (DraagDoor).
#pragma once

#include "finance/tabellen/boekenpen.h"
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
// Relations whose item is 0 are left out. With `relaties`, of those relations alone.
std::map<int, db::Currency> Relatiesaldi(db::Database& db, int jaar, const std::vector<int>* relaties = nullptr);

// Both of the above in one pass over the season's lines, for a season made from season `jaar`.
struct Overdracht {
    std::map<qint64, db::Currency> slot;  // as Slotsaldi
    std::map<int, db::Currency> posten;   // as Relatiesaldi
};
Overdracht LeesOverdracht(db::Database& db, int jaar);

// The open item relation `relatie` took over from the season before (credit side positive); 0 when none.
db::Currency OvergenomenPost(db::Database& db, int relatie);

// The seasons made from season `jaar` (whose accounts took over its closing), by year.
std::vector<int> SeizoenenUit(db::Database& db, int jaar);

// Account `rekening` of season `naar` took over `bedrag` from season `van` (0 for an account that is
// no balance account: it is only marked as made from `van`).
void MarkeerOvergedragen(Boekenpen& pen, int naar, qint64 rekening, int van, db::Currency bedrag);
// Balance account `rekening` of season `naar`, which an older version made from season `van`, took over its
// opening as it stands, with no amount noted: the next carry from season `van` takes the closings over whole
// (DraagRekeningenOver), as a season made today would take over what changed since; its opening changed by
// hand before then is noted as taken over first (TelBijStartbedrag, WijzigRekening).
void MarkeerGekoppeld(Boekenpen& pen, int naar, qint64 rekening, int van);
// No season is made from season `jaar` any more (a season of that year is made anew).
void VergeetOvergangenUit(Boekenpen& pen, int jaar);
// Whether `tabel` is one of the books' tables (by its name, without regard to case), which a walk over the season's
// tables leaves to VerplaatsBoeken.
bool IsBoekentabel(const QString& tabel);
// Season `oud`'s books (every row of the books' tables) become season `nieuw`'s, and the seasons made from season
// `oud` are made from season `nieuw`: no amount moves.
void VerplaatsBoeken(Boekenpen& pen, int oud, int nieuw);
// Relation `relatie` follows relation `vorige` of the season before.
void ZetVorigeRelatie(Boekenpen& pen, int relatie, int vorige);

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
// The carry of a season made now: `pen` holds no write of season `van` (std::logic_error).
Overgang DraagOver(Boekenpen& pen, int van, int naar, const LedenOvergang& leden);
// The same with what season `van` hands on read before (LeesOverdracht, nothing of season `van` written since):
// for a season being made, whose rows were written with what they take over.
Overgang DraagOver(Boekenpen& pen, int van, int naar, const LedenOvergang& leden, const Overdracht& gelezen);
// The accounts' half of DraagOver alone; whether an opening moved (or an account was added).
bool DraagRekeningenOver(Boekenpen& pen, int van, int naar);
// The relations' half of DraagOver alone: each relation's taken-over item, its totals made again; gives
// the relations whose item moved (or that were added). The accounts are left as they stand.
std::vector<int> DraagPostenOver(Boekenpen& pen, int van, int naar, const LedenOvergang& leden);

// What the writes on `pen` changed carried down the chains of seasons made from one another: each season
// made from a season written takes over the difference (an opening moved, and marked as taken over, by
// what the closing moved; a follower's item by what its predecessor's item moved; a relation whose item
// moved and that has no follower gets one, as DraagOver makes it), and what that changed of it is carried
// into the seasons made from it in turn, the seasons by year. A season carried from is not carried into
// again (a season deleted and made again ends the chain). Gives the seasons whose openings or items moved,
// in the order they were carried. Inside the scope's transaction.
std::vector<int> DraagDoor(Boekenpen& pen, const LedenOvergang& leden);

// The same carry made whole, for what the carry by difference must equal: each season made from season `jaar`,
// and down the chains, takes over what the season before hands it now (DraagOver), as if none had been carried
// since it was made or linked. What the pen noted is carried so, and left out. Gives the seasons whose openings or
// items moved.
std::vector<int> DraagHeelDoor(Boekenpen& pen, int jaar, const LedenOvergang& leden);

} // namespace club::financien
