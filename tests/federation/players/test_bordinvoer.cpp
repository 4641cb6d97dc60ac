// Entering a match board by board: colours, placing players, the check, storing, reading back and
// correcting, the club team's last entered board round, and a failure midway.
#include "clubbouwer.h"
#include "testsupport.h"

#include "app/state/programma.h"
#include "exchange/competitie/competitiedocumenten.h"
#include "exchange/competitie/engine/documenten.h"
#include "exchange/engine/conventies.h"
#include "programmateksten.h"
#include "federation/players/bordinvoer.h"
#include "federation/players/herberekenen.h"
#include "federation/tabellen/bordresultaten.h"
#include "federation/tabellen/seizoensbondsrijen.h"
#include "members/tabellen/leden.h"
#include "tekst/listwords.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::bond;
using namespace club::test;

namespace {

constexpr int InvoerJaar = 2024;

TEST(BordInvoerRegels, KleurenRondenEnGemiddelde)
{
    // Colour of boards 1..4: home and away, board 1 of the home team white (0) or black (1).
    struct Geval {
        bool thuis;
        int kleur1;
        std::vector<bool> wit;
    };
    for (const Geval& g : std::vector<Geval>{{true, 0, {true, false, true, false}},
                                             {false, 0, {false, true, false, true}},
                                             {true, 1, {false, true, false, true}}})
        for (int b = 1; b <= 4; ++b)
            EXPECT_EQ(BordIsWit(b, g.thuis, g.kleur1), g.wit[size_t(b - 1)]) << g.thuis << g.kleur1 << b;
    EXPECT_EQ(RondenEnkeleCompetitie(7), 7);
    EXPECT_EQ(RondenEnkeleCompetitie(8), 7);
    EXPECT_EQ(RondenEnkeleCompetitie(6), 5);
    EXPECT_EQ(RondenEnkeleCompetitie(0), 1);
    auto met = [](std::vector<int> r) {
        std::vector<BordPositie> b(r.size());
        for (size_t i = 0; i < r.size(); ++i)
            if (r[i])
                b[i].rating = r[i];
        return GemiddeldeRating(b);
    };
    EXPECT_EQ(met({1850, 1851}), 1850);
    EXPECT_EQ(met({1851, 1852, 0}), 1852);
    EXPECT_FALSE(met({0, 0}));
}

struct BordInvoer : ::testing::Test {
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};

    BordInvoer()
    {
        ClubBouwer::NieuweDatabase(p.db, t.path(QStringLiteral("borden.sqlite")));
        VulProgrammaTeksten(p.db);
        p.sel.HuidigJaar = InvoerJaar;
        p.sel.HuidigeTaal = TaalNederlands;
        p.Jaargegevens.AantalTeams = 2;
        p.Jaargegevens.PuntenWinstExtSpeler = 1;
        p.Jaargegevens.PuntenRemiseExtSpeler = 0.5;
        p.ClubTeamGegevens.Gegevens[1].Poule = 1;
        p.ClubTeamGegevens.Gegevens[2].Poule = 2;
        p.ClubTeamGegevens.Gegevens[1].LaatstIngevoerdeBordRonde = 2;
        EXPECT_TRUE(p.ClubTeamGegevens.Write(p.db, p.sel, 2, 0));
        EXPECT_TRUE(p.ClubTeamGegevens.Write(p.db, p.sel, 2, 0));
        p.Poulegegevens.Gegevens[1].AantalBordenPerTeam = 8;
        p.Poulegegevens.Gegevens[1].AantalTeamsInPoule = 7;
        p.Poulegegevens.Gegevens[2].AantalBordenPerTeam = 4;
        ClubBouwer b(p.db, InvoerJaar);
        b.speler(1, QStringLiteral("Jan"), QStringLiteral("Berg"), {.speeltExtern = true})
            .speler(2, QStringLiteral("Piet"), QStringLiteral("Aalders"), {.speeltExtern = true})
            .speler(3, QStringLiteral("Kees"), QStringLiteral("Dekker"), {.speeltExtern = true})
            .speler(4, QStringLiteral("Ans"), QStringLiteral("Vos"), {.speeltExtern = false});
        SchrijfExterneTeams(p.db, 1, InvoerJaar, 1, 1);
        SchrijfExterneTeams(p.db, 2, InvoerJaar, 2, 2);
        SchrijfExterneTeams(p.db, 3, InvoerJaar, 2, 2);
        SchrijfExterneTeams(p.db, 4, InvoerJaar, 2, 2);
        EXPECT_TRUE(HerberekenBondsspelers(BondsSpelersOmgeving{Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens}));
    }
    BordInvoerOmgeving om() { return {Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens, p.Poulegegevens}; }
    int libr(int team)
    {
        TClubTeamGeg c;
        Selectie sel = p.sel;
        c.Read(p.db, sel, 2);
        return c.Gegevens[team].LaatstIngevoerdeBordRonde;
    }
};

// Who may play: federation players registered for this team or a lower one.
// The words of the results on the board list: in the draughts edition the federation points as every
// list writes them, in the program's decimal separator; in the chess edition the result notation.
TEST_F(BordInvoer, UitslagtekstenInDeDecimaleScheidingVanHetProgramma)
{
    Omgeving k = Omgeving::Van(p);
    k.formaat.DecimalSeparator = QLatin1Char(',');
    struct Geval {
        TProgramma editie;
        double winst, remise, verlies;
        const char *w, *r, *v;
    };
    for (const Geval& g : {Geval{TProgramma::Dammen, 2, 1, 0, "2-0", "1-1", "0-2"},
                           Geval{TProgramma::Dammen, 1, 0.5, 0, "1,0-0,0", "0,5-0,5", "0,0-1,0"},
                           Geval{TProgramma::Schaken, 1, 0.5, 0, "1-0", nullptr, "0-1"}}) {
        k.editie = g.editie;
        TJaargeg j;
        j.PuntenWinstExtSpeler = g.winst;
        j.PuntenRemiseExtSpeler = g.remise;
        j.PuntenVerliesExtSpeler = g.verlies;
        const BordTeksten t = BordTekstenVan(k, j);
        EXPECT_EQ(t.winst, QLatin1String(g.w));
        EXPECT_EQ(t.remise, g.r ? QString::fromLatin1(g.r) : k.Bericht(tekst::Woorden::HalfHalf));
        EXPECT_EQ(t.verlies, QLatin1String(g.v));
        EXPECT_EQ(t.reglWinst, t.winst + QLatin1Char(' ') + k.Bericht(tekst::Woorden::Regl));
    }
}

TEST_F(BordInvoer, KandidatenVanHetTeam)
{
    BordInvoerSessie s(om());
    s.Laad(2, 1);
    std::vector<int> leden;
    for (const BordKandidaat& k : s.Kandidaten(false))
        leden.push_back(k.lid);
    EXPECT_EQ(leden, (std::vector<int>{2, 3})); // by name; member 1 is registered for team 1, member 4 plays no federation games
    s.Laad(1, 1);
    leden.clear();
    for (const BordKandidaat& k : s.Kandidaten(true))
        leden.push_back(k.lid);
    EXPECT_EQ(leden, (std::vector<int>{1, 2, 3}));
}

// Three of eight boards filled: the check finds the incomplete match; stored, eight rows come back
// (five empty), an away match comes back away, and a correction replaces the match.
TEST_F(BordInvoer, OpgeslagenTeruggelezenEnVerbeterd)
{
    BordInvoerSessie s(om());
    s.Laad(1, 3);
    EXPECT_TRUE(s.NieuweRonde());
    EXPECT_TRUE(s.Thuis());
    s.ZetThuis(false);
    const auto kandidaten = s.Kandidaten(false); // Aalders, Berg, Dekker
    int bord = -1;
    EXPECT_EQ(s.PlaatsSpeler(0, kandidaten[1], &bord), BordInvoerSessie::Plaatsing::Geplaatst);
    EXPECT_EQ(bord, 0);
    EXPECT_EQ(s.PlaatsSpeler(0, kandidaten[1]), BordInvoerSessie::Plaatsing::AlGeplaatst);
    s.PlaatsSpeler(0, kandidaten[0], &bord);
    EXPECT_EQ(bord, 1);
    s.PlaatsSpeler(5, kandidaten[2], &bord);
    EXPECT_EQ(bord, 5);
    EXPECT_EQ(s.Controleer().bordZonderUitslag, 0);
    s.ZetUitslag(0, BordResultaat::Winst);
    s.ZetUitslag(1, BordResultaat::Afgebroken);
    s.ZetUitslag(5, BordResultaat::Verlies);
    s.ZetRating(0, 2100);
    const auto c = s.Controleer();
    EXPECT_FALSE(c.bordZonderUitslag);
    EXPECT_TRUE(c.onvolledig);
    ASSERT_TRUE(s.Opslaan());
    EXPECT_TRUE(s.Opgeslagen());
    EXPECT_EQ(libr(1), 3);

    const auto rijen = BordenVanWedstrijd(p.db, InvoerJaar, 1, 3);
    ASSERT_EQ(rijen.size(), 8u);
    EXPECT_EQ(std::count_if(rijen.begin(), rijen.end(), [](const BordUitslag& r) { return r.LidNummer == 0 && r.GeenUitslag; }), 5);
    EXPECT_EQ(rijen[0].Kleur, QStringLiteral("Z"));
    EXPECT_TRUE(rijen[1].Afgebroken);
    EXPECT_EQ(rijen[1].Score, 1);

    BordInvoerSessie terug(om());
    terug.Laad(1, 3);
    EXPECT_FALSE(terug.Thuis());
    EXPECT_EQ(terug.Borden(), s.Borden());
    EXPECT_EQ(terug.Borden()[0].naam, QStringLiteral("Berg"));
    EXPECT_EQ(terug.BordSpelers(), (std::vector<int>{1, 2, 0, 0, 0, 3, 0, 0}));

    terug.ZetUitslag(5, BordResultaat::Remise);
    terug.Wis(1);
    ASSERT_TRUE(terug.Opslaan());
    BordInvoerSessie derde(om());
    derde.Laad(1, 3);
    EXPECT_EQ(derde.BordSpelers(), (std::vector<int>{1, 0, 0, 0, 0, 3, 0, 0}));
    EXPECT_EQ(derde.Borden()[5].uitslag, BordResultaat::Remise);
}

// A match of results by default alone is stored (it is not dropped as empty); clearing every player of
// the last entered round lowers that round, in an earlier round it stays.
TEST_F(BordInvoer, ReglementairEnLeegmaken)
{
    BordInvoerSessie s(om());
    s.Laad(1, 3);
    s.ZetUitslag(2, BordResultaat::ReglVerlies);
    ASSERT_TRUE(s.Opslaan());
    const auto rijen = BordenVanWedstrijd(p.db, InvoerJaar, 1, 3);
    ASSERT_EQ(rijen.size(), 8u);
    EXPECT_EQ(rijen[2].WedstrijdType, 2);
    EXPECT_EQ(rijen[2].LidNummer, 0);
    EXPECT_EQ(libr(1), 3);

    s.Wis(2);
    ASSERT_TRUE(s.Opslaan());
    EXPECT_TRUE(BordenVanWedstrijd(p.db, InvoerJaar, 1, 3).empty());
    EXPECT_EQ(libr(1), 2);
    s.Laad(1, 1);
    ASSERT_TRUE(s.Opslaan());
    EXPECT_EQ(libr(1), 2);
}

// Rounds offered: never past one after the last entered round, nor past a double round robin.
TEST_F(BordInvoer, HoogsteRonde)
{
    BordInvoerSessie s(om());
    s.Laad(1, 2);
    EXPECT_EQ(s.HoogsteRonde(), 3);
    p.ClubTeamGegevens.Gegevens[1].LaatstIngevoerdeBordRonde = 14;
    s.Laad(1, 14);
    EXPECT_EQ(s.HoogsteRonde(), 14);
}

// The poule's number of boards lowered after a match was entered: correcting the match keeps every
// board it holds; a board above the number goes only when the user clears it.
TEST_F(BordInvoer, BordenBovenHetPouleaantalBlijven)
{
    BordInvoerSessie s(om());
    s.Laad(1, 2);
    const auto kandidaten = s.Kandidaten(false); // Aalders, Berg, Dekker
    s.PlaatsSpeler(0, kandidaten[1]);
    s.PlaatsSpeler(1, kandidaten[0]);
    s.PlaatsSpeler(6, kandidaten[2]);
    for (int b : {0, 1, 6})
        s.ZetUitslag(b, BordResultaat::Winst);
    s.ZetRating(6, 1900);
    ASSERT_TRUE(s.Opslaan());
    ASSERT_EQ(BordenVanWedstrijd(p.db, InvoerJaar, 1, 2).size(), 8u);

    p.Poulegegevens.Gegevens[1].AantalBordenPerTeam = 4;
    BordInvoerSessie v(om());
    v.Laad(1, 2);
    EXPECT_EQ(v.PouleBorden(), 4);
    ASSERT_EQ(v.Borden().size(), 8u);
    EXPECT_EQ(v.BordSpelers(), (std::vector<int>{1, 2, 0, 0, 0, 0, 3, 0}));
    EXPECT_EQ(v.Borden()[6].rating, 1900);
    EXPECT_TRUE(v.Controleer().onvolledig); // three of the poule's four boards
    v.ZetUitslag(0, BordResultaat::Remise);
    ASSERT_TRUE(v.Opslaan());
    // Boards 1 to 4 and board 7; the empty boards above the number are not written again.
    std::vector<int> bordnummers;
    for (const BordUitslag& r : BordenVanWedstrijd(p.db, InvoerJaar, 1, 2))
        bordnummers.push_back(r.Bord);
    EXPECT_EQ(bordnummers, (std::vector<int>{1, 2, 3, 4, 7}));

    BordInvoerSessie w(om());
    w.Laad(1, 2);
    ASSERT_EQ(w.Borden().size(), 7u);
    EXPECT_EQ(w.Borden()[0].uitslag, BordResultaat::Remise);
    EXPECT_EQ(w.Borden()[6].lid, 3);
    w.Wis(6);
    ASSERT_TRUE(w.Opslaan());
    EXPECT_EQ(BordenVanWedstrijd(p.db, InvoerJaar, 1, 2).size(), 4u);
    w.Laad(1, 2);
    EXPECT_EQ(w.Borden().size(), 4u);
}

// A failure while storing is told and leaves the rows, the club team's round and the session as they were.
TEST_F(BordInvoer, FoutHalverwegeLaatAllesStaan)
{
    BordInvoerSessie s(om());
    s.Laad(1, 3);
    s.PlaatsSpeler(0, s.Kandidaten(false)[0]);
    s.PlaatsSpeler(0, s.Kandidaten(false)[1]);
    p.db.exec(QStringLiteral("CREATE TRIGGER weiger BEFORE INSERT ON BrdUitsl WHEN NEW.Bord = 2 "
                             "BEGIN SELECT RAISE(ABORT, 'weiger'); END"));
    EXPECT_FALSE(s.Opslaan());
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(BordenVanWedstrijd(p.db, InvoerJaar, 1, 3).empty());
    EXPECT_EQ(libr(1), 2);
    EXPECT_EQ(p.ClubTeamGegevens.Gegevens[1].LaatstIngevoerdeBordRonde, 2);
    EXPECT_TRUE(s.Gewijzigd());
    EXPECT_FALSE(s.Opgeslagen());
}

} // namespace

// A stored match owes the federation players' recalculation, marked in its own transaction, until the
// recalculation has stored the players' figures; a store that fails owes nothing.
TEST_F(BordInvoer, EenOpgeslagenWedstrijdIsDeHerberekeningSchuldig)
{
    ASSERT_TRUE(p.Jaargegevens.Write(p.db, p.sel));
    auto schuldig = [this] {
        TJaargeg j;
        Selectie sel = p.sel;
        EXPECT_TRUE(j.Read(p.db, sel, p.ClubTeamGegevens));
        return j.BondsspelersSorteren;
    };
    EXPECT_FALSE(schuldig());
    BordInvoerSessie s(om());
    s.Laad(1, 3);
    s.PlaatsSpeler(0, s.Kandidaten(false)[0]);
    s.ZetUitslag(0, BordResultaat::Winst);
    p.db.exec(QStringLiteral("CREATE TRIGGER weiger BEFORE INSERT ON BrdUitsl BEGIN SELECT RAISE(ABORT, 'weiger'); END"));
    EXPECT_FALSE(s.Opslaan());
    EXPECT_FALSE(schuldig());
    p.db.exec(QStringLiteral("DROP TRIGGER weiger"));
    ui.messages.clear();
    ASSERT_TRUE(s.Opslaan());
    EXPECT_TRUE(schuldig());
    ASSERT_TRUE(HerberekenBondsspelers(BondsSpelersOmgeving{Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens}));
    EXPECT_FALSE(schuldig());
}

// One value for one fact: a game played keeps the kind of game (WedstrijdType) it is entered with here board by board
// when it is read from an external document (which does not carry the kind), in either form, so two installations hold
// one value of the same game.
TEST(BordInvoerEnDocument, EenGespeeldePartijIsOveralDezelfde)
{
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};
    ClubBouwer::NieuweDatabase(p.db, t.path(QStringLiteral("borden.sqlite")));
    VulProgrammaTeksten(p.db);
    p.sel.HuidigJaar = InvoerJaar;
    p.sel.HuidigeTaal = TaalNederlands;
    ClubBouwer b(p.db, InvoerJaar);
    b.seizoen().poule(1, 4, 2).clubTeam(1, 1);
    b.speler(1, QStringLiteral("Jan"), QStringLiteral("Berg"), {.speeltExtern = true})
        .speler(2, QStringLiteral("Piet"), QStringLiteral("Aalders"), {.speeltExtern = true});
    ASSERT_TRUE(p.Jaargegevens.Read(p.db, p.sel, p.ClubTeamGegevens));
    p.Jaargegevens.AantalTeams = 1;
    p.Jaargegevens.AantalPoules = 1;
    ASSERT_TRUE(p.Jaargegevens.Write(p.db, p.sel));
    p.ClubTeamGegevens.Read(p.db, p.sel, p.Jaargegevens.AantalTeams);
    p.Poulegegevens.Read(p.db, p.sel, p.Jaargegevens.AantalPoules);
    for (const int lid : {1, 2})
        SchrijfExterneTeams(p.db, lid, InvoerJaar, 1, 1);
    ASSERT_TRUE(HerberekenBondsspelers(BondsSpelersOmgeving{Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens}));

    BordInvoerSessie s({Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens, p.Poulegegevens});
    s.Laad(1, 1);
    const std::vector<BordKandidaat> kandidaten = s.Kandidaten(false);
    ASSERT_EQ(kandidaten.size(), 2u);
    for (const BordKandidaat& k : kandidaten)
        ASSERT_EQ(s.PlaatsSpeler(0, k), BordInvoerSessie::Plaatsing::Geplaatst);
    s.ZetUitslag(0, BordResultaat::Winst);
    s.ZetUitslag(1, BordResultaat::Remise);
    ASSERT_TRUE(s.Opslaan());
    const auto borden = [&p] {
        QStringList uit;
        for (const db::Row& r : p.db.query(QStringLiteral("SELECT Bord, LidNummer, Score, quote(WedstrijdType) FROM BrdUitsl ORDER BY Bord")).all())
            uit << QStringLiteral("%1 %2 %3 %4").arg(r.getInt(0)).arg(r.getInt(1)).arg(r.getInt(2)).arg(r.getString(3));
        return uit;
    };
    const QStringList ingevoerd = borden();
    ASSERT_EQ(ingevoerd.size(), 2);
    EXPECT_TRUE(ingevoerd[0].endsWith(QLatin1String(" 2 0")) && ingevoerd[1].endsWith(QLatin1String(" 1 0"))) << ingevoerd.join(QLatin1Char(',')).toStdString();

    CompetitieDocumentOmgeving o{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Poulegegevens, p.ClubTeamGegevens};
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "vast");
        p.AlgemeneGegevens.ExportXML = tag;
        const std::optional<QByteArray> bestand = MaakExternBestand(o);
        ASSERT_TRUE(bestand.has_value());
        p.db.exec(QStringLiteral("DELETE FROM BrdUitsl WHERE Jaar = :jaar"), {{QStringLiteral("jaar"), InvoerJaar}}); // a new installation's boards
        const auto document = competitiedoc::LeesExtern(uitwisseling::UitBestand(*bestand));
        ASSERT_TRUE(std::holds_alternative<competitiedoc::ExternDocument>(document));
        ASSERT_TRUE(PasExternToe(o, std::get<competitiedoc::ExternDocument>(document)).geslaagd)
            << (ui.messages.empty() ? std::string() : ui.messages.back().second.toStdString());
        EXPECT_EQ(borden().join(QLatin1Char(',')).toStdString(), ingevoerd.join(QLatin1Char(',')).toStdString());
    }
}
