// The meeting, cycle and colour rules of the pairing.
#include "app/records/competitiecodes.h"
#include "competition/pairing/engine/regels.h"
#include "pairingtest.h"

using namespace club::pairing;
using namespace club::pairing::test;
using club::WedstrijdType;

namespace {

// Member 1 and 2 with colour balances a and c (positive: more black games).
std::vector<Lid> MetSaldo(int a, int c)
{
    auto l = Leden(2);
    auto zet = [](Lid& lid, int saldo) {
        lid.stand->AantalIntPartijen = 10;
        lid.stand->AantalMetWit = (10 - saldo) / 2;
    };
    zet(l[0], a);
    zet(l[1], c);
    return l;
}

} // namespace

TEST(Regels, ColourByBalanceFollowsTheLimitInTheFirstPassOnly)
{
    struct Geval {
        int max, a, c;
        bool beperkt, zwartVoorHoogste;
        bool toegestaan;
        const char* kleur;
        bool vast;
    } gevallen[] = {
        {3, 4, -4, true, false, true, "W", true},   // both at the limit, opposite needs
        {3, -4, 4, true, false, true, "Z", true},
        {3, 4, 4, true, false, false, "W", false},  // both need white: refused
        {3, 4, 4, false, false, true, "W", false},  // second pass: the tie rule
        {3, 4, 0, true, false, true, "W", true},    // white needs white
        {3, -4, 0, true, false, true, "Z", true},
        {3, 0, 4, true, false, true, "Z", true},    // black needs white
        {0, 2, 2, true, true, true, "Z", false},    // no limit: a tie gives the higher member black when asked
        {0, 2, 2, true, false, true, "W", false},
        {0, 0, 2, true, false, true, "Z", false},   // the one with more black games gets white
    };
    for (const Geval& g : gevallen) {
        Instellingen inst;
        inst.groep.MaxKleurSaldo = g.max;
        const auto leden = MetSaldo(g.a, g.c);
        Regels r(inst, leden);
        Kleurkeuze k;
        const bool ok = r.BepaalKleur(1, 2, Passtand{g.beperkt, g.zwartVoorHoogste}, k);
        const std::string wat = std::to_string(g.max) + " " + std::to_string(g.a) + "/" + std::to_string(g.c);
        EXPECT_EQ(ok, g.toegestaan) << wat;
        if (ok) {
            EXPECT_EQ(k.kleur.toStdString(), g.kleur) << wat;
            EXPECT_EQ(k.vast, g.vast) << wat;
        }
    }
}

TEST(Regels, ColourRunsCountExternalGamesOnlyWhenAsked)
{
    Instellingen inst;
    inst.groep.MaxAantalZelfdeKleur = 2;
    inst.groep.LaatstIngevoerdeRonde = 4;
    auto leden = Leden(2, 4);
    // Oldest first: W, Z, an external game with W, W.
    leden[0].uitslagen[1] = Uitslag{2, int(WedstrijdType::Partij), "W"};
    leden[0].uitslagen[2] = Uitslag{2, int(WedstrijdType::Partij), "Z"};
    leden[0].uitslagen[3] = Uitslag{0, int(WedstrijdType::Extern), "W"};
    leden[0].uitslagen[4] = Uitslag{2, int(WedstrijdType::Partij), "W"};
    EXPECT_FALSE(Regels(inst, leden).MaxAantalKeerZelfdeKleur(0, "W"));
    inst.groep.KleurExternMeetellen = true;
    EXPECT_TRUE(Regels(inst, leden).MaxAantalKeerZelfdeKleur(0, "W"));
    EXPECT_FALSE(Regels(inst, leden).MaxAantalKeerZelfdeKleur(0, "Z"));
}

TEST(Regels, MeetingsAreCountedInRoundsAndInGamesWithWinsByDefault)
{
    Instellingen inst;
    inst.groep.LaatstIngevoerdeRonde = 4;
    inst.IndelingsRonde = 5;
    auto leden = Leden(4, 4);
    leden[0].uitslagen[1] = Uitslag{2, int(WedstrijdType::Partij), "W"};
    leden[0].uitslagen[2] = Uitslag{3, int(WedstrijdType::ReglementairGewonnen), ""};
    leden[0].uitslagen[3] = Uitslag{4, int(WedstrijdType::ReglementairVerloren), ""};
    leden[0].uitslagen[4] = Uitslag{3, int(WedstrijdType::Partij), "Z"};
    Regels r(inst, leden);
    EXPECT_EQ(r.AantalRondenSindsVorigeOntmoeting(0, 3), 1); // met in the last entered round
    EXPECT_EQ(r.AantalRondenSindsVorigeOntmoeting(0, 2), 4);
    EXPECT_EQ(r.AantalRondenSindsVorigeOntmoeting(0, 4), 0); // a loss by default is no meeting
    // Counted over games and wins by default: round 4 is game 1, round 2 game 2, round 1 game 3.
    EXPECT_EQ(r.AantalPartijenSindsVorigeOntmoeting(0, 2), 3);
    EXPECT_EQ(r.AantalPartijenSindsVorigeOntmoeting(0, 4), 0);
    const auto o = r.EerderGespeeld(1, 3);
    EXPECT_EQ(o.aantal, 1);
    EXPECT_EQ(o.ronde, 4);
    EXPECT_EQ(o.kleur, "Z");
    EXPECT_EQ(r.EerderGespeeld(1, 4).aantal, 0);
    // Round 4 paired or printed again once its results are stored: its own games are no earlier meeting.
    Instellingen opnieuw = inst;
    opnieuw.IndelingsRonde = 4;
    const Regels v(opnieuw, leden);
    EXPECT_EQ(v.EerderGespeeld(1, 3).aantal, 0);
    EXPECT_EQ(v.EerderGespeeld(1, 2).ronde, 1);

    // A game in the same cycle before the round counts; one in the previous cycle does not.
    inst.groep.AantalCycli = 2;
    inst.groep.MaxAantalRonden = 6;
    Regels c(inst, leden);
    EXPECT_TRUE(c.GespeeldinCyclus(0, 3, 5));
    EXPECT_FALSE(c.GespeeldinCyclus(0, 2, 5));
    EXPECT_TRUE(c.GespeeldinCyclus(0, 2, 3));
}

TEST(Regels, ColourPreferencesOfAScoreGroup)
{
    Instellingen inst;
    inst.Methode = 2;
    auto leden = Leden(4);
    struct Geval {
        const char* p;
        bool ps;
        const char* q;
        bool qs;
        bool toegestaan;
        const char* kleur;
    } gevallen[] = {
        {"", false, "", false, true, "W"},
        {"", false, "W", false, false, ""},
        {"", false, "Z", false, true, "W"},
        {"Z", false, "W", false, true, "Z"},
        {"W", true, "W", false, true, "W"},  // only the white's preference is strong
        {"W", false, "W", true, true, "Z"},  // only the candidate's
        {"W", false, "W", false, false, ""}, // neither strong: refused under the group rules
    };
    for (const Geval& g : gevallen) {
        std::vector<KleurVoorkeur> vk(4);
        vk[0] = KleurVoorkeur{g.p, g.ps, false};
        vk[1] = KleurVoorkeur{g.q, g.qs, false};
        PuntenGroep groep;
        groep.AantalInPuntengroep = 4;
        groep.KleurVoorkeur = true;
        Kleurkeuze k;
        const bool ok = Regels(inst, leden).BepaalKleurBijPuntenGroepen(0, 1, Passtand{true, false}, vk, groep, {}, k);
        EXPECT_EQ(ok, g.toegestaan) << g.p << "/" << g.q;
        if (ok)
            EXPECT_EQ(k.kleur.toStdString(), g.kleur) << g.p << "/" << g.q;
    }

    // Both strong for white: a group of 4 allows the first pair by alternation, refuses the last.
    std::vector<KleurVoorkeur> vk(4, KleurVoorkeur{"W", true, false});
    PuntenGroep groep;
    groep.AantalInPuntengroep = 4;
    groep.KleurVoorkeur = true;
    Indeling ind;
    ind.regels.push_back(Regel{1, 2});
    Kleurkeuze k;
    Regels r(inst, leden);
    EXPECT_TRUE(r.BepaalKleurBijPuntenGroepen(0, 1, Passtand{true, false}, vk, groep, r.Telling(ind), k));
    ind.regels.push_back(Regel{3, 4});
    EXPECT_FALSE(r.BepaalKleurBijPuntenGroepen(2, 3, Passtand{true, false}, vk, groep, r.Telling(ind), k));
    groep.AantalInPuntengroep = 3;
    ind.regels.pop_back();
    EXPECT_FALSE(r.BepaalKleurBijPuntenGroepen(0, 1, Passtand{true, false}, vk, groep, r.Telling(ind), k));
}
