// The players of a team in a team competition: ordinary participants of that competition whose
// `SpeeltInTeam` holds the team's member number. Adding and removing players only sets and clears
// that link; no participant row is made or deleted here.
#pragma once

#include "app/listkit/listdescription.h"

#include <QString>
#include <vector>

namespace club {

struct DeelnemersOmgeving;

namespace teamspelers {

struct SpelerRij {
    int LidNummer = 0;
    QString Voornaam; // first name, then a blank and the prefix when there is one
    QString Naam;
};

// The players of team `team` (its member number) in the current competition, in name order.
std::vector<SpelerRij> LeesTeamSpelers(const DeelnemersOmgeving& om, int team);
// The participants of the current competition that may be added to a team: every participant that is
// no team, also one that plays for another team or no longer plays.
std::vector<SpelerRij> LeesKandidaten(const DeelnemersOmgeving& om);
// The team's name through its member row; empty when either is missing.
QString TeamNaam(const DeelnemersOmgeving& om, int team);
// Players per match of the current competition.
int AantalBorden(const DeelnemersOmgeving& om);

// Puts the members `leden` into team `team` in the current competition (a player of another team moves)
// in one transaction, which marks the competition for recalculation (its players are recalculated
// when the team's players list closes). False when the database refused (told); nothing changed then.
bool VoegToe(const DeelnemersOmgeving& om, int team, const std::vector<int>& leden);

// Takes the members `leden` out of team `team`: a player with results or a pairing line in the current
// competition stays (told); each of the others is asked about. True when anything was changed.
bool Verwijder(const DeelnemersOmgeving& om, int team, const std::vector<int>& leden);

// The list as the kit writes it: first name with prefix, surname.
listkit::ListDescription SpelersLijst(const DeelnemersOmgeving& om, const std::vector<SpelerRij>& rijen, const QString& titel,
                                      const QStringList& koppen);

} // namespace teamspelers
} // namespace club
