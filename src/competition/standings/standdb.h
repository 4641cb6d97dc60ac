// The recalculation driver: loads one competition's participants, results, reasons and earlier
// standings once, runs the standings engine and stores the outcome in one transaction. A failure
// or an interruption (the progress callback may throw) leaves the earlier standings whole.
#pragma once

#include "engine/stand.h"

#include "app/records/competitiegeg.h"
#include "app/records/selectie.h"
#include "platform/userinterface.h"

namespace club {
namespace db {
class Database;
class Row;
}

namespace standings {

// What a recalculation needs besides the database and the settings records. It names no round: the
// standings stored are always those of the competition's last entered round.
struct SorteerOpdracht {
    int Groep = 0;
    int AantalGroepen = 0;         // competitions of the season
    bool TeamSpelersSorteren = false; // a team competition's players rather than its teams
    bool Dammen = false;
    RatingInstellingen rating;
};

// One RndUitsl row (every column of the table).
Uitslag LeesUitslag(const db::Row& r);

// The columns of the result rows of one query, found once from its first row: a reader of many
// rows then asks no names.
struct UitslagKolommen {
    explicit UitslagKolommen(const db::Row& r);
    int Lidnummer, Ronde, LidnummerTegenstander, Score, Kleur, Afgebroken, WedstrijdType, GeenUitslag, Punten,
        VoorlopigePunten, BordPunten, Rating, RatingTegenstander;
};
Uitslag LeesUitslag(const db::Row& r, const UitslagKolommen& k);
// Every row `q` gives, a query of result rows with (at least) the columns of UitslagKolommen. A row
// whose fields hold what the table stores (whole numbers, reals, the colour as a text, or nothing) is
// read straight from the statement, the same colour once; any other through its Row, as LeesUitslag.
std::vector<Uitslag> LeesUitslagen(db::Query& q);

// Everything the engine needs for the standings of competition opdracht.Groep of season sel.HuidigJaar
// after round `ronde` (limited to the last entered): the participants, their results up to the round
// after it, the reasons and, for the standings before the first round (the only ones that keep them),
// the earlier rows. Of an earlier round than the last entered, for standings worked out in memory alone.
StandInvoer LaadStandInvoer(db::Database& db, const Selectie& sel, const TGroepgegRij& groep,
                            const SorteerOpdracht& opdracht, int ronde);

// Replaces the competition's standings rows and updates the recomputed result rows, in one
// transaction. `voortgang` is called once per row written.
void SchrijfStand(db::Database& db, const StandInvoer& invoer, const StandUitvoer& uitvoer,
                  const Progress& voortgang = {});

// The whole recalculation of one competition whose Sorteren flag is set: the standings of its last
// entered round (the only standings the table holds; no caller chooses another), the
// flag cleared (not while a team competition's players are done: the teams follow), and, when the
// season shares ratings, the competition ratings of the season's other competitions. All in one
// transaction; a DbError (or an exception from `voortgang`) propagates and nothing is changed.
// Returns the round the standings describe; -1 when the flag was not set and nothing was done.
int SorteerGroep(db::Database& db, const Selectie& sel, TCompetitiegeg& competities, const SorteerOpdracht& opdracht,
                 const Progress& voortgang = {});

} // namespace standings
} // namespace club
