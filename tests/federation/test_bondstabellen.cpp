// The federation's tables as the members and the start-up use them: a person's board results and
// federation rows through his member numbers, and the last team round with a result.
#include "database/schema.h"
#include "federation/tabellen/bordspelers.h"
#include "federation/tabellen/teamronden.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

// The test framework builds a new fixture for each test, so every test starts on its own database
// with a newly created schema and sees no rows of another.
struct BondsTabellen : ::testing::Test {
    TempDb t;
    BondsTabellen() { schema::CreateSchema(t.db); }

    // The table name is pasted into the query because SQL cannot bind an identifier. Sorting makes
    // the comparison independent of storage order, and duplicates stay in the result.
    std::vector<int> Leden(const QString& tabel)
    {
        std::vector<int> uit;
        for (const db::Row& r : t.db.query(QStringLiteral("SELECT Lidnummer FROM %1 ORDER BY 1").arg(tabel)).all())
            uit.push_back(r.getInt(0));
        return uit;
    }
};

TEST_F(BondsTabellen, DeBondsrijenVanLeden)
{
    // Only member 30 has a board result, and it is from 2023: the question asked below takes no
    // year, so an old season counts too.
    t.db.insertRow(QStringLiteral("BrdUitsl"), {{QStringLiteral("LidNummer"), 30}, {QStringLiteral("Jaar"), 2023},
                                                {QStringLiteral("Team"), 1}, {QStringLiteral("Ronde"), 1}, {QStringLiteral("Bord"), 1}});
    for (int lid : {30, 31, 32}) {
        t.db.insertRow(QStringLiteral("Afgelext"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Jaar"), 2024}});
        t.db.insertRow(QStringLiteral("ParPTeam"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Team"), 1}});
    }
    // Member 31, who has no result, comes first, so looking at the first number alone would fail
    // here.
    EXPECT_TRUE(bond::HeeftBordUitslagen(t.db, std::vector<int>{31, 30}));
    EXPECT_FALSE(bond::HeeftBordUitslagen(t.db, std::vector<int>{31, 32}));
    EXPECT_FALSE(bond::HeeftBordUitslagen(t.db, std::vector<int>{}));

    // An empty list must delete nothing; dropping the filter for it would empty the tables.
    bond::VerwijderBondsrijenVanLeden(t.db, {});
    EXPECT_EQ(Leden(QStringLiteral("ParPTeam")), (std::vector<int>{30, 31, 32}));
    bond::VerwijderBondsrijenVanLeden(t.db, {30, 31});
    EXPECT_EQ(Leden(QStringLiteral("Afgelext")), std::vector<int>{32});
    EXPECT_EQ(Leden(QStringLiteral("ParPTeam")), std::vector<int>{32});
}

// A match marked as having no result does not count; an empty mark counts as a result.
TEST_F(BondsTabellen, DeLaatsteTeamrondeMetUitslag)
{
    auto uitslag = [this](int team, int ronde, int jaar, int poule, QVariant geen) {
        t.db.insertRow(QStringLiteral("TmUitsl"), {{QStringLiteral("TeamNummer"), team}, {QStringLiteral("Ronde"), ronde},
                                                   {QStringLiteral("Jaar"), jaar}, {QStringLiteral("Poule"), poule},
                                                   {QStringLiteral("GeenUitslag"), geen}});
    };
    // For 2024, poule 1 has rounds 2 and 3 counting and 5 marked, giving 3. A plain comparison
    // with false would lose the null of round 3 and give 2. Rounds 9 and 8 would surface if the
    // poule or the year were ignored.
    uitslag(1, 2, 2024, 1, false);
    uitslag(1, 3, 2024, 1, QVariant());
    uitslag(1, 5, 2024, 1, true);
    uitslag(2, 9, 2024, 2, false);
    uitslag(3, 8, 2023, 1, false);
    EXPECT_EQ(bond::HoogsteIngevoerdeTeamRonde(t.db, 2024, 1), 3);
    EXPECT_EQ(bond::HoogsteIngevoerdeTeamRonde(t.db, 2024, 2), 9);
    // A poule without rows gives 0, not an error.
    EXPECT_EQ(bond::HoogsteIngevoerdeTeamRonde(t.db, 2024, 3), 0);
}

} // namespace
