// Person and member numbers. With the member register on, persons and club members get positive
// numbers; without it provisional negative numbers counting down from -1. Tournament players are
// numbered 10001..20000, teams above 20000.
#pragma once

#include "app/records/competitiecodes.h"
#include "members/tabellen/leden.h" // ToegekendLidnummer
#include "platform/db/database.h"

#include <QString>
#include <optional>
#include <set>
#include <vector>

namespace club {

constexpr int KleinsteNummer = -32768; // the numbers are 16-bit columns
constexpr int GrootsteNummer = 32767;
// The lowest provisional member number: from -10000 down, the opponent columns of results and
// pairings hold negated team/board reasons (reason numbers above 10000), never members.
constexpr int LaagsteVoorlopigLidnummer = -9999;

// A column that holds a member number, and whether its table's key includes it (a renumbering
// then keeps the row already held by the new number and drops the old one where both exist).
struct LidnummerKolom {
    const char* tabel;
    const char* kolom;
    bool samenvoegen; // true: a clash with a row of the new number keeps that row
};
// Every column of the database that refers to a member, Leden's own number first.
const std::vector<LidnummerKolom>& LidnummerKolommen();

// Whether any table refers to member number `nr`.
bool LidnummerInGebruik(db::Database& db, int nr);

// The highest club member number (1..HoogsteClubLidnummer) handed out in this database over all seasons: the
// highest one noted (UitgegevenLidnummer) or held by a member row, whichever is higher. Deleting a season does not
// lower it, as it notes the season's numbers first (NoteerLidnummersVanSeizoen).
int HoogsteUitgegevenClubLidnummer(db::Database& db);
// Notes the club member numbers of season `jaar` as handed out, before the season's rows go: numbers another
// installation gave (a member file read here) count as well, and another installation may still hold the season.
void NoteerLidnummersVanSeizoen(db::Database& db, int jaar);

// Every number a member row is written under comes from the functions below (ToegekendLidnummer, leden.h), and
// each club member number they give is noted as handed out in the transaction of the caller that writes it.

// The number of a new club member: with the register on, one above the highest club member number ever handed
// out (HoogsteUitgegevenClubLidnummer), so that a number is handed out once over all seasons, also those deleted
// since; tournament players and teams, numbered above, do not count. Once 10000 is reached, the lowest number
// 1..10000 that nothing refers to. Without it, one below the lowest (or -1) down to LaagsteVoorlopigLidnummer,
// else the first number from -1 down that nothing refers to. A number another table still refers to is never
// handed out again. Every number handed out is noted (NoteerUitgegevenLidnummer). nullopt when no number is left.
std::optional<ToegekendLidnummer> NieuwLidnummer(db::Database& db, bool ledenregistratie);

// The number a provisional member takes when the register is switched on: the lowest club member number above the
// highest ever handed out that nothing refers to, noted; nullopt when none is left above it.
std::optional<ToegekendLidnummer> DefinitiefLidnummer(db::Database& db);

// A member number a member file brings (another installation handed it out) for a row added under it: kept as it
// is, a club member number noted as handed out here too. Only the member document's reader makes the number read,
// so no number worked out here is taken over.
ToegekendLidnummer OvergenomenLidnummer(db::Database& db, const uitwisseling::leden::GelezenLidnummer& nummer);

// The numbers of many new club members in turn, by the rule of NieuwLidnummer, for a run that
// writes them all before it asks again: what is in use beyond the numbers handed out is read once (the
// whole range only when it runs out there), and every number handed out counts as written. The highest
// club member number handed out is noted once, by Noteer, which the run calls in its transaction.
class LidnummerReeks {
public:
    LidnummerReeks(db::Database& db, bool ledenregistratie);
    std::optional<ToegekendLidnummer> Volgende();
    void Noteer();

private:
    // The first free number from `van` to `tot`: up for club members, down for provisional members.
    std::optional<int> EersteVrij(int van, int tot) const;

    db::Database& db_;
    bool register_;
    int uiterste_; // the highest club member number handed out with the register on, the lowest number without
    std::set<int> bezet_; // the numbers in use of the range read, and those handed out
    bool geheel_ = false; // whether the whole range of the kind of number has been read
    int teNoteren_ = 0;   // the highest club member number handed out and not noted yet
};

// The lowest number from `van` to `tot` that nothing refers to; nullopt when all are taken.
std::optional<int> EersteVrijLidnummer(db::Database& db, int van, int tot);

// The number of a new tournament player: the lowest of EersteToernooiNummer..LaatsteToernooiNummer that
// nothing refers to (in any season); nullopt when the range is full, never a number of another range.
std::optional<ToegekendLidnummer> NieuwToernooinummer(db::Database& db);
// The member number of a team entered in a season: one above the highest member number of every
// season, never below EersteTeamNummer, so team numbers only grow; once that passes the 16-bit
// column, the lowest team number nothing refers to. nullopt when every team number is taken.
std::optional<ToegekendLidnummer> NieuwTeamLidnummer(db::Database& db);

// The number of a new person: one above the highest (1 in an empty table) with the register on,
// one below the lowest (or -1) without it. nullopt beyond the 16-bit range.
std::optional<int> NieuwSpelernummer(db::Database& db, bool ledenregistratie);

// The number of a new relation: one above the highest (1 when there is none).
std::optional<int> NieuwRelatienummer(db::Database& db);

} // namespace club
