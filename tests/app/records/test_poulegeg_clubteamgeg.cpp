// The poule and club-team records of the federation competition: one row per season and poule
// or team, and the current poule that reading the teams sets.
#include "app/records/clubteamgeg.h"
#include "app/records/poulegeg.h"
#include "recordtest.h"

using namespace club;
using namespace club::db;

namespace {

const QString Poulegeg = QStringLiteral("Poulegeg");
const QString ClubTeam = QStringLiteral("ClubTeam");

// Both records start fresh in every test, and their entries are indexed by poule or team number.
// The season set here is the one that poule() and team() look up.
struct RecordPoulesTeams : test::RecordDb {
    Selectie sel;
    TPoulegeg poules;
    TClubTeamGeg teams;
    RecordPoulesTeams() { sel.HuidigJaar = 2024; }

    // Both tables are keyed by season and a number and differ in the name of the number's column,
    // which is why the caller passes it.
    static Values key(const char* column, int jaar, int nr)
    {
        return {{QStringLiteral("Jaar"), jaar}, {QString::fromLatin1(column), nr}};
    }
    // Writes the row without the records' own Write, so a test can place rows of other seasons or
    // leave columns unset. Columns missing from values stay as the insert made them.
    void storeRow(const QString& table, const char* column, int jaar, int nr, const Values& values)
    {
        db.insertRow(table, key(column, jaar, nr));
        db.updateRows(table, key(column, jaar, nr), values);
    }
    Row poule(int nr) { return test::storedRow(db, Poulegeg, key("Poule", 2024, nr)); }
    Row team(int nr) { return test::storedRow(db, ClubTeam, key("Team", 2024, nr)); }
};

} // namespace

TEST_F(RecordPoulesTeams, EveryPouleFieldRoundTripsThroughItsOwnColumn)
{
    const std::vector<test::Member<TPoulegegRij>> members{
        TM_MEMBER(TPoulegegRij, AantalTeamsInPoule),
        TM_MEMBER(TPoulegegRij, AantalBordenPerTeam),
        TM_MEMBER(TPoulegegRij, Klasse),
        TM_MEMBER(TPoulegegRij, LaatstIngevoerdeTeamRonde),
        TM_MEMBER(TPoulegegRij, LaatstIngedeeldeTeamRonde),
        TM_MEMBER(TPoulegegRij, Kleur1eBord),
    };
    test::expectCoversTable(members, Poulegeg, {QStringLiteral("Jaar"), QStringLiteral("Poule")});
    // The third argument is the count and the fourth a single number, with 0 meaning every entry
    // up to the count. This creates all twenty rows, so the writes of number 20 below have to find
    // their own row among the others.
    ASSERT_TRUE(poules.Write(db, sel, 20, 0));
    test::expectRoundTrips<TPoulegegRij>(
        members, Poulegeg,
        [&](const TPoulegegRij& r) {
            // 20 is the highest number the record accepts, which puts the upper bound to use as
            // well.
            poules.Gegevens[20] = r;
            EXPECT_TRUE(poules.Write(db, sel, 20, 20));
        },
        [&] { return poule(20); },
        [&] {
            TPoulegeg back;
            EXPECT_TRUE(back.Read(db, sel, 20));
            return back.Gegevens[20];
        });
}

TEST_F(RecordPoulesTeams, EveryClubTeamFieldRoundTripsThroughItsOwnColumn)
{
    const std::vector<test::Member<TClubTeamRij>> members{
        TM_MEMBER(TClubTeamRij, Poule),
        TM_MEMBER(TClubTeamRij, LaatstIngevoerdeBordRonde),
        TM_MEMBER(TClubTeamRij, TeamLeider),
        TM_MEMBER(TClubTeamRij, SorterenBordSpelers),
        TM_MEMBER(TClubTeamRij, ClubTeamNummer),
    };
    test::expectCoversTable(members, ClubTeam, {QStringLiteral("Jaar"), QStringLiteral("Team")});
    // Creates teams 1 and 2; the round trip then rewrites team 2 alone.
    ASSERT_TRUE(teams.Write(db, sel, 2, 0));
    test::expectRoundTrips<TClubTeamRij>(
        members, ClubTeam,
        [&](const TClubTeamRij& r) {
            teams.Gegevens[2] = r;
            EXPECT_TRUE(teams.Write(db, sel, 2, 2));
        },
        [&] { return team(2); },
        [&] {
            TClubTeamGeg back;
            Selectie s = sel;
            // The current team is input to this read: the current poule is taken from that team's
            // entry, so it must be 2 for the comparison below to hold.
            s.HuidigTeam = 2;
            EXPECT_TRUE(back.Read(db, s, 2));
            EXPECT_EQ(s.HuidigePoule, back.Gegevens[2].Poule);
            return back.Gegevens[2];
        });
}

TEST_F(RecordPoulesTeams, CountsOutsideOneToTwentyReadNothing)
{
    storeRow(Poulegeg, "Poule", 2024, 1, {{QStringLiteral("Klasse"), QStringLiteral("1A")}});
    storeRow(ClubTeam, "Team", 2024, 1, {{QStringLiteral("Poule"), 1}});
    // Differs from the stored class 1A, so a read that went ahead in spite of the count would
    // show.
    poules.Gegevens[1].Klasse = QStringLiteral("oud");
    teams.Gegevens[1].Poule = 7; // left from the previous season
    for (int count : {0, -1, 21}) {
        SCOPED_TRACE(count);
        sel.HuidigTeam = 1;
        // Set again on each pass, so the 0 expected below comes from this pass and not from the
        // one before.
        sel.HuidigePoule = 5;
        EXPECT_FALSE(poules.Read(db, sel, count));
        EXPECT_FALSE(teams.Read(db, sel, count));
        EXPECT_EQ(poules.Gegevens[1].Klasse, QStringLiteral("oud"));
        EXPECT_EQ(teams.Gegevens[1].Poule, 7);
        // No team of this season is current, so neither is a poule: not the stale poule 7.
        EXPECT_EQ(sel.HuidigePoule, 0);
    }
    // A count of 0 is a valid write with nothing to do and returns true. A count of 21, or a
    // single number 21, is refused with false. In all four calls the tables keep the one row
    // stored above.
    EXPECT_TRUE(poules.Write(db, sel, 0, 0));
    EXPECT_TRUE(teams.Write(db, sel, 0, 0));
    EXPECT_FALSE(poules.Write(db, sel, 21, 0));
    EXPECT_FALSE(teams.Write(db, sel, 3, 21));
    EXPECT_EQ(db.count(Poulegeg), 1);
    EXPECT_EQ(db.count(ClubTeam), 1);
    EXPECT_EQ(poule(1).getString(u"Klasse"), QStringLiteral("1A"));
}

TEST_F(RecordPoulesTeams, MissingRowsLeaveTheirEntriesAndTheReadSucceeds)
{
    storeRow(Poulegeg, "Poule", 2024, 1, {{QStringLiteral("Klasse"), QStringLiteral("1A")}});
    storeRow(Poulegeg, "Poule", 2024, 3, {{QStringLiteral("Klasse"), QStringLiteral("3C")}});
    // Number 2 exists in 2023 but not in 2024; its class must not fill the gap.
    storeRow(Poulegeg, "Poule", 2023, 2, {{QStringLiteral("Klasse"), QStringLiteral("2023")}});
    storeRow(ClubTeam, "Team", 2024, 1, {{QStringLiteral("Poule"), 3}});
    storeRow(ClubTeam, "Team", 2024, 3, {{QStringLiteral("Poule"), 1}});
    poules.Gegevens[2].Klasse = QStringLiteral("oud");
    teams.Gegevens[2].Poule = 9;

    EXPECT_TRUE(poules.Read(db, sel, 3));
    EXPECT_EQ(poules.Gegevens[1].Klasse, QStringLiteral("1A"));
    EXPECT_EQ(poules.Gegevens[2].Klasse, QStringLiteral("oud"));
    EXPECT_EQ(poules.Gegevens[3].Klasse, QStringLiteral("3C"));

    // Team 3 plays in poule 1 and team 1 in poule 3, so taking the team number for the poule
    // number, or the wrong team's entry, would give 3 instead of 1.
    sel.HuidigTeam = 3;
    EXPECT_TRUE(teams.Read(db, sel, 3));
    EXPECT_EQ(teams.Gegevens[1].Poule, 3);
    EXPECT_EQ(teams.Gegevens[2].Poule, 9);
    EXPECT_EQ(sel.HuidigePoule, 1);
}

// A row the write inserts holds its entry whole: a club team stored without a row keeps its captain
// and federation team. Only a new season's copy of an entry starts without progress and links.
TEST_F(RecordPoulesTeams, ANewRowHoldsItsEntryAndANewSeasonStartsWithoutProgress)
{
    TPoulegegRij& p = poules.Gegevens[2];
    // The values follow the order in which the members are declared: 8 teams, 6 boards, class,
    // last round entered 5, last round paired 6, colour 1. The column checks below would expose a
    // shift in that order.
    p = {8, 6, QStringLiteral("2B"), 5, 6, 1};
    TClubTeamRij& t = teams.Gegevens[2];
    // In order: poule 2, last board round entered 4, captain 1234, sorting 3, federation team 7.
    t = {2, 4, 1234, 3, 7};

    // A count of 3 with number 2 stores entry 2 alone, hence the single row in each table.
    ASSERT_TRUE(poules.Write(db, sel, 3, 2));
    ASSERT_TRUE(teams.Write(db, sel, 3, 2));
    EXPECT_EQ(db.count(Poulegeg), 1);
    EXPECT_EQ(db.count(ClubTeam), 1);
    Row r = poule(2);
    EXPECT_EQ(r.getInt(u"AantalTeamsInPoule"), 8);
    EXPECT_EQ(r.getInt(u"AantalBordenPerTeam"), 6);
    EXPECT_EQ(r.getString(u"Klasse"), QStringLiteral("2B"));
    EXPECT_EQ(r.getInt(u"LaatstIngevoerdeTeamRonde"), 5);
    EXPECT_EQ(r.getInt(u"LaatstIngedeeldeTeamRonde"), 6);
    EXPECT_EQ(r.getInt(u"Kleur1eBord"), 1);
    r = team(2);
    EXPECT_EQ(r.getInt(u"Poule"), 2);
    EXPECT_EQ(r.getInt(u"SorterenBordSpelers"), 3);
    EXPECT_EQ(r.getInt(u"LaatstIngevoerdeBordRonde"), 4);
    EXPECT_EQ(r.getInt(u"TeamLeider"), 1234);
    EXPECT_EQ(r.getInt(u"ClubTeamNummer"), 7);
    TPoulegeg poulesBack;
    TClubTeamGeg teamsBack;
    sel.HuidigTeam = 2;
    ASSERT_TRUE(poulesBack.Read(db, sel, 3));
    ASSERT_TRUE(teamsBack.Read(db, sel, 3));
    EXPECT_TRUE(poulesBack.Gegevens[2] == p);
    EXPECT_TRUE(teamsBack.Gegevens[2] == t);

    // p and t refer to the entries in the records, so the reset is done on copies.
    TPoulegegRij nieuwePoule = p;
    zeroForNewSeason(nieuwePoule);
    // The rounds 5 and 6 go to 0, while the sizes, class and colour stay. The extra parentheses
    // keep the macro from splitting the braced values at their commas.
    EXPECT_EQ(nieuwePoule, (TPoulegegRij{8, 6, QStringLiteral("2B"), 0, 0, 1}));
    TClubTeamRij nieuwTeam = t;
    zeroForNewSeason(nieuwTeam);
    // Round, captain and federation team are cleared; the poule and the sorting carry over to the
    // new season.
    EXPECT_EQ(nieuwTeam, (TClubTeamRij{2, 0, 0, 3, 0}));
}

// Beyond a count, the rows the season kept from a larger one are read back as they are; a number
// without a row is a new team or poule; the entries within the count and another season's rows stay
// out of it.
TEST_F(RecordPoulesTeams, BeyondACountTheKeptRowsComeBackAndTheRestStartsAnew)
{
    // AantalTeamsInPoule is left out on purpose. It reads back as 0 and not as the 8 of a new
    // poule, so a kept row is not filled up with starting values.
    storeRow(Poulegeg, "Poule", 2024, 3, {{QStringLiteral("AantalBordenPerTeam"), 6}, {QStringLiteral("Klasse"), QStringLiteral("3C")},
                                          {QStringLiteral("LaatstIngedeeldeTeamRonde"), 4}, {QStringLiteral("Kleur1eBord"), 0}});
    storeRow(Poulegeg, "Poule", 2023, 4, {{QStringLiteral("Klasse"), QStringLiteral("2023")}});
    storeRow(ClubTeam, "Team", 2024, 3, {{QStringLiteral("Poule"), 3}, {QStringLiteral("TeamLeider"), 1234},
                                         {QStringLiteral("ClubTeamNummer"), 7}, {QStringLiteral("LaatstIngevoerdeBordRonde"), 2}});
    storeRow(ClubTeam, "Team", 2023, 4, {{QStringLiteral("TeamLeider"), 99}});
    // Leftovers on both sides of the count of 2: entry 2 must survive the read, entry 4 must be
    // replaced.
    poules.Gegevens[2].Klasse = QStringLiteral("oud");
    poules.Gegevens[4].Klasse = QStringLiteral("oud");
    teams.Gegevens[2].TeamLeider = 55;
    teams.Gegevens[4].TeamLeider = 55;

    poules.LeesBovenAantal(db, sel, 2);
    teams.LeesBovenAantal(db, sel, 2);
    EXPECT_EQ(poules.Gegevens[2].Klasse, QStringLiteral("oud")) << "within the count";
    EXPECT_EQ(teams.Gegevens[2].TeamLeider, 55);
    EXPECT_EQ(poules.Gegevens[3], (TPoulegegRij{0, 6, QStringLiteral("3C"), 0, 4, 0}));
    EXPECT_EQ(teams.Gegevens[3], (TClubTeamRij{3, 2, 1234, 0, 7}));
    // Number 4 has a leftover entry and a row in another season, and 20 is the last entry; both
    // must start anew.
    for (int nr : {4, 20}) {
        SCOPED_TRACE(nr);
        EXPECT_EQ(poules.Gegevens[nr], TPoulegeg::NieuwePoule());
        EXPECT_EQ(teams.Gegevens[nr], TClubTeamGeg::NieuwTeam(nr));
    }
    EXPECT_EQ(TPoulegeg::NieuwePoule(), (TPoulegegRij{8, 8, QString(), 0, 0, 1}));
    // A new team starts in the poule with its own number, here 4, which is why NieuwTeam takes the
    // number and NieuwePoule does not.
    EXPECT_EQ(TClubTeamGeg::NieuwTeam(4), (TClubTeamRij{4, 0, 0, 0, 0}));

    // A count beyond what the records hold leaves every entry as it is.
    const TPoulegeg poulesVoor = poules;
    // With 20 as the count the first number above it would be 21, so there is nothing to read or
    // reset.
    poules.LeesBovenAantal(db, sel, 20);
    EXPECT_EQ(poules, poulesVoor);
}

TEST_F(RecordPoulesTeams, TheClassIsCutToFiveCharacters)
{
    poules.Gegevens[1].Klasse = QStringLiteral("Hoofdkl");
    ASSERT_TRUE(poules.Write(db, sel, 1, 0));
    EXPECT_EQ(poule(1).getString(u"Klasse"), QStringLiteral("Hoofd"));
    // Plain SQL gets a longer class past the cut made by Write, to show that Read cuts as well:
    // Promotie comes back as Promo.
    db.exec(QStringLiteral("UPDATE Poulegeg SET Klasse = 'Promotie'"));
    TPoulegeg back;
    ASSERT_TRUE(back.Read(db, sel, 1));
    EXPECT_EQ(back.Gegevens[1].Klasse, QStringLiteral("Promo"));
}

TEST_F(RecordPoulesTeams, AWriteOfAllTeamsIsAllOrNothing)
{
    // Team 1 has a row to update, while teams 2 and 3 would be new, so the failed write has both
    // an update and an insert to undo.
    storeRow(ClubTeam, "Team", 2024, 1, {{QStringLiteral("Poule"), 1}, {QStringLiteral("TeamLeider"), 55}});
    for (int t = 1; t <= 3; ++t)
        teams.Gegevens[t] = {t, 1, 100 + t, 0, t};
    teams.Gegevens[3].TeamLeider = 40000; // no member number is that high
    // Teams 1 and 2 are valid and the refusal comes from team 3. Afterwards team 1 still has
    // captain 55 instead of 101, and no row for team 2 remains.
    EXPECT_THROW(teams.Write(db, sel, 3, 0), DbError);
    EXPECT_EQ(db.count(ClubTeam), 1);
    EXPECT_EQ(team(1).getInt(u"TeamLeider"), 55);
}
