// The tournament teams of a season. A team of the team competitions (CompetitieTeams, kept over the
// seasons) enters a season as a member row of its own (Leden: TypeLid::Team, no person, a member number
// from 20001 on by the member register's numbering) and plays in the season's team competitions
// through a participant row per competition (LedenGrp). Entering a team, changing the competitions it
// plays in, taking it out of the season and its list; every write runs in one transaction, and a
// refusal or a database failure is told and leaves the data as it was.
#pragma once

#include "competition/participants/omgeving.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "competition/participants/teams.h"

#include "app/listkit/listdescription.h"
#include "platform/bewerksessie.h"
#include "tekst/tournamentteams.h"

#include <optional>
#include <set>
#include <vector>

namespace club::toernooiteams {

// The messages of the list, of the add dialog and of the change dialog.
namespace lijstbericht = tekst::ToernooiTeamslijst;
namespace toevoegbericht = tekst::ToernooiTeamsToevoegen;
namespace wijzigbericht = tekst::ToernooiTeamWijzigen;

// The competitions of the season a team can play in, in order: Swiss with more than one board per game.
std::vector<int> TeamCompetities(const DeelnemersOmgeving& om);
// Whether team `t` has as many boards as competition `groep` has per game.
bool BordenPassen(const DeelnemersOmgeving& om, const teams::TeamRij& t, int groep);

// The competition teams that have no member row in the context's season (whatever its kind or
// whether it was cancelled), by name; retired teams too.
std::vector<teams::TeamRij> TeamsBuitenSeizoen(const DeelnemersOmgeving& om);

// The participant row a team (member `lid`) gets in competition `groep`: playing; `rating` as its
// start rating, the edition's default when 0; the start points of the rounds of the current cycle
// it missed; counted from the round after the last entered one (never after the last round); the
// next sequence number.
NieuweDeelnemerRij NieuweTeamDeelname(const DeelnemersOmgeving& om, int lid, int groep, int rating = 0);

// A team entered in the season: its member number and the competitions in which it got a new or
// renewed row, whose participant editor opens next.
struct Toevoeging {
    int lid = 0;
    std::vector<int> competities;
};
// Enters team `teamnummer` in the context's season: its member row (SpeeltIntern as `speeltIntern`)
// and a participant row in each of `competities` (a season of at most one competition: its current
// competition, whatever was chosen). A team missing from the table, one already in the season, a
// chosen competition of other boards or no number left is refused; nothing is then written. The
// competitions entered are marked for recalculation in the same transaction.
std::optional<Toevoeging> VoegToernooiTeamToe(const DeelnemersOmgeving& om, int teamnummer, bool speeltIntern,
                                              const std::vector<int>& competities);

// After the participant editors of team `lid` closed: in each competition of `geannuleerd` the team
// does not play (the competition marked for recalculation); a team that plays nowhere no longer
// plays internally. One transaction.
void NaDeelnemerEditors(const DeelnemersOmgeving& om, int lid, const std::vector<int>& geannuleerd);

// A tournament team of the season as the change dialog shows it.
struct ToernooiTeam {
    int lid = 0;
    teams::TeamRij team;    // Teamnummer 0 when the team row is gone
    bool speeltIntern = false;
    std::set<int> spelend;  // competitions with a playing row
    std::set<int> metRij;   // competitions with any row
};
// nullopt when the member row is gone.
std::optional<ToernooiTeam> LeesToernooiTeam(const DeelnemersOmgeving& om, int lid);

// What the change dialog's ticks say: whether the team plays, and in which competitions.
struct TeamKeuze {
    bool speelt = false;
    std::set<int> competities;
    friend bool operator==(const TeamKeuze&, const TeamKeuze&) = default;
};
// The ticks a team opens with: it plays when its row says so and it is not retired; the competitions
// in which it plays.
TeamKeuze KeuzeVan(const ToernooiTeam& t);

struct Wijziging {
    bool competitiesGewijzigd = false;
    std::vector<int> editors; // competitions with a new or renewed row: their participant editor opens
};
// Applies the ticks to the team: a team that stops leaves every competition (a row with results stays,
// not playing; the others go); otherwise a ticked competition gets a row (the start rating of its row
// in the last competition it has one in) or plays again, an unticked one in which it plays loses it (a
// row with results stays, not playing). A row that did not play and was not ticked is left as it was.
// The competitions changed are marked for recalculation in the same transaction. nullopt when
// refused or failed (told).
std::optional<Wijziging> WijzigToernooiTeam(const DeelnemersOmgeving& om, int lid, const TeamKeuze& keuze);

// The competitions of one tournament team as its change dialog edits them, one team of the list at a
// time: the team read once, the ticks in memory, their store (WijzigToernooiTeam).
class ToernooiTeamSessie : public BewerkSessie {
public:
    explicit ToernooiTeamSessie(DeelnemersOmgeving om) : om_(std::move(om)) {}

    // Reads team `lid` (none when its member row is gone); its ticks as stored.
    void Open(int lid);
    // Reads the team shown again (its own data may have changed), keeping the ticks.
    void LeesTeamOpnieuw();
    const std::optional<ToernooiTeam>& Team() const { return team_; }
    const TeamKeuze& Keuze() const { return keuze_; }
    void ZetKeuze(TeamKeuze k) { keuze_ = std::move(k); }

    bool Gewijzigd() const override { return team_ && keuze_ != KeuzeVan(*team_); }
    // Stores the ticks; the team is then read again. Without a team there is nothing to store. False
    // when refused or failed (told).
    bool Opslaan() override;
    void Annuleer() override;
    // What the last store changed, and the competitions whose participant editor opens next.
    const Wijziging& LaatsteWijziging() const { return wijziging_; }

private:
    DeelnemersOmgeving om_;
    std::optional<ToernooiTeam> team_;
    TeamKeuze keuze_;
    Wijziging wijziging_;
};

// Takes the teams `leden` (member numbers, in list order) out of the season after the question: a team
// whose member row is gone, or that has results or stands in a pairing, stays (told); the others lose
// their member row and every row that hangs on it (participant rows, standings, absences, forbidden
// pairings; their players stay without team), all in one transaction that also marks their
// competitions for recalculation. The team row itself stays, so the team can enter again. Returns the
// number taken out.
int VerwijderUitSeizoen(const DeelnemersOmgeving& om, const std::vector<int>& leden);

// A row of the tournament teams list.
struct LijstRij {
    int lid = 0;
    QString TeamNaam;
    int BeginJaar = 0;
    int AantalBorden = 0;
    bool SpeeltIntern = false;
};
// Every team member row of the context's season (cancelled and retired ones too), by team name.
std::vector<LijstRij> LeesLijst(const DeelnemersOmgeving& om);
// The list's column headings: team name, first season, players and plays.
QStringList LijstKoppen(const DeelnemersOmgeving& om);
// The list for the kit: team name (50), first season, players and plays (20 each); the text file's
// heading the title and the season. The printed list (`afdruk`) leaves the first season out.
listkit::ListDescription ToernooiTeamLijst(const DeelnemersOmgeving& om, const std::vector<LijstRij>& rijen,
                                           const QString& titel, bool afdruk = false);

} // namespace club::toernooiteams
