// The books' tables as the financial exchange document reads and writes them: every row of a season
// with every column, in key order, the season's rows cleared and rows added whole. The callers hold the
// transaction.
#pragma once

#include "finance/tabellen/boekenpen.h"
#include "platform/db/database.h"

#include <map>
#include <set>
#include <vector>

namespace club::financien {

// The tables of a season that the financial document carries, in the order it carries them.
enum class SeizoensTabel { Rekening, Boeking, Dagboek, Boekstuk, DebCredt, Relaties, Betalingsagenda };

// Every row of season `jaar` of the table, every column: accounts by number; booking lines by day book,
// document and line; day books by number; documents by day book and number; debtor and creditor items
// and relations by relation; planned payments by account and sequence number. Without `inVolgorde` in no order (as
// the season's index finds them, nothing sorted), for a caller that finds them by their keys.
std::vector<db::Row> RijenVanSeizoen(db::Database& db, SeizoensTabel tabel, int jaar, bool inVolgorde = true);
// The same rows, every column, in no order, to be walked one by one (Query::next) by a caller that reads each
// field where it stands: the statement is prepared once and kept.
db::Query LeesRijenVanSeizoen(db::Database& db, SeizoensTabel tabel, int jaar);
// The rows of season `jaar` of the table go.
void VerwijderRijenVanSeizoen(Boekenpen& pen, SeizoensTabel tabel, int jaar);
// A row with the columns given (its key and season among them).
void VoegRijToe(Boekenpen& pen, SeizoensTabel tabel, const db::Values& rij);
// The row of season `jaar` of key `sleutel` (its key columns) goes; or gets these columns' values (nothing is
// written when none is given). A booking line named by its whole key is noted on the pen as the line that went and
// the one that came (a change of neither its account, relation nor amounts notes nothing); a row of the other tables
// whose rows make the closings has the season's closings and items read before it.
void VerwijderRij(Boekenpen& pen, SeizoensTabel tabel, int jaar, const db::Values& sleutel);
void WijzigRij(Boekenpen& pen, SeizoensTabel tabel, int jaar, const db::Values& sleutel, const db::Values& kolommen);

// Those of relation numbers `nummers` that a relation or its debtor and creditor item of another season than
// `jaar` holds (relations are numbered once over every season), with that season (0 where it holds none). Each
// is found by its number, so that the question costs as much in a club's tenth season as in its first.
std::map<int, int> RelatienummersBuitenSeizoen(db::Database& db, int jaar, const std::set<int>& nummers);

// The seasons before `jaar` whose books (ledger accounts) the database holds.
std::set<int> SeizoenenMetBoekenVoor(db::Database& db, int jaar);

} // namespace club::financien
