// The books of a season as the tests of the turn of the year drive them: documents stored through their session
// (the default chart's day books: 1 purchases, 2 sales, 4 bank), and a season's balance and open items as its
// reports show them.
#pragma once

#include "finance/financieomgeving.h"
#include "finance/rapporten/engine/overzichten.h"

namespace club::test {

// An invoice of the sales day book to relation `relatie` of `euro` on account `tegen` (a revenue), or with
// `inkoop` a purchase invoice of a creditor on account `tegen` (a cost), as its dialog stores it; gives its number.
int BoekFactuur(const financien::FinancieOmgeving& om, int relatie, qint64 euro, qint64 tegen, bool inkoop = false);
// A bank statement of one line of `euro` received on account `tegen`; with `betaler`, debtor `betaler`'s
// payment on the debtors' account `tegen`. Gives its number.
int BoekAfschrift(const financien::FinancieOmgeving& om, qint64 euro, qint64 tegen, int betaler = 0);

// Debit less credit of account `rekening` on the season's balance.
db::Currency BalansStand(const financien::FinancieOmgeving& om, qint64 rekening);
// Debit less credit of the season's open items of `soort`, of relation `relatie` alone when given.
db::Currency OpenstaandSaldo(const financien::FinancieOmgeving& om, financien::rapporten::SoortOverzicht soort, int relatie = 0);

} // namespace club::test
