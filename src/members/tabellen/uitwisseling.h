// The member tables as the exchange files read and write them: a season's member rows and persons
// whole, the membership periods of its club members, and rows written by key (added when missing).
#pragma once

#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace club {

// The season's member rows (Leden of `jaar`), every column, in stored order.
std::vector<db::Row> LedenVanSeizoen(db::Database& db, int jaar);
// The person (Spelers) of a number, every column.
std::optional<db::Row> PersoonRij(db::Database& db, int speler);
// The persons of the season's member rows (Spelers whose number a member row of `jaar` names), every
// column, in one query.
std::vector<db::Row> PersonenVanSeizoen(db::Database& db, int jaar);
// The periods (Lidmschp) of every person who is a club member (TypeLid 0) in `jaar`, by person.
std::vector<db::Row> LidmaatschappenVanClubleden(db::Database& db, int jaar);

// What an import finds before it writes, each in one query: the person numbers of those member numbers
// of `leden` that have a row, (member, person); those persons of `spelers` that have a row; the periods
// of persons `spelers` as their keys (person, the begin date as stored); those members of `leden` that
// have an external row.
std::vector<std::pair<int, int>> PersonenVanLidnummers(db::Database& db, const std::vector<int>& leden);
std::vector<int> BestaandePersonen(db::Database& db, const std::vector<int>& spelers);
std::vector<std::pair<int, QString>> PeriodeSleutels(db::Database& db, const std::vector<int>& spelers);
// The begin date of a period as its key is stored (and compared).
QString PeriodeBegin(const QDate& begin);

// The row of the key gets `waarden`; it is added (key and values) when missing.
void SchrijfPersoonRij(db::Database& db, int speler, const db::Values& waarden);
void SchrijfLidRij(db::Database& db, int lid, const db::Values& waarden);
// The period of `speler` that begins on `begin` is added when missing; `einde`, when given, becomes its
// end (an invalid date: open).
void SchrijfPeriode(db::Database& db, int speler, const QDate& begin, const std::optional<QDate>& einde);
// The same, told whether the row is there (PersonenVanLidnummers, BestaandePersonen, PeriodeSleutels):
// one statement, none for a period that is there and gets no end.
void SchrijfLidRij(db::Database& db, int lid, const db::Values& waarden, bool bestaat);
void SchrijfPersoonRij(db::Database& db, int speler, const db::Values& waarden, bool bestaat);
void SchrijfPeriode(db::Database& db, int speler, const QDate& begin, const std::optional<QDate>& einde, bool bestaat);

// The contribution row (LedenFin) and external row (LedenExt) of a member.
bool HeeftLedenFin(db::Database& db, int lid);
void VoegLedenFinToe(db::Database& db, int lid, int jaar, int soortKontributie, const QVariant& kontributie);
void VerwijderLedenFin(db::Database& db, int lid);
bool HeeftLedenExt(db::Database& db, int lid);
void VoegLedenExtToe(db::Database& db, int lid, int jaar);
// The external and contribution rows of season `jaar` (a season without members loses its leftovers).
void VerwijderLedenExtVanSeizoen(db::Database& db, int jaar);
std::vector<int> LedenFinVanSeizoen(db::Database& db, int jaar);

} // namespace club
