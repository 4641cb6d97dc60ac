// Rank numbers: the order of ties, the minimum number of games, exclusions, seeding and the
// rating, risers and performance lists.
#include "standfixture.h"

namespace club::standings::test {
namespace {

TEST(Rangnummers, GelijkeSpelersOpNaamEnLidnummer)
{
    // Equal on every criterion: surname, then first name, alphabetically (case and accents as
    // a reader expects), a player without person row last, then the larger member number.
    struct Geval {
        std::vector<std::tuple<int, QString, QString>> spelers; // member, surname, first name
        std::vector<int> volgorde;
    };
    const Geval gevallen[] = {
        {{{1, "Bakker", ""}, {2, "Aalders", ""}}, {2, 1}},
        {{{1, "bakker", ""}, {2, "Aalders", ""}, {3, "CLAASSEN", ""}}, {2, 1, 3}},
        {{{1, "Bakker", "Piet"}, {2, "Bakker", "Jan"}}, {2, 1}},
        {{{7, "Bakker", "Jan"}, {12, "Bakker", "Jan"}}, {12, 7}},
        {{{1, "Fabri", ""}, {2, "Ébert", ""}, {3, "Eckhart", ""}}, {2, 3, 1}},
        {{{1, "Jansen", ""}, {2, "Jan", ""}}, {2, 1}}, // a name before the longer name it begins
        {{{1, "de Wit", ""}, {2, "Dekker", ""}}, {2, 1}}, // a blank is no letter
        {{{12, "Ölçer", ""}, {7, "Olcer", ""}}, {12, 7}}, // the same letters: the member number decides
        {{{1, "", ""}, {2, "Zwart", ""}}, {2, 1}},
    };
    for (const Geval& g : gevallen) {
        Competitie c(Zwitsers, 0);
        for (const auto& [lid, naam, voornaam] : g.spelers)
            c.speler(lid, naam, 0, voornaam);
        EXPECT_EQ(volgorde(c.bereken()), g.volgorde) << std::get<1>(g.spelers[0]).toStdString();
    }
}

TEST(Rangnummers, CriteriaNumeriekInDeGoedeRichting)
{
    // Two decimals and negative totals, which a text key of one decimal would misorder.
    Competitie c(Zwitsers, 1);
    c.in.groep.Sorteren2Op = 2; // rating
    c.speler(1, "Aalders", 1500).BarrierePunten = 3.25;
    c.speler(2, "Bakker", 1500).BarrierePunten = 3.3;
    c.speler(3, "Claassen", 1500).BarrierePunten = -2;
    c.speler(4, "Dijkstra", 1500).BarrierePunten = -10;
    c.speler(5, "Evers", 1600).BarrierePunten = -2;
    EXPECT_EQ(volgorde(c.bereken()), (std::vector<int>{2, 1, 5, 3, 4}));
}

TEST(Rangnummers, MinimumAantalPartijen)
{
    // Three games needed: every player with three ranks above every player with fewer.
    Competitie c(Zwitsers, 5);
    c.in.groep.MinAantalVoorRanglijst = 3;
    c.speler(1, "Aalders");
    c.speler(2, "Bakker");
    c.speler(3, "Claassen");
    c.speler(4, "Dijkstra");
    c.partij(1, 1, 2, 2);
    c.partij(2, 1, 2, 2);
    c.partij(3, 3, 4, 2);
    c.partij(4, 3, 4, 2);
    c.partij(5, 3, 4, 0);
    // 1 has 2 points in two games; 3 has 2 in three, 4 has 1 in three.
    EXPECT_EQ(volgorde(c.bereken()), (std::vector<int>{3, 4, 1, 2}));
}

TEST(Rangnummers, WieNietWordtGerangschikt)
{
    Competitie c(Zwitsers, 2);
    c.speler(1, "Aalders");
    c.speler(2, "Bakker").Speelt = false; // stopped, result in round 2
    c.speler(3, "Claassen").Speelt = false; // stopped, no result in round 2
    c.speler(4, "Dijkstra").RondeVanStartPunten = 4; // joins later
    c.speler(5, "Evers").TypeLid = TypeLid::Toernooispeler; // not a club competition member
    c.partij(1, 1, 3, 2);
    c.partij(2, 1, 2, 1);
    EXPECT_EQ(volgorde(c.bereken()), (std::vector<int>{1}));
    c.in.groep.RangNummerInclAfgevoerden = true;
    EXPECT_EQ(volgorde(c.bereken()), (std::vector<int>{1, 2}));
    // An open tournament ranks its tournament players too.
    c.in.groep.Soortcompetitie = int(SoortCompetitie::OpenToernooi);
    const std::vector<int> open = volgorde(c.bereken());
    EXPECT_NE(std::find(open.begin(), open.end(), 5), open.end());
}

TEST(Rangnummers, BeginVanSeizoenOpIndeling)
{
    // Before the first round, continuing the previous season: seeded players keep their order,
    // newcomers follow, numbered after the highest seeding rank.
    Competitie c(Keizer, 0);
    c.in.groep.StartSorterenOpEindVorigSeizoen = true;
    c.in.VorigSeizoenBestaat = true;
    for (auto [lid, naam, indelen] : {std::tuple{1, "Aalders", 3}, {2, "Bakker", 0}, {3, "Claassen", 1}, {4, "Dijkstra", 0}}) {
        c.speler(lid, naam);
        AfgelintRij r;
        r.Lidnummer = lid;
        r.RangNummerIndelen = indelen;
        c.in.vorigeRijen.push_back(r);
    }
    const StandUitvoer uit = c.bereken();
    EXPECT_EQ(volgorde(uit), (std::vector<int>{3, 1, 2, 4}));
    EXPECT_EQ(rijVan(uit, 2).RangNummerIndelen, 4);
    EXPECT_EQ(rijVan(uit, 4).RangNummerIndelen, 5);
    EXPECT_EQ(rijVan(uit, 1).RangNummerIndelen, 3);
}

TEST(Rangnummers, RatingStijgersEnPrestatie)
{
    Competitie c(Zwitsers, 1);
    c.in.rating.RatingFactor = 20;
    c.speler(1, "Aalders", 1500).BarrierePunten = 2;
    c.speler(2, "Bakker", 1500);
    c.speler(3, "Claassen", 1800);
    c.partij(1, 2, 3, 2);
    const StandUitvoer uit = c.bereken();
    // Equal ratings: the larger member number first.
    EXPECT_EQ(rijVan(uit, 3).RatingRangNummer, 1);
    EXPECT_EQ(rijVan(uit, 2).RatingRangNummer, 2);
    EXPECT_EQ(rijVan(uit, 1).RatingRangNummer, 3);
    EXPECT_EQ(rijVan(uit, 2).StijgerRangNummer, 1); // rose 1 point
    EXPECT_EQ(rijVan(uit, 2).TPRRangNummer, 1);
    EXPECT_EQ(rijVan(uit, 1).RangNummerIntern, 1); // 2 barrier points
}

} // namespace
} // namespace club::standings::test
