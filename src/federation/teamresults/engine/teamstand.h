// The standings of one poule of the federation team competition: the teams with their penalty points
// and the match rows of their results in, each team's totals and rank out.
//
// A team's points are its match points minus its penalty points; its board points count the matches
// that are neither adjourned nor without result. The order: more points, then more board points (both
// compared at one decimal), then more matches played, then the team's name. Teams still equal in all
// three totals are then ordered by their matches against each other: a team that beat its neighbour
// above more often than it lost to it moves above it. Each pair moves at most once, so the order
// always settles, also when two teams met twice.
#pragma once

#include <QString>
#include <vector>

namespace club::teamstand {

// A team of the poule.
struct Team {
    int TeamNummer = 0;
    QString TeamNaam;
    int Strafpunten = 0;
};

// One team's side of a match: the row of that team in round `Ronde`.
struct Wedstrijd {
    int TeamNummer = 0;
    int Ronde = 0;
    int Tegenstander = 0;
    bool GeenUitslag = false;
    bool Afgebroken = false;
    int Score = 0; // 2 won, 1 drawn (and adjourned), 0 lost
    double BordPunten = 0;
};

// The match points of a match won, drawn and lost.
struct Matchpunten {
    double winst = 2;
    double remise = 1;
    double verlies = 0;
};

// A team's line of the standings.
struct Stand {
    int TeamNummer = 0;
    double AantalPunten = 0;
    double AantalBordPunten = 0;
    int AantalGespeeld = 0;
    int AantalAfgebroken = 0;
    int RangNummer = 0;

    friend bool operator==(const Stand&, const Stand&) = default;
};

// The standings of a poule, from the top: rounds 1..`laatsteRonde` count; rows of other teams or of
// later rounds are left out. No teams: no lines.
std::vector<Stand> BerekenPoule(const std::vector<Team>& teams, const std::vector<Wedstrijd>& wedstrijden,
                                int laatsteRonde, const Matchpunten& punten);

} // namespace club::teamstand
