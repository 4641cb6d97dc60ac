// Retiring or removing persons from the player register ("Voer speler af"). A person who is a
// member or tournament player of the current season is refused. A person with a history (results
// in any competition, federation board results, pairings, or bookings or payment-agenda items of
// one of his relations) stays in the register: the user may only mark him retired or take the mark
// away. Any other person may be removed, after one question per run; removing deletes him with his
// membership periods and the rows of his earlier memberships, in one transaction.
#pragma once

#include "ledenomgeving.h"

#include <optional>
#include <vector>

namespace club::leden {

// Messages of the player list (2,2,1,0).
namespace spelerlijstbericht {
constexpr int LijstLeeg = 1;
constexpr int ClublidDitSeizoen = 2;
constexpr int NietGevonden = 3;
constexpr int VoerAfVraag = 4;
constexpr int HerstelVraag = 5;
constexpr int VerwijderVraag = 6;
constexpr int LedenregistratieUit = 7;
constexpr int ToernooispelerDitSeizoen = 8;
} // namespace spelerlijstbericht

enum class AfvoerUitkomst {
    NietGevonden,   // no such person (message 3)
    Clublid,        // a club member of the current season, also when cancelled (message 2)
    Toernooispeler, // a tournament player of the current season (message 8)
    Verwijderd,     // removed with his periods and earlier memberships
    NietVerwijderd, // the removal question was answered No
    Afgevoerd,      // marked retired (message 4 answered Yes)
    Hersteld,       // the mark taken away (message 5 answered Yes)
    Ongewijzigd,    // message 4 or 5 answered No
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
