// The contribution run: once a season every club member gets a contribution and a member's debtor
// relation, and every member with a contribution who has not been charged in the season's sales day
// book gets one sales document for it. One transaction: a failure midway leaves everything as it was.
// A member charged before (any document in the sales day book whose line -1 carries his relation) is
// never charged again, so a second run charges only the members added since.
#pragma once

#include "finance/financieomgeving.h"
#include "platform/userinterface.h"

#include <QString>
#include <optional>
#include <vector>

namespace club::financien {

namespace kontributie::runbericht {
inline constexpr int GeenTegenrekening = 1; // the sales day book's control account is not in the season's ledger
inline constexpr int GeenOpbrengstrekening = 2; // members whose kind has no revenue account in the ledger (%1: who)
inline constexpr int GeenVerkoopboek = 4;   // the season has no sales day book
inline constexpr int GeenRelatie = 5;       // members without a relation (%1: who)
inline constexpr int GeenLid = 6;           // contributions without a member row (%1: the numbers)
inline constexpr int Mislukt = 7;           // a database failure (its words in %1)
inline constexpr int TeVeelRelaties = 8;    // no relation number left
inline constexpr int StatusBoekstukken = 1; // status text: the documents are being made
inline constexpr int StatusKlaar = 2;       // status text: %1 contributions, %2 relations, %3 documents made
} // namespace kontributie::runbericht

struct Prolongatie {
    int kontributies = 0; // contribution rows made
    int relaties = 0;     // relations made
    int boekstukken = 0;  // members charged
    std::vector<int> zonderLid;            // contributions of the season without a member row
    std::vector<int> zonderRelatie;        // members with a contribution but no relation
    std::vector<int> zonderOpbrengstrekening; // members whose kind has no revenue account in the ledger
    bool verkoopboek = true;               // the season has a sales day book with its control account
};

// Runs both passes in one transaction and tells the members it had to leave out, each kind once. Gives
// nothing when the database failed (told; nothing written).
std::optional<Prolongatie> Prolongeer(const FinancieOmgeving& om, const Progress& voortgang = {});

} // namespace club::financien
