// Recalculating and ranking the federation players of a season: every player's figures, games per club
// team, fixed team and rank rebuilt from the board results by the engine, and stored in one transaction.
#pragma once

#include "federation/players/bondsomgeving.h"
#include "federation/players/engine/herberekening.h"
#include "platform/userinterface.h"

namespace club::bond {

// The engine's settings from the season's records.
motor::Instellingen InstellingenVan(const TJaargeg& jaar, const TClubTeamGeg& teams);

// What a recalculation changed.
struct HerberekenVerslag {
    int spelers = 0;      // federation players recalculated
    int gerangschikt = 0; // of them ranked
    int opgeruimd = 0;    // figures of members that are no federation player (any more) removed
};

// Recalculates the season of the context's selection: first the figures of members without a federation
// row go, and the federation rows and figures of members that no longer exist; then every federation
// player is recalculated and ranked. All in one transaction; throws db::DbError (nothing changed then).
HerberekenVerslag HerberekenBondsspelers(db::Database& db, const BondsSpelersOmgeving& o, const Progress& voortgang = {});
// The same at the edge: a failure is told the user (tekst::ExtSpelersSorteren::NietHerberekend) and gives nothing.
std::optional<HerberekenVerslag> HerberekenBondsspelers(const BondsSpelersOmgeving& o, const Progress& voortgang = {});

// One player's figures as the statistics window shows them: his teams, rank and counts, and the
// percentages of his own-team games with white and with black (whole numbers, halves to the even
// number; none without such games).
struct BondsSpelerGegevens {
    bool gevonden = false; // the member has a member row
    QString naam;          // first name, prefix, surname
    int teamClub = 0, teamBond = 0, rang = 0;
    motor::Statistiek stat;
    std::optional<int> procentWit, procentZwart;
};
BondsSpelerGegevens LeesBondsSpelerGegevens(const BondsSpelersOmgeving& o, int lid);

} // namespace club::bond
