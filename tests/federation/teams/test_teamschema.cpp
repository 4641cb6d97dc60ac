// The single round robin of a pool: the worked schedules of 4, 5 and 6 teams, the rotation to a start
// round, and for 1 to 20 teams that every pair meets once, no team plays twice in a round, an odd count
// gives every team one bye, and home and away differ by at most one for every team.
#include "federation/teams/engine/teamschema.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace club::bond::schema {
namespace {

std::string Tekst(const std::vector<SchemaWedstrijd>& ws)
{
    std::string s;
    int ronde = 0;
    for (const SchemaWedstrijd& w : ws) {
        if (w.ronde != ronde) {
            s += (ronde ? " / " : "");
            ronde = w.ronde;
        } else {
            s += ' ';
        }
        s += std::to_string(w.thuis) + '-' + std::to_string(w.uit);
    }
    return s;
}

TEST(TeamSchema, UitgewerkteSchemas)
{
    EXPECT_EQ(Tekst(EnkeleCompetitie(4)), "1-4 2-3 / 4-3 1-2 / 2-4 3-1");
    EXPECT_EQ(Tekst(EnkeleCompetitie(4, 2)), "4-3 1-2 / 2-4 3-1 / 1-4 2-3");
    EXPECT_EQ(Tekst(EnkeleCompetitie(5)), "2-5 3-4 / 5-3 1-2 / 3-1 4-5 / 1-4 2-3 / 4-2 5-1");
    EXPECT_EQ(Tekst(EnkeleCompetitie(6)), "1-6 2-5 3-4 / 6-4 5-3 1-2 / 2-6 3-1 4-5 / 6-5 1-4 2-3 / 3-6 4-2 5-1");
    EXPECT_EQ(Tekst(EnkeleCompetitie(2)), "1-2");
    EXPECT_TRUE(EnkeleCompetitie(1).empty());
    EXPECT_TRUE(EnkeleCompetitie(0).empty());
    // A start round the schedule does not have counts as the first: no round below 1 or beyond it.
    EXPECT_EQ(EnkeleCompetitie(4, 7), EnkeleCompetitie(4));
    EXPECT_EQ(EnkeleCompetitie(4, 0), EnkeleCompetitie(4));
}

TEST(TeamSchema, ElkPaarEenKeerThuisEnUitInEvenwicht)
{
    for (int n = 1; n <= 20; ++n) {
        for (int start = 1; start <= RondenEnkeleCompetitie(n); ++start) {
            SCOPED_TRACE("teams " + std::to_string(n) + ", start " + std::to_string(start));
            const std::vector<SchemaWedstrijd> ws = EnkeleCompetitie(n, start);
            const int D = RondenEnkeleCompetitie(n);
            EXPECT_EQ(int(ws.size()), n * (n - 1) / 2);
            std::set<std::pair<int, int>> paren;
            std::map<int, std::set<int>> perRonde;
            std::map<int, int> thuis, uit;
            for (const SchemaWedstrijd& w : ws) {
                ASSERT_GE(w.ronde, 1);
                ASSERT_LE(w.ronde, D);
                ASSERT_NE(w.thuis, w.uit);
                EXPECT_TRUE(paren.insert({std::min(w.thuis, w.uit), std::max(w.thuis, w.uit)}).second);
                EXPECT_TRUE(perRonde[w.ronde].insert(w.thuis).second);
                EXPECT_TRUE(perRonde[w.ronde].insert(w.uit).second);
                ++thuis[w.thuis];
                ++uit[w.uit];
            }
            for (int t = 1; t <= n; ++t)
                EXPECT_LE(std::abs(thuis[t] - uit[t]), 1) << "team " << t;
            // With an odd count every team sits out exactly one round.
            for (int t = 1; n % 2 == 1 && t <= n; ++t) {
                int rust = 0;
                for (int r = 1; r <= D; ++r)
                    rust += perRonde[r].count(t) ? 0 : 1;
                EXPECT_EQ(rust, 1) << "team " << t;
            }
            // The rotation only renumbers the rounds.
            if (start > 1)
                EXPECT_EQ(ws.size(), EnkeleCompetitie(n).size());
        }
    }
}

TEST(TeamSchema, KiesbareRonden)
{
    struct Geval {
        int teams, laatst, ronde, hoogste;
    };
    for (const Geval& g : std::vector<Geval>{{6, 3, 3, 4},   // one round beyond the last paired round
                                             {6, 10, 10, 10}, // a double round robin: never beyond it
                                             {6, 0, 1, 1},
                                             {5, 2, 7, 7},    // the round shown is offered
                                             {0, 0, 1, 1}}) {
        EXPECT_EQ(HoogsteKiesbareRonde(g.teams, g.laatst, g.ronde), g.hoogste) << g.teams << ' ' << g.laatst << ' ' << g.ronde;
    }
    EXPECT_EQ(RondenEnkeleCompetitie(6), 5);
    EXPECT_EQ(RondenEnkeleCompetitie(7), 7);
}

} // namespace
} // namespace club::bond::schema
