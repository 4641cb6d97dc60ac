// The result lines of the results entry: choosing members, results, absences, swapping, removing
// and the checks before storing, each refusal with its message.
#include "app/records/competitiecodes.h"
#include "competition/results/regelmodel.h"
#include "tekst/results.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace club {
namespace {

// Puts a scripted user behind the model: meldingen records each message or question in order, and
// antwoorden supplies the replies to questions from the front.
struct Model : ::testing::Test {
    TGroepgegRij c;
    std::vector<tekst::Bericht> meldingen;
    std::deque<Answer> antwoorden;
    std::unique_ptr<RegelModel> m;

    // Builds a new model on the present settings in c, without lines and with members 1 to 6.
    // Tests that change c call it again afterwards.
    void maak()
    {
        m = std::make_unique<RegelModel>(c, [this](MessageKind, tekst::Bericht nr, const QString&, Buttons b) {
            meldingen.push_back(nr);
            // A plain message is recorded but uses up no scripted answer.
            if (b == Buttons::Ok)
                return Answer::Ok;
            EXPECT_FALSE(antwoorden.empty()) << "unscripted question " << nr.VolgNr();
            // An unexpected question fails the test but is still answered with No, since front()
            // on an empty deque is undefined.
            const Answer a = antwoorden.empty() ? Answer::No : antwoorden.front();
            if (!antwoorden.empty())
                antwoorden.pop_front();
            return a;
        });
        m->Laad({}, {1, 2, 3, 4, 5, 6});
    }
    void SetUp() override
    {
        // Started from an empty record because the refusals test calls SetUp for each case, and a
        // setting of one case must not reach the next.
        c = TGroepgegRij{};
        c.PuntenSysteem = 0;
        c.PuntenWinst = 1;
        c.PuntenOneven = 1;
        c.BordpuntenInclOneven = true;
        maak();
    }
    // Makes one game by choosing white and then black, so no line may be waiting for black at the
    // start. A failed ASSERT leaves only this helper, not the test that called it.
    void partij(int wit, int zwart)
    {
        ASSERT_TRUE(m->Selecteer(wit));
        ASSERT_TRUE(m->Selecteer(zwart));
    }
    const UitslagRegel& regel(int i) const { return m->Regels()[size_t(i)]; }
};

TEST_F(Model, LedenKiezenMaaktPartijen)
{
    // Answers for white 1 against black 2 only, so the round and colour found below also show that
    // the model asks with white first.
    m->eerderGespeeld = [](int w, int z) { return w == 1 && z == 2 ? std::pair{3, QStringLiteral("Z")} : std::pair{0, QString()}; };
    ASSERT_TRUE(m->Selecteer(1));
    // NieuweRegel is false as long as a line waits for black, and true again once the pair is
    // complete.
    EXPECT_FALSE(m->NieuweRegel());
    EXPECT_EQ(regel(0).Wedstrijd, WedstrijdWachtOpZwart);
    EXPECT_FALSE(m->Selecteer(1)); // white of the open line cannot be black as well
    ASSERT_TRUE(m->Selecteer(2));
    EXPECT_TRUE(m->NieuweRegel());
    EXPECT_EQ(regel(0).ZwartSpeler, 2);
    EXPECT_EQ(regel(0).Wedstrijd, int(WedstrijdType::Partij));
    EXPECT_EQ(regel(0).VorigeRonde, 3);
    EXPECT_EQ(regel(0).Vorigekleur, QStringLiteral("Z"));
    EXPECT_TRUE(m->Gewijzigd());
    EXPECT_FALSE(m->Selecteer(2));
    EXPECT_EQ(meldingen, (std::vector<tekst::Bericht>{tekst::UitslagenInvoer::AlInUitslagen, tekst::UitslagenInvoer::AlInUitslagen}));
    // The result is an index from 0 in the loaded members, not a member number: index 2 in {1, 2,
    // 3, 4, 5, 6} is member 3.
    EXPECT_EQ(m->VolgendLid(0), 2); // member 3 is the next one to place

    // A pair that met in this cycle is asked about; No leaves the line open.
    m->gespeeldInCyclus = [](int, int) { return true; };
    ASSERT_TRUE(m->Selecteer(3));
    // The first attempt with member 4 takes No, the second takes Yes. The earlier No is not
    // remembered, so the question appears twice in meldingen.
    antwoorden = {Answer::No, Answer::Yes};
    EXPECT_FALSE(m->Selecteer(4));
    EXPECT_FALSE(m->NieuweRegel());
    EXPECT_TRUE(m->Selecteer(4));
    EXPECT_TRUE(m->NieuweRegel());
    EXPECT_EQ(meldingen, (std::vector<tekst::Bericht>{tekst::UitslagenInvoer::AlInUitslagen, tekst::UitslagenInvoer::AlInUitslagen, tekst::UitslagenInvoer::AlGespeeldInCyclus,
                                                  tekst::UitslagenInvoer::AlGespeeldInCyclus}));
}

TEST_F(Model, UitslagenZettenDeSoortEnGaanDoor)
{
    partij(1, 2);
    partij(3, 4);
    // Results go to the current line, which then moves on, so the test goes back to the first line
    // explicitly.
    m->ZetHuidig(0);
    ASSERT_TRUE(m->VulUitslag(Uitslag::WinstRegl, 2, 1));
    EXPECT_EQ(regel(0).Wedstrijd, int(WedstrijdType::ReglementairGewonnen));
    EXPECT_EQ(m->Huidig(), 1);
    m->ZetHuidig(0);
    // An ordinary win over a default win also turns the kind back into a game; otherwise the line
    // would keep counting as a default.
    ASSERT_TRUE(m->VulUitslag(Uitslag::Winst, 2, 1));
    EXPECT_EQ(regel(0).Wedstrijd, int(WedstrijdType::Partij));
    EXPECT_EQ(regel(0).Score, 2);
    ASSERT_TRUE(m->VulUitslag(Uitslag::NulNulRegl, 0, 0));
    EXPECT_EQ(regel(1).Wedstrijd, int(WedstrijdType::ReglementairVerloren));
    EXPECT_EQ(m->Huidig(), 1); // the last line stays current
    // Clearing the result also takes away the default kind.
    ASSERT_TRUE(m->VulUitslag(Uitslag::Geen, 0, 0));
    EXPECT_EQ(regel(1).Wedstrijd, int(WedstrijdType::Partij));
    EXPECT_EQ(regel(1).uitslag, Uitslag::Geen);
}

TEST_F(Model, ExternePartijMetHetLidOpZwartHoudtZijnEigenScore)
{
    // An external game with no member on white: member 5 has black.
    UitslagRegel ext;
    ext.Witspeler = 0;
    ext.ZwartSpeler = 5;
    ext.Wedstrijd = int(WedstrijdType::Extern);
    m->Laad({ext}, {5});
    ASSERT_TRUE(m->VulUitslag(Uitslag::Winst, 2, 1));
    // The result is given from white's side, so Winst means that member 5 lost. On such a line
    // Score is the member's own: 0, not the 2 passed in.
    EXPECT_EQ(regel(0).Score, 0);
    EXPECT_EQ(regel(0).uitslag, Uitslag::Winst);
    // Swapping puts the member on white: the text turns, his score stays.
    ASSERT_TRUE(m->Wissel());
    EXPECT_EQ(regel(0).Witspeler, 5);
    EXPECT_EQ(regel(0).uitslag, Uitslag::Verlies);
    EXPECT_EQ(regel(0).Score, 0);
}

TEST_F(Model, WeigeringenMetHunMelding)
{
    // One refusal: opzet may change the whole fixture, settings included, while actie sees only
    // the model and must return false with exactly this message.
    struct Geval {
        const char* naam;
        std::function<void(Model&)> opzet;
        std::function<bool(RegelModel&)> actie;
        tekst::Bericht melding;
    };
    // A line with just a member on white, as absences and external games without a named opponent
    // have.
    auto absentie = [](int lid, int soort) {
        UitslagRegel r;
        r.Witspeler = lid;
        r.Wedstrijd = soort;
        return r;
    };
    const Geval gevallen[] = {
        {"knock-out round that is not the latest", [](Model& t) { t.partij(1, 2); t.m->NietLaatsteKnockoutRonde = true; },
         [](RegelModel& m) { return m.VulUitslag(Uitslag::Winst, 2, 1); }, tekst::UitslagenInvoer::KnockoutAlleenLaatste},
        {"a line waits for black", [](Model& t) { t.m->Selecteer(1); },
         [](RegelModel& m) { return m.VulUitslag(Uitslag::Winst, 2, 1); }, tekst::UitslagenInvoer::KiesEerstZwart},
        {"default result on an external game", [&](Model& t) { t.m->Laad({absentie(1, int(WedstrijdType::Extern))}, {1}); },
         [](RegelModel& m) { return m.VulUitslag(Uitslag::WinstRegl, 2, 1); }, tekst::UitslagenInvoer::UitslagPastNiet},
        {"result on apologies", [&](Model& t) { t.m->Laad({absentie(1, int(WedstrijdType::Afgezegd))}, {1}); },
         [](RegelModel& m) { return m.VulUitslag(Uitslag::Winst, 2, 1); }, tekst::UitslagenInvoer::UitslagPastNiet},
        {"apologies in a team competition", [](Model& t) { t.c.AantalBordenPerpartij = 4; t.maak(); },
         [](RegelModel& m) { return m.Afwezig(int(WedstrijdType::Afgezegd), QStringLiteral("A"), {1}); }, tekst::UitslagenInvoer::TeamAlleenOneven},
        {"a game with black cannot become an absence", [](Model& t) { t.partij(1, 2); },
         [](RegelModel& m) { return m.Afwezig(int(WedstrijdType::Afgezegd), QStringLiteral("A"), {2}); }, tekst::UitslagenInvoer::RegelIsPartij},
        {"kind change with internal and external games", [&](Model& t) {
             // With this option the kind of an existing line is fixed. Without it the same step
             // from Afgezegd to Oneven is accepted, as AfwezighedenVoorGeselecteerdeLeden shows.
             t.c.InterneplusExterneUislagenPerRonde = true;
             t.maak();
             t.m->Laad({absentie(1, int(WedstrijdType::Afgezegd))}, {1}); },
         [](RegelModel& m) { return m.Afwezig(int(WedstrijdType::Oneven), QStringLiteral("B"), {1}); }, tekst::UitslagenInvoer::SoortVast},
        {"swap while a line waits", [](Model& t) { t.partij(1, 2); t.m->Selecteer(3); },
         [](RegelModel& m) { return m.Wissel(); }, tekst::UitslagenInvoer::KiesEerstZwart},
    };
    for (const Geval& g : gevallen) {
        // SetUp does not empty meldingen, so that is done separately.
        SetUp();
        meldingen.clear();
        g.opzet(*this);
        // A copy, taken after opzet has run, so that the comparison shows whether the refused
        // action changed a line.
        const auto voorheen = m->Regels();
        EXPECT_FALSE(g.actie(*m)) << g.naam;
        EXPECT_EQ(m->Regels(), voorheen) << g.naam;
        EXPECT_EQ(meldingen, std::vector<tekst::Bericht>{g.melding}) << g.naam;
    }
}

TEST_F(Model, AfwezighedenVoorGeselecteerdeLeden)
{
    // Three members at once, then the bye of one of them changes his line.
    ASSERT_TRUE(m->Afwezig(int(WedstrijdType::Afgezegd), QStringLiteral("Afgezegd"), {1, 2, 3}));
    ASSERT_EQ(m->Regels().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(regel(i).Wedstrijd, int(WedstrijdType::Afgezegd));
        EXPECT_EQ(regel(i).Witspeler, i + 1);
        EXPECT_EQ(regel(i).Reden, QStringLiteral("Afgezegd"));
    }
    ASSERT_TRUE(m->Afwezig(int(WedstrijdType::Oneven), QStringLiteral("Oneven"), {2}));
    // Member 2 already had a line, so its kind is changed in place and no fourth line appears.
    EXPECT_EQ(m->Regels().size(), 3u);
    EXPECT_EQ(regel(1).Wedstrijd, int(WedstrijdType::Oneven));
    EXPECT_EQ(regel(1).Bordpunten, 1); // a bye worth a win earns its board point
    // A bye takes board points only.
    m->ZetHuidig(1);
    ASSERT_TRUE(m->VulUitslag(Uitslag::Winst, 2, 0.5));
    // The win and its score are left aside; of the three values only the 0.5 board points are
    // taken over.
    EXPECT_EQ(regel(1).uitslag, Uitslag::Geen);
    EXPECT_EQ(regel(1).Bordpunten, 0.5);

    // A team/board reason: an external game against it.
    ASSERT_TRUE(m->Afwezig(10003, QStringLiteral("Team 1 bord 3"), {4}));
    EXPECT_EQ(regel(3).Wedstrijd, int(WedstrijdType::Extern));
    // The reason's number is stored negative as the opponent, which keeps it apart from member
    // numbers.
    EXPECT_EQ(regel(3).ZwartSpeler, -10003);

    // The line waiting for black becomes its white player's absence.
    ASSERT_TRUE(m->Selecteer(5));
    // The open line goes before the selection: member 5, waiting for black, gets the exemption and
    // the selected member 6 gets no line, so five lines remain.
    ASSERT_TRUE(m->Afwezig(int(WedstrijdType::Vrijgesteld), QStringLiteral("Vrij"), {6}));
    EXPECT_TRUE(m->NieuweRegel());
    EXPECT_EQ(regel(4).Witspeler, 5);
    EXPECT_EQ(regel(4).Wedstrijd, int(WedstrijdType::Vrijgesteld));
    EXPECT_EQ(m->Regels().size(), 5u);
}

TEST_F(Model, ExternNaastInternMetDeOptie)
{
    c.InterneplusExterneUislagenPerRonde = true;
    maak();
    partij(1, 2);
    // The open line of member 3 becomes his external game; he can still be paired internally.
    ASSERT_TRUE(m->Selecteer(3));
    // No selection is needed, as the open line already supplies member 3.
    ASSERT_TRUE(m->Afwezig(int(WedstrijdType::Extern), QStringLiteral("Extern"), {}));
    EXPECT_EQ(regel(1).Wedstrijd, int(WedstrijdType::Extern));
    EXPECT_TRUE(m->NieuweRegel());
    // LidInLijst looks per kind: the external game of member 3 does not count as an internal one.
    EXPECT_FALSE(m->LidInLijst(3, int(WedstrijdType::Partij)));
    EXPECT_TRUE(m->LidInLijst(3, int(WedstrijdType::Extern)));
    // Index 2 again, so member 3 is still offered although he has a line.
    EXPECT_EQ(m->VolgendLid(1), 2);
    partij(3, 4);
    EXPECT_TRUE(m->LidInLijst(3, int(WedstrijdType::Partij)));
}

TEST_F(Model, WisselenEnVerwijderen)
{
    partij(1, 2);
    m->ZetHuidig(0);
    ASSERT_TRUE(m->VulUitslag(Uitslag::WinstRegl, 2, 1));
    m->ZetHuidig(0);
    ASSERT_TRUE(m->Wissel());
    EXPECT_EQ(regel(0).Witspeler, 2);
    // The result, the kind and the score turn together: 2 for white 1 becomes 0 for white 2.
    EXPECT_EQ(regel(0).uitslag, Uitslag::VerliesRegl); // the win by default stays with member 1
    EXPECT_EQ(regel(0).Wedstrijd, int(WedstrijdType::ReglementairVerloren));
    EXPECT_EQ(regel(0).Score, 0);

    // Removing the open line abandons it; the next member starts a new line.
    ASSERT_TRUE(m->Selecteer(3));
    // The open line comes after the game 1-2 and so has index 1.
    m->ZetHuidig(1);
    m->Verwijder();
    EXPECT_TRUE(m->NieuweRegel());
    EXPECT_EQ(m->Regels().size(), 1u);
    ASSERT_TRUE(m->Selecteer(4));
    EXPECT_EQ(regel(1).Witspeler, 4);
}

TEST_F(Model, TwijfelsVoorHetOpslaan)
{
    partij(1, 2);
    // A game without a result is the first doubt, reported by its line index.
    EXPECT_EQ(m->EersteTwijfel({}).regel, 0);
    m->ZetHuidig(0);
    m->VulUitslag(Uitslag::Remise, 1, 0.5);
    RegelModel::Twijfel t = m->EersteTwijfel({});
    // Once the lines are in order, regel is -1 and lid names the first member who appears in none
    // of them.
    EXPECT_EQ(t.regel, -1);
    EXPECT_EQ(t.lid, 3);
    // The members passed in are skipped, which leaves 6 after 3, 4 and 5.
    t = m->EersteTwijfel({3, 4, 5});
    EXPECT_EQ(t.lid, 6);
    ASSERT_TRUE(m->Afwezig(int(WedstrijdType::Afgezegd), QStringLiteral("A"), {3, 4, 5, 6}));
    // All six members now have a line and the only game has a result, so nothing is left to ask.
    EXPECT_TRUE(m->EersteTwijfel({}).geen());
}

} // namespace
} // namespace club
