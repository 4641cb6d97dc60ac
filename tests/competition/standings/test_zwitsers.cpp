// The Swiss system: points by kind, cancellations, percentage, resistance and Sonneborn-Berger.
#include "standfixture.h"

#include <map>

namespace club::standings::test {
namespace {

struct Spel {
    int ronde, wit, zwart, scoreWit;
};

// Six players, three rounds, every game played.
const Spel zesSpelers[] = {
    {1, 1, 2, 2}, {1, 3, 4, 1}, {1, 5, 6, 0}, {2, 1, 6, 1}, {2, 2, 3, 2},
    {2, 4, 5, 2}, {3, 1, 4, 2}, {3, 6, 2, 0}, {3, 3, 5, 1},
};

TEST(Zwitsers, WeerstandsEnSonnebornBergerPuntenVolgensDeStandaard)
{
    // With every game played both resistance bases give the opponents' scores: Buchholz, and
    // Sonneborn-Berger as the defeated opponents' scores plus half the drawn opponents'.
    for (int soortWP : {0, 1}) {
        Competitie c(Zwitsers, 3);
        c.in.groep.SoortWP = soortWP;
        for (int lid = 1; lid <= 6; ++lid)
            c.speler(lid, QStringLiteral("Speler%1").arg(lid));
        std::map<int, double> score;
        for (const Spel& s : zesSpelers) {
            c.partij(s.ronde, s.wit, s.zwart, s.scoreWit);
            score[s.wit] += s.scoreWit / 2.0;
            score[s.zwart] += (2 - s.scoreWit) / 2.0;
        }
        std::map<int, double> buchholz, sb;
        for (const Spel& s : zesSpelers) {
            buchholz[s.wit] += score[s.zwart];
            buchholz[s.zwart] += score[s.wit];
            sb[s.wit] += s.scoreWit / 2.0 * score[s.zwart];
            sb[s.zwart] += (2 - s.scoreWit) / 2.0 * score[s.wit];
        }
        const StandUitvoer uit = c.bereken();
        for (int lid = 1; lid <= 6; ++lid) {
            const AfgelintRij& r = rijVan(uit, lid);
            EXPECT_DOUBLE_EQ(r.TotaalPunten, score[lid]) << lid;
            EXPECT_DOUBLE_EQ(r.WeerstandsPunten, buchholz[lid]) << "SoortWP " << soortWP << " member " << lid;
            EXPECT_DOUBLE_EQ(r.SonnebornBergerPunten, sb[lid]) << "SoortWP " << soortWP << " member " << lid;
        }
        const AfgelintRij& r1 = rijVan(uit, 1);
        EXPECT_EQ(r1.AantalIntPartijen, 3);
        EXPECT_EQ(r1.AantalMetWit, 3);
        EXPECT_EQ(r1.AantalWinstMetWit, 2);
        EXPECT_EQ(r1.AantalRemiseMetWit, 1);
        EXPECT_EQ(r1.AantalLaatsteKleur, "3W");
        EXPECT_EQ(r1.KleurHistorie, "WWW");
        EXPECT_EQ(r1.ScoreUitAantal, "2.5/3");
        EXPECT_DOUBLE_EQ(r1.Percentage, 100.0 * 2.5 / 3);
        // Rank after the previous round: member 1 led with 1.5 after two rounds.
        EXPECT_EQ(r1.VorigRangNummer, 1);
        EXPECT_EQ(r1.RangNummerIntern, 1);
    }
}

TEST(Zwitsers, OnderlingResultaatTussenDrieGelijkeSpelers)
{
    // Members 1, 2 and 3 end on 2.5; among them 1 scored 1.5, 2 scored 1 and 3 scored 0.5.
    // The names are in the opposite order, so only the mutual result can give 1, 2, 3.
    Competitie c(Zwitsers, 5);
    c.in.groep.Sorteren2Op = 9;
    c.in.groep.Sorteren3Op = c.in.groep.Sorteren4Op = -1;
    c.speler(1, "Claassen");
    c.speler(2, "Bakker");
    c.speler(3, "Aalders");
    c.speler(4, "Dijkstra");
    c.speler(5, "Evers");
    const Spel spellen[] = {{1, 1, 2, 2}, {1, 3, 4, 2}, {2, 1, 3, 1}, {2, 2, 5, 1}, {3, 2, 3, 2},
                            {3, 4, 5, 1}, {4, 1, 4, 2}, {4, 3, 5, 2}, {5, 1, 5, 0}, {5, 2, 4, 2}};
    for (const Spel& s : spellen)
        c.partij(s.ronde, s.wit, s.zwart, s.scoreWit);
    const int byes[][2] = {{1, 5}, {2, 4}, {3, 1}, {4, 2}, {5, 3}};
    for (auto [ronde, lid] : byes)
        c.rij(lid, ronde, Oneven);
    const StandUitvoer uit = c.bereken();
    EXPECT_EQ(volgorde(uit), (std::vector<int>{1, 2, 3, 5, 4}));
    EXPECT_DOUBLE_EQ(rijVan(uit, 1).OnderlingResultaat, 1.5);
    EXPECT_DOUBLE_EQ(rijVan(uit, 2).OnderlingResultaat, 1.0);
    EXPECT_DOUBLE_EQ(rijVan(uit, 3).OnderlingResultaat, 0.5);
    EXPECT_DOUBLE_EQ(rijVan(uit, 5).OnderlingResultaat, 0); // alone on 2 points

    c.in.groep.Sorteren2Op = -1;
    EXPECT_EQ(volgorde(c.bereken()), (std::vector<int>{3, 2, 1, 5, 4})); // by name without it
}

TEST(Zwitsers, AfzeggingenPerCyclus)
{
    // Ten rounds in two cycles of five; one cancellation per cycle at the normal points.
    struct Geval {
        std::vector<int> rondes; // rounds cancelled
        std::vector<double> punten;
    };
    const Geval gevallen[] = {
        {{2, 3}, {0.5, 0.2}},  // the second one in the cycle is beyond the limit
        {{5}, {0.7}},          // last round of a cycle
        {{4, 7}, {0.5, 0.5}},  // one in each cycle
        {{7, 8}, {0.5, 0.2}},  // last cycle, limit 1
        {{10}, {0.7}},         // last round of the competition
    };
    for (const Geval& g : gevallen) {
        Competitie c(Zwitsers, 10);
        c.in.groep.AantalCycli = 2;
        c.in.groep.MaxAantalAfzPerCyclus = 1;
        c.in.groep.MaxAantalAfzLaatsteCyclus = 1;
        c.in.groep.PuntenAfgezegd = 0.5;
        c.in.groep.PuntenNaMaxAfzeggingen = 0.2;
        c.in.groep.PuntenAfzLaatsteRondeCyclus = 0.7;
        c.speler(1, "Aalders");
        std::vector<int> rijen;
        for (int r : g.rondes)
            rijen.push_back(c.rij(1, r, Afgezegd));
        const StandUitvoer uit = c.bereken();
        double som = 0;
        for (size_t k = 0; k < rijen.size(); ++k) {
            EXPECT_DOUBLE_EQ(puntenVan(c.in, uit, rijen[k]), g.punten[k]) << "round " << g.rondes[k];
            som += g.punten[k];
        }
        EXPECT_DOUBLE_EQ(rijVan(uit, 1).TotaalPunten, som);
        EXPECT_EQ(rijVan(uit, 1).AantalAfzeggingen, int(g.rondes.size()));
    }
}

TEST(Zwitsers, PuntenPerSoortEnPercentage)
{
    Competitie c(Zwitsers, 6);
    auto& g = c.in.groep;
    g.PuntenOneven = 0.5;
    g.PuntenVrijgesteld = 1;
    g.PuntenNGBS = 1;
    g.PuntenVergetenAfzeggen = -1;
    g.BordpuntenInclOneven = true;
    g.PercOneven = true;
    c.in.redenen[2] = 0.25;
    StandDeelnemer& d = c.speler(1, "Aalders");
    d.BarrierePunten = 3;
    c.speler(2, "Bakker");
    const int bye = c.rij(1, 1, Oneven);
    const int vrij = c.rij(1, 2, Vrijgesteld);
    const int ngbs = c.rij(1, 3, ReglementairGewonnen, 2, 2);
    const int vergeten = c.rij(1, 4, ReglementairVerloren, 2, 0);
    const int reden = c.rij(1, 5, EigenRedenCode(2));
    const int niets = c.rij(1, 6, OverigeReden);
    const StandUitvoer uit = c.bereken();
    const double verwacht[] = {0.5, 1, 1, -1, 0.25, 0};
    const int rijen[] = {bye, vrij, ngbs, vergeten, reden, niets};
    for (int k = 0; k < 6; ++k)
        EXPECT_DOUBLE_EQ(puntenVan(c.in, uit, rijen[k]), verwacht[k]) << "kind " << c.in.uitslagen[rijen[k]].WedstrijdType;
    const AfgelintRij& r = rijVan(uit, 1);
    EXPECT_DOUBLE_EQ(r.TotaalPunten, 3 + 1.75);
    EXPECT_DOUBLE_EQ(r.Stijging, 1.75);
    EXPECT_DOUBLE_EQ(r.Bordpunten, 0.5 + 1 + 1); // bye half of a win: ½; exemption and default win: 1
    EXPECT_EQ(r.RondeOneven, 1);
    EXPECT_EQ(r.AantalAfwReden[1], 1);
    EXPECT_EQ(r.AantalIntPartijen, 0);
    // Only the bye counts in the percentage: 0.5 of 1.
    EXPECT_DOUBLE_EQ(r.Percentage, 50);

    g.PuntenWinst = g.PuntenVerlies = 0;
    EXPECT_DOUBLE_EQ(rijVan(c.bereken(), 1).Percentage, 0);
}

TEST(Zwitsers, AfzeggingenInHetPercentage)
{
    // One win and three cancellations; a cancellation is worth 0.5 up to the maximum and 0.25 beyond
    // it. The switches add the cancellations up to the maximum (all of them when there is no maximum)
    // and those beyond it (only when there is a maximum) as games at those points.
    struct Geval {
        bool perc, percNaMax;
        int max;
        double percentage;
    };
    const Geval gevallen[] = {
        {false, false, 2, 100},              // the win alone
        {true, false, 2, 100 * 2.0 / 3},     // 1 + 2 x 0.5 of 3
        {false, true, 2, 100 * 1.25 / 2},    // 1 + 1 x 0.25 of 2
        {true, true, 2, 100 * 2.25 / 4},     // 1 + 2 x 0.5 + 0.25 of 4
        {true, true, 3, 100 * 2.5 / 4},      // all three within the maximum
        {true, false, 0, 100 * 2.5 / 4},     // no maximum: every cancellation at 0.5
        {false, true, 0, 100},               // no maximum: none beyond it
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(testing::Message() << geval.perc << geval.percNaMax << " max " << geval.max);
        Competitie c(Zwitsers, 4);
        auto& g = c.in.groep;
        g.PuntenAfgezegd = 0.5;
        g.PuntenNaMaxAfzeggingen = 0.25;
        g.MaxAantalAfzeggingen = geval.max;
        g.PercAfgezegd = geval.perc;
        g.PercAfgezegdNaMax = geval.percNaMax;
        c.speler(1, "Aalders");
        c.speler(2, "Bakker");
        c.partij(1, 1, 2, 2);
        for (int ronde : {2, 3, 4})
            c.rij(1, ronde, Afgezegd);
        const AfgelintRij& r = rijVan(c.bereken(), 1);
        EXPECT_EQ(r.AantalAfzeggingen, 3);
        EXPECT_NEAR(r.Percentage, geval.percentage, 1e-9);
    }
}

TEST(Zwitsers, VoorlopigeUitslagenEnLateInstromers)
{
    for (bool incl : {false, true}) {
        Competitie c(Zwitsers, 5);
        c.in.groep.RangNummerInclVoorlopig = incl;
        c.in.groep.PuntenWinstExtern = 1;
        c.speler(1, "Aalders");
        StandDeelnemer& laat = c.speler(2, "Bakker");
        laat.RondeVanStartPunten = 4;
        laat.BeginPunten = 1.5;
        const auto [w, z] = c.partij(4, 1, 2, 2);
        c.in.uitslagen[w].Afgebroken = c.in.uitslagen[z].Afgebroken = true;
        const int ext = c.rij(1, 5, Extern, -10001, 2, "");
        c.in.uitslagen[ext].Afgebroken = true;
        const StandUitvoer uit = c.bereken();
        const AfgelintRij& r1 = rijVan(uit, 1);
        // A provisional result counts once, and only when provisional results count.
        EXPECT_DOUBLE_EQ(r1.TotaalPunten, incl ? 2 : 0) << incl;
        EXPECT_DOUBLE_EQ(r1.VoorlopigeTotaalPunten, 2);
        EXPECT_EQ(r1.AantalIntPartijen, 1);
        EXPECT_EQ(r1.AantalWinstMetWit, incl ? 1 : 0);
        EXPECT_EQ(r1.AantalAfgebroken, 1);
        EXPECT_DOUBLE_EQ(r1.PuntenExtern, incl ? 1 : 0);
        EXPECT_DOUBLE_EQ(rijVan(uit, 2).TotaalPunten, 1.5);
        EXPECT_EQ(rijVan(uit, 2).RangNummerIntern, incl ? 2 : 1);
    }
}

TEST(Zwitsers, TweeUitslagenPerRonde)
{
    // An internal and a federation game in one round are both scored; a third row is ignored.
    Competitie c(Zwitsers, 1);
    c.in.groep.InterneplusExterneUislagenPerRonde = true;
    c.in.groep.PuntenWinstExtern = 1;
    c.in.groep.PuntenOneven = 5;
    c.speler(1, "Aalders");
    c.speler(2, "Bakker");
    c.partij(1, 1, 2, 2);
    c.rij(1, 1, Extern, -10001, 2, "Z");
    c.rij(1, 1, Oneven);
    const StandUitvoer uit = c.bereken();
    EXPECT_DOUBLE_EQ(rijVan(uit, 1).TotaalPunten, 2);
    EXPECT_EQ(rijVan(uit, 1).AantalOneven, 0);
}

TEST(Zwitsers, LangeKleurreeksBlijftBewaard)
{
    // Eleven games with white: the run is kept at its stored maximum, not lost.
    Competitie c(Zwitsers, 11);
    c.in.groep.MaxAantalRonden = 11;
    c.speler(1, "Aalders");
    for (int r = 1; r <= 11; ++r)
        c.rij(1, r, Partij, 0, 1, "W");
    EXPECT_EQ(rijVan(c.bereken(), 1).AantalLaatsteKleur, "9W");
}

TEST(Zwitsers, TweedeRijVanEenRondeBlijftZoalsHijIs)
{
    // One slot per round: the first row of the round (the internal game) is scored; a second row
    // of that round keeps its own stored points and board points.
    Competitie c(Zwitsers, 1);
    c.in.groep.PuntenWinstExtern = 1;
    c.speler(1, "Aalders");
    c.speler(2, "Bakker");
    const auto [w, z] = c.partij(1, 1, 2, 2);
    const int ext = c.rij(1, 1, Extern, -10001, 2, "W");
    c.in.uitslagen[ext].Punten = 0.75;
    c.in.uitslagen[ext].BordPunten = 3.5;
    const StandUitvoer uit = c.bereken();
    EXPECT_DOUBLE_EQ(puntenVan(c.in, uit, w), 1);
    EXPECT_EQ(updateVan(uit, ext), nullptr);
    EXPECT_DOUBLE_EQ(rijVan(uit, 1).TotaalPunten, 1);
    (void)z;
}

TEST(Zwitsers, CompetitiePerCyclus)
{
    // Ten rounds in two cycles, each cycle a competition of its own: after round 7 only rounds 6
    // and 7 count.
    Competitie c(Zwitsers, 7);
    c.in.groep.AantalCycli = 2;
    c.in.groep.CompetitiePerCyclus = true;
    c.speler(1, "Aalders");
    c.speler(2, "Bakker");
    for (int r = 1; r <= 5; ++r)
        c.partij(r, 1, 2, 2);
    c.partij(6, 2, 1, 2);
    c.partij(7, 2, 1, 1);
    const StandUitvoer uit = c.bereken();
    EXPECT_DOUBLE_EQ(rijVan(uit, 1).TotaalPunten, 0.5);
    EXPECT_DOUBLE_EQ(rijVan(uit, 2).TotaalPunten, 1.5);
    EXPECT_EQ(rijVan(uit, 2).AantalIntPartijen, 2);
    EXPECT_EQ(volgorde(uit), (std::vector<int>{2, 1}));
}

} // namespace
} // namespace club::standings::test
