// The federation players' rows as their recalculation and their dialogs read and write them: the board
// results of a season and of one match (BrdUitsl), each player's figures and rank (Afgelext, as the
// engine's Statistiek) and his games per club team (ParPTeam).
#pragma once

#include "federation/players/engine/herberekening.h"
#include "federation/tabellen/bordspelers.h"
#include "platform/db/database.h"

#include <map>
#include <optional>
#include <vector>

namespace club::bond {

// Every board result of season `jaar`, as the recalculation reads them.
std::vector<motor::BordRij> BordRijenVanSeizoen(db::Database& db, int jaar);

// The stored boards of club team `team`'s match in round `ronde` of season `jaar`, by board; a board
// without result has GeenUitslag set (its Score is then 0).
std::vector<BordUitslag> BordenVanWedstrijd(db::Database& db, int jaar, int team, int ronde);
// The match's boards become `borden` (every stored board of the match goes first); inside the caller's
// transaction.
void VervangWedstrijd(db::Database& db, int jaar, int team, int ronde, const std::vector<BordUitslag>& borden);

// A player's figures and rank.
struct BondsStand {
    int Lidnummer = 0;
    int Jaar = 0;
    int RangNummerExtern = 0;
    motor::Statistiek stat;
};

std::optional<BondsStand> LeesBondsStand(db::Database& db, int lid);
// The figures of members `leden` that have them, by member, in one query: LeesBondsStand of each.
std::map<int, BondsStand> BondsStanden(db::Database& db, const std::vector<int>& leden);
// The member numbers of season `jaar` with figures.
std::vector<int> LedenMetBondsStand(db::Database& db, int jaar);
// Writes the figures of member `lid` (the row made when missing); the rank only when one is given.
void SchrijfBondsStand(db::Database& db, int lid, int jaar, const motor::Statistiek& st, std::optional<int> rang);
// The lowest team member `lid` may play for; nothing when he has no figures yet.
void ZetLaagsteTeam(db::Database& db, int lid, int team);
// The figures and the games per team of member `lid` go.
void VerwijderBondsStand(db::Database& db, int lid);

// Member `lid`'s counted games per club team: `perTeam[t]` for t = 1..size-1 (index 0 unused); the rows
// of other teams go.
void SchrijfPartijenPerTeam(db::Database& db, int lid, const std::vector<int>& perTeam);
// His games for teams 1..teams (index 0 unused; 0 for a team without row).
std::vector<int> PartijenPerTeam(db::Database& db, int lid, int teams);

// Whether the stored figures of member `lid` are those SchrijfBondsStand would leave, and his games per
// club team those SchrijfPartijenPerTeam would: a recalculation writes a player's rows only when they
// change. Read for members `leden` at once, a query per table.
class OpgeslagenBondsrijen {
public:
    OpgeslagenBondsrijen(db::Database& db, const std::vector<int>& leden);
    bool ZelfdeStand(int lid, int jaar, const motor::Statistiek& st, std::optional<int> rang) const;
    bool ZelfdePartijen(int lid, const std::vector<int>& perTeam) const;

private:
    struct Stand {
        int aantal = 0; // rows of the member
        BondsStand stand;
        bool volledig = true; // no empty value among those written but the rank
        bool rangLeeg = false;
    };
    std::map<int, Stand> standen_;
    std::map<int, std::vector<std::pair<int, int>>> partijen_; // (team, games), sorted; an empty value as -1
};

} // namespace club::bond
