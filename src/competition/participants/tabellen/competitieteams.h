// The teams of the team competitions as stored (CompetitieTeams): a team takes part as a member whose
// member row names its team number (Leden.Teamnummer).
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <vector>

namespace club {

// The list queries of other subsystems that join the team rows take these fragments and never name
// the table: the table for a FROM clause ("CompetitieTeams t") and the join by team number
// (" JOIN CompetitieTeams t ON t.Teamnummer = <teamKolom> "; LEFT JOIN when `links`).
QString TeamsTabel(const QString& alias = QStringLiteral("t"));
QString TeamJoin(const QString& teamKolom = QStringLiteral("l.Teamnummer"), bool links = false,
                 const QString& alias = QStringLiteral("t"));
// Teams by name for an "Order by", in the program's order of names ("t.TeamNaam Collate Names").
QString OpTeamNaam(const QString& alias = QStringLiteral("t"));

} // namespace club

namespace club {
// Every team row (of every season: the table has none), in stored order, for the exchange files.
std::vector<db::Row> AlleCompetitieTeams(db::Database& db);
// The team row of `team` gets the columns `kolommen` (those a member document carries, by the columns its description
// names); added when missing.
void SchrijfCompetitieTeam(db::Database& db, int team, const db::Values& kolommen);
// These columns of team `team`'s row get these values; nothing is written when none is given.
void WijzigCompetitieTeam(db::Database& db, int team, const db::Values& kolommen);

// A team row.
struct CompetitieTeamRij {
    int Teamnummer = 0;
    QString TeamNaam;
    int BeginJaar = 0;
    int AantalBorden = 0;
    bool Afgevoerd = false;
};
// The teams without a member row in season `jaar`, by name and number.
std::vector<CompetitieTeamRij> TeamsZonderSeizoenLid(db::Database& db, int jaar);

// A team's member row (TypeLid::Team) of a season with its team.
struct SeizoensTeamRij {
    int LidNummer = 0;
    bool SpeeltIntern = false;
    CompetitieTeamRij team;
};
// The teams' member rows of season `jaar` whose team row exists, by team name and member number.
std::vector<SeizoensTeamRij> TeamledenVanSeizoen(db::Database& db, int jaar);
} // namespace club
