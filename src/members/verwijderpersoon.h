// Retiring or removing persons from the player register ("Voer speler af"). A person who is a
// member or tournament player of the current season is refused. A person with a history (results
// in any competition, federation board results, pairings, or bookings or payment-agenda items of
// one of his relations, or a relation of a later season that follows one of his and is not his) stays in the register: the user may only mark him retired or take the mark
// away. Any other person may be removed, after one question per run; removing deletes him with his
// membership periods and the rows of his earlier memberships, and leaves every club team he led without a
// captain, in one transaction. The question names those club teams.
#pragma once

#include "finance/tabellen/boekenpen.h"
#include "ledenomgeving.h"
#include "app/records/clubteamgeg.h"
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
// relation of any of his member numbers, or a relation that follows one of those and is none of them.
bool HeeftGeschiedenis(db::Database& db, int Spelernummer);

// Deletes the person, his membership periods and every Leden row of his with what hangs on it
// (competition and federation rows, standings rows, contribution, relations with their totals,
// absences and forbidden pairings), and clears him as the captain of every club team of every season
// he led, in one transaction. Throws db::DbError; nothing is then deleted.
void VerwijderPersoon(db::Database& db, financien::Boekenpen& pen, int Spelernummer);

// Handles the persons in list order, telling the user about each as the list does. The removal
// question is asked once per run, at the first person it removes; it names every club team that one
// of the persons the run removes leads, which then has no captain. `clubteams`, the club teams of the
// loaded season, lose a removed captain as the stored rows do.
std::vector<AfvoerUitkomst> VoerSpelersAf(const LedenOmgeving& o, TClubTeamGeg& clubteams, const std::vector<int>& spelernummers);

} // namespace club::leden
