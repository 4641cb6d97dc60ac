// The team standings engine on hand-made poules: totals, the order of equal teams, and the mutual
// results of tied teams, which always settle (also when the teams met twice).
#include "federation/teamresults/engine/teamstand.h"

#include <gtest/gtest.h>

namespace club::teamstand {
namespace {

// A match of round `ronde`: both teams' rows, `score` from the home team's side.
void Match(std::vector<Wedstrijd>& w, int ronde, int thuis, int uit, int score, double bpThuis, double bpUit)
{
    w.push_back({thuis, ronde, uit, false, false, score, bpThuis});
    w.push_back({uit, ronde, thuis, false, false, 2 - score, bpUit});
}

std::vector<int> Volgorde(const std::vector<Stand>& s)
{
    std::vector<int> uit;
    for (const Stand& r : s)
        uit.push_back(r.TeamNummer);
    return uit;
}

TEST(TeamStand, TotalenVanPuntenBordpuntenEnAfgebroken)
{
    const std::vector<Team> teams{{1, "Alfa", 0}, {2, "Beta", 2}, {3, "Gamma", 0}, {4, "Delta", 0}};
    std::vector<Wedstrijd> w;
    Match(w, 1, 1, 3, 2, 5, 3);
    w.push_back({4, 1, 2, false, true, 1, 0}); // adjourned: a draw, no board points
    w.push_back({2, 1, 4, false, true, 1, 0});
    w.push_back({1, 2, 4, true, false, 0, 0}); // without result: nothing
    Match(w, 3, 3, 4, 2, 6, 2);                // after the last entered round: not counted
    const std::vector<Stand> s = BerekenPoule(teams, w, 2, {2, 1, 0});
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0], (Stand{1, 2, 5, 1, 0, 1}));
    EXPECT_EQ(s[1], (Stand{4, 1, 0, 1, 1, 2}));
    EXPECT_EQ(s[2], (Stand{3, 0, 3, 1, 0, 3}));
    EXPECT_EQ(s[3], (Stand{2, -1, 0, 1, 1, 4})); // the penalty points put it last
    EXPECT_TRUE(BerekenPoule({}, w, 2, {}).empty());
}

// Equal in points and board points (at one decimal): more matches played first, then the name (capitals
// and accents aside); a tied team that beat its neighbour above moves up, and a circle settles as the
// passes from the bottom leave it.
TEST(TeamStand, GelijkeTeams)
{
    const std::vector<Wedstrijd> meerGespeeld{{1, 1, 3, false, false, 2, 3.0}, {2, 1, 3, false, false, 1, 1.5}, {2, 2, 3, false, false, 1, 1.5}};
    EXPECT_EQ(Volgorde(BerekenPoule({{1, "Alfa", 0}, {2, "Bravo", 0}, {3, "Charlie", 0}}, meerGespeeld, 2, {2, 1, 0})),
              (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(Volgorde(BerekenPoule({{1, "Zeta", 0}, {2, "beta", 0}, {3, "\u00c4lfa", 0}}, {}, 1, {})), (std::vector<int>{3, 2, 1}));
    const std::vector<Wedstrijd> tweedeDecimaal{{1, 1, 2, false, false, 1, 3.04}, {2, 1, 1, false, false, 1, 3.0}};
    EXPECT_EQ(Volgorde(BerekenPoule({{1, "Bravo", 0}, {2, "Alfa", 0}}, tweedeDecimaal, 1, {2, 1, 0})), (std::vector<int>{2, 1}));

    std::vector<Wedstrijd> onderling;
    Match(onderling, 1, 1, 2, 0, 2, 2); // Bravo won at Alfa; every match counts one point here
    EXPECT_EQ(Volgorde(BerekenPoule({{1, "Alfa", 0}, {2, "Bravo", 0}}, onderling, 1, {1, 1, 1})), (std::vector<int>{2, 1}));

    std::vector<Wedstrijd> cirkel; // Bravo beat Alfa, Alfa beat Charlie, Charlie beat Bravo: all 2 points, 4 board points
    Match(cirkel, 1, 1, 2, 0, 1, 3);
    Match(cirkel, 2, 1, 3, 2, 3, 1);
    Match(cirkel, 3, 2, 3, 0, 1, 3);
    EXPECT_EQ(Volgorde(BerekenPoule({{1, "Alfa", 0}, {2, "Bravo", 0}, {3, "Charlie", 0}}, cirkel, 3, {2, 1, 0})),
              (std::vector<int>{1, 3, 2}));
}

// A double round robin of equal teams: every pair met twice. Exchanging tied neighbours on any win
// would swap a pair that won one match each back and forth for ever; here one win each leaves the name
// order, and a team that won both matches moves up once and stays.
TEST(TeamStand, DubbeleCompetitieMetGelijkeTeamsEindigt)
{
    const std::vector<Team> teams{{1, "Alfa", 0}, {2, "Bravo", 0}, {3, "Charlie", 0}, {4, "Delta", 0}};
    // In each round the first team beats the second and the third the fourth; every pair wins once each
    // way, every team three times, with 2 board points in every match.
    const int elkEenmaal[6][4] = {{1, 2, 3, 4}, {1, 3, 2, 4}, {1, 4, 2, 3}, {2, 1, 4, 3}, {3, 1, 4, 2}, {4, 1, 3, 2}};
    // Delta beats Alfa twice, Alfa Bravo twice, Bravo Delta twice; Charlie wins one of each pair.
    const int tweemaal[6][4] = {{1, 2, 3, 4}, {1, 2, 4, 3}, {3, 1, 2, 4}, {1, 3, 2, 4}, {4, 1, 3, 2}, {4, 1, 2, 3}};
    const auto competitie = [](const int (&ronden)[6][4]) {
        std::vector<Wedstrijd> w;
        for (int r = 0; r < 6; ++r) {
            Match(w, r + 1, ronden[r][0], ronden[r][1], 2, 2, 2);
            Match(w, r + 1, ronden[r][2], ronden[r][3], 2, 2, 2);
        }
        return w;
    };
    EXPECT_EQ(Volgorde(BerekenPoule(teams, competitie(elkEenmaal), 6, {2, 1, 0})), (std::vector<int>{1, 2, 3, 4}));
    const std::vector<Stand> s = BerekenPoule(teams, competitie(tweemaal), 6, {2, 1, 0});
    for (const Stand& r : s)
        EXPECT_EQ(r.AantalPunten, 6) << r.TeamNummer;
    // From the bottom: Delta and Charlie are even; Charlie and Bravo even; Bravo never beat Alfa. Then
    // nothing moves: the name order stands, and the passes end.
    EXPECT_EQ(Volgorde(s), (std::vector<int>{1, 2, 3, 4}));

    std::vector<Wedstrijd> tweeWinsten;
    Match(tweeWinsten, 1, 1, 2, 0, 2, 2);
    Match(tweeWinsten, 2, 2, 1, 2, 2, 2);
    EXPECT_EQ(Volgorde(BerekenPoule({{1, "Alfa", 0}, {2, "Bravo", 0}}, tweeWinsten, 2, {1, 1, 1})), (std::vector<int>{2, 1}));
}

} // namespace
} // namespace club::teamstand
