// The federation poules of the current season, up to 20; table Poulegeg, one row per poule.
#pragma once

#include "fields.h"
#include "numberedarray.h"
#include "selectie.h"

#include <QString>

namespace club {

namespace db {
class Database;
}

struct TPoulegegRij {
    int AantalTeamsInPoule = 0;         // teams in the poule
    int AantalBordenPerTeam = 0;        // boards per team
    QString Klasse;                     // class of the poule, at most 5 characters
    int LaatstIngevoerdeTeamRonde = 0;  // last team round whose match results are entered
    int LaatstIngedeeldeTeamRonde = 0;  // last team round with a team pairing
    int Kleur1eBord = 0;                // colour of the home team on board 1: 0 "Wit", 1 "Zwart"

    friend bool operator==(const TPoulegegRij&, const TPoulegegRij&) = default;
};

class TPoulegeg {
public:
    static constexpr int MaxPoules = 20;
    NumberedArray<TPoulegegRij, MaxPoules> Gegevens; // by poule number; only 1..AantalPoules in use

    // Loads poules 1..AantalPoules of sel.HuidigJaar. False, reading nothing, when AantalPoules
    // lies outside 1..20; otherwise true, also when some rows are missing (their entries keep
    // what they held).
    bool Read(db::Database& db, const Selectie& sel, int AantalPoules);
    // Stores poule Poule_nr, or poules 1..AantalPoules when Poule_nr is 0, in one transaction,
    // inserting missing rows; a row holds what its entry holds, its team rounds too. False,
    // writing nothing, when a poule to store lies outside 1..20.
    bool Write(db::Database& db, const Selectie& sel, int AantalPoules, int Poule_nr) const;
    // The poules beyond a count of AantalPoules (AantalPoules + 1 to 20) as raising the count brings
    // them back: a poule whose row of sel.HuidigJaar is kept from an earlier, larger count holds that
    // row, as Read reads it; a poule without one is new (NieuwePoule). Poules 1..AantalPoules are left
    // as they are.
    void LeesBovenAantal(db::Database& db, const Selectie& sel, int AantalPoules);
    // A poule the season never had: as a first season's poule (eight teams of eight boards, the home
    // team black on board 1), without class or team rounds.
    static TPoulegegRij NieuwePoule();

    friend bool operator==(const TPoulegeg&, const TPoulegeg&) = default;
};

// The description of its fields (fields.h).
template <>
const FieldTable<TPoulegegRij>& fieldsOf<TPoulegegRij>();

} // namespace club
