// The cells of the cross table and the score table, worked out from rows in memory.
#include "app/records/competitiecodes.h"
#include "tabelfixture.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::standingslists;
using namespace club::standingslists::test;
using standings::Uitslag;

namespace {

TEST(StandingsListsTexts, BoardPointsAndPadding)
{
    // A zero before the half is dropped, so 0.5 gives "½" while 0 itself still gives "0". The
    // expected strings go through fromUtf8 because ½ is not ASCII.
    const struct {
        double b;
        const char* tekst;
    } bord[] = {{0, "0"}, {0.5, "½"}, {1, "1"}, {1.5, "1½"}, {2.5, "2½"}, {3, "3"}, {12.5, "12½"}};
    for (const auto& c : bord)
        EXPECT_EQ(BordpuntenTekst(c.b), QString::fromUtf8(c.tekst)) << c.b;

    // Two characters is a minimum width, not a limit: the trailing blank of " 1 " goes and its
    // leading one stays, while "12.5" is not cut.
    EXPECT_EQ(TweeTekens(" 1 "), " 1");
    EXPECT_EQ(TweeTekens("1R"), "1R");
    EXPECT_EQ(TweeTekens("12.5"), "12.5");

    // The decimal separator comes from the layout passed in, and rounding is to nearest: 66.666
    // with one decimal becomes "66,7".
    CelOpmaak opmaak;
    opmaak.CijfersPunten = 1;
    opmaak.fmt.DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(PuntenTekst(4.5, opmaak), "4,5");
    EXPECT_EQ(PercentageTekst(66.666, opmaak), "66,7");
}

// Four players in rank order: 1 Anna, 2 Bram, 3 Cor, 4 Dirk.
KruistabelInvoer VierSpelers()
{
    // A player's place in this vector is his row and column in the table, so member 11 is index 0
    // and member 14 index 3. The results stay empty for each test to fill.
    KruistabelInvoer in;
    in.spelers = {Speler(11, "Anna", "A"), Speler(12, "Bram", "B"), Speler(13, "Cor", "C"), Speler(14, "Dirk", "D")};
    in.StartRonde = 1;
    in.EindRonde = 9;
    // Without decimals a point shows as " 1"; tests that need halves to be visible raise this to
    // 1.
    in.opmaak.CijfersPunten = 0;
    in.opmaak.BreedtePunten = 4;
    return in;
}

TEST(StandingsListsCrossTable, PairCells)
{
    struct Geval {
        const char* wat;
        std::vector<Uitslag> rijen; // rows of player 11 against 12 (and 12's own where it matters)
        bool inclVoorlopig;
        bool bordpunten;
        bool dammen;
        const char* cel;  // cell of 11 against 12
        QChar kleur;
    };
    // The row is taken by value, so the mark lands on a copy that can be used inside the
    // initialiser list below.
    auto voorlopig = [](Uitslag u) {
        u.Afgebroken = true;
        return u;
    };
    auto zonderUitslag = [](Uitslag u) {
        u.GeenUitslag = true;
        return u;
    };
    // In the draughts case round 5 is listed before round 1, yet "2|0" puts round 1 first: the
    // round decides the order, not the input. The next case gives 11 and 12 one game, but 13 and
    // 14 meet twice, which puts the whole table in two-game mode and leaves "2|" with an open
    // second half.
    const Geval gevallen[] = {
        {"a win", {Rij(11, 1, 12, 1)}, false, false, false, " 1", 'W'},
        {"a loss with black", {Rij(11, 1, 12, 0, "Z")}, false, false, false, " 0", 'Z'},
        {"won by default", {Rij(11, 1, 12, 1, "", int(WedstrijdType::ReglementairGewonnen))}, false, false, false, "1R", QChar()},
        {"paired, no result yet", {zonderUitslag(Rij(11, 1, 12, 0))}, false, false, false, " .", 'W'},
        {"a provisional result that does not count", {voorlopig(Rij(11, 1, 12, 1))}, false, false, false, "", QChar()},
        {"a provisional result that counts", {voorlopig(Rij(11, 1, 12, 1))}, true, false, false, " 1", 'W'},
        {"half a board point", {Rij(11, 1, 12, 1, "W", 0, 0.5)}, false, true, false, " ½", 'W'},
        {"two games summed in chess", {Rij(11, 1, 12, 1), Rij(11, 5, 12, 1, "Z")}, false, false, false, " 2", 'W'},
        {"two draughts games side by side", {Rij(11, 5, 12, 0, "Z"), Rij(11, 1, 12, 2)}, false, false, true, "2|0", 'W'},
        {"one of two draughts games played", {Rij(11, 1, 12, 2), Rij(13, 1, 14, 2), Rij(13, 2, 14, 2)}, false, false,
         true, "2|", 'W'},
        {"a game outside the round range", {Rij(11, 10, 12, 1)}, false, false, false, "", QChar()},
    };
    for (const Geval& g : gevallen) {
        KruistabelInvoer in = VierSpelers();
        in.uitslagen = g.rijen;
        in.InclVoorlopig = g.inclVoorlopig;
        in.opmaak.MetBordpunten = g.bordpunten;
        in.Dammen = g.dammen;
        const Kruistabel t = BouwKruistabel(in);
        EXPECT_EQ(t.cel(0, 1), QString::fromUtf8(g.cel)) << g.wat;
        EXPECT_EQ(t.kleur[0][1], g.kleur) << g.wat;
        // A cell is filled from the rows of its own row's player; the opponent's cell is not
        // derived by mirroring the score.
        EXPECT_EQ(t.cel(1, 0), QString()) << g.wat << ": only 11's rows were given";
    }
}

TEST(StandingsListsCrossTable, MeetingsDecideTheMode)
{
    // Score 2 is a white win worth 2 points to 11, and score 1 a draw with one point each for 13
    // and 14.
    KruistabelInvoer in = VierSpelers();
    Partij(in.uitslagen, 1, 11, 12, 2);
    Partij(in.uitslagen, 1, 13, 14, 1);
    EXPECT_TRUE(BouwKruistabel(in).EenPartijPerPaar);

    // Colours are reversed and white scores 0, so 11 wins again: 2 + 2 makes the " 4" below. One
    // pair meeting twice is enough to end the single-game mode for the table.
    Partij(in.uitslagen, 2, 12, 11, 0);
    Kruistabel t = BouwKruistabel(in);
    EXPECT_FALSE(t.EenPartijPerPaar);
    EXPECT_FALSE(t.TweePartijenPerPaar) << "chess sums the games";
    EXPECT_EQ(t.cel(0, 1), " 4");

    // The rows stay the same; only this switch turns the sum " 4" into "2|2".
    in.Dammen = true;
    t = BouwKruistabel(in);
    EXPECT_TRUE(t.TweePartijenPerPaar);
    EXPECT_EQ(t.cel(0, 1), "2|2");
    EXPECT_EQ(t.cel(1, 0), "0|0");
    EXPECT_EQ(t.cel(2, 3), "1|") << "a pair that met once in this mode";
}

TEST(StandingsListsCrossTable, Diagonal)
{
    KruistabelInvoer in = VierSpelers();
    // Dirk keeps his column although he no longer plays, so the default win against him still has
    // a pair cell to go to.
    in.spelers[3].Speelt = false; // Dirk stopped but is still ranked
    in.gestopt = {15};            // a stopped player who is no row of the table
    in.spelers[0].BeginPunten = 3;
    in.spelers[2].BeginPunten = 5;
    // The second row states its 0.5 board points because Rij would otherwise take half of the 0.5
    // points, 0.25, and the board point total at the end would not be 1½.
    in.uitslagen = {
        Rij(11, 1, 0, 1, "", int(WedstrijdType::Oneven)),
        Rij(11, 2, 0, 0.5, "", int(WedstrijdType::Afgezegd), 0.5),
        Rij(11, 3, 14, 1, "", int(WedstrijdType::ReglementairGewonnen)),        // in the pair cell against Dirk, not on the diagonal
        Rij(11, 4, 15, 1, "", int(WedstrijdType::ReglementairGewonnen)),        // the opponent has no column: on the diagonal
        Rij(11, 5, 12, 1, "W", 0),                     // a game: the pair cell only
        Rij(12, 2, 0, 1, "", int(WedstrijdType::Oneven)),
    };
    in.opmaak.CijfersPunten = 1;
    const Kruistabel t = BouwKruistabel(in);
    EXPECT_EQ(t.cel(0, 0), "5.5") << "1 + 0.5 + 1 + start points 3";
    EXPECT_EQ(t.cel(0, 3), "1.0R");
    EXPECT_EQ(t.cel(0, 1), "1.0");
    EXPECT_EQ(t.cel(1, 1), "1.0");
    EXPECT_EQ(t.cel(2, 2), " X") << "start points alone do not fill the diagonal";
    EXPECT_EQ(t.cel(3, 3), " X");

    in.opmaak.MetBordpunten = true;
    EXPECT_EQ(BouwKruistabel(in).cel(0, 0), QString::fromUtf8("1½")) << "board points 0.5 + 0.5 + 0.5, no start points";
}

TEST(StandingsListsScoreTable, RoundCells)
{
    ScoretabelInvoer in;
    in.spelers = {Speler(11, "Anna", "A"), Speler(12, "Bram", "B")};
    in.StartRonde = 3;
    in.EindRonde = 8;
    // Reason 2 is the only own reason known here, so the row with reason 3 must fall back to
    // S::Overig.
    in.redenen = {2};
    auto zonderUitslag = Rij(11, 4, 12, 0);
    zonderUitslag.GeenUitslag = true;
    auto voorlopigZwart = Rij(12, 3, 11, 0, "Z");
    voorlopigZwart.Afgebroken = true;
    in.uitslagen = {
        Rij(11, 1, 12, 1),                                 // before the range
        Rij(11, 3, 12, 1, "W", 0, 2.5),
        zonderUitslag,
        Rij(11, 6, 0, 1, "", int(WedstrijdType::Oneven), 0.5),
        Rij(11, 6, 0, 0, "", int(WedstrijdType::Afgezegd), 0),     // the round's other row, first in key order, stands
        Rij(11, 7, 0, 0, "", EigenRedenCode(2), 3),
        Rij(11, 8, 0, 0, "", EigenRedenCode(3), 0), // a reason that no longer exists
        voorlopigZwart,
        Rij(12, 4, 0, 1, "", int(WedstrijdType::ReglementairGewonnen)),
        Rij(12, 5, 0, 0, "", int(WedstrijdType::ReglementairVerloren)),
        Rij(12, 6, 0, 0, "", int(WedstrijdType::Extern)),
        Rij(12, 7, 0, 0, "", int(WedstrijdType::Vrijgesteld)),
        Rij(12, 8, 11, 1, "Z"),
    };
    // Cells now show board points, which Rij sets to half the points unless given: the default win
    // of 12 in round 4 has 1 point and reads "½".
    in.opmaak.MetBordpunten = true;
    const Scoretabel t = BouwScoretabel(in);
    // Rounds 3 to 8 give six columns. The assertion stops the test before the loop below could
    // index past a shorter row.
    ASSERT_EQ(t.rondes, 6);
    using S = RondeSoort;
    // A paired game without result and a round without a row both have empty text; only the kind
    // tells GeenUitslag from Geen.
    const struct {
        int rij, ronde;
        const char* tekst;
        RondeSoort soort;
    } verwacht[] = {
        {0, 3, "2½", S::Wit},     {0, 4, "", S::GeenUitslag}, {0, 5, "", S::Geen},
        {0, 6, " 0", S::Afgezegd},  {0, 7, " 3", S::EigenReden}, {0, 8, " 0", S::Overig},
        {1, 3, " 0", S::Wit},     {1, 4, " ½", S::ReglementairGewonnen}, {1, 5, " 0", S::ReglementairVerloren},
        {1, 6, " 0", S::Extern},  {1, 7, " 0", S::Vrijgesteld}, {1, 8, " ½", S::Zwart},
    };
    for (const auto& v : verwacht) {
        // Columns count from the start round, so the 3 must follow in.StartRonde if that changes.
        const ScoreCel& c = t.cellen[size_t(v.rij)][size_t(v.ronde - 3)];
        EXPECT_EQ(c.tekst, QString::fromUtf8(v.tekst)) << v.rij << " round " << v.ronde;
        EXPECT_EQ(c.soort, v.soort) << v.rij << " round " << v.ronde;
    }
    // With the switch off the same row is expected above as S::Wit, so the kind of this cell
    // depends on it.
    in.InclVoorlopig = true;
    EXPECT_EQ(BouwScoretabel(in).cellen[1][0].soort, S::Zwart) << "a provisional game with black that counts";

    // The end round now lies before start round 3; the count must come out as zero and not
    // negative.
    in.EindRonde = 2;
    EXPECT_EQ(BouwScoretabel(in).rondes, 0) << "a cycle that has not begun has no round columns";
}

TEST(StandingsListsScoreTable, NumbersPerSubgroupAndNotPlayedValue)
{
    std::vector<TabelSpeler> spelers = {Speler(1, "", "a"), Speler(2, "", "b"), Speler(3, "", "c"),
                                        Speler(4, "", "d"), Speler(5, "", "e")};
    // Numbering restarts at the change of sub-group, giving 1, 2 for A and 1, 2, 3 for B; with the
    // flag off the sub-groups are ignored.
    spelers[0].Subgroep = spelers[1].Subgroep = QStringLiteral("A");
    spelers[2].Subgroep = spelers[3].Subgroep = spelers[4].Subgroep = QStringLiteral("B");
    EXPECT_EQ(TabelNummers(spelers, true), (std::vector<int>{1, 2, 1, 2, 3}));
    EXPECT_EQ(TabelNummers(spelers, false), (std::vector<int>{1, 2, 3, 4, 5}));

    EXPECT_EQ(NietGespeeldWaarde(int(PuntenSysteem::Keizer), 40, 3), 20);
    EXPECT_EQ(NietGespeeldWaarde(int(PuntenSysteem::Alkmaar), 30, 1), 22);
    // The Swiss system must give a result that tests as false, where the two systems above yield a
    // number.
    EXPECT_FALSE(NietGespeeldWaarde(int(PuntenSysteem::Zwitsers), 30, 1));
}

} // namespace
