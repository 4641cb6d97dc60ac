// The participants' table module as other subsystems use it: a new row keeps what it is not given
// empty, the fragments find a member's row of one competition and season only, and the writes over
// a member's competitions stop at the last competition asked for.
#include "competition/participants/tabellen/ledengrp.h"
#include "database/schema.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace club::test {
namespace {

struct DeelnemerTabellen : ::testing::Test {
    TempDb t;
    DeelnemerTabellen() { schema::CreateSchema(t.db); }
    void rij(int lid, int groep, int jaar, bool speelt = true)
    {
        NieuweDeelnemerRij r;
        r.LidNummer = lid;
        r.Groep = groep;
        r.Jaar = jaar;
        r.Speelt = speelt;
        VoegDeelnemerRijToe(t.db, r);
    }
    std::vector<int> leden(const QString& sql, const db::Values& w = {})
    {
        db::Query q = t.db.query(sql);
        for (const auto& [naam, waarde] : w)
            q.bind(naam, waarde);
        std::vector<int> uit;
        for (const db::Row& r : q.all())
            uit.push_back(r.getInt(u"Lid"));
        return uit;
    }
};

TEST_F(DeelnemerTabellen, ANewRowKeepsWhatItIsNotGivenEmpty)
{
    NieuweDeelnemerRij r;
    r.LidNummer = 7;
    r.Groep = 2;
    r.Jaar = 2024;
    r.Speelt = true;
    r.Subgroep = QStringLiteral("B");
    r.BeginPunten = 2.5;
    r.StartWaarde = std::nullopt;
    r.LidVolgnummer = 3;
    VoegDeelnemerRijToe(t.db, r);

    const std::optional<db::Row> rij = ZoekDeelnemerRij(t.db, 7, 2, 2024);
    ASSERT_TRUE(rij);
    EXPECT_TRUE(rij->getBool(u"Speelt"));
    EXPECT_EQ(rij->getString(u"Subgroep"), QStringLiteral("B"));
    EXPECT_DOUBLE_EQ(rij->getDouble(u"BeginPunten"), 2.5);
    EXPECT_EQ(rij->getInt(u"LidVolgnummer"), 3);
    for (const char16_t* leeg : {u"StartWaarde", u"StartRating", u"BarrierePunten", u"SpeeltInTeam", u"MagNietOneven",
                                 u"BeginPuntenKeizer", u"AantalOnevenVorigSeizoen"})
        EXPECT_TRUE(rij->isNull(leeg)) << QString::fromUtf16(leeg).toStdString();
    EXPECT_FALSE(ZoekDeelnemerRij(t.db, 7, 2, 2023));
    EXPECT_FALSE(ZoekDeelnemerRij(t.db, 7, 1));
}

TEST_F(DeelnemerTabellen, TheFragmentsFindTheRowsOfOneCompetitionAndSeason)
{
    rij(1, 1, 2024);
    rij(2, 1, 2024, false);
    rij(2, 2, 2024);
    rij(3, 1, 2023);
    t.db.exec(QStringLiteral("CREATE TABLE Naam (Lid INTEGER, Groep INTEGER, Jaar INTEGER)"));
    for (auto [lid, groep, jaar] : {std::tuple{1, 1, 2024}, {2, 2, 2024}, {3, 1, 2024}, {1, 2, 2024}})
        t.db.insertRow(QStringLiteral("Naam"), {{"Lid", lid}, {"Groep", groep}, {"Jaar", jaar}});

    // Member 3 has a row of the season before only; member 1 none in competition 2.
    EXPECT_EQ(leden(QStringLiteral("SELECT n.Lid FROM Naam n")
                    + DeelnemerJoin(QStringLiteral("n.Lid"), QStringLiteral("n.Groep"), QStringLiteral("n.Jaar"))
                    + QStringLiteral("ORDER BY n.Lid")),
              (std::vector<int>{1, 2}));
    EXPECT_EQ(leden(QStringLiteral("SELECT n.Lid FROM Naam n") + DeelnemerJoin(QStringLiteral("n.Lid"), QStringLiteral("n.Groep"), {}, true)
                    + QStringLiteral("WHERE g.LidNummer IS NULL ORDER BY n.Lid")),
              (std::vector<int>{1}));
    EXPECT_EQ(leden(QStringLiteral("SELECT Lid FROM Naam WHERE Lid IN ") + DeelnemerNummers() + QStringLiteral(" ORDER BY Lid"),
                    {{QStringLiteral("DefJaar"), 2024}, {QStringLiteral("DefGroep"), 1}}),
              (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(GestopteDeelnemers(t.db, 2024, 1), (std::vector<int>{2}));
}

TEST_F(DeelnemerTabellen, WritesOverAMembersCompetitionsStopAtTheLastOneAskedFor)
{
    for (int groep : {1, 2, 3})
        rij(5, groep, 2024);
    rij(6, 1, 2024);

    EXPECT_EQ(DeelnemerGroepen(t.db, 5, 2, false), (std::vector<int>{1, 2}));
    EXPECT_EQ(ZetNietSpelend(t.db, 5, 2), 2);
    EXPECT_EQ(DeelnemerGroepen(t.db, 5, 3, true), (std::vector<int>{3}));
    EXPECT_EQ(VerwijderDeelnemerRijen(t.db, 5, 2), 2);
    EXPECT_EQ(DeelnemerGroepen(t.db, 5, 3, false), (std::vector<int>{3}));
    EXPECT_TRUE(IsDeelnemer(t.db, 6, 1, true));
}

} // namespace
} // namespace club::test
