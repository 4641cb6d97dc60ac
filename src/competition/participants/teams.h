// The teams of the internal team competitions: the team table, the list of teams, adding a team,
// changing one, and deleting or retiring a selection of teams. A team takes part in a season through
// its member row (`Leden`, member numbers from 20001 on); deleting a team removes only that team's own
// rows and unlinks its players, never another team's rows.
#pragma once

#include "app/listkit/listdescription.h"
#include "app/state/veldinvoer.h"

#include <QString>
#include <vector>

namespace club {

struct DeelnemersOmgeving;

namespace teams {

constexpr int MaxTeamNaam = 50;                 // CompetitieTeams.TeamNaam
constexpr int MinBorden = 1, MaxBorden = 99;    // players per match

struct TeamRij {
    int Teamnummer = 0;
    QString TeamNaam;
    int BeginJaar = 0;
    int AantalBorden = 0;
    bool Afgevoerd = false;
};

// The two entries of the "Soort teams" selector.
enum class SoortTeams { DitSeizoen = 0, Alle = 1 };

// The teams in name order: every team that has a member row in any season or was begun in season
// `jaar` (DitSeizoen), or every team (Alle). Retired teams are listed too.
std::vector<TeamRij> LeesTeams(const DeelnemersOmgeving& om, SoortTeams soort);
// One team; Teamnummer 0 when it does not exist.
TeamRij LeesTeam(const DeelnemersOmgeving& om, int Teamnummer);

// The number a new team gets: one above every team number in use, also above the numbers that member
// rows still carry, so a new team never takes over an old team's member rows.
int NieuwTeamnummer(const DeelnemersOmgeving& om);

// What the team dialogs edit of a team: its name, its boards and whether it is retired, each box
// read by its field's rule (fieldsOf<TeamRij>).
using TeamInvoer = VeldInvoer<TeamRij>;
// The boxes of team `t`, nothing modified.
TeamInvoer TeamInvoerVan(const TeamRij& t);

// The dialog a refusal of a box speaks for: the editor (2,3,1,2), whose messages the fields'
// description names, or the add dialog (2,3,1,1), which tells the same refusals with its own.
enum class TeamDialoog { Wijzigen, Toevoegen };
// The rules of the team boxes in that dialog: the program's formats, the dialog's messages, the user.
Invoerregels TeamRegels(const DeelnemersOmgeving& om, TeamDialoog d);

// Adds a team begun in the current season, not retired, from the add dialog's boxes. The name must
// not be empty nor longer than its column, the boards a whole number from 1 to 99; a name that exists
// already is asked about. Returns the new team number, 0 when refused (the user was told) or when the
// user said No.
int VoegTeamToe(const DeelnemersOmgeving& om, const TeamInvoer& invoer);
// The same from a name and a number of boards as typed.
int VoegTeamToe(const DeelnemersOmgeving& om, const QString& naam, const QString& borden);

// Which box a refused save points at.
enum class TeamVeld { Geen, Naam, Borden, Afgevoerd };

struct TeamOpslag {
    bool opgeslagen = false; // everything asked for was stored (boards kept after their message count)
    TeamVeld fout = TeamVeld::Geen;
};

// Whether the editor's boxes differ from the stored team: a box the user changed, or the tick.
bool TeamGewijzigd(const TeamRij& team, const TeamInvoer& invoer);
// Saves the team editor's boxes: every box is checked before anything is written. A change of the
// number of boards of a team that plays in a competition is refused with a message and the other
// changes are stored; retiring a team that plays this season is refused. A team that no longer exists
// is reported and nothing is saved.
TeamOpslag SlaTeamOp(const DeelnemersOmgeving& om, int Teamnummer, const TeamInvoer& invoer);

// Deletes or retires the teams `nummers` (in list order). A team whose member row has results or
// stands in a pairing stays (told); a team with results in another season is offered retirement (or
// its undoing); the others are deleted after one question for all of them, each with its member rows
// of every season, their standings and participant rows, in one transaction that also marks the
// season's competitions they played in for recalculation; their players stay in the competition without
// a team. Returns whether anything was changed.
bool VerwijderTeams(const DeelnemersOmgeving& om, const std::vector<int>& nummers);

// The list as the kit writes it: team name, first season, players per match.
listkit::ListDescription TeamLijst(const DeelnemersOmgeving& om, const std::vector<TeamRij>& rijen, const QString& titel,
                                   const QStringList& koppen);

} // namespace teams

// The fields of a team as its dialogs edit them: the name within its column, the boards from 1 to
// 99, the retired tick; the messages are the editor's (2,3,1,2), the add dialog tells the same
// refusals with its own.
template <>
const FieldTable<teams::TeamRij>& fieldsOf<teams::TeamRij>();

} // namespace club
