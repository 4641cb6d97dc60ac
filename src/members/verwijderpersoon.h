// Retiring or removing persons from the player register ("Voer speler af"). A person who is a
// member or tournament player of the current season is refused. A person with a history (results
// in any competition, federation board results, pairings, or bookings or payment-agenda items of
// one of his relations) stays in the register: the user may only mark him retired or take the mark
// away. Any other person may be removed, after one question per run; removing deletes him with his
// membership periods and the rows of his earlier memberships, in one transaction.
#pragma once

#include "ledenomgeving.h"
#include "tekst/memberlists.h"

#include <optional>
#include <vector>

namespace club::leden {

// The messages of the player list (tekst::Spelerlijst) tell each outcome.
enum class AfvoerUitkomst {
    NietGevonden,   // no such person (NietGevonden)
    Clublid,        // a club member of the current season, also when cancelled (ClublidDitSeizoen)
    Toernooispeler, // a tournament player of the current season (ToernooispelerDitSeizoen)
    Verwijderd,     // removed with his periods and earlier memberships
    NietVerwijderd, // the removal question was answered No
    Afgevoerd,      // marked retired (VoerAfVraag answered Yes)
    Hersteld,       // the mark taken away (HerstelVraag answered Yes)
    Ongewijzigd,    // VoerAfVraag or HerstelVraag answered No
};

// Whether the person has a history that must stay: results or pairings under any of his member
// numbers (as player or opponent), federation board results, or bookings or agenda items of a
// relation of any of his member numbers.
bool HeeftGeschiedenis(db::Database& db, int Spelernummer);

// Deletes the person, his membership periods and every Leden row of his with what hangs on it
// (competition and federation rows, standings rows, contribution, relations with their totals,
// absences and forbidden pairings), in one transaction. Throws db::DbError; nothing is then deleted.
void VerwijderPersoon(db::Database& db, int Spelernummer);

// Handles the persons in list order, telling the user about each as the list does. `verwijderen`
// holds the answer to the removal question once given: it is asked once per run.
AfvoerUitkomst VoerSpelerAf(const LedenOmgeving& o, int Spelernummer, std::optional<bool>& verwijderen);
std::vector<AfvoerUitkomst> VoerSpelersAf(const LedenOmgeving& o, const std::vector<int>& spelernummers);

} // namespace club::leden
