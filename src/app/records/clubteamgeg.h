// The club's teams in the federation competition of the current season, up to 20; table
// ClubTeam, one row per team.
#pragma once

#include "fields.h"
#include "numberedarray.h"
#include "selectie.h"

#include <QtGlobal>

namespace club {

namespace db {
class Database;
}

struct TClubTeamRij {
    int Poule = 0;                      // poule the team plays in, 1..AantalPoules
    int LaatstIngevoerdeBordRonde = 0;  // last round whose board results are entered
    qint32 TeamLeider = 0;              // Spelernummer of the captain, a person of the register; below 1: none
    int SorterenBordSpelers = 0;        // sort order last chosen for the team's board results
    int ClubTeamNummer = 0;             // TeamNummer of the federation team that is this club team; 0: none

    friend bool operator==(const TClubTeamRij&, const TClubTeamRij&) = default;
};

class TClubTeamGeg {
public:
    static constexpr int MaxTeams = 20;
    NumberedArray<TClubTeamRij, MaxTeams> Gegevens; // by team number; only 1..AantalTeams in use

    // Loads teams 1..AantalTeams of sel.HuidigJaar. False, reading nothing, when AantalTeams lies
    // outside 1..20; otherwise true, also when some rows are missing (their entries keep what
    // they held). Then sets sel.HuidigePoule to PouleVanTeam(sel.HuidigTeam, AantalTeams).
    bool Read(db::Database& db, Selectie& sel, int AantalTeams);
    // Stores team Team_nr, or teams 1..AantalTeams when Team_nr is 0, in one transaction,
    // inserting missing rows; a row holds what its entry holds, its captain and federation team
    // too. False, writing nothing, when a team to store lies outside 1..20.
    bool Write(db::Database& db, const Selectie& sel, int AantalTeams, int Team_nr) const;
    // The teams beyond a count of AantalTeams (AantalTeams + 1 to 20) as raising the count brings them
    // back: a team whose row of sel.HuidigJaar is kept from an earlier, larger count holds that row, as
    // Read reads it; a team without one is new (NieuwTeam). Teams 1..AantalTeams are left as they are.
    void LeesBovenAantal(db::Database& db, const Selectie& sel, int AantalTeams);
    // A team the season never had: in the poule of its own number, without board rounds, captain or
    // federation team.
    static TClubTeamRij NieuwTeam(int team);

    // Whether `team` is one of a season's AantalTeams teams; a count the record cannot hold
    // (outside 1..20) has none.
    static bool IsTeam(int team, int AantalTeams);
    // The poule of `team` when it is one of the season's teams, else 0: no current poule.
    int PouleVanTeam(int team, int AantalTeams) const;

    friend bool operator==(const TClubTeamGeg&, const TClubTeamGeg&) = default;
};

// The description of its fields (fields.h).
template <>
const FieldTable<TClubTeamRij>& fieldsOf<TClubTeamRij>();

} // namespace club
