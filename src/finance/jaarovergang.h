// A change to the books of a season that another season was made from: the made season keeps taking
// over what the season before hands it (its closing per account, the year's result in the first equity
// account, each relation's open item), and so on down the chain of seasons made from one another. Every
// writer of the books calls it in its own transaction, after its write.
#pragma once

#include "finance/financieomgeving.h"

#include <QDate>
#include <vector>

namespace club::financien {

// Every season made from season `jaar`, and the seasons made from those, takes over the difference the
// write made (financien::DraagOver); gives the seasons whose openings or open items moved, in the order
// they were carried. The caller holds the transaction.
std::vector<int> DraagDoor(db::Database& db, int jaar, const QDate& vandaag);

// Tells the user which seasons followed a change (nothing when none did).
void MeldDoorgedragen(const Omgeving& kern, const std::vector<int>& seizoenen);

} // namespace club::financien
