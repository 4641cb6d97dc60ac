// The season settings record: its row per season, and the current competition, club team and
// poule that reading it makes current.
#include "app/records/clubteamgeg.h"
#include "app/records/jaargeg.h"
#include "app/records/recordtabellen.h"
#include "recordtest.h"

using namespace club;
using namespace club::db;
using club::test::member;

namespace {

// Pairs each column with the member that holds it. TM_MEMBER serves where both have the same name;
// member() names the column separately where they differ, as with KontributieSeniorenDubbel and
// KontributieSeniorenDubbellid. A new column needs an entry here and a higher count in the
// round-trip test.
std::vector<test::Member<TJaargeg>> jaargegMembers()
{
    return {
        TM_MEMBER(TJaargeg, AantalGroepen),
        TM_MEMBER(TJaargeg, StandaardGroep),
        TM_MEMBER(TJaargeg, AantalTeams),
        TM_MEMBER(TJaargeg, AantalPoules),
        TM_MEMBER(TJaargeg, PuntenWinstTeams),
        TM_MEMBER(TJaargeg, PuntenRemiseTeams),
        TM_MEMBER(TJaargeg, PuntenVerliesTeams),
        member("PuntenWinstExternSpeler", &TJaargeg::PuntenWinstExtSpeler),
        member("PuntenRemiseExternSpeler", &TJaargeg::PuntenRemiseExtSpeler),
        member("PuntenVerliesExternSpeler", &TJaargeg::PuntenVerliesExtSpeler),
        TM_MEMBER(TJaargeg, MaxAantalHogerTeam),
        TM_MEMBER(TJaargeg, MinAantalEigenTeam),
        TM_MEMBER(TJaargeg, MinAantalExtRang),
        TM_MEMBER(TJaargeg, ExternSorteren1Op),
        TM_MEMBER(TJaargeg, ExternSorteren2Op),
        TM_MEMBER(TJaargeg, KontributieSenioren),
        TM_MEMBER(TJaargeg, KontributieSeniorenSpec),
        TM_MEMBER(TJaargeg, KontributieJeugd),
        TM_MEMBER(TJaargeg, KontributieJeugdSpec),
        TM_MEMBER(TJaargeg, KontributieOverigeSpelers),
        TM_MEMBER(TJaargeg, RekeningSenioren),
        TM_MEMBER(TJaargeg, RekeningJeugd),
        TM_MEMBER(TJaargeg, RekeningOverige),
        TM_MEMBER(TJaargeg, Valuta),
        TM_MEMBER(TJaargeg, ExternAfbrekenToegestaan),
        TM_MEMBER(TJaargeg, RatingFactor),
        TM_MEMBER(TJaargeg, RatingTotaal),
        TM_MEMBER(TJaargeg, RatingExtern),
        TM_MEMBER(TJaargeg, RatingFactorExtern),
        TM_MEMBER(TJaargeg, SoortRatingFactorIntern),
        TM_MEMBER(TJaargeg, SoortRatingFactorExtern),
        TM_MEMBER(TJaargeg, RatingBepaling),
        TM_MEMBER(TJaargeg, NietBondsledenExtern),
        member("KontributieSeniorenDubbel", &TJaargeg::KontributieSeniorenDubbellid),
        TM_MEMBER(TJaargeg, KontributieJeugdDubbellid),
        TM_MEMBER(TJaargeg, RatingWinstBijOneven),
        TM_MEMBER(TJaargeg, RatingWinstBijExtern),
        TM_MEMBER(TJaargeg, IndexBetalingsAgenda),
        TM_MEMBER(TJaargeg, SorterenBondsPartijen),
        TM_MEMBER(TJaargeg, StandaardTeam),
    };
}

// The test framework builds a new fixture for every test, so changes to sel or teams in one test
// do not reach the next.
struct RecordJaargeg : test::RecordDb {
    Selectie sel;
    TClubTeamGeg teams;
    // This has to be the same season as the default of key(): Write stores under sel.HuidigJaar,
    // while the tests look the row up by key().
    RecordJaargeg() { sel.HuidigJaar = 2024; }

    Values key(int jaar = 2024) const { return {{QStringLiteral("Jaar"), jaar}}; }
    // A season row written as another installation or an older version may have left it.
    void storeRow(int jaar, const Values& values)
    {
        // The insert gives the row its keys and the update fills in the named columns, leaving the
        // others as the insert made them. Going around TJaargeg::Write allows a StandaardTeam such
        // as -2, where Write would store the current team.
        db.insertRow(QStringLiteral("Jaargeg"), key(jaar));
        db.updateRows(QStringLiteral("Jaargeg"), key(jaar), values);
    }
};

} // namespace

TEST_F(RecordJaargeg, EveryFieldRoundTripsThroughItsOwnColumn)
{
    const auto members = jaargegMembers();
    ASSERT_EQ(members.size(), 40u);
    // The recalculation marks are read with the record and written by their own function (below).
    test::expectCoversTable(members, QStringLiteral("Jaargeg"),
                            {QStringLiteral("Jaar"), QStringLiteral("BondsspelersSorteren"), QStringLiteral("BondsteamsSorteren")});
    // A write and a read that shared the same wrong column would still agree with each other. The
    // stored row, fetched directly between them, shows which column was really used.
    test::expectRoundTrips<TJaargeg>(
        members, QStringLiteral("Jaargeg"),
        [&](const TJaargeg& r) {
            sel.HuidigTeam = r.StandaardTeam; // the column is stored from the current team
            EXPECT_TRUE(r.Write(db, sel));
        },
        [&] { return test::storedRow(db, QStringLiteral("Jaargeg"), key()); },
        [&] {
            TJaargeg back;
            // Read changes the group, team and poule of the selection it is given. The copy keeps
            // those changes out of sel, which the next write uses.
            Selectie s = sel;
            EXPECT_TRUE(back.Read(db, s, teams));
            return back;
        });
    // Every write above was for season 2024, so each one after the first must have updated the
    // existing row.
    EXPECT_EQ(db.count(QStringLiteral("Jaargeg")), 1);
}

TEST_F(RecordJaargeg, ReadMakesTheSeasonsDefaultsCurrent)
{
    // StandaardTeam is current when it is one of the season's teams, else team 1.
    struct Case {
        // The first two numbers go into the stored row, the last two are expected in the
        // selection. In {3, 4, 3, 13} team 3 is one of 4, so it becomes current and its entry
        // gives poule 13; in {5, 4, 1, 11} team 5 does not exist, so team 1 and its poule 11 are
        // taken.
        int standaardTeam, aantalTeams, huidigTeam, huidigePoule;
    } const cases[] = {
        {3, 4, 3, 13}, {4, 4, 4, 14}, {1, 4, 1, 11}, {0, 4, 1, 11}, {-2, 4, 1, 11}, {5, 4, 1, 11},
        {20, 20, 20, 30},
        // A season without club teams, or with more than the record holds, has no current
        // poule, whatever the entries still hold.
        {0, 0, 1, 0}, {3, 0, 1, 0}, {25, 30, 1, 0}, {3, 30, 1, 0},
    };
    // Teams 1 to 20 get poules 11 to 30, so a poule number cannot be mistaken for a team number,
    // for the 9 set beforehand or for the 0 that means no poule.
    for (int t = 1; t <= 20; ++t)
        teams.Gegevens[t].Poule = 10 + t;
    // Raised before each use, so the first case is stored as 2001 and no two cases insert the same
    // key.
    int jaar = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "StandaardTeam " << c.standaardTeam << " of " << c.aantalTeams);
        storeRow(++jaar, {{QStringLiteral("StandaardTeam"), c.standaardTeam}, {QStringLiteral("AantalTeams"), c.aantalTeams},
                          {QStringLiteral("StandaardGroep"), 2}, {QStringLiteral("AantalGroepen"), 3}});
        Selectie s;
        s.HuidigJaar = jaar;
        // No case expects a 9, so a value that Read leaves untouched fails the checks below.
        s.HuidigeGroep = 9;
        s.HuidigTeam = 9;
        s.HuidigePoule = 9;
        TJaargeg j;
        ASSERT_TRUE(j.Read(db, s, teams));
        // The record keeps the stored number even when it is no valid team: a stored -2 stays -2
        // here, while the selection falls back to team 1.
        EXPECT_EQ(j.StandaardTeam, c.standaardTeam);
        EXPECT_EQ(s.HuidigTeam, c.huidigTeam);
        EXPECT_EQ(s.HuidigePoule, c.huidigePoule);
        EXPECT_EQ(s.HuidigeGroep, 2);
    }
}

TEST_F(RecordJaargeg, WriteStoresTheCurrentTeamAsTheDefaultTeam)
{
    TJaargeg j;
    // With fewer than 3 teams the read further down would reject team 3 and make team 1 current.
    j.AantalTeams = 4;
    // Deliberately different from the current team, to show that Write takes the column from the
    // selection and not from this member.
    j.StandaardTeam = 1;
    sel.HuidigTeam = 3; // the user switched to team 3
    ASSERT_TRUE(j.Write(db, sel));
    EXPECT_EQ(test::storedRow(db, QStringLiteral("Jaargeg"), key()).getInt(u"StandaardTeam"), 3);

    TJaargeg back;
    Selectie s;
    s.HuidigJaar = 2024;
    ASSERT_TRUE(back.Read(db, s, teams));
    EXPECT_EQ(back.StandaardTeam, 3);
    EXPECT_EQ(s.HuidigTeam, 3);
}

TEST_F(RecordJaargeg, WriteCreatesTheSeasonOnceAndThenUpdatesIt)
{
    // A neighbouring season, whose 7 would change if the update matched more than its own key.
    storeRow(2023, {{QStringLiteral("AantalGroepen"), 7}});
    TJaargeg j;
    j.AantalGroepen = 2;
    ASSERT_TRUE(j.Write(db, sel));
    j.AantalGroepen = 5;
    j.KontributieSenioren = Currency::fromUnits(1234567); // 123.4567
    ASSERT_TRUE(j.Write(db, sel));

    // One row is the stored 2023, the other the 2024 that the first write inserted and the second
    // updated.
    EXPECT_EQ(db.count(QStringLiteral("Jaargeg")), 2);
    EXPECT_EQ(db.count(QStringLiteral("Jaargeg"), key()), 1);
    EXPECT_EQ(test::storedRow(db, QStringLiteral("Jaargeg"), key(2023)).getInt(u"AantalGroepen"), 7);
    TJaargeg back;
    ASSERT_TRUE(back.Read(db, sel, teams));
    EXPECT_EQ(back.AantalGroepen, 5);
    EXPECT_EQ(back.KontributieSenioren, Currency::fromUnits(1234567));
}

TEST_F(RecordJaargeg, ReadOfAMissingSeasonChangesNothing)
{
    // The values differ from those in the record and the selection, so a read that fell back to
    // another season would be noticed.
    storeRow(2023, {{QStringLiteral("AantalGroepen"), 7}, {QStringLiteral("StandaardGroep"), 4}});
    TJaargeg j;
    j.AantalGroepen = 3;
    j.PuntenWinstTeams = 2;
    const TJaargeg before = j;
    sel = {};
    sel.HuidigJaar = 2024;
    sel.HuidigeGroep = 2;
    sel.HuidigTeam = 3;
    sel.HuidigePoule = 5;
    const Selectie selBefore = sel;

    EXPECT_FALSE(j.Read(db, sel, teams));
    EXPECT_TRUE(j == before);
    EXPECT_EQ(sel.HuidigeGroep, selBefore.HuidigeGroep);
    EXPECT_EQ(sel.HuidigTeam, selBefore.HuidigTeam);
    EXPECT_EQ(sel.HuidigePoule, selBefore.HuidigePoule);
}

// Reals come back rounded to 15 significant digits. EXPECT_EQ compares doubles exactly, so the
// expected values are the rounded ones: 0.1 + 0.2 returns as 0.3, and one third as a nought with
// fifteen threes.
TEST_F(RecordJaargeg, RealsKeepFifteenSignificantDigits)
{
    TJaargeg j;
    j.PuntenWinstTeams = 2.5;
    j.PuntenRemiseTeams = 0.5;
    j.PuntenVerliesTeams = 0.1 + 0.2; // 0.30000000000000004 in binary
    j.PuntenWinstExtSpeler = 1.0 / 3.0;
    ASSERT_TRUE(j.Write(db, sel));
    TJaargeg back;
    ASSERT_TRUE(back.Read(db, sel, teams));
    EXPECT_EQ(back.PuntenWinstTeams, 2.5);
    EXPECT_EQ(back.PuntenRemiseTeams, 0.5);
    EXPECT_EQ(back.PuntenVerliesTeams, 0.3);
    EXPECT_EQ(back.PuntenWinstExtSpeler, 0.333333333333333);
}

TEST_F(RecordJaargeg, ANumberOutOfItsColumnsRangeIsRefusedAndWritesNothing)
{
    TJaargeg j;
    // A Short column holds at most 32767.
    j.AantalGroepen = 40000;
    // Caught by hand because the kind of the error is checked as well as the throw. ADD_FAILURE is
    // reached when Write returns normally.
    try {
        j.Write(db, sel);
        ADD_FAILURE() << "AantalGroepen 40000 was written";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Value);
    }
    EXPECT_EQ(db.count(QStringLiteral("Jaargeg")), 0) << "a key-only row was left behind";

    j.AantalGroepen = 3;
    j.PuntenWinstTeams = 2;
    ASSERT_TRUE(j.Write(db, sel));
    j.AantalGroepen = 40000;
    // A valid change beside the refused one. It must not be stored either, so the read below still
    // finds 2.
    j.PuntenWinstTeams = 3;
    EXPECT_THROW(j.Write(db, sel), DbError);
    TJaargeg back;
    ASSERT_TRUE(back.Read(db, sel, teams));
    EXPECT_EQ(back.AantalGroepen, 3);
    EXPECT_EQ(back.PuntenWinstTeams, 2);
}

// The federation recalculation marks: set and cleared with the rows they concern, read with the record,
// and never undone by a record read before they were set.
TEST_F(RecordJaargeg, RecalculationMarksAreReadButLeftAsStoredByWrite)
{
    TJaargeg j;
    ASSERT_TRUE(j.Write(db, sel));
    // Read while both marks are off, so this copy still holds false for them when it is written
    // back after they are set.
    TJaargeg eerder;
    Selectie s = sel;
    ASSERT_TRUE(eerder.Read(db, s, teams));
    EXPECT_FALSE(eerder.BondsspelersSorteren);

    recordtabellen::ZetBondsMarkering(db, 2024, recordtabellen::BondsMarkering::Spelers, true);
    recordtabellen::ZetBondsMarkering(db, 2024, recordtabellen::BondsMarkering::Teams, true);
    ASSERT_TRUE(eerder.Write(db, sel)); // a record read before the marks
    TJaargeg later;
    ASSERT_TRUE(later.Read(db, s, teams));
    EXPECT_TRUE(later.BondsspelersSorteren);
    EXPECT_TRUE(later.BondsteamsSorteren);

    // A season whose row is written anew starts without them; another season's marks are its own.
    Selectie ander = sel;
    // The record written to 2025 holds both marks as true in memory. Had Write stored them, 2025
    // would be listed as open too and the size below would be 2.
    ander.HuidigJaar = 2025;
    later.AantalGroepen = 1;
    ASSERT_TRUE(later.Write(db, ander));
    const auto open = recordtabellen::OpenstaandeHerberekeningen(db);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].jaar, 2024);
    EXPECT_TRUE(open[0].bondsspelers && open[0].bondsteams);
    EXPECT_TRUE(open[0].competities.empty());

    // Clearing one mark must leave the other set. The read goes through s, which still selects
    // 2024.
    recordtabellen::ZetBondsMarkering(db, 2024, recordtabellen::BondsMarkering::Spelers, false);
    ASSERT_TRUE(later.Read(db, s, teams));
    EXPECT_FALSE(later.BondsspelersSorteren);
    EXPECT_TRUE(later.BondsteamsSorteren);
}
