// The table rows read from a real database: ranked participants in table order with their names,
// and the result rows of the round range.
#include "competition/standingslists/tabeldb.h"

#include "database/schema.h"
#include "platform/db/database.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace club::standingslists {
namespace {

struct TabelDb : ::testing::Test {
    club::test::TempDb t;

    TabelDb()
    {
        t.db.open(t.path(QStringLiteral("tabel.sqlite")));
        schema::CreateSchema(t.db);
    }

    void deelnemer(int lid, const char* naam, const char* voornaam, const char* voorvoegsel, int rang,
                   const char* subgroep = "A", bool speelt = true, int jaar = 2026)
    {
        t.db.insertRow(QStringLiteral("Spelers"), {{"Spelernummer", lid}, {"Naam", naam}, {"Voornaam", voornaam},
                                                   {"Voorvoegsel", voorvoegsel}});
        t.db.insertRow(QStringLiteral("Leden"), {{"LidNummer", lid}, {"Spelernummer", lid}, {"Jaar", jaar}});
        t.db.insertRow(QStringLiteral("LedenGrp"), {{"LidNummer", lid}, {"Groep", 1}, {"Jaar", jaar}, {"Speelt", speelt},
                                                    {"Subgroep", subgroep}, {"StartWaarde", 40 - lid}});
        t.db.insertRow(QStringLiteral("Afgelint"), {{"Lidnummer", lid}, {"Groep", 1}, {"Jaar", jaar},
                                                    {"RangNummerIntern", rang}, {"TotaalPunten", 5 - rang}});
    }

    void uitslag(int lid, int ronde, int tegen, double punten, const char* kleur, int soort = 0)
    {
        t.db.insertRow(QStringLiteral("RndUitsl"), {{"Lidnummer", lid}, {"Groep", 1}, {"Ronde", ronde}, {"Jaar", 2026},
                                                    {"LidnummerTegenstander", tegen}, {"Punten", punten},
                                                    {"Kleur", kleur}, {"WedstrijdType", soort}});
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
}

// Member numbers belong to one season: the results of another season's member in a competition
// of the same number are not read.
TEST_F(TabelDb, ResultsOfAnotherSeasonAreNotRead)
{
    deelnemer(1, "Vries", "Anna", "", 1);
    deelnemer(5, "Ouder", "Oscar", "", 1, "A", true, 2025);
    uitslag(1, 1, 0, 1, "", 3);
    t.db.insertRow(QStringLiteral("RndUitsl"), {{"Lidnummer", 5}, {"Groep", 1}, {"Ronde", 1}, {"Jaar", 2025},
                                                {"Punten", 1.0}, {"WedstrijdType", 3}});
    TabelVraag v;
    v.Jaar = 2026;
    v.Groep = 1;
    v.EindRonde = 1;
    const TabelGegevens g = LaadTabel(t.db, v);
    ASSERT_EQ(g.uitslagen.size(), 1u);
    EXPECT_EQ(g.uitslagen[0].Lidnummer, 1);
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
