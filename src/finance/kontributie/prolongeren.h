// The contribution run: once a season every club member gets a contribution and a member's debtor
// relation, and every member with a contribution who has not been charged in the season's sales day
// book gets one sales document for it. One transaction: a failure midway leaves everything as it was.
// A member charged before (any document in the sales day book whose line -1 carries his relation) is
// never charged again, so a second run charges only the members added since.
#pragma once

#include "finance/financieomgeving.h"
#include "platform/userinterface.h"
#include "tekst/financekontributie.h"

#include <QString>
#include <optional>
#include <vector>

namespace club::financien {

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
