// The federation players' engine as values: counting, the higher-team rule, a second run on the first's
// output, and the ranking's order.
#include "federation/players/engine/herberekening.h"

#include <gtest/gtest.h>

using namespace club::bond::motor;
using club::Uitslagscore;

namespace {

Instellingen TweeTeams()
{
    Instellingen s;
    s.AantalTeams = 2;
    s.PuntenWinst = 1;
    s.PuntenRemise = 0.5;
    s.PuntenVerlies = 0;
    s.MinAantalExtRang = 3;
    s.MaxAantalHogerTeam = 3;
    s.LaatsteBordRonde[1] = 3;
    s.LaatsteBordRonde[2] = 3;
    return s;
}

BordRij Partij(int lid, int team, int ronde, int score, bool wit = true)
{
    BordRij b;
    b.LidNummer = lid;
    b.Team = team;
    b.Ronde = ronde;
    b.Bord = 1;
    b.Score = score;
    b.Wit = wit;
    return b;
}

BondsSpeler Speler(int lid, int bond, int club, const QString& naam = QStringLiteral("Berg"),
                   const QString& voornaam = QStringLiteral("Jan"))
{
    return BondsSpeler{lid, bond, club, true, true, naam, voornaam};
}

// Registered for team 2, one game for team 1 (lost with white), a win with white and a draw with black
// for team 2.
TEST(BondsHerberekening, TeltAllePartijenEigenTeamEnHogerTeam)
{
    const auto uit = Herbereken(TweeTeams(), {Speler(7, 2, 2)},
                                {Partij(7, 1, 3, int(Uitslagscore::Verlies)), Partij(7, 2, 1, int(Uitslagscore::Winst)),
                                 Partij(7, 2, 2, int(Uitslagscore::Remise), false)});
    ASSERT_EQ(uit.size(), 1u);
    const Statistiek& st = uit[0].stat;
    EXPECT_DOUBLE_EQ(st.TotaalExtern, 1.5);
    EXPECT_DOUBLE_EQ(st.TotaalEigenTeam, 1.5);
    EXPECT_EQ(st.AantalPartijenExtern, 3);
    EXPECT_EQ(st.AantalMetWitExtern, 2);
    EXPECT_EQ(st.AantalVoorEigenTeam, 2);
    EXPECT_EQ(st.AantalMetWitEigenTeam, 1);
    EXPECT_EQ(st.ScoreMetWitEigenTeam, 2);
    EXPECT_EQ(st.ScoreMetZwartEigenTeam, 1);
    EXPECT_EQ(st.AantalVoorHogerTeam, 1);
    EXPECT_EQ(st.AantalMetWitHogerTeam, 1);
    EXPECT_EQ(st.AantalVerliesMetWitHt, 1);
    EXPECT_EQ(st.AantalVerliesMetWitExt, 1);
    EXPECT_EQ(st.AantalWinstMetWitExt, 1);
    EXPECT_EQ(st.AantalRemiseMetZwartExt, 1);
    EXPECT_EQ(st.LaagsteTeam, 2);
    EXPECT_EQ(uit[0].PartijenPerTeam, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(uit[0].RangNummer, 1);
}

// What counts: an adjourned game as a draw, results by default and boards without result nowhere,
// rounds past a team's last round with board results nowhere.
TEST(BondsHerberekening, WatMeeTelt)
{
    BordRij afgebroken = Partij(7, 2, 1, int(Uitslagscore::Remise));
    afgebroken.Afgebroken = true;
    BordRij regl = Partij(7, 2, 2, int(Uitslagscore::Winst));
    regl.WedstrijdType = int(BordWedstrijdType::BordReglWinst);
    BordRij zonder = Partij(7, 2, 3, int(Uitslagscore::Verlies));
    zonder.GeenUitslag = true;
    zonder.Score.reset();
    const BordRij later = Partij(7, 2, 4, int(Uitslagscore::Winst));
    const auto uit = Herbereken(TweeTeams(), {Speler(7, 2, 2)}, {afgebroken, regl, zonder, later});
    const Statistiek& st = uit[0].stat;
    EXPECT_EQ(st.AantalPartijenExtern, 1);
    EXPECT_EQ(st.AantalAfgebrokenExtern, 1);
    EXPECT_DOUBLE_EQ(st.TotaalExtern, 0.5);
    EXPECT_EQ(st.AantalRemiseMetWitExt, 1);
    EXPECT_EQ(uit[0].PartijenPerTeam[2], 1);
}

// Registered for team 3, at most 3 games for higher teams: the fourth game for team 2 fixes him in team 2,
// his own team moves up with him, and the higher-team figures start again from his games for team 1.
TEST(BondsHerberekening, HogerTeamRegelZetVastEnTweedeRondeGeeftHetzelfde)
{
    Instellingen s = TweeTeams();
    s.AantalTeams = 3;
    s.LaatsteBordRonde = {0, 6, 6, 6};
    std::vector<BordRij> borden;
    for (int r = 1; r <= 4; ++r)
        borden.push_back(Partij(7, 2, r, int(Uitslagscore::Winst)));
    borden.push_back(Partij(7, 2, 5, int(Uitslagscore::Remise), false));
    borden.push_back(Partij(7, 1, 1, int(Uitslagscore::Verlies)));
    const auto eerste = Herbereken(s, {Speler(7, 3, 3)}, borden);
    const SpelerUitkomst& u = eerste[0];
    EXPECT_EQ(u.stat.LaagsteTeam, 2);
    EXPECT_EQ(u.TeamClub, 2);
    EXPECT_EQ(u.stat.AantalVoorHogerTeam, 1); // the game for team 1
    EXPECT_EQ(u.stat.AantalVerliesMetWitHt, 1);
    EXPECT_EQ(u.stat.AantalWinstMetWitHt, 0);
    // Every game for team 2 is an own-team game: the own team is the one he ends with.
    EXPECT_EQ(u.stat.AantalVoorEigenTeam, 5);

    // The run again on what the first stored: the same rows.
    const auto tweede = Herbereken(s, {Speler(7, u.TeamBond, u.TeamClub)}, borden);
    EXPECT_EQ(tweede[0], u);
}

// Results by default on boards of a higher team never fix a player again in a lower team, and with no
// room for higher-team games the first one fixes him.
TEST(BondsHerberekening, HogerTeamRegelGrensgevallen)
{
    Instellingen s = TweeTeams();
    s.AantalTeams = 3;
    s.LaatsteBordRonde = {0, 6, 6, 6};
    s.MaxAantalHogerTeam = 1;
    std::vector<BordRij> borden;
    for (int r = 1; r <= 3; ++r) {
        BordRij b = Partij(7, 1, r, int(Uitslagscore::Winst));
        b.WedstrijdType = int(BordWedstrijdType::BordReglWinst);
        borden.push_back(b);
    }
    borden.push_back(Partij(7, 2, 1, int(Uitslagscore::Winst)));
    borden.push_back(Partij(7, 2, 2, int(Uitslagscore::Winst)));
    borden.push_back(Partij(7, 3, 1, int(Uitslagscore::Winst)));
    const auto uit = Herbereken(s, {Speler(7, 3, 3)}, borden);
    EXPECT_EQ(uit[0].stat.LaagsteTeam, 2);
    EXPECT_EQ(uit[0].stat.AantalVoorHogerTeam, 0);

    s.MaxAantalHogerTeam = 0;
    const auto direct = Herbereken(s, {Speler(8, 3, 3)}, {Partij(8, 2, 1, int(Uitslagscore::Verlies))});
    EXPECT_EQ(direct[0].stat.LaagsteTeam, 2);
    EXPECT_EQ(direct[0].TeamClub, 2);

    // A federation team outside the season's teams becomes the lowest team.
    const auto buiten = Herbereken(s, {Speler(9, 7, 3)}, {});
    EXPECT_EQ(buiten[0].TeamBond, 3);
    EXPECT_EQ(buiten[0].stat.LaagsteTeam, 3);
}

struct Rangschikking {
    const char* wat;
    std::vector<std::vector<int>> partijen; // per player: scores (white) for team 1, rounds 1..
    std::vector<QString> namen;
    std::vector<int> rangen;
};

// The order of the ranking, a case per row.
TEST(BondsHerberekening, Rangorde)
{
    const std::vector<Rangschikking> gevallen{
        {"more points first", {{2, 2}, {2, 2, 2}}, {"A", "B"}, {2, 1}},
        {"no game ranks last", {{}, {0}}, {"A", "B"}, {2, 1}},
        {"fewer than the minimum below enough games", {{2, 2}, {0, 0, 0}}, {"A", "B"}, {2, 1}},
        {"ties by surname", {{2}, {2}}, {"Zwart", "Aa"}, {2, 1}},
        {"surname before a longer one", {{2}, {2}}, {"Bergman", "Berg"}, {2, 1}},
    };
    for (const Rangschikking& g : gevallen) {
        Instellingen s = TweeTeams();
        s.LaatsteBordRonde = {0, 9, 9};
        std::vector<BondsSpeler> spelers;
        std::vector<BordRij> borden;
        for (size_t i = 0; i < g.partijen.size(); ++i) {
            const int lid = int(i) + 1;
            spelers.push_back(Speler(lid, 2, 2, g.namen[i]));
            for (size_t r = 0; r < g.partijen[i].size(); ++r)
                borden.push_back(Partij(lid, 1, int(r) + 1, g.partijen[i][r]));
        }
        const auto uit = Herbereken(s, spelers, borden);
        for (size_t i = 0; i < uit.size(); ++i)
            EXPECT_EQ(uit[i].RangNummer, g.rangen[i]) << g.wat;
    }
}

// Keys compared field by field: 10 games rank above 9 (a text key put 9 first), the percentage as the
// first criterion of the players with enough games when the setting for them says so, and a player
// outside the ranking gets no rank.
TEST(BondsHerberekening, SleutelPerVeld)
{
    RangSleutel negen{1, 30, 0, 0, 9, QStringLiteral("A"), {}, 1};
    RangSleutel tien = negen;
    tien.Ander = 10;
    EXPECT_TRUE(RanktHoger(tien, negen));

    Instellingen s = TweeTeams();
    s.LaatsteBordRonde = {0, 9, 9};
    s.MinAantalExtRang = 2;
    // Player 1: 3 games, 2 points (66.7 %); player 2: 2 games, 1.5 points (75 %).
    const std::vector<BordRij> borden{Partij(1, 1, 1, 2), Partij(1, 1, 2, 2), Partij(1, 1, 3, 0),
                                      Partij(2, 1, 1, 2), Partij(2, 1, 2, 1)};
    std::vector<BondsSpeler> spelers{Speler(1, 2, 2), Speler(2, 2, 2), Speler(3, 2, 2)};
    spelers[2].InRanglijst = false;
    EXPECT_EQ(Herbereken(s, spelers, borden)[0].RangNummer, 1);
    s.Sorteren1Op = SorteerOp::BordPercentage; // only for players below the minimum: no change
    EXPECT_EQ(Herbereken(s, spelers, borden)[0].RangNummer, 1);
    s.Sorteren2Op = SorteerOp::BordPercentage;
    const auto uit = Herbereken(s, spelers, borden);
    EXPECT_EQ(uit[1].RangNummer, 1);
    EXPECT_EQ(uit[0].RangNummer, 2);
    EXPECT_FALSE(uit[2].RangNummer.has_value());
}

} // namespace

// The own-team percentage the ranking lists and the player's figures share: exact, halves to the even
// whole number (12.5 is 12, 87.5 is 88), none without games.
TEST(EigenTeamProcent, HalvenNaarEvenZonderPartijenGeen)
{
    const struct {
        int halvePunten, partijen;
        std::optional<int> procent;
    } gevallen[] = {
        {1, 4, 12}, {3, 4, 38}, {7, 4, 88}, {5, 4, 62}, {1, 8, 6}, {3, 8, 19}, {2, 3, 33}, {4, 3, 67},
        {0, 5, 0},  {10, 5, 100}, {0, 0, std::nullopt}, {3, 0, std::nullopt},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(EigenTeamProcent(g.halvePunten, g.partijen), g.procent) << g.halvePunten << " half points in " << g.partijen;
}
