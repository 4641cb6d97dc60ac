// A member's rows in the federation competition: his board results (BrdUitsl), his federation standing
// (Afgelext) and his games per team (ParPTeam). Typed reads and writes for the members and the seasons.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <vector>

namespace club::bond {

// A board result of a club team's match (BrdUitsl): member `LidNummer` on board `Bord` in round `Ronde`.
struct BordUitslag {
    int Jaar = 0;
    int Team = 0;
    int Ronde = 0;
    int Bord = 0;
    int LidNummer = 0;
    int Score = 0; // 2 won, 1 draw, 0 lost
    QString Kleur; // "W" or "Z"
    bool Afgebroken = false;
    bool GeenUitslag = false;
    int RatingTegenstander = 0;
    int WedstrijdType = 0;
};

void VoegBordUitslagToe(db::Database& db, const BordUitslag& b);

// Whether member `lid` has a board result (of any season).
bool HeeftBordUitslagen(db::Database& db, int lid);
// Whether one of the member numbers `leden` has a board result (of any season).
bool HeeftBordUitslagen(db::Database& db, const std::vector<int>& leden);

// The federation standing and the games per team of member `lid` go (of every season): first the
// standing, then the games per team.
void VerwijderBondsrijenVanLid(db::Database& db, int lid);
// The same for every member number of `leden`.
void VerwijderBondsrijenVanLeden(db::Database& db, const std::vector<int>& leden);

// The colours of the board results of club team `team` in season `jaar` turn round (white becomes
// black and the other way round).
void DraaiBordkleurenOm(db::Database& db, int jaar, int team);

// The highest round of club team `team` in season `jaar` with a board result entered (a game marked
// as having no result does not count); 0 when there is none.
int HoogsteIngevoerdeBordRonde(db::Database& db, int jaar, int team);

} // namespace club::bond
