// Round-robin schedules: the Berger tables, the fixed five-round tables and the later rounds stored.
#include "competition/pairing/engine/rondeschema.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace club::pairing;

namespace {

// Every round pairs each place once and no two places meet twice.
void ControleerSchema(const RondeSchema& s, size_t rondes)
{
    // ASSERT leaves only this helper, so a wrong round count skips the checks below while the
    // calling test goes on with its next schedule.
    ASSERT_EQ(s.rondes.size(), rondes) << "C=" << s.C;
    std::set<std::pair<int, int>> paren;
    for (const auto& ronde : s.rondes) {
        std::set<int> plaatsen;
        for (const Bord& b : ronde) {
            EXPECT_TRUE(plaatsen.insert(b.wit).second) << "C=" << s.C;
            EXPECT_TRUE(plaatsen.insert(b.zwart).second) << "C=" << s.C;
            // The lower place goes first in the key, so 3-5 and 5-3 count as the same meeting
            // whatever the colours.
            EXPECT_TRUE(paren.insert({std::min(b.wit, b.zwart), std::max(b.wit, b.zwart)}).second)
                << "C=" << s.C << " " << b.wit << "-" << b.zwart << " twice";
        }
        // No duplicates, C places in all, lowest 1 and highest C: together these prove that the
        // round holds exactly the places 1 to C.
        EXPECT_EQ(plaatsen.size(), size_t(s.C));
        EXPECT_EQ(*plaatsen.begin(), 1);
        EXPECT_EQ(*plaatsen.rbegin(), s.C);
    }
}

// Each pair is white first, then black. Comparing the vectors also fixes the board order, not just
// who meets whom.
std::vector<Bord> B(std::initializer_list<std::pair<int, int>> p)
{
    std::vector<Bord> v;
    for (auto [w, z] : p)
        v.push_back(Bord{w, z});
    return v;
}

} // namespace

TEST(Rondeschema, BergerForEveryEvenSizeUpToTwentyPairsEveryoneOnceWithEachOther)
{
    // C - 1 rounds of C / 2 games without a repeat cover every possible pair: for C = 20 that is
    // 19 * 10 = 190 = 20 * 19 / 2.
    for (int C = 2; C <= 20; C += 2)
        ControleerSchema(BergerSchema(C, false), size_t(C - 1));
    const RondeSchema acht = BergerSchema(8, false);
    EXPECT_EQ(acht.rondes[0], B({{1, 8}, {2, 7}, {3, 6}, {4, 5}}));
    EXPECT_EQ(acht.rondes[1], B({{8, 5}, {6, 4}, {7, 3}, {1, 2}}));
    EXPECT_EQ(acht.rondes[2], B({{2, 8}, {3, 1}, {4, 7}, {5, 6}}));
    // The second cycle plays every game with the colours exchanged.
    EXPECT_EQ(BergerSchema(8, true).rondes[0], B({{8, 1}, {7, 2}, {6, 3}, {5, 4}}));
}

TEST(Rondeschema, FixedTablesPairEveryoneInFiveRoundsWithBalancedColours)
{
    for (int C : {8, 10, 12, 14}) {
        for (int nr : {1, 2, 3, 4}) {
            const auto s = VastSchema(C, nr);
            ASSERT_TRUE(s.has_value());
            ControleerSchema(*s, 5);
            std::map<int, int> wit;
            for (const auto& r : s->rondes)
                for (const Bord& b : r)
                    ++wit[b.wit];
            // Five games cannot split evenly, so 2 or 3 whites is the best balance. A place that
            // never had white reads as 0 from the map and fails too.
            for (int p = 1; p <= C; ++p)
                EXPECT_TRUE(wit[p] == 2 || wit[p] == 3) << "C=" << C << " nr=" << nr << " place " << p;
        }
    }
    EXPECT_EQ(VastSchema(10, 2)->rondes[0], B({{9, 1}, {2, 6}, {10, 3}, {4, 8}, {7, 5}}));
    EXPECT_EQ(VastSchema(10, 7)->rondes[0], VastSchema(10, 4)->rondes[0]); // any other number: the fourth
    EXPECT_FALSE(VastSchema(16, 1).has_value());
}

TEST(Rondeschema, LaterRoundsOfAFixedTableEmptyTheirRoundsAndFollowTheTable)
{
    const LatereRonden l = BepaalLatereRonden(*VastSchema(10, 2), 1, 5);
    EXPECT_EQ(l.leegmaken, (std::vector<int>{2, 3, 4, 5}));
    ASSERT_EQ(l.rondes.size(), 4u);
    EXPECT_EQ(l.rondes[0].ronde, 2);
    EXPECT_EQ(l.rondes[0].borden, B({{1, 6}, {5, 2}, {3, 8}, {7, 4}, {10, 9}}));
}

TEST(Rondeschema, ShortSeasonTakesEveryJthScheduleRoundAndAlternatesColoursWhenJIsEven)
{
    // 12 places, 4 rounds: J = Round(10 / 4) = 2, half to even; schedule rounds 3, 5, 7 become 2, 3, 4.
    const RondeSchema s = BergerSchema(12, false);
    // Round r takes schedule round 1 + (r - 1) * J, so round 4 takes 1 + 3 * 2 = 7, which is index
    // 6.
    const LatereRonden l = BepaalLatereRonden(s, 1, 4);
    ASSERT_EQ(l.rondes.size(), 3u);
    const int bron[] = {2, 4, 6}; // index of schedule rounds 3, 5, 7
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(l.rondes[i].ronde, int(i) + 2);
        // Rounds 2 and 4 are expected with colours exchanged, round 3 as the schedule has it.
        const bool gewisseld = l.rondes[i].ronde % 2 == 0;
        for (size_t b = 0; b < 6; ++b) {
            const Bord o = s.rondes[size_t(bron[i])][b];
            EXPECT_EQ(l.rondes[i].borden[b], (gewisseld ? Bord{o.zwart, o.wit} : o));
        }
    }
    // Emptying runs to the end of the 11-round schedule, not of the 4-round season, so rounds 5 to
    // 11 are listed although nothing is written to them.
    EXPECT_EQ(l.leegmaken.front(), 2);
    EXPECT_EQ(l.leegmaken.back(), 11);

    // A full season writes every schedule round after the first, in order.
    const LatereRonden vol = BepaalLatereRonden(BergerSchema(6, false), 1, 0);
    ASSERT_EQ(vol.rondes.size(), 4u);
    EXPECT_EQ(vol.rondes[3].ronde, 5);
    // Index 4 is schedule round 5: here the round numbers match the schedule and the colours stay
    // as they are.
    EXPECT_EQ(vol.rondes[3].borden, BergerSchema(6, false).rondes[4]);
}
