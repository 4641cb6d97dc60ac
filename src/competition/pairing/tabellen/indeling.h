// The pairing's tables as stored: the pairings of a round (Indeling), the forbidden pairs (VerbodenInd)
// and the absences announced for a round (AfwRonden). Typed reads and writes for every subsystem outside
// the pairing core.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <vector>

namespace club {

// ---- The owner's fragments ---------------------------------------------------------------------

// A list query that shows the absence announced for a round joins it with this fragment instead of
// naming the table: " LEFT JOIN AfwRonden <alias> ON <alias>.Lidnummer = <lidKolom> AND <alias>.Groep =
// <groep> AND <alias>.Ronde = <ronde> " (column or parameter names; the reason is <alias>.Reden).
QString AfwRondeJoin(const QString& lidKolom, const QString& groep, const QString& ronde,
                     const QString& alias = QStringLiteral("a"));

// ---- Indeling: the pairings of a round ---------------------------------------------------------

struct IndelingRij {
    int Nr = 0;
    int LidNummerWitSpeler = 0;
    int LidNummerZwartSpeler = 0;
    int WedstrijdType = 0;
};

// The pairing lines of round `ronde`, by kind of game and line number.
std::vector<IndelingRij> LeesIndelingRijen(db::Database& db, int jaar, int groep, int ronde);
// The same lines in the order they are stored.
std::vector<IndelingRij> OpgeslagenIndelingRijen(db::Database& db, int jaar, int groep, int ronde);
// Adds line `r` to the pairing of round `ronde` (not marked as changed by hand).
void VoegIndelingRijToe(db::Database& db, int jaar, int groep, int ronde, const IndelingRij& r);
// Removes the pairing of round `ronde`, or of round `vanaf` and every later round.
void VerwijderIndelingVanRonde(db::Database& db, int jaar, int groep, int ronde);
void VerwijderIndelingVanaf(db::Database& db, int jaar, int groep, int vanaf);
// The pairing of a round as stored (every column), and putting it back so: an undo keeps these
// rows and writes them over whatever the round holds by then.
std::vector<db::Row> BewaarIndeling(db::Database& db, int jaar, int groep, int ronde);
void HerstelIndeling(db::Database& db, int jaar, int groep, int ronde, const std::vector<db::Row>& rijen);
// The highest round of the competition with a pairing; 0 when none.
int HoogsteIngedeeldeRonde(db::Database& db, int jaar, int groep);
// Whether member `lid` is paired in any round of any season.
bool LidIngedeeld(db::Database& db, int lid);
// Whether member `lid` is paired in a round of competition `groep` of season `jaar`.
bool LidIngedeeldIn(db::Database& db, int jaar, int groep, int lid);
// The first round of competition `groep` of season `jaar` in whose pairing member `lid` stands; 0 when none.
int EersteIngedeeldeRonde(db::Database& db, int jaar, int groep, int lid);
// Whether a pairing line of the competition carries kind of game `soort`.
bool IndelingMetSoort(db::Database& db, int jaar, int groep, int soort);

// ---- VerbodenInd: the forbidden pairs ----------------------------------------------------------

// Removes every forbidden pair that names member `lid` (on either side).
void VerwijderVerbodenVanLid(db::Database& db, int lid);

// ---- AfwRonden: the absences announced for a round ---------------------------------------------

struct AfwRondeRij {
    int Lidnummer = 0;
    int Ronde = 0;
    int Reden = 0;
};

// The absences announced in the competition for round `vanaf` and later.
std::vector<AfwRondeRij> AfwRondenVanaf(db::Database& db, int jaar, int groep, int vanaf);
// Announces reason `reden` for member `lid` in round `ronde` (replacing what was announced); with
// reden 0 the round has no announcement left.
void ZetAfwRonde(db::Database& db, int jaar, int groep, int ronde, int lid, int reden);
// Removes every announced absence of member `lid`.
void VerwijderAfwRondenVanLid(db::Database& db, int lid);
// Whether an announced absence of the competition carries reason code `reden`.
bool AfwRondeMetReden(db::Database& db, int jaar, int groep, int reden);

} // namespace club
