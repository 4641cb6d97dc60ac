// Expected score, K factor, competition rating and performance rating.
#include "standfixture.h"

#include <cmath>

namespace club::standings::test {
namespace {

TEST(Rating, VerwachteScoreVolgtDeNormaleVerdeling)
{
    // The published expectancy of a rating difference is the normal curve with sigma 2000/7. The
    // approximation meets it exactly at 0 and 400 and stays within 7.5e-4 between (largest near
    // 284), well inside the two decimals of the published table.
    for (int d = -400; d <= 400; ++d) {
        const double normaal = 0.5 * std::erfc(-(d / (2000.0 / 7)) / std::sqrt(2.0));
        EXPECT_NEAR(BerekenVerwachtescore(d), normaal, 7.5e-4) << "d = " << d;
        if (std::abs(d) <= 100 || std::abs(d) >= 395)
            EXPECT_NEAR(BerekenVerwachtescore(d), normaal, 1e-4) << "d = " << d;
    }
    // The stated points and the straight tail above 485 that reaches certainty at 700.
    const std::pair<int, double> punten[] = {{0, 0.5},        {100, 0.63676},  {-100, 0.36324}, {400, 0.919243},
                                             {485, 0.956548}, {486, 0.9572},   {700, 1.0},      {950, 1.0},
                                             {-700, 0.0},     {-2000, 0.0}};
    for (auto [d, e] : punten)
        EXPECT_NEAR(BerekenVerwachtescore(d), e, 5e-6) << "d = " << d;
    for (int d = 486; d < 700; ++d) {
        EXPECT_GT(BerekenVerwachtescore(d + 1), BerekenVerwachtescore(d)) << d;
        EXPECT_NEAR(BerekenVerwachtescore(d) + BerekenVerwachtescore(-d), 1.0, 1e-12) << d;
    }
}

TEST(Rating, KFactorOpRating)
{
    const std::pair<int, int> gevallen[] = {{0, 30}, {1999, 30}, {2000, 30}, {2010, 30}, {2030, 28},
                                            {2200, 20}, {2390, 10}, {2399, 10}, {2400, 10}, {2800, 10}};
    for (auto [rating, k] : gevallen)
        EXPECT_EQ(KFactorOpRating(rating), k) << rating;
}

struct RatingCompetitie : Competitie {
    RatingCompetitie() : Competitie(Zwitsers, 1)
    {
        in.rating.RatingFactor = 20;
        speler(1, "Aalders", 1600);
        speler(2, "Bakker", 1500);
    }
};

TEST(Rating, PartijWordtEenmaalVanuitWitGerekend)
{
    RatingCompetitie c;
    const auto [w, z] = c.partij(1, 1, 2, 2);
    const StandUitvoer uit = c.bereken();
    EXPECT_EQ(rijVan(uit, 1).CompetitieRating, 1607);
    EXPECT_EQ(rijVan(uit, 2).CompetitieRating, 1493);
    EXPECT_EQ(rijVan(uit, 1).Rating, 1607);
    ASSERT_TRUE(updateVan(uit, w) && updateVan(uit, z));
    EXPECT_EQ(updateVan(uit, w)->Rating, 1607);
    EXPECT_EQ(updateVan(uit, z)->Rating, 1493);
}

TEST(Rating, FactorOpRatingVoorBeideKanten)
{
    // With the K factor by rating each side uses its own rating's factor.
    RatingCompetitie c;
    c.in.rating.SoortRatingFactorIntern = 1;
    c.in.deelnemers[0].StartRating = 2030;
    c.in.deelnemers[1].StartRating = 2010;
    c.partij(1, 1, 2, 1);
    const StandUitvoer uit = c.bereken();
    const double d = 0.5 - BerekenVerwachtescore(20);
    EXPECT_EQ(rijVan(uit, 1).CompetitieRating, 2030 + std::lround(28 * d));
    EXPECT_EQ(rijVan(uit, 2).CompetitieRating, 2010 - std::lround(30 * d));
}

TEST(Rating, ExternOneven)
{
    RatingCompetitie c;
    c.in.rating.RatingExtern = true;
    c.in.rating.RatingFactorExtern = 10;
    c.in.rating.RatingWinstBijExtern = 5;
    c.in.rating.RatingWinstBijOneven = 3;
    c.rondes(2);
    const int e1 = c.rij(1, 1, Extern, -10001, 0, "Z"); // lost to an unrated opponent: still +5
    c.in.uitslagen[e1].RatingTegenstander = 0;
    const int e2 = c.rij(2, 1, Extern, -10001, 2, "W");
    c.in.uitslagen[e2].RatingTegenstander = 1500; // even rating: 10 * (1 - 0.5) = 5
    c.rij(1, 2, Oneven);
    const StandUitvoer uit = c.bereken();
    EXPECT_EQ(rijVan(uit, 1).CompetitieRating, 1600 + 5 + 3);
    EXPECT_EQ(rijVan(uit, 2).CompetitieRating, 1505);
    EXPECT_EQ(rijVan(uit, 2).ToernooiprestatieExtern, 1505 + std::lround(750 * (1 - BerekenVerwachtescore(5))));
}

TEST(Rating, SpelerZonderRatingSpeeltOpNulEnBeweegtZijnTegenstanders)
{
    // A player without a start rating plays at rating 0: his row shows no rating, but his games move
    // his opponents' ratings and count in every performance rating.
    RatingCompetitie c;
    c.in.rating.RatingWinstBijOneven = 3;
    c.speler(3, "Claassen", 0);
    c.rondes(3);
    const auto [w1, z1] = c.partij(1, 1, 3, 1); // a draw against rating 0 costs half the factor
    const auto [w2, z2] = c.partij(2, 3, 2, 2); // a win against 1500 takes the whole factor
    const int bye = c.rij(3, 3, Oneven);
    const StandUitvoer uit = c.bereken();
    EXPECT_EQ(rijVan(uit, 1).CompetitieRating, 1590);
    EXPECT_EQ(rijVan(uit, 2).CompetitieRating, 1480);
    EXPECT_EQ(rijVan(uit, 3).CompetitieRating, 0);
    EXPECT_EQ(rijVan(uit, 3).Rating, 0);
    // His own rounds carry his running rating from 0.
    const auto rating = [&](int rij) { return updateVan(uit, rij) ? updateVan(uit, rij)->Rating : -1; };
    EXPECT_EQ(rating(z1), 10);
    EXPECT_EQ(rating(w2), 30);
    EXPECT_EQ(rating(bye), 33);
    EXPECT_EQ(rating(w1), 1590);
    EXPECT_EQ(rating(z2), 1480);
    // Performance from rating 0: a draw against 1590 and a win against 1480 is 1.5 above the
    // expected 0 in two games; 1's draw against rating 0 is half a point below the expected win.
    EXPECT_EQ(rijVan(uit, 3).Toernooiprestatie, 562); // 750 * 0.75 = 562.5, halves to even
    EXPECT_EQ(rijVan(uit, 1).Toernooiprestatie, 1590 - 375);
    EXPECT_EQ(rijVan(uit, 2).ToernooiprestatieIntern, 1480 - 750);
}

TEST(Rating, GedeeldeRatingTeltVerschillenOnder800)
{
    RatingCompetitie c;
    c.in.rating.RatingTotaal = true;
    c.in.andereRatingVerschillen[1] = {850, 12};
    c.in.andereRatingVerschillen[2] = {799, -799, -800};
    const StandUitvoer uit = c.bereken();
    EXPECT_EQ(rijVan(uit, 1).CompetitieRating, 1600);
    EXPECT_EQ(rijVan(uit, 1).Rating, 1612);
    EXPECT_EQ(rijVan(uit, 2).Rating, 1500);
}

TEST(Rating, PrestatieratingTeltGestopteTegenstandersNiet)
{
    RatingCompetitie c;
    c.speler(3, "Claassen", 1700).Speelt = false;
    c.rondes(2);
    c.partij(1, 1, 2, 2);
    c.partij(2, 3, 1, 0);
    const StandUitvoer uit = c.bereken();
    const AfgelintRij& r1 = rijVan(uit, 1);
    // The game against the stopped player moves the rating but not the performance rating.
    EXPECT_GT(r1.CompetitieRating, 1607);
    const int R = r1.Rating;
    const int R2 = rijVan(uit, 2).Rating;
    EXPECT_EQ(r1.Toernooiprestatie, R + std::lround(750 * (1 - BerekenVerwachtescore(R - R2))));
    EXPECT_EQ(r1.ToernooiprestatieIntern, r1.Toernooiprestatie);
    EXPECT_EQ(r1.ToernooiprestatieExtern, R); // no federation game: the rating itself
}

} // namespace
} // namespace club::standings::test
