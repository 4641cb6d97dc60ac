// The table rows read from a real database: ranked participants in table order with their names,
// and the result rows of the round range.
#include "competition/standingslists/tabeldb.h"

#include "clubbouwer.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace club::standingslists {
namespace {

struct TabelDb : ::testing::Test {
    club::test::TempDb t;

    TabelDb()
    {
        club::test::ClubBouwer::NieuweDatabase(t.db, t.path(QStringLiteral("tabel.sqlite")));
    }

    void deelnemer(int lid, const char* naam, const char* voornaam, const char* voorvoegsel, int rang,
                   const char* subgroep = "A", bool speelt = true, int jaar = 2026)
    {
        club::test::ClubBouwer(t.db, jaar)
            .persoon({.nummer = lid, .voornaam = QString::fromUtf8(voornaam), .naam = QString::fromUtf8(naam),
                      .voorvoegsel = QString::fromUtf8(voorvoegsel)})
            .lid({.lidnr = lid})
            .deelnemer({.lidnr = lid, .groep = 1, .speelt = speelt, .subgroep = QString::fromUtf8(subgroep),
                        .overige = {{"StartWaarde", 40 - lid}}})
            .stand({.lidnr = lid, .groep = 1, .rang = rang, .totaalPunten = 5.0 - rang});
    }

    void uitslag(int lid, int ronde, int tegen, double punten, const char* kleur, int soort = 0)
    {
        club::test::ClubBouwer(t.db, 2026).uitslag({.lidnr = lid, .ronde = ronde, .soort = WedstrijdType(soort), .tegenstander = tegen,
                                              .kleur = QString::fromUtf8(kleur), .overige = {{"Punten", punten}}});
    }
};

TEST_F(TabelDb, RanksNamesAndResultsOfTheRange)
{
    deelnemer(1, "Vries", "Anna", "de", 2, "B");
    deelnemer(2, "Bakker", "Bram", "", 1, "A");
    deelnemer(3, "Claassen", "Cor", "", 0);               // unranked: not in the table
    deelnemer(4, "Dijkstra", "Dirk", "", 3, "A", false);  // stopped, still ranked
    deelnemer(5, "Ouder", "Oscar", "", 1, "A", true, 2025); // another season
    uitslag(1, 1, 2, 0, "Z");
    uitslag(2, 1, 1, 1, "W");
    uitslag(1, 2, 4, 1, "W");
    uitslag(2, 3, 0, 1, "", 3);

    TabelVraag v;
    v.Jaar = 2026;
    v.Groep = 1;
    v.StartRonde = 1;
    v.EindRonde = 2;
    v.waarde = WaardeKolom::StartWaarde;
    TabelGegevens g = LaadTabel(t.db, v);
    ASSERT_EQ(g.spelers.size(), 3u);
    EXPECT_EQ(g.spelers[0].Naam, "Bakker");
    EXPECT_EQ(g.spelers[1].Voornaam, "Anna de");
    EXPECT_EQ(g.spelers[1].Waarde, "39");
    EXPECT_FALSE(g.spelers[2].Speelt);
    EXPECT_EQ(g.gestopt, std::set<int>{4});
    EXPECT_EQ(g.uitslagen.size(), 3u) << "round 3 lies outside the range";

    KruistabelInvoer in;
    in.spelers = g.spelers;
    in.uitslagen = g.uitslagen;
    in.gestopt = g.gestopt;
    in.StartRonde = 1;
    in.EindRonde = 2;
    const Kruistabel k = BouwKruistabel(in);
    EXPECT_EQ(k.cel(0, 1), " 1");
    EXPECT_EQ(k.cel(1, 0), " 0");
    EXPECT_EQ(k.cel(1, 2), " 1");

    v.opNaam = true;
    g = LaadTabel(t.db, v);
    EXPECT_EQ(g.spelers[0].Naam, "Bakker");
    EXPECT_EQ(g.spelers[1].Naam, "Dijkstra");
    EXPECT_EQ(g.spelers[2].Naam, "Vries");

    v.opNaam = false;
    v.perSubgroep = true;
    g = LaadTabel(t.db, v);
    EXPECT_EQ(g.spelers[0].Naam, "Bakker");
    EXPECT_EQ(g.spelers[1].Naam, "Dijkstra");
    EXPECT_EQ(g.spelers[2].Subgroep, "B");

    // The rows read per sub-group, put in rank order, are the rows read in rank order, each with its
    // own start value.
    OpRangnummer(g);
    v.perSubgroep = false;
    const TabelGegevens opRang = LaadTabel(t.db, v);
    ASSERT_EQ(g.spelers.size(), opRang.spelers.size());
    for (size_t i = 0; i < g.spelers.size(); ++i) {
        EXPECT_EQ(g.spelers[i].Lidnummer, opRang.spelers[i].Lidnummer) << i;
        EXPECT_EQ(g.spelers[i].Waarde, opRang.spelers[i].Waarde) << i;
    }
    EXPECT_EQ(g.startWaarden, opRang.startWaarden);
    EXPECT_EQ(g.rangnummers, (std::vector<int>{1, 2, 3}));
}

// Member numbers belong to one season: the results of another season's member in a competition
// of the same number are not read.
TEST_F(TabelDb, ResultsOfAnotherSeasonAreNotRead)
{
    deelnemer(1, "Vries", "Anna", "", 1);
    deelnemer(5, "Ouder", "Oscar", "", 1, "A", true, 2025);
    uitslag(1, 1, 0, 1, "", 3);
    club::test::ClubBouwer(t.db, 2025).uitslag({.lidnr = 5, .ronde = 1, .soort = WedstrijdType::Oneven, .overige = {{"Punten", 1.0}}});
    TabelVraag v;
    v.Jaar = 2026;
    v.Groep = 1;
    v.EindRonde = 1;
    const TabelGegevens g = LaadTabel(t.db, v);
    ASSERT_EQ(g.uitslagen.size(), 1u);
    EXPECT_EQ(g.uitslagen[0].Lidnummer, 1);
}

// The rows the round lines read already (every round of the season's participants) serve the
// tables: the range's rows, in their order, with the ranked rows read as always.
TEST_F(TabelDb, TheRowsReadAlreadyServeForTheirRoundRange)
{
    deelnemer(1, "Vries", "Anna", "de", 2, "B");
    deelnemer(2, "Bakker", "Bram", "", 1, "A");
    deelnemer(4, "Dijkstra", "Dirk", "", 3, "A", false);
    for (int ronde = 1; ronde <= 4; ++ronde) {
        uitslag(1, ronde, 2, ronde % 2, ronde % 2 ? "W" : "Z");
        uitslag(2, ronde, 1, 1 - ronde % 2, ronde % 2 ? "Z" : "W");
        uitslag(4, ronde, 0, 1, "", 3);
    }
    uitslag(4, 2, 0, 0, "", 7); // a second row in a round, of another kind
    TabelVraag v;
    v.Jaar = 2026;
    v.Groep = 1;
    v.StartRonde = 1;
    v.EindRonde = 99;
    const std::vector<standings::Uitslag> alle = LaadTabel(t.db, v).uitslagen;
    ASSERT_EQ(alle.size(), 13u);
    for (const auto& [van, tot] : {std::pair{1, 4}, {2, 3}, {3, 3}, {5, 6}}) {
        v.StartRonde = van;
        v.EindRonde = tot;
        const TabelGegevens gelezen = LaadTabel(t.db, v);
        const TabelGegevens gedeeld = LaadTabel(t.db, v, &alle);
        EXPECT_EQ(gedeeld.uitslagen, gelezen.uitslagen) << van << "-" << tot;
        EXPECT_EQ(gedeeld.startWaarden, gelezen.startWaarden);
        EXPECT_EQ(gedeeld.gestopt, gelezen.gestopt);
        ASSERT_EQ(gedeeld.spelers.size(), 3u);
        EXPECT_EQ(gedeeld.spelers[0].Naam, "Bakker");
    }
    // The rows given are the ones used: nothing of the results is read again.
    std::vector<standings::Uitslag> gegeven = alle;
    gegeven[0].Punten = 7;
    v.StartRonde = 1;
    v.EindRonde = 4;
    EXPECT_EQ(LaadTabel(t.db, v, &gegeven).uitslagen, gegeven);
}

TEST_F(TabelDb, MoreThanTwoHundredRowsAreRefused)
{
    db::Transaction tr(t.db);
    for (int lid = 1; lid <= MaxTabelRijen; ++lid)
        deelnemer(lid, "N", "V", "", lid);
    tr.commit();
    TabelVraag v;
    v.Jaar = 2026;
    v.Groep = 1;
    v.EindRonde = 1;
    EXPECT_FALSE(LaadTabel(t.db, v).teVeel);
    deelnemer(MaxTabelRijen + 1, "N", "V", "", MaxTabelRijen + 1);
    const TabelGegevens g = LaadTabel(t.db, v);
    EXPECT_TRUE(g.teVeel);
    EXPECT_TRUE(g.spelers.empty());
}

} // namespace
} // namespace club::standingslists
