// The settings of every internal competition of the current season, up to 99; table Groepgeg,
// one row per season and competition.
#pragma once

#include "fields.h"
#include "numberedarray.h"
#include "selectie.h"

#include "app/values/groepgegrij.h"

#include <QString>

namespace club {

namespace db {
class Database;
}

class TCompetitiegeg {
public:
    static constexpr int MaxGroepen = 99;
    NumberedArray<TGroepgegRij, MaxGroepen> Gegevens; // by competition; only 1..AantalGroepen in use

    // Loads competitions 1..AantalGroepen of sel.HuidigJaar (nothing when that is 0 or less).
    // False when a row is missing (its entry keeps what it held; the others are still loaded)
    // or when AantalGroepen exceeds 99 (competitions 1..99 are loaded). Texts are cut to their
    // column's length.
    bool Read(db::Database& db, const Selectie& sel, int AantalGroepen);
    // Stores competition Comp_nr, or 1..AantalGroepen when Comp_nr is 0, as rows of
    // sel.HuidigJaar, in one transaction, inserting missing rows; a row holds what its entry holds,
    // its rounds too (a new season's copy starts them at 0: zeroForNewSeason). False, writing
    // nothing, when a competition to store lies outside 1..99. A database error propagates and
    // nothing is written.
    bool Write(db::Database& db, const Selectie& sel, int AantalGroepen, int Comp_nr) const;

    friend bool operator==(const TCompetitiegeg&, const TCompetitiegeg&) = default;
};

// The description of its fields (fields.h).
template <>
const FieldTable<TGroepgegRij>& fieldsOf<TGroepgegRij>();

} // namespace club
