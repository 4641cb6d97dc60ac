// Rounds and cycles of a competition, and the Alkmaar rating value.
#include "competition/ronden.h"
#include "platform/format.h"

#include <gtest/gtest.h>

namespace club {
namespace {

TGroepgegRij Groep(int rondes, int cycli, bool perCyclus = false, int ingevoerd = 0)
{
    TGroepgegRij g;
    g.MaxAantalRonden = rondes;
    g.AantalCycli = cycli;
    g.CompetitiePerCyclus = perCyclus;
    g.LaatstIngevoerdeRonde = ingevoerd;
    return g;
}

TEST(Ronden, CyclusGrenzenMetAfrondingNaarEven)
{
    struct Geval {
        int rondes, cycli;
        std::vector<std::pair<int, int>> cycli_grenzen; // first and last round of cycle 1, 2, ...
    };
    const Geval gevallen[] = {
        {10, 3, {{1, 3}, {4, 6}, {7, 10}}},
        {9, 2, {{1, 4}, {5, 9}}},   // 4.5 rounds to 4
        {11, 2, {{1, 6}, {7, 11}}}, // 5.5 rounds to 6
    };
    for (const Geval& g : gevallen) {
        const TGroepgegRij groep = Groep(g.rondes, g.cycli);
        for (int c = 1; c <= int(g.cycli_grenzen.size()); ++c) {
            const auto [eerste, laatste] = g.cycli_grenzen[c - 1];
            EXPECT_EQ(EersteRondeVanCyclus(groep, c), eerste) << g.rondes << "/" << g.cycli << " cycle " << c;
            EXPECT_EQ(LaatsteRondeVanCyclus(groep, c), laatste) << g.rondes << "/" << g.cycli << " cycle " << c;
            for (int r = eerste; r <= laatste; ++r)
                EXPECT_EQ(Cyclus(groep, r), c) << g.rondes << "/" << g.cycli << " round " << r;
        }
    }
}

// The engines divide whole numbers without a floating-point quotient; the result is the program's
// half-to-even rounding of the quotient, halves and negative numbers included.
TEST(Ronden, DelenHalfNaarEvenZoalsDeAfronding)
{
    for (int d = 1; d <= 12; ++d)
        for (int n = -60; n <= 60; ++n)
            ASSERT_EQ(DeelHalfNaarEven(n, d), RoundHalfEven(double(n) / d)) << n << " / " << d;
}

TEST(Ronden, ZonderCycliIsAllesCyclusEen)
{
    for (int cycli : {0, 1}) {
        const TGroepgegRij groep = Groep(7, cycli);
        EXPECT_EQ(Cyclus(groep, 5), 1);
        EXPECT_EQ(Cyclus(groep, 0), 1);
        EXPECT_EQ(EersteRondeVanCyclus(groep, 1), 1);
        EXPECT_EQ(EersteRondeVanCyclus(groep, 3), cycli == 1 ? 15 : 1); // a cycle past the only one lies past the end
        EXPECT_EQ(LaatsteRondeVanCyclus(groep, 1), cycli == 1 ? 7 : 1);
    }
    // A competition without rounds has cycles of length 0.
    EXPECT_EQ(LaatsteRondeVanCyclus(Groep(0, 2), 1), 1);
    EXPECT_EQ(Cyclus(Groep(0, 2), 4), 1);
}

TEST(Ronden, StartEnEindrondeVanDeLijsten)
{
    struct Geval {
        TGroepgegRij groep;
        int ronde, cyclus, start, eind;
    };
    const Geval gevallen[] = {
        {Groep(10, 1, false, 6), 6, 1, 1, 6},
        {Groep(10, 2, false, 6), 6, 2, 1, 6},  // cycles, but one standings over all
        {Groep(10, 2, true, 6), 6, 2, 6, 6},   // a competition per cycle
        {Groep(10, 2, true, 4), 4, 1, 1, 4},
        {Groep(10, 2, true, 0), 0, 1, 1, 0},   // nothing entered yet
    };
    for (const Geval& g : gevallen) {
        Selectie s;
        s.HuidigeRonde = 99;
        BepaalStartenEindronde(g.groep, s);
        EXPECT_EQ(s.HuidigeRonde, g.ronde);
        EXPECT_EQ(s.HuidigeCyclus, g.cyclus);
        EXPECT_EQ(s.StartRonde, g.start);
        EXPECT_EQ(s.EindRonde, g.eind);
    }
}

TEST(Ronden, RatingWaardeAlkmaar)
{
    TGroepgegRij g;
    g.HoogsteWaardeAlkmaar = 20;
    g.WaardeVerschil = 2;
    g.RatingWaardeMaxRating = 2; // the highest value from rating 2000 up
    struct Geval {
        int rating, waarde;
    };
    const Geval gevallen[] = {
        {2400, 20}, {2000, 20}, {1999, 18}, {1900, 18}, {1500, 10}, {1300, 6}, {1299, 6}, {0, 6},
    };
    for (const Geval& c : gevallen)
        EXPECT_EQ(BepaalRatingWaarde(g, c.rating), c.waarde) << c.rating;
}

} // namespace
} // namespace club
