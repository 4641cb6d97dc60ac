// The federation team competition as stored: the teams of each pool (TeamGeg), the team pairings
// (TeamIndg) and the team results (TmUitsl). Typed reads for the shell's check of the stored round
// counters, and the typed writes of each row.
#pragma once

#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <vector>

namespace club::bond {

// A team of a pool (TeamGeg).
struct BondsTeam {
    int TeamNummer = 0;
    int Jaar = 0;
    int Poule = 0;
    QString Teamnaam;
    int AantalStrafpunten = 0;
};

void VoegBondsTeamToe(db::Database& db, const BondsTeam& t);
// The teams of pool `poule` in season `jaar`, by number.
std::vector<BondsTeam> BondsTeams(db::Database& db, int jaar, int poule);

// One team's side of a match of a round (TeamIndg): `TeamNummer` meets `Tegenstander`.
struct TeamWedstrijd {
    int TeamNummer = 0;
    int Ronde = 0;
    int Jaar = 0;
    int Poule = 0;
    int Tegenstander = 0;
    QDate Speeldatum;
};

void VoegTeamWedstrijdToe(db::Database& db, const TeamWedstrijd& w);

// One team's result of a match (TmUitsl).
struct TeamUitslag {
    int TeamNummer = 0;
    int Ronde = 0;
    int Jaar = 0;
    int Poule = 0;
    int Tegenstander = 0;
    QString Lokatie; // "T" at home, "U" away
    bool Afgebroken = false;
    bool GeenUitslag = false;
    int Score = 0;
    double BordPunten = 0;
    QDate Speeldatum;
};

void VoegTeamUitslagToe(db::Database& db, const TeamUitslag& u);

// The highest round of pool `poule` in season `jaar` with a team pairing; 0 when there is none.
int HoogsteIngedeeldeTeamRonde(db::Database& db, int jaar, int poule);
// The highest round of pool `poule` in season `jaar` with a team result entered (a match marked as
// having no result does not count); 0 when there is none.
int HoogsteIngevoerdeTeamRonde(db::Database& db, int jaar, int poule);

} // namespace club::bond
