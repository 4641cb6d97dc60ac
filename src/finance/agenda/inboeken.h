// Writing the document that carries out a planned transaction.
#pragma once

#include "finance/agenda/agendaomgeving.h"
#include "finance/tabellen/boeken.h"

namespace club::agenda {

// Writes planned row `plan` as the next document of day book `dagboek` in one transaction: the head (a
// bank statement chained to the day book's last one), the control line and the counter line, the day
// book's counters, the link of the planned row and its relation's totals. Refuses a document number
// already in use; tells the outcome. True when the document was written.
bool SchrijfUitvoering(AgendaOmgeving& o, const financien::Dagboek& dagboek, const financien::AgendaRij& plan);

} // namespace club::agenda
