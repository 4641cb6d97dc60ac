// What the stored data of the internal competitions: results, pairings, absences, participants may never hold.
// The results entry, the pairing, the participants' dialogs and the season settings keep every rule; an
// import checks the rows it brought in against them before its commit.
//
// Results (RndUitsl): a kind of the vocabulary with a score that kind gives; both sides of a game, each
// naming the other, one white and one black, played on both sides or a default result on both, with
// scores that make one game; one game, bye or absence per player, round and competition (and, by the key,
// one external game); a participant's; a bye against no member who plays another that round. Participants
// (LedenGrp): members of the season. Pairings (Indeling): a member on one line of a round (an external line
// beside it where both are allowed), and where the round has results, lines that agree with them. Announced
// absences (AfwRonden): of a kind the vocabulary gives an absence, an own reason their competition has.
// Results, pairings and announced absences lie within their competition's rounds.
#pragma once

#include "app/state/invarianten.h"

namespace club::invariant {

Regels CompetitieRegels();

// Leaves out of season `jaar`, in an export's transaction (Invariant::uitvoer), the result rows, pairing lines,
// announced absences and participant rows an origin names as the internal competition document names them
// ("Rondeuitslagen:Lidnummer=5,Groep=1,Ronde=2,WedstrijdType=0", "Indelingen:...", "AfwezigeRonden:...",
// ":LidNummer=5,Groep=1", the participants' section by its key): false when it names none of them.
bool CompetitieBronWeg(db::Database& db, int jaar, const QString& bron);

} // namespace club::invariant
