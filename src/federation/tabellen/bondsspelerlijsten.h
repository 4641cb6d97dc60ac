// What the lists of the federation players read: the season's members with their federation teams
// (LedenExt), their stored standing (Afgelext) and games per team (ParPTeam), and the season's board
// results with the names of the members who played them. Reads only; the recalculation writes.
#pragma once

#include "bordspelers.h"
#include "federation/players/engine/herberekening.h"
#include "members/woorden/ledencodes.h"

#include "platform/db/database.h"

#include <QString>
#include <map>
#include <vector>

namespace club::bond {

// A season member with a federation row (LedenExt), his person and, when stored, his standing.
struct BondsSpelerRij {
    int Lidnummer = 0;
    club::TypeLid TypeLid = club::TypeLid::Clublid;
    bool SpeeltExtern = false;
    bool Opgezegd = false;
    QString Voornaam, Voorvoegsel, Naam, Adres, Plaats;
    QString Bondsnummer;
    bool heeftBondsrij = true; // a LedenExt row; without it both teams are 0
    int TeamBond = 0;
    int TeamClub = 0;

    // Afgelext of the season; all zero when the member has none (heeftStand false).
    bool heeftStand = false;
    int RangNummerExtern = 0;
    motor::Statistiek stat;
};

// Every member of season `jaar` (any kind) with a federation row, by surname and first name; with
// `ookZonderBondsrij` also the members without one.
std::vector<BondsSpelerRij> LeesBondsSpelers(db::Database& db, int jaar, bool ookZonderBondsrij = false);

// The games per club team (ParPTeam) of the members of season `jaar` with a federation row:
// member number to (team to games).
std::map<int, std::map<int, int>> LeesPartijenPerTeam(db::Database& db, int jaar);

// Which board results a list wants.
enum class BordKeuze { Afgebroken, GeenUitslag };

// A board result with the names of its member; the names are empty when the board had no member or
// his member or person row is missing. (The recalculation's own board row is motor::BordRij.)
struct BordMetNaam {
    BordUitslag uitslag;
    bool lidGevonden = false;
    QString Voornaam, Voorvoegsel, Naam;
};

// The board results of season `jaar` that are adjourned, or have no result (also the boards where
// nobody sat), by team, round and board.
std::vector<BordMetNaam> LeesBordRijen(db::Database& db, int jaar, BordKeuze keuze);

// The board results of member `lid` in season `jaar`, by team, round and board.
std::vector<BordMetNaam> LeesLidBorden(db::Database& db, int jaar, int lid);

// The board results of club team `team` in round `ronde` of season `jaar`, by board.
std::vector<BordMetNaam> LeesTeamBorden(db::Database& db, int jaar, int team, int ronde);

} // namespace club::bond
