// Writing the document that carries out a planned transaction.
#pragma once

#include "finance/agenda/agendaomgeving.h"
#include "finance/tabellen/agenda.h"
#include "finance/tabellen/boeken.h"

#include <optional>

namespace club::agenda {

// Whether relation `r` is a member debtor, whose contribution the sales day book charged.
bool IsLidDebiteur(const financien::PlanRelatie& r);
// The counter account of a planned payment of relation `r`: a member debtor's payment clears the
// debtors' control account his contribution was charged to (the control account of the season's sales
// day book), as a bank document books it, never his contribution's revenue account; any other
// relation's goes on its own account. nullopt when that account is not set or not in the season.
std::optional<qint64> Betalingsrekening(const AgendaOmgeving& o, const financien::PlanRelatie& r);

// Writes planned row `plan` as the next document of day book `dagboek` in one transaction: the head (a
// bank statement chained to the day book's last one), the control line and the counter line, the day
// book's counters, the link of the planned row and its relation's totals. Refuses a document number
// already in use; tells the outcome. True when the document was written.
bool SchrijfUitvoering(AgendaOmgeving& o, const financien::Dagboek& dagboek, const financien::AgendaRij& plan);

} // namespace club::agenda
