// The pairing engine: the methods' worked examples, the bye, the rules the search obeys, failures,
// and properties over many seeded random competitions.
#include "app/records/competitiecodes.h"
#include "pairingtest.h"

#include <random>

using namespace club::pairing;
using namespace club::pairing::test;
using club::WedstrijdType;

namespace {

using Paar = std::vector<std::string>;

struct Uitvoer {
    Indeling ind;
    Resultaat res;
    OpnameMelder melder;
};

std::unique_ptr<Uitvoer> Maak(const Invoer& in, Indeling start = {}, std::vector<bool> antwoorden = {}, std::uint64_t zaad = 1)
{
    auto u = std::make_unique<Uitvoer>();
    u->ind = std::move(start);
    u->melder.antwoorden = std::move(antwoorden);
    ZaadRandom rnd(zaad);
    u->res = MaakIndeling(in, u->ind, u->melder, rnd);
    ControleerIndeling(in, u->ind, u->res.uitkomst, "example");
    return u;
}


} // namespace

TEST(Motor, WorkedExamplesOfTheMethods)
{
    struct Geval {
        const char* naam;
        int methode;
        int n;
        std::vector<double> punten;
        Paar verwacht;
    } gevallen[] = {
        {"list order", 0, 8, {}, {"1-2", "3-4", "5-6", "7-8"}},
        {"rating list order", 4, 6, {}, {"1-2", "3-4", "5-6"}},
        {"half plus one, one score group", 1, 8, {}, {"1-5", "2-6", "3-7", "4-8"}},
        {"half plus one, groups of 3 and 5", 1, 8, {2, 2, 2, 1, 1, 1, 1, 1}, {"1-2", "3-4", "5-7", "6-8"}},
        {"rating half plus one", 5, 6, {3, 2, 1, 1, 0, 0}, {"1-4", "2-5", "3-6"}},
        {"1-n, one score group", 2, 4, {}, {"1-4", "2-3"}},
        {"1-n, six in one group", 2, 6, {}, {"1-6", "2-5", "3-4"}},
        {"random with two members", 3, 2, {}, {"1-2"}},
        {"list order, odd: the lowest member gets the bye", 0, 5, {}, {"5-", "1-2", "3-4"}},
        {"half plus one, odd", 1, 5, {}, {"1-3", "2-4", "5-"}},
    };
    for (const Geval& g : gevallen) {
        auto leden = Leden(g.n);
        for (size_t i = 0; i < g.punten.size(); ++i)
            leden[i].stand->TotaalPunten = g.punten[i];
        const Invoer in = MaakInvoer(leden, g.methode);
        auto u = Maak(in);
        EXPECT_EQ(u->res.uitkomst, Uitkomst::Gelukt) << g.naam;
        EXPECT_EQ(Paren(u->ind), g.verwacht) << g.naam;
        EXPECT_TRUE(u->melder.waarschuwingen.empty()) << g.naam;
    }
}

// Members without a standings row (newcomers, or everybody before a competition's first
// calculation) count as 0 points: with the half-plus-one method they join the group of 0 points, with
// the rating method the one group of the whole list.
TEST(Motor, NewcomersWithoutAStandingsRowAreGroupedWithZeroPoints)
{
    struct Geval {
        const char* naam;
        int methode;
        std::vector<double> punten; // of the members with a standings row, from the first
        Paar verwacht;
    } gevallen[] = {
        {"half plus one, two newcomers among 0 points", 1, {1, 1, 1, 1, 0, 0}, {"1-3", "2-4", "5-7", "6-8"}},
        {"half plus one, nobody calculated yet", 1, {}, {"1-5", "2-6", "3-7", "4-8"}},
        {"rating half plus one, two newcomers last", 5, {3, 2, 1, 1, 0, 0}, {"1-5", "2-6", "3-7", "4-8"}},
        {"rating half plus one, nobody calculated yet", 5, {}, {"1-5", "2-6", "3-7", "4-8"}},
    };
    for (const Geval& g : gevallen) {
        auto leden = Leden(8);
        for (size_t i = 0; i < leden.size(); ++i) {
            if (i < g.punten.size())
                leden[i].stand->TotaalPunten = g.punten[i];
            else
                leden[i].stand.reset();
        }
        auto u = Maak(MaakInvoer(leden, g.methode));
        EXPECT_EQ(u->res.uitkomst, Uitkomst::Gelukt) << g.naam;
        EXPECT_EQ(Paren(u->ind), g.verwacht) << g.naam;
        EXPECT_TRUE(u->melder.waarschuwingen.empty()) << g.naam;
    }
}

TEST(Motor, ByeSkipsMembersWhoHadOneOrMayNotHaveOne)
{
    auto leden = Leden(5);
    leden[4].stand->RondeOneven = 2;
    leden[3].deelname->MagNietOneven = true;
    leden[2].stand.reset(); // no standings row
    auto u = Maak(MaakInvoer(leden, 0));
    EXPECT_EQ(Paren(u->ind).front(), "2-");

    // Previous season's byes count only when the competition says so.
    auto vorig = Leden(3);
    vorig[2].deelname->AantalOnevenVorigSeizoen = 1;
    Invoer in = MaakInvoer(vorig, 0);
    EXPECT_EQ(Paren(Maak(in)->ind).front(), "3-");
    in.inst.groep.OnevenVorigSeizoenMeetellen = true;
    EXPECT_EQ(Paren(Maak(in)->ind).front(), "2-");

    // Nobody may have the bye: the user is told once, nothing is paired and it is no success.
    for (int methode : {0, 1, 2, 3}) {
        auto geen = Leden(5);
        for (Lid& l : geen)
            l.deelname->MagNietOneven = true;
        auto v = Maak(MaakInvoer(geen, methode));
        EXPECT_EQ(v->res.uitkomst, Uitkomst::GeenOneven) << methode;
        EXPECT_EQ(v->melder.meldingen(), std::vector<Melding>{Melding::GeenOneven}) << methode;
        EXPECT_TRUE(v->ind.regels.empty()) << methode;
    }
}

TEST(Motor, SearchObeysForbiddenPairsMeetingDistancesAndRankDistance)
{
    Invoer in = MaakInvoer(Leden(4), 0);
    in.verboden = {{2, 1}};
    EXPECT_EQ(Paren(Maak(in)->ind), (Paar{"1-3", "2-4"}));

    // Met in the last entered round; with two rounds between meetings they are kept apart.
    Invoer r = MaakInvoer(Leden(4, 3), 0, 4);
    for (int rnd = 1; rnd <= 3; ++rnd) {
        r.leden[0].uitslagen[size_t(rnd)] = Uitslag{rnd == 3 ? 2 : 4, int(WedstrijdType::Partij), "W"};
        r.leden[1].uitslagen[size_t(rnd)] = Uitslag{rnd == 3 ? 1 : 3, int(WedstrijdType::Partij), "Z"};
    }
    r.inst.groep.RondenTotVolgendeIndeling = 2;
    EXPECT_EQ(Paren(Maak(r)->ind), (Paar{"1-3", "2-4"}));
    r.inst.groep.RondenTotVolgendeIndeling = 0;
    auto u = Maak(r);
    EXPECT_EQ(Paren(u->ind), (Paar{"1-2", "3-4"}));
    // The closing pass marks the repeat with the round and colour of the last meeting.
    EXPECT_EQ(u->ind.regels[0].markering, Markering::EerderGespeeld);
    EXPECT_EQ(u->ind.regels[0].VorigeRonde, 3);
    EXPECT_EQ(u->ind.regels[0].Vorigekleur, "W");

    // No more than two places apart: 1 may meet 3 but not 4, in either pass.
    Invoer rang = MaakInvoer(Leden(6), 0);
    rang.verboden = {{1, 2}};
    rang.inst.groep.MaxRangVerschil = 2;
    EXPECT_EQ(Paren(Maak(rang)->ind), (Paar{"1-3", "2-4", "5-6"}));
    rang.verboden = {{1, 2}, {1, 3}};
    EXPECT_EQ(Maak(rang)->res.uitkomst, Uitkomst::Mislukt);
}

TEST(Motor, ColourRunAndColourExchangeDecideWhoHasWhite)
{
    // Member 1 had white twice: with a maximum of two he gets black.
    Invoer in = MaakInvoer(Leden(2, 2), 0, 3);
    in.inst.groep.MaxAantalZelfdeKleur = 2;
    for (int r = 1; r <= 2; ++r) {
        in.leden[0].uitslagen[size_t(r)] = Uitslag{0, int(WedstrijdType::Partij), "W"};
        in.leden[1].uitslagen[size_t(r)] = Uitslag{0, int(WedstrijdType::Partij), "Z"};
    }
    EXPECT_EQ(Paren(Maak(in)->ind), Paar{"2-1"});

    // Exchanging colours after a meeting: A had white, so A gets black now.
    Invoer w = MaakInvoer(Leden(2, 1), 0, 2);
    w.inst.groep.Wisselkleur = true;
    w.leden[0].uitslagen[1] = Uitslag{2, int(WedstrijdType::Partij), "W"};
    w.leden[1].uitslagen[1] = Uitslag{1, int(WedstrijdType::Partij), "Z"};
    EXPECT_EQ(Paren(Maak(w)->ind), Paar{"2-1"});
}

TEST(Motor, AFailedMethodClearsItsLinesKeepsHandMadeOnesAndSaysSo)
{
    Invoer in = MaakInvoer(Leden(3), 0);
    in.verboden = {{1, 2}};
    Indeling start;
    start.regels.push_back(Regel{3, 0, int(WedstrijdType::Afgezegd), 0, {}, true});
    auto u = Maak(in, start);
    EXPECT_EQ(u->res.uitkomst, Uitkomst::Mislukt);
    EXPECT_EQ(u->melder.meldingen(), (std::vector<Melding>{Melding::TweedeRonde, Melding::MethodeMislukt}));
    EXPECT_EQ(Paren(u->ind), Paar{"3/2"});

    for (int methode : {1, 2, 3, 5}) {
        Invoer m = MaakInvoer(Leden(2), methode);
        m.verboden = {{1, 2}};
        auto v = Maak(m);
        EXPECT_EQ(v->res.uitkomst, Uitkomst::Mislukt) << methode;
        EXPECT_TRUE(v->ind.regels.empty()) << methode;
        EXPECT_EQ(v->melder.meldingen().back(), Melding::MethodeMislukt) << methode;
    }
}

TEST(Motor, LinesAlreadyThereStayAndAreNotPairedAgain)
{
    Invoer in = MaakInvoer(Leden(6), 0);
    Indeling start;
    start.regels.push_back(Regel{2, 0, int(WedstrijdType::Afgezegd), 0, {}, true});
    start.regels.push_back(Regel{5, 0, int(WedstrijdType::Extern), 0, {}, true});
    auto u = Maak(in, start);
    EXPECT_EQ(Paren(u->ind), (Paar{"2/2", "5/1", "1-3", "4-6"}));
}

TEST(Motor, RoundRobinPlacesTheFirstRoundOfItsSchedule)
{
    auto rr = [](int n, int max, int schemaNr, int ronde = 1) {
        Invoer in = MaakInvoer(Leden(n), 7, ronde);
        in.inst.groep.MaxAantalRonden = max;
        in.inst.groep.SchemaNr = schemaNr;
        return in;
    };
    auto u = Maak(rr(9, 0, 0));
    EXPECT_EQ(Paren(u->ind), (Paar{"1-", "2-9", "3-8", "4-7", "5-6"}));
    ASSERT_TRUE(u->res.schema.has_value());
    EXPECT_EQ(u->res.schema->C, 10);

    auto v = Maak(rr(9, 5, 2));
    EXPECT_EQ(Paren(v->ind), (Paar{"9-1", "2-6", "3-", "4-8", "7-5"}));
    EXPECT_TRUE(v->res.schema->vast);
    EXPECT_TRUE(v->melder.waarschuwingen.empty());

    // Six players and five rounds: a full cycle, no message. Eight players and four rounds: message 14.
    EXPECT_TRUE(Maak(rr(6, 5, 0))->melder.waarschuwingen.empty());
    auto kort = Maak(rr(8, 4, 0));
    EXPECT_EQ(kort->melder.meldingen(), std::vector<Melding>{Melding::SchemaTeLang});
    EXPECT_EQ(Paren(kort->ind), (Paar{"1-8", "2-7", "3-6", "4-5"}));

    // Refusals: not the first round of a cycle, a pairing that is not empty, no members.
    auto derde = Maak(rr(6, 0, 0, 3));
    EXPECT_EQ(derde->res.uitkomst, Uitkomst::Geweigerd);
    EXPECT_EQ(derde->melder.meldingen(), std::vector<Melding>{Melding::GeenEersteRonde});
    Indeling bezet;
    bezet.regels.push_back(Regel{1, 0, int(WedstrijdType::Afgezegd), 0, {}, true});
    EXPECT_EQ(Maak(rr(6, 0, 0), bezet)->melder.meldingen(), std::vector<Melding>{Melding::IndelingNietLeeg});
    EXPECT_EQ(Maak(rr(0, 0, 0))->melder.meldingen(), std::vector<Melding>{Melding::GeenLeden});

    // The first cycle is paired: asked, Yes pairs round C with the colours reversed; No pairs nothing.
    Invoer tweede = rr(6, 0, 0, 5);
    tweede.inst.groep.LaatstIngedeeldeRonde = 5;
    auto ja = Maak(tweede, {}, {true});
    EXPECT_EQ(ja->res.IndelingsRonde, 6);
    EXPECT_EQ(Paren(ja->ind), (Paar{"6-1", "5-2", "4-3"}));
    auto nee = Maak(tweede, {}, {false});
    EXPECT_EQ(nee->res.uitkomst, Uitkomst::Geweigerd);
    EXPECT_TRUE(nee->ind.regels.empty());

    // A Keizer competition pairs method 7 in list order; Alkmaar and Beunder pair nothing and say nothing.
    Invoer keizer = rr(4, 0, 0);
    keizer.inst.groep.PuntenSysteem = 1;
    EXPECT_EQ(Paren(Maak(keizer)->ind), (Paar{"1-2", "3-4"}));
    keizer.inst.groep.PuntenSysteem = 2;
    auto niets = Maak(keizer);
    EXPECT_EQ(niets->res.uitkomst, Uitkomst::Geweigerd);
    EXPECT_TRUE(niets->melder.waarschuwingen.empty());
}

TEST(Motor, SubGroupsShareOneByeAndCarryTheirLeftOverMember)
{
    Invoer in = MaakInvoer(Leden(6), 0);
    in.inst.PerSubgroep = true;
    in.inst.Subgroepen = {"A", "B"};
    for (int i = 0; i < 6; ++i)
        in.leden[size_t(i)].deelname->Subgroep = i < 3 ? "A" : "B";
    auto u = Maak(in);
    EXPECT_EQ(u->res.uitkomst, Uitkomst::Gelukt);
    EXPECT_EQ(Paren(u->ind), (Paar{"1-2", "3-4", "5-6"}));

    // B listed before A: every member of A is in B's work list, and B's left-over never goes to A.
    in.inst.Subgroepen = {"B", "A"};
    in.leden.pop_back();
    auto v = Maak(in);
    EXPECT_EQ(Paren(v->ind).front(), "5-"); // the one bye of the round
    ControleerIndeling(in, v->ind, v->res.uitkomst, "sub-groups");

    // A failing sub-group stops the rest and names its code.
    Invoer f = MaakInvoer(Leden(6), 3);
    f.inst.PerSubgroep = true;
    f.inst.Subgroepen = {"A", "B", "C"};
    for (int i = 0; i < 6; ++i)
        f.leden[size_t(i)].deelname->Subgroep = QString(QChar('A' + i / 2));
    f.verboden = {{3, 4}};
    auto w = Maak(f);
    EXPECT_EQ(w->res.uitkomst, Uitkomst::Mislukt);
    ASSERT_FALSE(w->melder.waarschuwingen.empty());
    EXPECT_EQ(w->melder.waarschuwingen.back(), (std::pair<Melding, QString>{Melding::SubgroepMislukt, "B"}));
    EXPECT_EQ(Paren(w->ind), Paar{"1-2"});
}

// ---- Properties over seeded random competitions ------------------------------------------------

namespace {

Invoer WillekeurigeCompetitie(std::mt19937& gen, int n, int methode, int ronden)
{
    auto leden = Leden(n, ronden);
    std::uniform_int_distribution<int> d100(0, 99);
    // Earlier rounds: random pairings with random colours.
    for (int r = 1; r <= ronden; ++r) {
        std::vector<int> volgorde(static_cast<size_t>(n), 0);
        for (int i = 0; i < n; ++i)
            volgorde[size_t(i)] = i;
        std::shuffle(volgorde.begin(), volgorde.end(), gen);
        for (int i = 0; i + 1 < n; i += 2) {
            Lid& a = leden[size_t(volgorde[size_t(i)])];
            Lid& b = leden[size_t(volgorde[size_t(i + 1)])];
            const bool wit = d100(gen) < 50;
            a.uitslagen[size_t(r)] = Uitslag{b.Lidnummer, int(WedstrijdType::Partij), wit ? "W" : "Z"};
            b.uitslagen[size_t(r)] = Uitslag{a.Lidnummer, int(WedstrijdType::Partij), wit ? "Z" : "W"};
            a.stand->AantalIntPartijen++;
            b.stand->AantalIntPartijen++;
            (wit ? a : b).stand->AantalMetWit++;
            const int s = d100(gen) % 3;
            a.stand->TotaalPunten += s / 2.0;
            b.stand->TotaalPunten += (2 - s) / 2.0;
        }
    }
    std::stable_sort(leden.begin(), leden.end(),
                     [](const Lid& a, const Lid& b) { return a.stand->TotaalPunten > b.stand->TotaalPunten; });
    for (Lid& l : leden) {
        l.stand->RondeOneven = d100(gen) < 20 ? 1 : 0;
        l.deelname->MagNietOneven = d100(gen) < 5;
    }
    Invoer in = MaakInvoer(leden, methode, ronden + 1);
    CompetitieRegels& g = in.inst.groep;
    g.MaxKleurSaldo = d100(gen) % 4;
    g.MaxAantalZelfdeKleur = d100(gen) % 4;
    g.RondenTotVolgendeIndeling = d100(gen) % 3;
    g.KleurHoogsteSpeler = d100(gen) % 4;
    g.Wisselkleur = d100(gen) < 30;
    g.MaxRangVerschil = d100(gen) < 10 ? 6 : 0;
    const int verboden = n / 4;
    std::uniform_int_distribution<int> lid(1, n);
    for (int i = 0; i < verboden; ++i) {
        const int a = lid(gen), b = lid(gen);
        if (a != b)
            in.verboden.push_back({a, b});
    }
    return in;
}

} // namespace

TEST(MotorEigenschappen, EveryRunEndsAndNoOutputBreaksARule)
{
    std::mt19937 gen(20240601);
    long grootste = 0;
    for (int geval = 0; geval < 160; ++geval) {
        const int n = geval < 40 ? 2 + geval % 12 : std::uniform_int_distribution<int>(2, 120)(gen);
        const int methode = geval % 8 == 7 ? 7 : geval % 7;
        const int ronden = std::uniform_int_distribution<int>(0, 12)(gen);
        Invoer in = WillekeurigeCompetitie(gen, n, methode, ronden);
        if (methode == 7)
            in.inst.groep.PuntenSysteem = 1; // method 7 of a Keizer competition pairs by start value
        // Some members are absent before the run; some competitions pair per sub-group.
        Indeling start;
        for (const Lid& l : in.leden)
            if (std::uniform_int_distribution<int>(0, 99)(gen) < 8)
                start.regels.push_back(Regel{l.Lidnummer, 0, int(WedstrijdType::Afgezegd), 0, {}, true});
        if (methode != 5 && methode != 7 && geval % 5 == 0) {
            in.inst.PerSubgroep = true;
            in.inst.Subgroepen = {"A", "B"};
            for (size_t i = 0; i < in.leden.size(); ++i)
                in.leden[i].deelname->Subgroep = i % 3 == 0 ? "B" : "A";
        }
        const std::string wat = "case " + std::to_string(geval) + " n=" + std::to_string(n) + " method "
            + std::to_string(methode);
        const std::uint64_t zaad = std::uint64_t(geval) * 7919u;
        auto a = Maak(in, start, {}, zaad);
        auto b = Maak(in, start, {}, zaad);
        ControleerIndeling(in, a->ind, a->res.uitkomst, wat);
        EXPECT_EQ(Paren(a->ind), Paren(b->ind)) << wat << ": the same seed gives another pairing";
        // Each pass is bounded by N x N steps; at most two passes and the restarts with a new bye.
        EXPECT_LE(a->res.pogingen, 4L * n * n + 8) << wat;
        grootste = std::max(grootste, a->res.pogingen);
        if (a->res.uitkomst != Uitkomst::Gelukt && !in.inst.PerSubgroep) // sub-groups paired before a failure stay
            for (const Regel& r : a->ind.regels)
                EXPECT_TRUE(r.Handmatig) << wat << ": a failed run left an engine line";
    }
    RecordProperty("largest number of steps", int(grootste));
}

TEST(Motor, AFirstPassThatCannotSucceedGoesStraightToTheSecond)
{
    // Member 1 needs white by his balance and may not have white again by his colour run: nobody may
    // meet him in the first pass, so the second pass runs at once, without the colour limits.
    for (int methode : {0, 4, 6}) {
        Invoer in = MaakInvoer(Leden(4, 1), methode, 2);
        in.inst.groep.MaxKleurSaldo = 1;
        in.inst.groep.MaxAantalZelfdeKleur = 1;
        in.leden[0].stand->AantalIntPartijen = 3;
        in.leden[0].stand->AantalMetWit = 1;
        in.leden[0].uitslagen[1] = Uitslag{0, int(WedstrijdType::Partij), "W"};
        auto u = Maak(in);
        EXPECT_EQ(u->res.uitkomst, Uitkomst::Gelukt) << methode;
        EXPECT_EQ(u->melder.meldingen(), std::vector<Melding>{Melding::TweedeRonde}) << methode;
        EXPECT_EQ(Paren(u->ind), (Paar{"1-2", "3-4"})) << methode;
        EXPECT_LE(u->res.pogingen, 4) << methode;
    }
}

TEST(Motor, ALeftOverMemberWhoMayNotHaveTheByeRestartsThePairingWithTheByeFirst)
{
    struct Geval {
        int methode;
        Paar zonder; // the member left over may have the bye
        Paar met;    // he may not: the bye goes first, to the lowest who may have it
    } gevallen[] = {
        {2, {"1-5", "2-4", "3-"}, {"5-", "1-4", "2-3"}},
        {1, {"1-3", "2-4", "5-"}, {"4-", "1-3", "2-5"}},
    };
    for (const Geval& g : gevallen) {
        Invoer in = MaakInvoer(Leden(5), g.methode);
        EXPECT_EQ(Paren(Maak(in)->ind), g.zonder) << g.methode;
        const std::string over = g.zonder.back().substr(0, 1);
        in.leden[size_t(std::stoi(over) - 1)].deelname->MagNietOneven = true;
        auto u = Maak(in);
        EXPECT_EQ(u->res.uitkomst, Uitkomst::Gelukt) << g.methode;
        EXPECT_EQ(Paren(u->ind), g.met) << g.methode;
    }
}

// ---- Lines without a black player -------------------------------------------------------------

namespace {

// Members 1..n in list order, each of the sub-group its letter in `subgroepen` gives ("AAAB": three of
// A, then one of B), paired by sub-group in the order `volgorde` lists the codes.
Invoer PerSubgroep(const std::string& subgroepen, int methode, std::vector<QString> volgorde = {"A", "B"}, int ronden = 1)
{
    Invoer in = MaakInvoer(Leden(int(subgroepen.size()), ronden), methode, ronden + 1);
    in.inst.PerSubgroep = true;
    in.inst.Subgroepen = std::move(volgorde);
    for (size_t i = 0; i < subgroepen.size(); ++i)
        in.leden[i].deelname->Subgroep = QString(QChar(subgroepen[i]));
    return in;
}

} // namespace

// A member left over in one sub-group is offered to the next. When he may meet nobody there, the
// sub-group cannot be paired: the line that waited for his black goes with the rest of what that
// sub-group made, the user is told which sub-group failed, and it is no success. With no such
// restriction the colour limits of 0 limit nothing and the round is paired.
TEST(Motor, AMemberCarriedIntoASubGroupWhereHeMayMeetNobodyFailsThatSubGroupWithoutAHalfLine)
{
    struct Geval {
        int methode;
        Paar sub; // the pair of sub-group A's three members, in the colours the method gives
    } gevallen[] = {{0, {"1-2"}}, {4, {"1-2"}}, {6, {"1-2"}}, {3, {"1-2"}}, {1, {"2-1"}}, {2, {"3-1"}}};
    for (const Geval& g : gevallen) {
        const std::string wat = "method " + std::to_string(g.methode);
        Invoer in = PerSubgroep("AAAB", g.methode);
        EXPECT_EQ(in.inst.groep.MaxKleurSaldo, 0);
        EXPECT_EQ(in.inst.groep.MaxAantalZelfdeKleur, 0);
        auto vrij = Maak(in);
        EXPECT_EQ(vrij->res.uitkomst, Uitkomst::Gelukt) << wat;
        EXPECT_EQ(Paren(vrij->ind).size(), 2u) << wat;
        EXPECT_TRUE(vrij->melder.waarschuwingen.empty()) << wat;

        // The one left over in A may not meet the one of B: forbidden, or met last round and kept apart.
        const int over = g.methode == 2 ? 2 : 3;
        Invoer verboden = in;
        verboden.verboden = {{over, 4}};
        Invoer kortGeleden = in;
        kortGeleden.inst.groep.RondenTotVolgendeIndeling = 1;
        kortGeleden.leden[size_t(over - 1)].uitslagen[1] = Uitslag{4, int(WedstrijdType::Partij), "W"};
        kortGeleden.leden[3].uitslagen[1] = Uitslag{over, int(WedstrijdType::Partij), "Z"};
        for (const Invoer* i : {&verboden, &kortGeleden}) {
            auto u = Maak(*i);
            EXPECT_EQ(u->res.uitkomst, Uitkomst::Mislukt) << wat;
            EXPECT_EQ(Paren(u->ind), g.sub) << wat << ": A's pair stays, B's line goes";
            ASSERT_FALSE(u->melder.waarschuwingen.empty()) << wat;
            EXPECT_EQ(u->melder.waarschuwingen.back(), (std::pair<Melding, QString>{Melding::SubgroepMislukt, "B"})) << wat;
        }
    }
}

// Every method, with and without sub-groups, over odd and even counts per sub-group and the colour
// limits at 0 and above: whatever the outcome, each member stands once, each line is a game of two
// members or a bye, and success leaves nobody over but what a sub-group may carry.
TEST(Motor, EveryMethodKeepsItsLinesWholeOverSubGroupsCountsAndColourLimits)
{
    struct Regelset {
        const char* naam;
        int maxKleurSaldo, maxZelfdeKleur;
        bool verboden;    // the last member of each sub-group may not meet the first of the next
        bool kortGeleden; // neighbours in the list met last round and are kept apart a round
    } regelsets[] = {
        {"no limits", 0, 0, false, false},
        {"no limits, a forbidden pair across", 0, 0, true, false},
        {"no limits, neighbours met last round", 0, 0, false, true},
        {"limits of 1 after one round", 1, 1, false, false},
        {"limits of 2, a forbidden pair across", 2, 0, true, false},
    };
    const char* indelingen[] = {"A", "AB", "AAAB", "ABBB", "AABB", "AAB", "ABB", "AAABB", "AABBB", "AAAABB", "ABABAB",
                                "AAABBB", "AAAAAAB", "AABBCC", "ABBBCCC", "AAABBBC"};
    int gevallen = 0;
    for (int methode = 0; methode <= 7; ++methode) {
        for (const char* indeling : indelingen) {
            const std::string s = indeling;
            for (const Regelset& r : regelsets) {
                for (bool perSubgroep : {true, false}) {
                    if (perSubgroep && (methode == 5 || methode == 7))
                        continue; // the sub-groups are paired by the other methods only
                    std::vector<QString> codes;
                    for (char c : s)
                        if (std::find(codes.begin(), codes.end(), QString(QChar(c))) == codes.end())
                            codes.push_back(QString(QChar(c)));
                    Invoer in = PerSubgroep(s, methode, codes);
                    in.inst.PerSubgroep = perSubgroep;
                    CompetitieRegels& g = in.inst.groep;
                    g.MaxKleurSaldo = r.maxKleurSaldo;
                    g.MaxAantalZelfdeKleur = r.maxZelfdeKleur;
                    const int n = int(s.size());
                    // Last round: 1-2, 3-4, ... with white for the higher-placed member.
                    for (int i = 0; i + 1 < n; i += 2) {
                        Lid& w = in.leden[size_t(i)];
                        Lid& z = in.leden[size_t(i + 1)];
                        w.uitslagen[1] = Uitslag{z.Lidnummer, int(WedstrijdType::Partij), "W"};
                        z.uitslagen[1] = Uitslag{w.Lidnummer, int(WedstrijdType::Partij), "Z"};
                        w.stand->AantalIntPartijen = z.stand->AantalIntPartijen = 1;
                        w.stand->AantalMetWit = 1;
                    }
                    if (r.kortGeleden)
                        g.RondenTotVolgendeIndeling = 1;
                    // A round robin's schedule meets everybody in its cycle: it knows no forbidden pairs.
                    if (r.verboden && methode != 7)
                        for (int i = 0; i + 1 < n; ++i)
                            if (s[size_t(i)] != s[size_t(i + 1)])
                                in.verboden.push_back({i + 1, i + 2});
                    if (methode == 7) { // a round robin is made for the first round of a cycle
                        in.inst.IndelingsRonde = 1;
                        g.LaatstIngevoerdeRonde = 0;
                    }
                    const std::string wat = std::string(indeling) + " method " + std::to_string(methode) + ", "
                        + r.naam + (perSubgroep ? ", per sub-group" : "");
                    auto u = Maak(in, {}, {}, std::uint64_t(++gevallen));
                    ControleerIndeling(in, u->ind, u->res.uitkomst, wat);
                    if (u->res.uitkomst != Uitkomst::Gelukt && !perSubgroep)
                        for (const Regel& l : u->ind.regels)
                            ADD_FAILURE() << wat << ": no success, yet the line " << l.Witspeler << "-" << l.ZwartSpeler;
                    // Without restrictions every round is paired; the random method has one pass only,
                    // so it may fail on the colour limits.
                    if (!r.verboden && !r.kortGeleden && methode != 7 && (methode != 3 || r.maxKleurSaldo == 0))
                        EXPECT_EQ(u->res.uitkomst, Uitkomst::Gelukt) << wat;
                }
            }
        }
    }
    EXPECT_GT(gevallen, 600);
}
