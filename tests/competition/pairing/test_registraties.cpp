// Forbidden pairs and announced absences: two rows per pair, rewrites per competition, whole codes.
#include "clubbouwer.h"
#include "competition/pairing/registraties.h"
#include "database/schema.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::pairing;
using namespace club::test;

namespace {

struct Registraties : ::testing::Test {
    TempDb t;
    ClubBouwer club{t.db, 2024};
    Registraties()
    {
        schema::CreateSchema(t.db);
        for (int groep : {1, 2, 3})
            for (int lid : {1, 2, 3})
                if (!(groep == 3 && lid == 2)) // member 2 does not take part in competition 3
                    club.deelnemer({.lidnr = lid, .groep = groep, .speelt = true});
    }
};

} // namespace

TEST_F(Registraties, AForbiddenPairIsTwoRowsAndIsRewrittenPerCompetition)
{
    SlaVerbodenIndelingenOp(t.db, 2024, {1}, 1, {2, 3}, {2});
    EXPECT_EQ(t.db.count("VerbodenInd"), 2);
    EXPECT_TRUE(t.db.exists("VerbodenInd", {{"LidNr", 1}, {"LidNrTegenstander", 2}, {"Eerste", true}}));
    EXPECT_TRUE(t.db.exists("VerbodenInd", {{"LidNr", 2}, {"LidNrTegenstander", 1}, {"Eerste", false}}));
    EXPECT_EQ(LeesVerbodenTegenstanders(t.db, 2024, 1, 2), std::set<int>{1});

    // Unticked in 2's dialog: both rows go.
    SlaVerbodenIndelingenOp(t.db, 2024, {1}, 2, {1, 3}, {});
    EXPECT_EQ(t.db.count("VerbodenInd"), 0);

    // For every competition: written where both take part, removed elsewhere.
    club.verboden(3, 1, 2, true);
    SlaVerbodenIndelingenOp(t.db, 2024, {1, 2, 3}, 1, {2, 3}, {2});
    EXPECT_EQ(t.db.count("VerbodenInd", {{"Groep", 1}}), 2);
    EXPECT_EQ(t.db.count("VerbodenInd", {{"Groep", 2}}), 2);
    EXPECT_EQ(t.db.count("VerbodenInd", {{"Groep", 3}}), 0);
}

TEST_F(Registraties, AnnouncedAbsencesReplaceTheListedRoundsAndKeepWholeCodes)
{
    club.afwezig(1, 1, 3, int(WedstrijdType::Afgezegd)).afwezig(1, 1, 7, int(WedstrijdType::Afgezegd));
    // Rounds 5..9 are listed; round 3 is entered already and stays.
    const auto zonder = SlaAfwRondenOp(t.db, 2024, 1, 1, 5, 9, {{5, 13}, {6, 0}, {8, 10 + 250}});
    EXPECT_EQ(zonder, std::vector<int>{6});
    EXPECT_EQ(LeesAfwRonden(t.db, 1, 1, 1, 9), (std::map<int, int>{{3, 2}, {5, 13}, {8, 260}}));
}
