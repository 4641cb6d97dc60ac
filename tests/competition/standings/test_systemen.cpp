// The Keizer, Alkmaar and Beunder systems.
#include "standfixture.h"

namespace club::standings::test {
namespace {

Competitie keizer(int rondes)
{
    Competitie c(Keizer, rondes);
    auto& g = c.in.groep;
    g.HoogsteWaarde = 40;
    g.WaardeVerschil = 2;
    g.FactorWinst = 6;
    g.FactorRemise = 3;
    g.FactorVerlies = 1;
    g.MaxAantalRonden = 12;
    for (int lid = 1; lid <= 4; ++lid)
        c.speler(lid, QStringLiteral("Speler%1").arg(lid), 1500).StartWaarde = 42 - 2 * lid;
    return c;
}

TEST(Keizer, PartijLevertFactorMaalWaardeTegenstander)
{
    const std::pair<int, double> gevallen[] = {{2, 40}, {1, 20}, {0, 40.0 / 6}};
    for (auto [score, punten] : gevallen) {
        Competitie c = keizer(1);
        const auto [w, z] = c.partij(1, 2, 1, score); // member 2 (worth 38) against the leader (40)
        const StandUitvoer uit = c.bereken();
        EXPECT_DOUBLE_EQ(puntenVan(c.in, uit, w), punten) << score;
        EXPECT_DOUBLE_EQ(rijVan(uit, 2).TotaalPunten, punten) << score;
        EXPECT_DOUBLE_EQ(updateVan(uit, w)->BordPunten, score / 2.0);
        (void)z;
    }
}

TEST(Keizer, AfwezigheidEnOneven)
{
    struct Geval {
        int factorOneven;
        double bordpunt;
    };
    for (const Geval& g : {Geval{4, 0.5}, Geval{5, 1}, Geval{6, 1}, Geval{2, 0}}) {
        Competitie c = keizer(1);
        c.in.groep.FactorOneven = g.factorOneven;
        c.in.groep.BordpuntenInclOneven = true;
        const int bye = c.rij(1, 1, Oneven);
        const StandUitvoer uit = c.bereken();
        EXPECT_DOUBLE_EQ(puntenVan(c.in, uit, bye), g.factorOneven * 40 / 6.0);
        EXPECT_DOUBLE_EQ(rijVan(uit, 1).Bordpunten, g.bordpunt) << g.factorOneven;
    }

    // Announced absences: the first ones at the absence factor, later ones at the other.
    Competitie c = keizer(3);
    c.in.groep.MaxAantalAfzKeizer = 2;
    c.in.groep.FactorAfgezegd = 2;
    c.in.groep.FactorNaMaxAfzeggingen = 1;
    const int afz[] = {c.rij(4, 1, Afgezegd), c.rij(4, 2, Afgezegd), c.rij(4, 3, Afgezegd)};
    const StandUitvoer uit = c.bereken();
    const double waarde = rijVan(uit, 4).WaardePunten;
    EXPECT_DOUBLE_EQ(puntenVan(c.in, uit, afz[2]) * 6, waarde) << "factor 1 of the own value";
    EXPECT_GT(puntenVan(c.in, uit, afz[0]), 0);
    EXPECT_EQ(rijVan(uit, 4).AantalAfzeggingen, 3);
}

TEST(Keizer, NietGespeeldeRondeOpStartwaarde)
{
    // Member 4 has no row in round 2: factor times his start value, whatever his value now is.
    Competitie c = keizer(2);
    c.in.groep.FactorNietGespRonden = 2;
    c.partij(1, 4, 1, 2);
    c.partij(2, 1, 2, 2);
    const StandUitvoer uit = c.bereken();
    const AfgelintRij& r4 = rijVan(uit, 4);
    EXPECT_DOUBLE_EQ(r4.WaardePunten, 40); // he beat the leader and leads
    EXPECT_DOUBLE_EQ(r4.TotaalPunten, 40 + 2 * 34 / 6.0);
    EXPECT_EQ(r4.RangNummerIntern, 1);
    EXPECT_EQ(r4.VorigRangNummer, 1);
}

TEST(Keizer, WaardenVolgenDeStand)
{
    for (bool herberekenen : {false, true}) {
        Competitie c = keizer(3);
        c.in.groep.VorigeRondenHerberekenen = herberekenen;
        c.in.groep.AantalHerberekeningen = 5;
        c.partij(1, 4, 1, 2);
        c.partij(1, 3, 2, 1);
        c.partij(2, 4, 3, 2);
        c.partij(2, 2, 1, 2);
        c.partij(3, 1, 3, 1);
        c.partij(3, 4, 2, 0);
        const StandUitvoer uit = c.bereken();
        std::vector<int> orde = volgorde(uit);
        ASSERT_EQ(orde.size(), 4u);
        for (int p = 0; p < 4; ++p)
            EXPECT_DOUBLE_EQ(rijVan(uit, orde[p]).WaardePunten, 40 - 2 * p) << herberekenen;
        // The totals order the standings.
        for (int p = 1; p < 4; ++p)
            EXPECT_GE(rijVan(uit, orde[p - 1]).TotaalPunten, rijVan(uit, orde[p]).TotaalPunten);
    }
}

TEST(Keizer, ScoreUitAantalEnPercentage)
{
    for (bool dammen : {false, true}) {
        Competitie c = keizer(12);
        c.in.Dammen = dammen;
        const int scores[] = {2, 2, 2, 2, 1, 0, 0}; // 4½ of 7
        for (int r = 0; r < 7; ++r)
            c.partij(r + 1, 1, 2 + r % 3, scores[r]);
        const AfgelintRij& r1 = rijVan(c.bereken(), 1);
        EXPECT_EQ(r1.ScoreUitAantal, dammen ? "9/07" : "4.5/07");
        EXPECT_DOUBLE_EQ(r1.Percentage, 100.0 * 9 / 14);
    }
}

TEST(Keizer, RondeNul)
{
    Competitie c = keizer(0);
    c.in.deelnemers[2].BeginPuntenKeizer = 12.5;
    const StandUitvoer uit = c.bereken();
    const AfgelintRij& r = rijVan(uit, 3);
    EXPECT_DOUBLE_EQ(r.TotaalPunten, 12.5);
    EXPECT_EQ(r.Rating, 1500);
    // Before the first round the ranking follows the values: member 1 worth 40 leads.
    EXPECT_EQ(volgorde(uit), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_DOUBLE_EQ(rijVan(uit, 4).WaardePunten, 34);
}

Competitie alkmaar(int rondes)
{
    Competitie c(Alkmaar, rondes);
    auto& g = c.in.groep;
    g.FactorWinst = 5;
    g.FactorRemise = 3;
    g.FactorVerlies = 1;
    g.FactorOneven = 3;
    g.FactorNGBS = 5;
    StandDeelnemer& a = c.speler(1, "Aalders", 1800);
    a.StartWaarde = 26;
    a.RatingwaardeBarrierePunten = 100;
    c.speler(2, "Bakker", 2000).StartWaarde = 30;
    c.speler(3, "Claassen", 1900).StartWaarde = 28;
    return c;
}

TEST(Alkmaar, PuntenUitWaardeEnFactor)
{
    const std::pair<int, double> gevallen[] = {{2, 38}, {1, 30}, {0, 22}};
    for (auto [score, punten] : gevallen) {
        Competitie c = alkmaar(1);
        const auto [w, z] = c.partij(1, 1, 2, score);
        const StandUitvoer uit = c.bereken();
        EXPECT_DOUBLE_EQ(puntenVan(c.in, uit, w), punten);
        EXPECT_DOUBLE_EQ(rijVan(uit, 1).TotaalPunten, 100 + punten);
        EXPECT_DOUBLE_EQ(rijVan(uit, 1).Stijging, punten);
        (void)z;
    }
    // A bye at factor 3 earns the own value; a default win the opponent's value when known.
    Competitie c = alkmaar(2);
    const int bye = c.rij(1, 1, Oneven);
    const int tegen = c.rij(1, 2, ReglementairGewonnen, 3, 2);
    c.rij(3, 2, ReglementairVerloren, 1, 0);
    const int niemand = c.rij(2, 2, ReglementairGewonnen, 0, 2);
    const StandUitvoer uit = c.bereken();
    EXPECT_DOUBLE_EQ(puntenVan(c.in, uit, bye), 26);
    EXPECT_DOUBLE_EQ(puntenVan(c.in, uit, tegen), 28 + 8);
    EXPECT_DOUBLE_EQ(puntenVan(c.in, uit, niemand), 30 + 8);
}

TEST(Alkmaar, GewogenPercentage)
{
    Competitie c = alkmaar(3);
    c.partij(1, 1, 2, 2);
    c.partij(2, 3, 1, 0);
    c.partij(3, 1, 2, 1);
    EXPECT_NEAR(rijVan(c.bereken(), 1).Percentage, 100.0 * (4 * 2 + 2 * 1) / (4 * 3), 1e-9);

    // Only federation games, with a win worth less than a loss: no percentage rather than nonsense.
    Competitie e = alkmaar(1);
    e.in.groep.FactorWinstExtern = 1;
    e.in.groep.FactorVerliesExtern = 3;
    e.rij(1, 1, Extern, -10001, 2, "W");
    EXPECT_DOUBLE_EQ(rijVan(e.bereken(), 1).Percentage, 0);
}

TEST(Alkmaar, RondeNulEnBondsteams)
{
    Competitie c = alkmaar(0);
    const StandUitvoer uit = c.bereken();
    const AfgelintRij& r = rijVan(uit, 1);
    EXPECT_DOUBLE_EQ(r.TotaalPunten, 100);
    EXPECT_DOUBLE_EQ(r.WaardePunten, 26);
    EXPECT_DOUBLE_EQ(r.Stijging, 0);
    EXPECT_DOUBLE_EQ(r.Percentage, 0);
    EXPECT_EQ(volgorde(uit), (std::vector<int>{2, 3, 1}));
    for (const AfgelintRij& rij : uit.rijen)
        EXPECT_EQ(rij.HoogsteBondsteam, 1);
}

TEST(Beunder, GemiddeldenVanTegenstandersEnPartijen)
{
    Competitie c(Beunder, 2);
    c.in.groep.PercentageTegenstanders = 50;
    c.in.groep.PuntenWinstBeunder = 1;
    c.in.groep.PuntenRemiseBeunder = 0.5;
    c.speler(1, "Aalders").BeginPuntenBeunder = 1100;
    c.speler(2, "Bakker").BeginPuntenBeunder = 1200;
    c.speler(3, "Claassen").BeginPuntenBeunder = 1000;
    c.partij(1, 1, 2, 2);
    c.partij(2, 3, 1, 2);
    const AfgelintRij& r = rijVan(c.bereken(), 1);
    EXPECT_DOUBLE_EQ(r.WeerstandsPunten, 1100);
    EXPECT_DOUBLE_EQ(r.SonnebornBergerPunten, 500);
    EXPECT_DOUBLE_EQ(r.WaardePunten, 250);
    EXPECT_DOUBLE_EQ(r.TotaalPunten, 800);
    EXPECT_DOUBLE_EQ(r.Percentage, 50);
    EXPECT_EQ(r.ScoreUitAantal, "2.0/2");
    EXPECT_DOUBLE_EQ(r.Stijging, 800 - 1100);

    for (auto [perc, totaal] : {std::pair{100, 1100.0}, {0, 500.0}}) {
        c.in.groep.PercentageTegenstanders = perc;
        EXPECT_DOUBLE_EQ(rijVan(c.bereken(), 1).TotaalPunten, totaal) << perc;
    }
}

TEST(Beunder, RondeNul)
{
    Competitie c(Beunder, 0);
    c.speler(1, "Aalders").BeginPuntenBeunder = 1100;
    const AfgelintRij& r = rijVan(c.bereken(), 1);
    EXPECT_DOUBLE_EQ(r.TotaalPunten, 0);
    EXPECT_DOUBLE_EQ(r.Stijging, -1100);
    EXPECT_EQ(r.ScoreUitAantal, "0.0/0");
}

TEST(Keizer, EigenWaardeEnStartpunten)
{
    // The own value counts once in the total: the winner of a single game holds his value plus
    // the loser's.
    Competitie c = keizer(1);
    c.in.groep.VorigeWaardePuntenMeetellen = true;
    c.partij(1, 1, 2, 2);
    StandUitvoer uit = c.bereken();
    EXPECT_DOUBLE_EQ(rijVan(uit, 1).TotaalPunten, 40 + 38);
    EXPECT_DOUBLE_EQ(rijVan(uit, 2).TotaalPunten, 38 + 40 / 6.0);

    // Start points: the start value times the factor, optionally phased out over the rounds.
    struct Geval {
        int afbouw, rondes;
        double startpunten;
    };
    for (const Geval& g : {Geval{0, 2, 2 * 34}, Geval{4, 2, 2 * 34 * 2 / 4.0}, Geval{4, 1, 2 * 34 * 3 / 4.0}, Geval{2, 3, 0}}) {
        Competitie k = keizer(g.rondes);
        k.in.groep.StartpuntenMeetellen = true;
        k.in.groep.FactorStartwrdMeetellen = 2;
        k.in.groep.AantalRondenAfbStartptn = g.afbouw;
        const StandUitvoer u = k.bereken();
        EXPECT_DOUBLE_EQ(rijVan(u, 4).TotaalPunten, g.startpunten) << g.afbouw << " " << g.rondes;
        EXPECT_DOUBLE_EQ(rijVan(u, 4).Stijging, g.startpunten - rijVan(u, 4).WaardePunten);
    }
}

} // namespace
} // namespace club::standings::test

namespace club::standings::test {
namespace {

// Six players, start values 50 down to 45 by member number (or none), rounds 1 to `rondes` played.
Competitie keizerPerCyclus(int rondes, bool startwaarden)
{
    Competitie c(Keizer, rondes);
    KeizerPerCyclus(c.in.groep);
    for (int lid = 1; lid <= 6; ++lid)
        c.speler(lid, QStringLiteral("Speler%1").arg(lid), 1500).StartWaarde = startwaarden ? 51 - lid : 0;
    for (const auto& p : KeizerPerCyclusPartijen)
        if (p[0] <= rondes)
            c.partij(p[0], p[1], p[2], p[3]);
    return c;
}

TEST(Keizer, EenNieuweCyclusBegintOpDeStartwaarden)
{
    // After round 4 only round 4 counts, scored with the start values (the values of the first
    // cycle's standings do not carry over): 1 beats 2 (49), 3 and 4 draw (47 and 48), 6 beats 5 (46),
    // the losers earn a sixth of the winner's value. Without extra passes both modes agree.
    struct Geval {
        bool herberekenen;
        int extra;
        double totaal[6];
        std::vector<int> orde;
    };
    const Geval gevallen[] = {
        {false, 0, {49, 50 / 6.0, 23.5, 24, 7.5, 46}, {1, 6, 4, 3, 2, 5}},
        {true, 0, {49, 50 / 6.0, 23.5, 24, 7.5, 46}, {1, 6, 4, 3, 2, 5}},
        // One extra pass rescores round 4 with the values of that order: 2 is worth 46, 5 45, 6 49,
        // 4 48 and 3 47.
        {true, 1, {46, 50 / 6.0, 24, 23.5, 49 / 6.0, 45}, {1, 6, 3, 4, 2, 5}},
    };
    for (const Geval& g : gevallen) {
        Competitie c = keizerPerCyclus(4, true);
        c.in.groep.VorigeRondenHerberekenen = g.herberekenen;
        c.in.groep.AantalHerberekeningen = g.extra;
        const StandUitvoer uit = c.bereken();
        for (int lid = 1; lid <= 6; ++lid) {
            const AfgelintRij& r = rijVan(uit, lid);
            EXPECT_NEAR(r.TotaalPunten, g.totaal[lid - 1], 1e-9) << g.herberekenen << g.extra << " member " << lid;
            EXPECT_EQ(r.AantalIntPartijen, 1) << "the first cycle's games do not count";
        }
        EXPECT_EQ(volgorde(uit), g.orde) << g.herberekenen << g.extra;
        for (int p = 0; p < 6; ++p)
            EXPECT_DOUBLE_EQ(rijVan(uit, g.orde[p]).WaardePunten, 50 - p);
    }

    // Looking back at the first cycle after round 4 gives its standings as they were after round 3.
    for (bool herberekenen : {false, true}) {
        Competitie voor = keizerPerCyclus(3, true);
        Competitie terug = keizerPerCyclus(4, true);
        for (Competitie* c : {&voor, &terug})
            c->in.groep.VorigeRondenHerberekenen = herberekenen;
        terug.in.HuidigeRonde = 3;
        const StandUitvoer a = voor.bereken();
        const StandUitvoer b = terug.bereken();
        EXPECT_EQ(b.HuidigeRonde, 3);
        EXPECT_TRUE(a.rijen == b.rijen) << herberekenen;
        EXPECT_GT(rijVan(a, 6).TotaalPunten, 0);
        EXPECT_EQ(rijVan(a, 6).AantalIntPartijen, 3);
    }

    // A competition without start values earns nothing in the first round of either cycle: every
    // game is worth a factor times a value of 0. From the second round of a cycle the values follow
    // the standings.
    for (int rondes : {1, 4}) {
        const StandUitvoer uit = keizerPerCyclus(rondes, false).bereken();
        for (const AfgelintRij& r : uit.rijen)
            EXPECT_DOUBLE_EQ(r.TotaalPunten, 0) << rondes << " member " << r.Lidnummer;
    }
    EXPECT_GT(rijVan(keizerPerCyclus(2, false).bereken(), 6).TotaalPunten, 0);
}

} // namespace
} // namespace club::standings::test
