// The participants' table module as other subsystems use it: a new row keeps what it is not given
// empty, the fragments find a member's row of one competition and season only, and the writes over
// a member's competitions stop at the last competition asked for.
#include "competition/participants/tabellen/ledengrp.h"
#include "database/schema.h"

#include <QDate>
#include "testsupport.h"

#include <gtest/gtest.h>

namespace club::test {
namespace {

// Runs the participants' table functions on a temporary database in which the fixture's
// constructor creates the schema, so each test adds the rows it needs. Participant rows go in
// through VoegDeelnemerRijToe, directly or through rij, and are read back through the lookups, the
// SQL fragments or the list functions. A fragment has no result of its own: a test builds a full
// statement round it and leden collects the member numbers that come out. The last test also
// inserts person, member and standings rows directly, because the lists it reads combine those
// tables.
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
    // The statement has to return a column named Lid. Order and duplicates are kept as the
    // database gives them, so a comparison with a fixed list needs an ORDER BY in the statement.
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
    // Explicitly empty, so the NULL checks below cover a field set to nullopt beside fields that
    // were never touched.
    r.StartWaarde = std::nullopt;
    r.LidVolgnummer = 3;
    VoegDeelnemerRijToe(t.db, r);

    const std::optional<db::Row> rij = ZoekDeelnemerRij(t.db, 7, 2, 2024);
    ASSERT_TRUE(rij);
    EXPECT_TRUE(rij->getBool(u"Speelt"));
    EXPECT_EQ(rij->getString(u"Subgroep"), QStringLiteral("B"));
    EXPECT_DOUBLE_EQ(rij->getDouble(u"BeginPunten"), 2.5);
    EXPECT_EQ(rij->getInt(u"LidVolgnummer"), 3);
    // These have to be NULL, since a stored 0 or false would count as a value somebody gave.
    for (const char16_t* leeg : {u"StartWaarde", u"StartRating", u"BarrierePunten", u"SpeeltInTeam", u"MagNietOneven",
                                 u"BeginPuntenKeizer", u"AantalOnevenVorigSeizoen"})
        EXPECT_TRUE(rij->isNull(leeg)) << QString::fromUtf16(leeg).toStdString();
    EXPECT_FALSE(ZoekDeelnemerRij(t.db, 7, 2, 2023));
    // Without a season the lookup still has to respect the competition: member 7 has a row in
    // competition 2 only.
    EXPECT_FALSE(ZoekDeelnemerRij(t.db, 7, 1));
}

TEST_F(DeelnemerTabellen, TheFragmentsFindTheRowsOfOneCompetitionAndSeason)
{
    rij(1, 1, 2024);
    // Member 2 has two rows in one season, not playing in competition 1 and playing in competition
    // 2, so a lookup that ignores the competition mixes them up.
    rij(2, 1, 2024, false);
    rij(2, 2, 2024);
    rij(3, 1, 2023);
    // A helper table that plays the outer side of the join. Of its four rows only (1, 1, 2024) and
    // (2, 2, 2024) have a participant row with the same member, competition and season.
    t.db.exec(QStringLiteral("CREATE TABLE Naam (Lid INTEGER, Groep INTEGER, Jaar INTEGER)"));
    for (auto [lid, groep, jaar] : {std::tuple{1, 1, 2024}, {2, 2, 2024}, {3, 1, 2024}, {1, 2, 2024}})
        t.db.insertRow(QStringLiteral("Naam"), {{"Lid", lid}, {"Groep", groep}, {"Jaar", jaar}});

    // Member 3 has a row of the season before only; member 1 none in competition 2.
    EXPECT_EQ(leden(QStringLiteral("SELECT n.Lid FROM Naam n")
                    + DeelnemerJoin(QStringLiteral("n.Lid"), QStringLiteral("n.Groep"), QStringLiteral("n.Jaar"))
                    + QStringLiteral("ORDER BY n.Lid")),
              (std::vector<int>{1, 2}));
    // With an empty season the join compares member and competition only, so member 3 now matches
    // through the 2023 row. The last argument keeps outer rows without a match, with NULL in g,
    // and only (1, 2) is left as such.
    EXPECT_EQ(leden(QStringLiteral("SELECT n.Lid FROM Naam n") + DeelnemerJoin(QStringLiteral("n.Lid"), QStringLiteral("n.Groep"), {}, true)
                    + QStringLiteral("WHERE g.LidNummer IS NULL ORDER BY n.Lid")),
              (std::vector<int>{1}));
    // The fragment is a bracketed subquery whose DefJaar and DefGroep the caller must bind. It
    // yields members 1 and 2, as not playing does not exclude a row, and member 1 comes out twice
    // because Naam holds two rows for that number.
    EXPECT_EQ(leden(QStringLiteral("SELECT Lid FROM Naam WHERE Lid IN ") + DeelnemerNummers() + QStringLiteral(" ORDER BY Lid"),
                    {{QStringLiteral("DefJaar"), 2024}, {QStringLiteral("DefGroep"), 1}}),
              (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(GestopteDeelnemers(t.db, 2024, 1), (std::vector<int>{2}));
}

TEST_F(DeelnemerTabellen, WritesOverAMembersCompetitionsStopAtTheLastOneAskedFor)
{
    for (int groep : {1, 2, 3})
        rij(5, groep, 2024);
    // Member 6 is the control: none of the writes for member 5 may touch this row.
    rij(6, 1, 2024);

    EXPECT_EQ(DeelnemerGroepen(t.db, 5, 2, false), (std::vector<int>{1, 2}));
    // The result is the number of rows changed: competitions 1 and 2, while 3 lies past the limit.
    EXPECT_EQ(ZetNietSpelend(t.db, 5, 2), 2);
    // With true only competitions in which the member plays count, so 1 and 2 drop out although
    // their rows still exist.
    EXPECT_EQ(DeelnemerGroepen(t.db, 5, 3, true), (std::vector<int>{3}));
    EXPECT_EQ(VerwijderDeelnemerRijen(t.db, 5, 2), 2);
    // Asked with false, which also returns rows that are not playing, so this proves that 1 and 2
    // were deleted and not merely switched off.
    EXPECT_EQ(DeelnemerGroepen(t.db, 5, 3, false), (std::vector<int>{3}));
    EXPECT_TRUE(IsDeelnemer(t.db, 6, 1, true));
}

// The participants with their persons as the federation's files read them: the playing ones by start
// value, also one whose member row is missing (marked, so the caller can leave him out without
// shifting the others); every one with member and person in the competition's order, with the rank the
// standings stored.
TEST_F(DeelnemerTabellen, TheParticipantsWithTheirPersonsComeInTheAskedOrder)
{
    // The person number is 100 higher than the member number, so a join on the wrong one finds
    // nothing. A rating of 0 is stored as NULL.
    const auto persoon = [&](int lid, const char* naam, int rating, const char* geboren) {
        t.db.insertRow(QStringLiteral("Spelers"), {{"Spelernummer", 100 + lid}, {"Naam", QString::fromLatin1(naam)}, {"Voornaam", "X"},
                                                   {"BondsRating", rating ? QVariant(rating) : QVariant()},
                                                   {"Geboortedatum", QDate::fromString(QString::fromLatin1(geboren), Qt::ISODate)}});
        t.db.insertRow(QStringLiteral("Leden"), {{"LidNummer", lid}, {"Spelernummer", 100 + lid}, {"Jaar", 2024}});
    };
    persoon(1, "Bakker", 1800, "1990-01-01");
    persoon(2, "Aalders", 0, "1980-01-01");
    persoon(3, "Claessen", 1500, "2000-01-01");
    const auto deelname = [&](int lid, int waarde, int rating, bool speelt) {
        NieuweDeelnemerRij r;
        r.LidNummer = lid;
        r.Groep = 1;
        r.Jaar = 2024;
        r.Speelt = speelt;
        r.StartWaarde = waarde;
        r.StartRating = rating;
        VoegDeelnemerRijToe(t.db, r);
    };
    deelname(1, 30, 1700, true);
    deelname(2, 40, 1600, true);
    deelname(3, 20, 1900, false);
    deelname(4, 35, 1000, true); // no member row
    // The standings ratings differ from the start ratings and the federation ratings, so each
    // order below shows which column it reads. Member 3 gets no standings row.
    t.db.insertRow(QStringLiteral("Afgelint"), {{"Lidnummer", 1}, {"Groep", 1}, {"Jaar", 2024}, {"RangNummerIntern", 2}, {"Rating", 1750}});
    t.db.insertRow(QStringLiteral("Afgelint"), {{"Lidnummer", 2}, {"Groep", 1}, {"Jaar", 2024}, {"RangNummerIntern", 1}, {"Rating", 1650}});

    const std::vector<DeelnemerMetPersoon> spelend = SpelendeDeelnemersOpStartwaarde(t.db, 2024, 1);
    ASSERT_EQ(spelend.size(), 3u) << "the one not playing stays out";
    // Highest start value first: member 2 with 40, member 4 with 35, member 1 with 30.
    EXPECT_EQ(spelend[0].LidNummer, 2);
    EXPECT_EQ(spelend[1].LidNummer, 4);
    EXPECT_FALSE(spelend[1].heeftLid);
    EXPECT_EQ(spelend[2].LidNummer, 1);
    EXPECT_TRUE(spelend[2].heeftLid && spelend[2].heeftPersoon);
    EXPECT_EQ(spelend[2].Naam, QStringLiteral("Bakker"));
    EXPECT_EQ(spelend[2].BondsRating, 1800);
    EXPECT_FALSE(spelend[0].BondsRating) << "a rating not stored stays empty";

    const auto leden = [&](int volgorde) {
        std::vector<int> uit;
        for (const DeelnemerMetPersoon& d : DeelnemersMetStand(t.db, 2024, 1, volgorde))
            uit.push_back(d.LidNummer);
        return uit;
    };
    // Start ratings 1900, 1700 and 1600 give 3, 1, 2, and standings ratings 1750 and 1650 give 1,
    // 2. Member 3, without a standings row, comes last in the orders by standings rating and rank.
    // Birth dates run from the oldest person to the youngest. Member 4 is in none of these lists,
    // having no member row.
    const std::pair<DeelnemerVolgorde, std::vector<int>> gevallen[] = {
        {DeelnemerVolgorde::StartRating, {3, 1, 2}},  {DeelnemerVolgorde::StandRating, {1, 2, 3}},
        {DeelnemerVolgorde::Rang, {2, 1, 3}},         {DeelnemerVolgorde::Naam, {2, 1, 3}},
        {DeelnemerVolgorde::Geboortedatum, {2, 1, 3}}, {DeelnemerVolgorde(4), {1, 2, 3}},
    };
    for (const auto& [volgorde, verwacht] : gevallen)
        EXPECT_EQ(leden(int(volgorde)), verwacht) << int(volgorde);
    const std::vector<DeelnemerMetPersoon> metStand = DeelnemersMetStand(t.db, 2024, 1, int(DeelnemerVolgorde::Rang));
    EXPECT_EQ(metStand[0].Rang, 1);
    EXPECT_FALSE(metStand[2].Rang) << "no standings row: no rank";
    EXPECT_FALSE(metStand[2].Speelt);
}

} // namespace
} // namespace club::test
