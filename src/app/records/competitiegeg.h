// The settings of every internal competition of the current season, up to 99; table Groepgeg,
// one row per season and competition.
#pragma once

#include "fields.h"
#include "numberedarray.h"
#include "selectie.h"

#include "app/values/groepgegrij.h"

#include <QString>
#include <vector>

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
    // Stores of competitions 1..AantalGroepen only the fields that differ from `opgeslagen` (the record as the
    // rows of its first `opgeslagenAantal` competitions hold it), in one transaction: a competition that differs in
    // nothing is not written, one beyond `opgeslagenAantal` is written whole (its row inserted where missing). False,
    // writing nothing, when AantalGroepen exceeds 99.
    bool WriteChanges(db::Database& db, const Selectie& sel, int AantalGroepen, const TCompetitiegeg& opgeslagen, int opgeslagenAantal) const;

    friend bool operator==(const TCompetitiegeg&, const TCompetitiegeg&) = default;
};

// The recalculation a store owes, marked in the store's own transaction, so that a crash before the
// recalculation leaves it marked for the start. `Markeer` sets a competition's `Sorteren` in the
// record and writes its row within the caller's open transaction; `Opgeslagen`, once that
// transaction has committed, keeps the marks. Gone without it (the transaction rolled back or was
// never committed), it takes back the marks it set, so that the record holds what was stored.
class TeSorteren {
public:
    TeSorteren(db::Database& db, const Selectie& sel, TCompetitiegeg& competities, int AantalGroepen);
    ~TeSorteren();
    TeSorteren(const TeSorteren&) = delete;
    TeSorteren& operator=(const TeSorteren&) = delete;

    // Competition `groep` marked and its row written; a number outside 1..99 marks nothing. A
    // database error propagates.
    void Markeer(int groep);
    void Opgeslagen() { gezet_.clear(); }

private:
    db::Database& db_;
    const Selectie& sel_;
    TCompetitiegeg& competities_;
    const int aantalGroepen_;
    std::vector<int> gezet_; // the competitions whose mark was set here, until stored
};

// The description of its fields (fields.h).
template <>
const FieldTable<TGroepgegRij>& fieldsOf<TGroepgegRij>();

} // namespace club
