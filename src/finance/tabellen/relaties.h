// The relations of the club's books as stored (Relaties, one row per relation and season: a member's
// debtor relation carries his member number, a creditor or other debtor none) with their debtor and
// creditor details (DebCredt). Typed reads and writes for the members and the seasons.
#pragma once

#include "finance/engine/boekstuk.h"
#include "finance/tabellen/boekenpen.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace club::financien {

// The highest relation number in use; 0 when there is none.
int HoogsteRelatienummer(db::Database& db);

// The number of member `lid`'s relation of season `jaar`; nullopt when he has none.
std::optional<int> RelatieVanLid(db::Database& db, int lid, int jaar);
// The relations of the members of season `jaar`, by member number, in one read: each the one RelatieVanLid finds.
std::map<int, int> RelatiesVanLeden(db::Database& db, int jaar);
// The member number of relation `relatie` (0 for a relation that is no member's); nullopt when the
// relation does not exist.
std::optional<int> LidVanRelatie(db::Database& db, int relatie);

// A relation of a season as the books keep it: a member's debtor carries his member number, a
// creditor or other debtor none (0, stored empty).
struct Relatie {
    int Relatienummer = 0;
    int SoortRelatie = 0; // 0 debtor, 1 creditor
    int SoortDebiteur = 0;
    int Lidnummer = 0;
    int Jaar = 0;
    QString Naam;
    QString Voornaam;
    QString Voorvoegsel;
    QString EMail;
    qint64 StandGrootboekRekening = 0; // the relation's own ledger account, 0 when none
};

void VoegRelatieToe(Boekenpen& pen, const Relatie& r);
// A member's debtor relation numbered `relatie` in season `jaar`.
void VoegLidRelatieToe(Boekenpen& pen, int relatie, int lid, int jaar);
// The debtor `relatie` of member `lid` in season `jaar` while it is being made from the season before, in
// one row: following relation `vorige` of that season (0: none) and taking over its item `beginsaldo`. Its
// totals are made after it (HerbouwRelatieTotalen).
void VoegVolgendeLidRelatieToe(Boekenpen& pen, int relatie, int lid, int jaar, int vorige, db::Currency beginsaldo);

// Relation `relatie` goes, and its debtor and creditor details after it.
void VerwijderRelatie(Boekenpen& pen, int relatie);
// The relations of the member numbers `leden` (of every season) go, their debtor and creditor details
// first.
void VerwijderRelatiesVanLeden(Boekenpen& pen, const std::vector<int>& leden);

// Member `oud` hands his relation to member `nieuw`: when `oud` has a relation (of any season), every
// relation of `nieuw` goes, so that the number taken over brings the one of `oud`.
void NeemRelatieOver(Boekenpen& pen, int oud, int nieuw);

// The creditors and other debtors of season `van` (the relations that are no member's) come into
// season `naar` under new numbers after the highest in use, without a member number; gives the new
// number per old one.
std::map<int, int> KopieerRelatiesZonderLid(Boekenpen& pen, int van, int naar);

// Whether relation `relatie` has a booking in season `jaar` (or an open item it took over from the
// season before), or a planned payment (of any season).
bool RelatieGeboekt(db::Database& db, int relatie, int jaar);
bool RelatieGepland(db::Database& db, int relatie);
// The relation of a later season that follows relation `relatie` (and takes over what it hands on): the first
// by number, with its season; none when no relation follows it. A relation so followed stays, whatever it
// holds itself: its follower's link and item hang on it.
struct Opvolger {
    int relatie = 0;
    int jaar = 0;
};
std::optional<Opvolger> VolgerVan(db::Database& db, int relatie);
// Whether relation `relatie` of season `jaar` stays where a write would remove one that holds nothing: it has a
// booking or an item taken over (RelatieGeboekt), a planned payment, or a relation of a later season follows it.
bool RelatieBlijft(db::Database& db, int relatie, int jaar);
// Whether a relation of the member numbers `leden` (of any season) has a booking, a planned payment or an
// open item taken over from the season before, or is followed by a relation that is none of theirs (such as
// the debtor the carry made for a member who left): that relation's link and item hang on it.
bool LedenGeboektOfGepland(db::Database& db, const std::vector<int>& leden);

// The totals of the relations of season `jaar` (DebCredt) made again from its booking lines: per
// relation with an item, the sums of the debit and the credit of its lines on the accounts of the items
// (Postrekeningen), the description of its latest line -1 and today (the pen's) as the date. Rows of
// relations without items go.
void HerbouwRelatieTotalen(Boekenpen& pen, int jaar);
// The same for relations `relaties` alone (the relations of the documents just written or deleted).
void HerbouwRelatieTotalen(Boekenpen& pen, int jaar, const std::vector<int>& relaties);
// The same for the relations named by booking lines `regels` just written (as a document is stored: Vorm) where
// nothing else changed of those relations' lines and items since their totals were last made (every write keeps
// them right): each row grows by what the lines add on the accounts of the items and takes the description of
// the latest of their lines -1, as HerbouwRelatieTotalen would make it, without reading the season's lines. A
// relation this cannot be sure of (no row of the season, a value not stored as a whole number, a sum beyond 64
// bits, no line of its own on those accounts or no line -1 among `regels`, two of those in the same place, a line
// -1 of its own that stands later) is made again as HerbouwRelatieTotalen makes it.
void TelRegelsBijTotalen(Boekenpen& pen, int jaar, const std::vector<Boekingsregel>& regels);
// The totals of relations of season `jaar` whose item taken over moved from one amount to another, neither
// of them nothing, and nothing else: each relation's row moved by the difference (the debit by what the
// item's debit part moved, the credit by its credit part) and dated today, as HerbouwRelatieTotalen would
// make it, in one statement that reads none of their lines.
struct PostVerschuiving {
    int relatie = 0;
    db::Currency oud, nieuw;
};
void VerschuifRelatieTotalen(Boekenpen& pen, int jaar, const std::vector<PostVerschuiving>& verschuivingen);
// The same for the relations of several seasons in one statement, by season.
void VerschuifRelatieTotalen(Boekenpen& pen, const std::map<int, std::vector<PostVerschuiving>>& perSeizoen);

} // namespace club::financien
