// The member tables as the exchange files read and write them: a season's member rows and persons
// whole, the membership periods of its club members, and rows written by key (added when missing).
#pragma once

#include "platform/db/database.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace club {

// The season's member rows (Leden of `jaar`), every column, in stored order.
std::vector<db::Row> LedenVanSeizoen(db::Database& db, int jaar);
// The member numbers of the season's member rows.
QSet<int> LidnummersVanSeizoen(db::Database& db, int jaar);
// The same, in stored order.
std::vector<int> LidnummersVanSeizoenOpVolgorde(db::Database& db, int jaar);
// The person (Spelers) of a number, every column.
std::optional<db::Row> PersoonRij(db::Database& db, int speler);
// The persons of the season's member rows (Spelers whose number a member row of `jaar` names), every
// column, in one query.
std::vector<db::Row> PersonenVanSeizoen(db::Database& db, int jaar);
// The periods (Lidmschp) of every person who is a club member (TypeLid::Clublid) in `jaar`, by person.
std::vector<db::Row> LidmaatschappenVanClubleden(db::Database& db, int jaar);

// What an import finds before it writes, each in one query: the person and season of those member numbers
// of `leden` that have a row; those persons of `spelers` that have a row; the periods of persons `spelers` as
// their keys (person, the begin date as stored).
struct LidPersoon {
    int lid = 0;
    int speler = 0;
    int jaar = 0;
};
std::vector<LidPersoon> PersonenVanLidnummers(db::Database& db, const std::vector<int>& leden);
// What an import writes over, each in one query with every column: the member rows of the numbers of `leden`,
// the persons of `spelers` and the periods of the persons of `spelers` (by person and begin as stored). A period's
// row has column `Begindag` beside them: the day its begin names (DagVanSql) as PeriodeBegin writes it, by which a
// document keys the period; where the begin names no day, the begin as stored (empty for none).
std::vector<db::Row> LedenRijen(db::Database& db, const std::vector<int>& leden);
std::vector<db::Row> PersonenRijen(db::Database& db, const std::vector<int>& spelers);
std::vector<db::Row> PeriodeRijen(db::Database& db, const std::vector<int>& spelers);
// The member rows and the persons as LedenRijen and PersonenRijen read them, as a query to walk row by row (a reader
// that takes some fields straight from the query's fields).
db::Query LeesLedenRijen(db::Database& db, const std::vector<int>& leden);
db::Query LeesPersonenRijen(db::Database& db, const std::vector<int>& spelers);
// The begin date of a period as a document keys it (and as a date is stored).
QString PeriodeBegin(const QDate& begin);

// Writes person `speler` with the columns `kolommen` (beside his number: those a member document carries, by the
// columns its description names) over the stored row of his number, or adds him, as `bestaat` says (the caller read
// which persons are there: PersonenRijen). One statement.
void SchrijfPersoon(db::Database& db, int speler, const db::Values& kolommen, bool bestaat);
// These columns of person `speler`'s stored row get these values; nothing is written when none is given.
void WijzigPersoon(db::Database& db, int speler, const db::Values& kolommen);

// The period of `speler` that begins on `begin` (an invalid date: the period without a begin date) is added with the
// columns `kolommen` beside its key when missing, or gets them, as `bestaat` says (the caller read which rows are
// there: PeriodeRijen). One statement, none for a period that is there and gets no column.
void SchrijfPeriode(db::Database& db, int speler, const QDate& begin, const db::Values& kolommen, bool bestaat);
// These columns of the stored period of `speler` whose begin its row holds as `opgeslagen` (the value PeriodeRijen
// read: a date, one with a time part as old data holds it, or none) get these values; its begin stays as stored. One
// statement, none when no column is given.
void WijzigPeriode(db::Database& db, int speler, const QVariant& opgeslagen, const db::Values& kolommen);

// The external row (LedenExt) of a member (his contribution row's reads and writes: leden.h).
bool HeeftLedenExt(db::Database& db, int lid);
void VoegLedenExtToe(db::Database& db, int lid, int jaar);
// The external rows of season `jaar` go (a season without members loses its leftovers).
void VerwijderLedenExtVanSeizoen(db::Database& db, int jaar);

} // namespace club
