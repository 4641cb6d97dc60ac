// The settings tables' reads and writes that are not a whole record: whether a competition exists,
// a pairing's round counters, a club team's captain renumbered or gone or its federation team gone, the
// first rows of a new database. The records' own Read/Write stay in their classes; other subsystems call these
// instead of naming the tables.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QVariantMap>
#include <optional>
#include <utility>
#include <vector>

namespace club::recordtabellen {

// Inserts a row into `tabel` with a value for every column: the given ones (matched without regard to
// case), the column type's empty value for the others.
void VoegVolledigeRijToe(db::Database& db, const QString& tabel, const QVariantMap& waarden);

// Whether competition `groep` of season `jaar` has its settings row.
bool CompetitieBestaat(db::Database& db, int jaar, int groep);

// The counters a pairing keeps in the competition's settings row.
void SchrijfRondeTellers(db::Database& db, int jaar, int groep, int laatstIngedeeldeRonde, int laatstIngevoerdeRonde,
                         int sorteren);

// Marks competitions 1 to the stored count of season `jaar` for recalculation, within the caller's
// transaction: a store that changes who plays in a season without holding its record (an import).
// A season without its row marks nothing.
void MarkeerCompetitiesVanSeizoen(db::Database& db, int jaar);
// The same for competitions `groepen` of season `jaar` alone (those beyond the stored count mark nothing):
// a store that changed the participants of those competitions only.
void MarkeerCompetities(db::Database& db, int jaar, const std::vector<int>& groepen);
// The competitions of season `jaar` (within its stored count) that hold the recalculation mark, in
// their order. Reads only.
std::vector<int> GemarkeerdeCompetities(db::Database& db, int jaar);

// The federation recalculations a season can owe (the marks of its season row).
enum class BondsMarkering { Spelers, Teams };
// Sets or clears that mark of season `jaar`; a season without its row is left alone.
void ZetBondsMarkering(db::Database& db, int jaar, BondsMarkering soort, bool aan);
// Sets both marks of season `jaar` in one write, where either is not set yet (a season without its row, or whose
// marks both stand, is left as it is): a store that changed what both recalculations read.
void ZetBondsMarkeringen(db::Database& db, int jaar);

// What a season still owes: its competitions marked for recalculation (within the season's count of
// competitions) and its federation marks.
struct OpenstaandeHerberekening {
    int jaar = 0;
    std::vector<int> competities;
    bool bondsspelers = false;
    bool bondsteams = false;
};
// Every season that owes a recalculation, in the order of the years. Reads only.
std::vector<OpenstaandeHerberekening> OpenstaandeHerberekeningen(db::Database& db);

// A club team's captain is a person of the register, by his person number (Spelernummer; below 1: none).
// Every club team that person `oud` led is led by person `nieuw`; the number of teams changed.
int HernummerTeamleider(db::Database& db, int oud, int nieuw);
// The club teams, of every season, that person `persoon` leads: (season, club team) in that order. Reads only.
std::vector<std::pair<int, int>> TeamsVanTeamleider(db::Database& db, int persoon);
// Every club team, of every season, that person `persoon` led has no captain; the number of teams changed
// (the person is gone).
int WisTeamleider(db::Database& db, int persoon);
// Every club team of season `jaar` that played as federation team `team` plays as none; the number of teams
// changed (the federation team is gone).
int WisBondsteamVanClubteams(db::Database& db, int jaar, int team);

// The club row: whether there is one, a new one with the given name (other fields empty), and the
// stored name (nullopt when the table or its row is missing; reads only).
bool HeeftClubRij(db::Database& db);
void VoegClubRijToe(db::Database& db, const QString& clubnaam = {});
std::optional<QString> OpgeslagenClubnaam(db::Database& db);

// The general settings row as stored, before the record can be read whole (at start-up, when the
// database may still lack columns): nullopt when the table or the row is missing.
bool HeeftAlgemeenTabel(db::Database& db);
std::optional<db::Row> AlgemeenRij(db::Database& db);
void VoegAlgemeenRijToe(db::Database& db, const QVariantMap& waarden);

} // namespace club::recordtabellen
