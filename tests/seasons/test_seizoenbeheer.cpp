// The seasons of the database: the season of a day, the choice of a year, and deleting a season
// from every table that carries it, all or nothing.
#include "seasons/kopieerjaar.h"
#include "seasons/seizoenbeheer.h"
#include "seizoentest.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

struct Seizoenen : ::testing::Test {
    TempDb t;
    Seizoenen() { schema::CreateSchema(t.db); }

    void Seizoen(int jaar) { t.db.insertRow(QStringLiteral("Jaargeg"), {{QStringLiteral("Jaar"), jaar}}); }
    // A row in every table that carries a season, numbered after the year.
    void Vul(int jaar)
    {
        for (const SeizoenTabel& s : SeizoenTabellen())
            VulRij(t.db, s.tabel, jaar % 1000, {{s.kolom, jaar}});
    }
};

} // namespace

TEST_F(Seizoenen, ADayFallsInTheSeasonOfItsStartMonth)
{
    EXPECT_EQ(SeizoenVanDatum(QDate(2021, 3, 15), 8), 2020);
    EXPECT_EQ(SeizoenVanDatum(QDate(2021, 8, 1), 8), 2021);
    EXPECT_EQ(SeizoenVanDatum(QDate(2021, 1, 1), 1), 2021);
}

TEST_F(Seizoenen, AYearIsCheckedAsASeasonToGoToOrToDelete)
{
    Seizoen(2019);
    Seizoen(2021);
    EXPECT_EQ(club::Seizoenen(t.db), (std::vector<int>{2021, 2019}));
    struct Geval {
        std::optional<int> jaar;
        JaarKeuze keuze;
        SeizoenVerwijderen verwijderen;
    };
    // Current season 2021; today falls in 2020.
    for (const Geval& g : {Geval{2019, JaarKeuze::Goed, SeizoenVerwijderen::Verwijderd},
                           Geval{2021, JaarKeuze::Goed, SeizoenVerwijderen::Huidig},
                           Geval{2020, JaarKeuze::Onbekend, SeizoenVerwijderen::Huidig},
                           Geval{2018, JaarKeuze::Onbekend, SeizoenVerwijderen::Onbekend},
                           Geval{1979, JaarKeuze::BuitenBereik, SeizoenVerwijderen::BuitenBereik},
                           Geval{2101, JaarKeuze::BuitenBereik, SeizoenVerwijderen::BuitenBereik},
                           Geval{std::nullopt, JaarKeuze::GeenJaar, SeizoenVerwijderen::GeenJaar}}) {
        SCOPED_TRACE(g.jaar.value_or(0));
        EXPECT_EQ(KiesJaar(t.db, g.jaar), g.keuze);
        EXPECT_EQ(ControleerSeizoenVerwijderen(t.db, g.jaar, 2021, 2020), g.verwijderen);
    }
}

TEST_F(Seizoenen, DeletingASeasonLeavesNoRowOfThatYearAndKeepsTheOthers)
{
    Vul(2023);
    Vul(2024);
    VerwijderSeizoen(t.db, 2023);
    for (const db::TableDef& def : schema::Tables()) {
        if (!def.field(QStringLiteral("Jaar")))
            continue;
        SCOPED_TRACE(def.name.toStdString());
        EXPECT_EQ(t.db.count(def.name, {{QStringLiteral("Jaar"), 2023}}), 0);
        EXPECT_EQ(t.db.count(def.name, {{QStringLiteral("Jaar"), 2024}}), 1);
    }
    // Persons and competition teams started in that season belong to every later one too.
    EXPECT_EQ(t.db.count(QStringLiteral("Spelers"), {{QStringLiteral("BeginJaar"), 2023}}), 1);
    EXPECT_EQ(t.db.count(QStringLiteral("CompetitieTeams"), {{QStringLiteral("BeginJaar"), 2023}}), 1);
    EXPECT_FALSE(SeizoenBestaat(t.db, 2023));
}

TEST_F(Seizoenen, AFailureMidwayThroughTheDeletionLeavesEveryTableAsItWas)
{
    Vul(2023);
    t.db.exec(QStringLiteral("CREATE TRIGGER storing BEFORE DELETE ON Betalingsagenda "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const auto voor = AlleInhoud(t.db);
    EXPECT_THROW(VerwijderSeizoen(t.db, 2023), db::DbError);
    EXPECT_EQ(AlleInhoud(t.db), voor);
}
