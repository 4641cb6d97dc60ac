// The kind of standings list: the scoring systems with a kind of their own, the table of the two
// sort criteria, and the agreement of every kind with the standings layout shipped for it.
#include "competition/soortranglijst.h"

#include "app/records/competitiegeg.h"

#include "programmateksten.h"
#include "database/schema.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <set>

using namespace club;
using enum TRanglijst;

namespace {

TGroepgegRij Competitie(int systeem, int op, int op2, int borden = 1, int subgroepen = 0)
{
    TGroepgegRij c;
    c.PuntenSysteem = systeem;
    c.SorterenOp = op;
    c.Sorteren2Op = op2;
    c.AantalBordenPerpartij = borden;
    c.AantalSubgroepen = subgroepen;
    return c;
}

} // namespace

TEST(SoortRanglijst, KeizerAlkmaarAndBeunderHaveOneKindWhateverTheirSortCriteria)
{
    for (int op : {0, 2, 3})
        for (int op2 : {0, 9}) {
            EXPECT_EQ(BepaalSoortRanglijst(Competitie(1, op, op2, 4, 3)), RanglijstKeizer);
            EXPECT_EQ(BepaalSoortRanglijst(Competitie(2, op, op2)), RanglijstAlkmaar);
            EXPECT_EQ(BepaalSoortRanglijst(Competitie(3, op, op2)), RanglijstBeunder);
        }
}

TEST(SoortRanglijst, SwissKindFollowsBothSortCriteriaBoardsAndSubgroups)
{
    struct Geval {
        int op, op2, borden, subgroepen;
        TRanglijst soort;
    };
    const Geval gevallen[] = {
        {0, 0, 1, 0, RanglijstOpPunten_WP},
        {0, 3, 1, 0, RanglijstOpPunten_Stijging},
        {1, 4, 1, 0, RanglijstOpPerc_Punten},        // percentage, then points
        {0, 4, 1, 0, RanglijstOpPunten_Perc},        // points, then percentage
        {2, 1, 4, 0, RanglijstOpBordpunten_SB},      // several boards: board points
        {2, 1, 1, 4, RanglijstOpSubgroep_SB},        // one board: sub-groups
        {2, 8, 2, 0, RanglijstOpBordPunten_StartRating},
        {3, 8, 1, 3, RanglijstOpSubgroepPct_Startrating},
        {3, 4, 1, 3, RanglijstOpSubgroepPct_Punten},
        {1, 7, 1, 0, RanglijstOpPerc_Volgnr},
        {0, 9, 4, 3, RanglijstOpPunten_BordPunten},  // boards come before sub-groups
        {0, 9, 1, 3, RanglijstOpPunten_Subgroep},
        {0, 9, 1, 1, RanglijstOpPunten_OnderlingResultaat}, // one sub-group is none
        {1, 9, 2, 0, RanglijstOpPerc_BordPunten},
        {1, 9, 1, 0, RanglijstOpPerc_Subgroep},
        {2, 9, 4, 0, RanglijstOnbekend},
        {2, 9, 1, 2, RanglijstOnbekend},
        {3, 9, 1, 2, RanglijstOnbekend},
        {4, 0, 1, 0, RanglijstOnbekend},
        {-1, 0, 1, 0, RanglijstOnbekend},
        {0, 10, 1, 0, RanglijstOnbekend},
        {0, -1, 1, 0, RanglijstOnbekend},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(BepaalSoortRanglijst(Competitie(0, g.op, g.op2, g.borden, g.subgroepen)), g.soort)
            << "SorterenOp " << g.op << ", Sorteren2Op " << g.op2 << ", boards " << g.borden << ", sub-groups "
            << g.subgroepen;
}

TEST(SoortRanglijst, ACompetitionOutsideTheSeasonHasNoKind)
{
    TCompetitiegeg comps;
    comps.Gegevens[99] = Competitie(1, 0, 0);
    EXPECT_EQ(BepaalSoortRanglijst(comps, 99), RanglijstKeizer);
    EXPECT_EQ(BepaalSoortRanglijst(comps, 0), RanglijstOnbekend);
    EXPECT_EQ(BepaalSoortRanglijst(comps, 100), RanglijstOnbekend);
}

// The kind is the Prog of the standings layout, so a kind numbered differently from the layouts
// would show a list sorted on one thing with the columns of another. Every Swiss combination must
// lead to a shipped layout that shows what the competition is sorted on.
TEST(SoortRanglijst, EveryKindLeadsToTheShippedLayoutOfWhatItSortsOn)
{
    test::TempDb t;
    schema::CreateSchema(t.db);
    test::VulProgrammaLijsten(t.db);

    auto getoond = [&](TRanglijst soort) {
        std::set<int> items;
        db::Query q = t.db.query(QStringLiteral("Select VolgNr From ItemsInLijst Where HoofdMenu = 3 and Menu = 2 "
                                                "and SubMenu = 1 and Prog = :Prog and InLijst <> 0"));
        q.bind(QStringLiteral("Prog"), int(soort));
        for (const db::Row& r : q.all())
            items.insert(r.getInt(u"VolgNr"));
        return items;
    };

    // The item of the second sort criterion 0..8 (4, percentage or points, is shown by every list).
    const int tweede[] = {58, 59, 53, 57, 0, 0, 63, 106, 76};
    std::set<int> bereikt;
    for (int op = 0; op <= 3; ++op)
        for (int op2 = 0; op2 <= 9; ++op2)
            for (int borden : {1, 4})
                for (int subgroepen : {0, 3}) {
                    const TRanglijst soort = BepaalSoortRanglijst(Competitie(0, op, op2, borden, subgroepen));
                    if (soort == RanglijstOnbekend)
                        continue;
                    bereikt.insert(int(soort));
                    const std::set<int> items = getoond(soort);
                    SCOPED_TRACE(testing::Message() << "kind " << int(soort) << " from SorterenOp " << op
                                                    << ", Sorteren2Op " << op2 << ", boards " << borden);
                    ASSERT_FALSE(items.empty());
                    // Board points are the team competitions' own: their layouts show teams.
                    const bool teams = borden > 1 && (op == 2 || op2 == 9);
                    EXPECT_EQ(items.count(103) == 1, teams);
                    EXPECT_EQ(items.count(1) == 0, items.count(103) == 1); // team layouts show no first name
                    EXPECT_EQ(items.count(68) == 1, (op == 2 && !teams) || op == 3 || (op2 == 9 && borden == 1 && (op == 1 || subgroepen > 1)));
                    EXPECT_EQ(items.count(60) == 1, !teams || op2 == 4 || op == 1);
                    if (op2 <= 8 && tweede[op2] != 0) {
                        EXPECT_EQ(items.count(tweede[op2]), 1u);
                    }
                    if (op2 == 9 && op == 0 && borden == 1 && subgroepen == 0) {
                        EXPECT_EQ(items.count(121), 1u); // the mutual result
                    }
                }
    // Every Swiss kind is reached; with Keizer, Alkmaar, Beunder and the unknown kind all 54.
    EXPECT_EQ(bereikt.size(), size_t(AantalSoortenRanglijst - 4));
}
