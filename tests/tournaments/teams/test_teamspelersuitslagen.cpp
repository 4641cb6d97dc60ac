// The results of the players of two teams that meet: the board list, its rows and the match result.
#include "toernooiteamshulp.h"

#include "clubbouwer.h"

#include "tournaments/teams/teamspelersuitslagen.h"

namespace club::test {
namespace {

using namespace toernooiteams;

// The member numbers under which the two teams themselves are entered in the season; the players
// have 1 to 8.
constexpr int Thuis = 20001, Uit = 20002;

// Collects what the board list or session reports in gemeld and hands out the answers a test has
// put in antwoorden, so that questions are settled without a dialog.
struct TeamSpelersTest : ToernooiTeamTest {
    std::vector<tekst::Bericht> gemeld;
    std::deque<Answer> antwoorden;

    TeamSpelersTest()
    {
        ClubBouwer b(p.db, Jaar);
        b.teamLid(Thuis, TeamA).teamLid(Uit, TeamB);
        for (int lid : {Thuis, Uit})
            b.deelnemer({.lidnr = lid, .groep = Vier, .speelt = true});
        // Players 1 to 4 belong to the home team and 5 to 8 to the away team. The link is the
        // team's member number in speeltInTeam, not TeamA or TeamB.
        for (int i = 1; i <= 8; ++i) {
            b.speler(i, QStringLiteral("Voornaam%1").arg(i), QStringLiteral("Naam%1").arg(i), {.speeltIntern = true});
            b.deelnemer({.lidnr = i, .groep = Vier, .speelt = true, .speeltInTeam = i <= 4 ? Thuis : Uit});
        }
        p.sel.HuidigeRonde = 1;
    }
    // The function returned holds a pointer to this fixture, so a list or session made with it
    // must not outlive the test. With no answer queued it gives Ok; otherwise each report takes
    // one answer from the front, including reports that ask nothing.
    BordLijst::Melding melder()
    {
        return [this](MessageKind, tekst::Bericht bericht, const QString&, Buttons) {
            gemeld.push_back(bericht);
            if (antwoorden.empty())
                return Answer::Ok;
            const Answer a = antwoorden.front();
            antwoorden.pop_front();
            return a;
        };
    }
    // Each call makes a new session that reads the stored rows again, which is how the tests see
    // what another session has really saved.
    std::unique_ptr<TeamSpelersSessie> sessie() { return std::make_unique<TeamSpelersSessie>(uom(), Thuis, Uit, melder()); }
    // Home players 1..4 white, away players 5..8 black, in board order.
    static void Zet(BordLijst& l)
    {
        // The order matters: 1 to 4 each open a board and 5 to 8 then fill the black seats, giving
        // 1-5, 2-6, 3-7 and 4-8. A failing ASSERT leaves only this helper, not the test that
        // called it.
        for (int lid = 1; lid <= 8; ++lid)
            ASSERT_TRUE(l.Plaats(lid, {}));
    }
    int rijen(const db::Values& waar = {}) { return p.db.count("RndUitsl", waar); }
};

TEST_F(TeamSpelersTest, ThuisspelersNemenBordenEnUitspelersZwart)
{
    BordLijst l(4, {1, 2, 3, 4}, {5, 6, 7, 8}, melder());
    Zet(l);
    ASSERT_EQ(l.Borden().size(), 4u);
    // Index b pairs player b + 1 with b + 5, so index 3 holds 4 against 8.
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(l.Borden()[size_t(b)].regel.Witspeler, b + 1);
        EXPECT_EQ(l.Borden()[size_t(b)].regel.ZwartSpeler, b + 5);
        EXPECT_FALSE(l.Borden()[size_t(b)].kleurWissel);
    }
    EXPECT_EQ(l.VolgendeVrije({1, 2, 3, 4}, 3), 0) << "everyone placed: the starting row";
    EXPECT_TRUE(l.Gewijzigd());
    // A fifth board does not exist; a player placed again is asked about.
    BordLijst vol(1, {1, 2}, {5}, melder());
    ASSERT_TRUE(vol.Plaats(1, {}));
    EXPECT_FALSE(vol.Plaats(2, {}));
    // Queued only now: the refusal of player 2 just above has already been reported and got the
    // default Ok. Set earlier, the No would have been used up there and the question about player
    // 1 answered with Ok.
    antwoorden = {Answer::No};
    EXPECT_FALSE(vol.Plaats(1, QStringLiteral("Voornaam1 Naam1")));
    EXPECT_EQ(gemeld, (std::vector<tekst::Bericht>{uitslagbericht::Vol, uitslagbericht::AlGeplaatst}));
    EXPECT_EQ(vol.Borden().size(), 1u);
    // The search starts at row 0, where player 1 is already placed, and stops at row 1 with player
    // 2.
    EXPECT_EQ(vol.VolgendeVrije({1, 2}, 0), 1);
}

TEST_F(TeamSpelersTest, ElkeUitslagGeeftZijnRijen)
{
    // The result as entered for white, with white's score and board points, followed by the
    // complete rows expected for white and black.
    struct Geval {
        Uitslag u;
        int score;
        double bp;
        RndUitslRij wit, zwart;
    };
    // Nr is fixed at 3 because the loop below passes round 3 to RijenVanBord; the two must change
    // together.
    const auto rij = [](int lid, int tegen, int soort, int score, double bp, const char* kleur, bool geen = false) {
        RndUitslRij r;
        r.Lidnummer = lid;
        r.LidnummerTegenstander = tegen;
        r.WedstrijdType = soort;
        r.Score = score;
        r.BordPunten = bp;
        r.Kleur = QString::fromLatin1(kleur);
        r.GeenUitslag = geen;
        r.Nr = 3;
        return r;
    };
    // Black's row mirrors white's: the board points of a decided board add up to 1, and WinstRegl
    // gives white type 5 and black type 6, while VerliesRegl turns them round. Without a result
    // both rows carry zeros and GeenUitslag.
    const Geval gevallen[] = {
        {Uitslag::Winst, 2, 1, rij(1, 5, 0, 2, 1, "W"), rij(5, 1, 0, 0, 0, "Z")},
        {Uitslag::Remise, 1, 0.5, rij(1, 5, 0, 1, 0.5, "W"), rij(5, 1, 0, 1, 0.5, "Z")},
        {Uitslag::WinstRegl, 2, 1, rij(1, 5, 5, 2, 1, "W"), rij(5, 1, 6, 0, 0, "Z")},
        {Uitslag::VerliesRegl, 0, 0, rij(1, 5, 6, 0, 0, "W"), rij(5, 1, 5, 2, 1, "Z")},
        {Uitslag::Geen, 0, 0, rij(1, 5, 0, 0, 0, "W", true), rij(5, 1, 0, 0, 0, "Z", true)},
    };
    for (const Geval& g : gevallen) {
        // A fresh list for each case, so that no result or current board is carried over from the
        // one before.
        BordLijst l(4, {1}, {5}, melder());
        ASSERT_TRUE(l.Plaats(1, {}));
        ASSERT_TRUE(l.Plaats(5, {}));
        ASSERT_TRUE(l.VulUitslag(g.u, g.score, g.bp));
        const std::vector<RndUitslRij> r = RijenVanBord(l.Borden()[0], 3);
        ASSERT_EQ(r.size(), 2u) << int(g.u);
        EXPECT_EQ(r[0], g.wit) << int(g.u);
        EXPECT_EQ(r[1], g.zwart) << int(g.u);
    }
    // A bye: one row of the player.
    BordLijst l(4, {1}, {5}, melder());
    ASSERT_TRUE(l.Plaats(1, {}));
    EXPECT_FALSE(l.VulUitslag(Uitslag::Winst, 2, 1)) << "a seat is empty";
    // Compares the whole list of reports, so it also shows that the five cases above reported
    // nothing.
    EXPECT_EQ(gemeld, std::vector<tekst::Bericht>{uitslagbericht::LegeStoel});
    ASSERT_TRUE(l.Oneven());
    const std::vector<RndUitslRij> r = RijenVanBord(l.Borden()[0], 1);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].WedstrijdType, int(WedstrijdType::Oneven));
}

TEST_F(TeamSpelersTest, DeWedstrijduitslagVolgtDeThuisspelers)
{
    BordLijst l(4, {1, 2, 3, 4}, {5, 6, 7, 8}, melder());
    Zet(l);
    // Home white on boards 1 and 3, black on 2 and 4.
    for (int b : {1, 3}) {
        // Wissel works on the current board, so that has to be set first. The indexes 1 and 3 are
        // the second and fourth board.
        l.ZetHuidig(b);
        ASSERT_TRUE(l.Wissel());
    }
    EXPECT_TRUE(l.Borden()[1].kleurWissel);
    l.ZetHuidig(0);
    // Four results after a single ZetHuidig: each entry moves on to the next board. The results
    // count for white, which on boards 2 and 4 is the away player after the swap.
    ASSERT_TRUE(l.VulUitslag(Uitslag::Winst, 2, 1));
    ASSERT_TRUE(l.VulUitslag(Uitslag::Remise, 1, 0.5));
    ASSERT_TRUE(l.VulUitslag(Uitslag::Verlies, 0, 0));
    ASSERT_TRUE(l.VulUitslag(Uitslag::Winst, 2, 1));
    Teruggave t = TeruggaveVan(l.Borden(), 4);
    EXPECT_EQ(t.soort, Teruggave::Soort::Uitslag);
    // Seen from the home team: 1 for the win on board 1, 0.5 for the draw, 0 for the loss on board
    // 3, and 0 on board 4, where the winning white is the away player. That is 1.5 of 4, below
    // half, so the score is 0.
    EXPECT_EQ(t.bordpunten, 1.5);
    EXPECT_EQ(t.score, 0);
    EXPECT_EQ(WedstrijdTekst(1.5, 4, false), "1.5-2.5");
    // With true the points are doubled to avoid fractions: 1.5 and 2.5 become 3 and 5.
    EXPECT_EQ(WedstrijdTekst(1.5, 4, true), "3-5");
    EXPECT_EQ(WedstrijdTekst(2, 4, false), "2.0-2.0");

    // Half the boards: a draw.
    l.ZetHuidig(2);
    // Board 3 goes from 0 to 0.5, which makes 1 + 0.5 + 0.5 + 0 = 2.0, exactly half of four
    // boards.
    ASSERT_TRUE(l.VulUitslag(Uitslag::Remise, 1, 0.5));
    t = TeruggaveVan(l.Borden(), 4);
    EXPECT_EQ(t.bordpunten, 2.0);
    EXPECT_EQ(t.score, 1);
    // A swap keeps the result with the seat: the new white wins.
    l.ZetHuidig(0);
    ASSERT_TRUE(l.Wissel());
    EXPECT_EQ(l.Borden()[0].regel.Witspeler, 5);
    EXPECT_EQ(l.Borden()[0].regel.uitslag, Uitslag::Winst);
    EXPECT_TRUE(l.Borden()[0].kleurWissel);

    // A board without result: the match has none either; a board of one player: nothing goes back.
    l.ZetHuidig(2);
    ASSERT_TRUE(l.VulUitslag(Uitslag::Geen, 0, 0));
    EXPECT_EQ(TeruggaveVan(l.Borden(), 4).soort, Teruggave::Soort::Leeg);
    // Leaves three boards where four are needed. Although board 3 still has no result, the answer
    // changes from Leeg to Niets: an incomplete line-up weighs more than an open result.
    l.Verwijder({3});
    EXPECT_EQ(TeruggaveVan(l.Borden(), 4).soort, Teruggave::Soort::Niets) << "fewer boards than a game has";
    ASSERT_TRUE(l.Plaats(4, {}));
    EXPECT_EQ(TeruggaveVan(l.Borden(), 4).soort, Teruggave::Soort::Niets) << "a seat is empty";
    // No boards at all is a case of its own: it gives Leeg and not Niets, although it too is fewer
    // than four.
    EXPECT_EQ(TeruggaveVan({}, 4).soort, Teruggave::Soort::Leeg);
}

TEST_F(TeamSpelersTest, OpslaanVervangtDeRijenVanDeRondeInEenKeer)
{
    auto s = sessie();
    EXPECT_EQ(s->ThuisNaam(), "Ajax");
    EXPECT_EQ(s->UitNaam(), "Bever");
    ASSERT_EQ(s->ThuisSpelers().size(), 4u);
    Zet(s->Lijst());
    s->Lijst().ZetHuidig(0);
    ASSERT_TRUE(s->Lijst().VulUitslag(Uitslag::WinstRegl, 2, 1));
    ASSERT_TRUE(s->Lijst().VulUitslag(Uitslag::Remise, 1, 0.5));
    s->ZetDatum(QDate(2024, 10, 3));
    ASSERT_TRUE(s->Opslaan());
    // Two rows for each of the four boards, also for the boards without a result. Only boards 1
    // and 2 got one, so boards 3 and 4 account for the four rows with GeenUitslag.
    EXPECT_EQ(rijen(), 8);
    EXPECT_EQ(rijen({{"Lidnummer", 1}, {"WedstrijdType", 5}, {"Nr", 1}}), 1);
    EXPECT_EQ(rijen({{"Lidnummer", 5}, {"WedstrijdType", 6}, {"Kleur", "Z"}}), 1);
    EXPECT_EQ(rijen({{"GeenUitslag", true}}), 4);
    EXPECT_EQ(competitie(Vier).LaatstIngevoerdeRonde, 1);
    EXPECT_TRUE(competitie(Vier).Sorteren);
    EXPECT_EQ(waarde("Select Datum From Rondedat Where Groep = 1 and Ronde = 1"), "2024-10-03");

    // Read again: the same boards; stored again, exactly the same rows.
    auto t = sessie();
    ASSERT_EQ(t->Lijst().Borden().size(), 4u);
    EXPECT_EQ(t->Lijst().Borden()[0].regel.uitslag, Uitslag::WinstRegl);
    EXPECT_EQ(t->Lijst().Borden()[1].regel.uitslag, Uitslag::Remise);
    EXPECT_EQ(t->Datum(), QDate(2024, 10, 3));
    // Filling the list from the stored rows must not count as a change.
    EXPECT_FALSE(t->Gewijzigd());
    EXPECT_EQ(t->UitslagTekst(t->Lijst().Borden()[1]), t->Teksten().TekstRemise);
    ASSERT_TRUE(t->Opslaan());
    // Still 8 and not 16: storing replaces the round's rows instead of adding to them.
    EXPECT_EQ(rijen(), 8);

    // A player removed from the list loses his rows; an emptied list leaves none.
    t->Lijst().Verwijder({3});
    ASSERT_TRUE(t->Opslaan());
    EXPECT_EQ(rijen({{"Lidnummer", 4}}) + rijen({{"Lidnummer", 8}}), 0);
    t->Lijst().Verwijder({0, 1, 2});
    ASSERT_TRUE(t->Opslaan());
    EXPECT_EQ(rijen(), 0);
}

TEST_F(TeamSpelersTest, EenSpelerZonderLidrijLaatAllesStaan)
{
    auto s = sessie();
    Zet(s->Lijst());
    ASSERT_TRUE(s->Opslaan());
    // A row of the team itself in the same round, next to those of its players, to see that
    // storing the players leaves it alone.
    ClubBouwer(p.db, Jaar).uitslag({.lidnr = Thuis, .groep = Vier, .ronde = 1, .soort = WedstrijdType::Partij, .tegenstander = Uit});
    // Removed only after the session has placed player 8, so that the missing member row comes to
    // light when storing.
    p.db.deleteRows("Leden", {{"LidNummer", 8}});
    s->Lijst().ZetHuidig(0);
    ASSERT_TRUE(s->Lijst().VulUitslag(Uitslag::Winst, 2, 1));
    EXPECT_FALSE(s->Opslaan());
    EXPECT_EQ(neemMeldingen(), QStringList{bericht(uitslagbericht::GeenLid)});
    // The new win on board 1 would have taken GeenUitslag from two rows. Still finding 8, and not
    // 6, shows that nothing of the refused store was kept.
    EXPECT_EQ(rijen({{"GeenUitslag", true}}), 8) << "the rows stored before stay as they were";
    EXPECT_EQ(rijen({{"Lidnummer", Thuis}}), 1) << "the teams' own rows are the results entry's";
}

} // namespace
// Cancelling drops the boards and the date typed since the list was read or stored; nothing is
// written. (The other sessions' rows are in the club year's scenario, which has no team tournament.)
TEST_F(TeamSpelersTest, AnnulerenGaatTerugNaarWatGelezenOfOpgeslagenIs)
{
    auto s = sessie();
    Zet(s->Lijst());
    s->ZetDatum(QDate(2024, 10, 3));
    ASSERT_TRUE(s->Opslaan());
    // A copy, not a reference, as the session's own boards are changed below.
    const std::vector<Bord> opgeslagen = s->Lijst().Borden();

    // The last two boards, 3-7 and 4-8, move up, so the draw entered next is on the board at new
    // index 0. Cancelling thus has to undo removed boards, a changed result and a new date
    // together.
    s->Lijst().Verwijder({0, 1});
    s->Lijst().ZetHuidig(0);
    ASSERT_TRUE(s->Lijst().VulUitslag(Uitslag::Remise, 1, 0.5));
    s->ZetDatum(QDate(2024, 10, 10));
    ASSERT_TRUE(s->Gewijzigd());
    s->Annuleer();
    EXPECT_FALSE(s->Gewijzigd());
    EXPECT_EQ(s->Lijst().Borden(), opgeslagen);
    EXPECT_EQ(s->Datum(), QDate(2024, 10, 3));
    EXPECT_EQ(rijen(), 8);
    EXPECT_EQ(rijen({{"GeenUitslag", true}}), 8);
    // Annuleer is checked in the session above; this new session checks that the stored boards
    // were not touched either.
    auto t = sessie();
    ASSERT_EQ(t->Lijst().Borden().size(), opgeslagen.size());
    for (size_t b = 0; b < opgeslagen.size(); ++b) {
        EXPECT_EQ(t->Lijst().Borden()[b].regel.Witspeler, opgeslagen[b].regel.Witspeler);
        EXPECT_EQ(t->Lijst().Borden()[b].regel.uitslag, opgeslagen[b].regel.uitslag);
    }
}

} // namespace club::test
