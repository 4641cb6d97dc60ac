// Absence reasons (numbering, whole factors, the in-use refusal), the values per team and board,
// and the cycle names of a competition.
#include "seasons/afwezigheid.h"
#include "seizoentest.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

// The tests use the year before this one and the competition after it as the other season and the
// other competition, whose rows must have no influence.
constexpr int AfwezigJaar = 2024;
constexpr int AfwezigGroep = 2;

struct Afwezigheid : ::testing::Test {
    TempDb t;
    // Each test gets a new fixture object and so an empty database with the full schema; no rows
    // carry over from one test to the next.
    Afwezigheid() { schema::CreateSchema(t.db); }

    int Voeg(const QString& naam, double punten = 1, bool factor = false)
    {
        // Stays 0 when the addition fails, which is not a number the tests expect for a reason.
        // The check below is not fatal because a function that returns a value cannot use ASSERT.
        int nr = 0;
        EXPECT_EQ(VoegAfwRedenToe(t.db, AfwezigJaar, AfwezigGroep, naam, punten, factor, &nr), AfwRedenUitkomst::Gelukt);
        return nr;
    }
    std::vector<int> Nummers()
    {
        std::vector<int> n;
        // The numbers are kept in the order in which they are read, so comparing with a sorted
        // list also checks that order.
        for (const AfwReden& r : LeesAfwRedenen(t.db, AfwezigJaar, AfwezigGroep))
            n.push_back(r.RedenNr);
        return n;
    }
};

} // namespace

TEST_F(Afwezigheid, ReasonsTakeTheLowestFreeNumberBesideTheTeamBoardRows)
{
    // Team/board rows and another competition's reasons take no number of this competition.
    VulRij(t.db, QStringLiteral("AfwReden"), 10001, {{QStringLiteral("Jaar"), AfwezigJaar}, {QStringLiteral("Groep"), AfwezigGroep}});
    // This row has number 1 in competition 3, yet the first reason added below still gets number
    // 1.
    VulRij(t.db, QStringLiteral("AfwReden"), 1, {{QStringLiteral("Jaar"), AfwezigJaar}, {QStringLiteral("Groep"), 3}});
    // The row numbered 10001 belongs to this season and competition but is not listed as an
    // ordinary reason.
    EXPECT_TRUE(Nummers().empty());
    EXPECT_EQ(Voeg(QStringLiteral("Ziek")), 1);
    EXPECT_EQ(Voeg(QStringLiteral("Vakantie")), 2);
    EXPECT_EQ(Voeg(QStringLiteral("Werk")), 3);
    // This leaves a gap between 1 and 3. The next reason gets 2 and not 4, and is listed between
    // its neighbours.
    EXPECT_EQ(VerwijderAfwReden(t.db, AfwezigJaar, AfwezigGroep, 2), AfwRedenUitkomst::Gelukt);
    EXPECT_EQ(Voeg(QStringLiteral("Studie")), 2);
    EXPECT_EQ(Nummers(), (std::vector<int>{1, 2, 3}));

    // Every number taken: nothing is added.
    t.db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 9999) "
                             "INSERT INTO AfwReden (Jaar, Groep, RedenNr, Omschrijving, Punten) "
                             "SELECT %1, %2, i, 'r', 0 FROM n").arg(AfwezigJaar).arg(AfwezigGroep));
    // Numbers 1 to 3 come from Voeg and 4 to 9999 from the insert, so the ordinary range is full
    // although 10001 lies above it. The count is taken first to show that the refusal adds no row.
    const int voor = t.db.count(QStringLiteral("AfwReden"));
    EXPECT_EQ(VoegAfwRedenToe(t.db, AfwezigJaar, AfwezigGroep, QStringLiteral("Te veel"), 1, false), AfwRedenUitkomst::Vol);
    EXPECT_EQ(t.db.count(QStringLiteral("AfwReden")), voor);
}

TEST_F(Afwezigheid, ValuesAreCheckedBeforeAnythingIsWritten)
{
    struct Geval {
        const char* naam;
        double punten;
        bool factor;
        AfwRedenUitkomst uitkomst;
    };
    // 1.5 is fine as points but not as a factor, which must be whole, as 2 is. A name of blanks
    // counts as empty. NaN is refused even when it is no factor. The second accepted "Ziek" shows
    // that equal names are allowed.
    for (const Geval g : {Geval{"Ziek", 1.5, false, AfwRedenUitkomst::Gelukt}, Geval{"Ziek", 1.5, true, AfwRedenUitkomst::GeenGeheel},
                          Geval{"Ziek", 2, true, AfwRedenUitkomst::Gelukt}, Geval{"  ", 1, false, AfwRedenUitkomst::Leeg},
                          Geval{"Ziek", std::nan(""), false, AfwRedenUitkomst::GeenGeheel}}) {
        SCOPED_TRACE(g.naam + std::to_string(g.punten));
        // Counted anew for each case because accepted cases leave their row behind.
        const int voor = t.db.count(QStringLiteral("AfwReden"));
        EXPECT_EQ(VoegAfwRedenToe(t.db, AfwezigJaar, AfwezigGroep, QString::fromLatin1(g.naam), g.punten, g.factor), g.uitkomst);
        EXPECT_EQ(t.db.count(QStringLiteral("AfwReden")), voor + (g.uitkomst == AfwRedenUitkomst::Gelukt ? 1 : 0));
    }
    // The two accepted cases above hold numbers 1 and 2, so this one gets 3 and is the last in the
    // list, which is why back() finds it.
    const int nr = Voeg(QStringLiteral("Een omschrijving die veel te lang is voor de kolom"), 3);
    // Too long a description is cut to the column's length instead of being refused.
    EXPECT_EQ(LeesAfwRedenen(t.db, AfwezigJaar, AfwezigGroep).back().Omschrijving.size(), OmschrijvingLengte);
    // The same 2.5 is refused as a factor and accepted as points on the next line, so changing
    // follows the same rule as adding.
    EXPECT_EQ(WijzigAfwReden(t.db, AfwezigJaar, AfwezigGroep, nr, QStringLiteral("Ander"), 2.5, true), AfwRedenUitkomst::GeenGeheel);
    EXPECT_EQ(WijzigAfwReden(t.db, AfwezigJaar, AfwezigGroep, nr, QStringLiteral("Ander"), 2.5, false), AfwRedenUitkomst::Gelukt);
    EXPECT_EQ(LeesAfwRedenen(t.db, AfwezigJaar, AfwezigGroep).back(), (AfwReden{nr, QStringLiteral("Ander"), 2.5}));
    // Only 1 to 3 exist; changing an unknown number reports that instead of adding a reason.
    EXPECT_EQ(WijzigAfwReden(t.db, AfwezigJaar, AfwezigGroep, 777, QStringLiteral("Ander"), 1, false), AfwRedenUitkomst::Onbekend);
}

TEST_F(Afwezigheid, AReasonInUseByThisSeasonIsKeptWhateverRefersToIt)
{
    const int r = 4;
    // The tables that refer to a reason hold its number plus this offset, while the functions
    // under test take the bare number. A reference stored as 4 would not stand for reason 4.
    const int code = r + RedenCodeVerschil;
    struct Verwijzing {
        const char* tabel;
        const char* kolom;
    };
    for (const Verwijzing v : {Verwijzing{"RndUitsl", "WedstrijdType"}, Verwijzing{"Indeling", "WedstrijdType"},
                               Verwijzing{"AfwRonden", "Reden"}, Verwijzing{"LedenGrp", "StandaardAfwReden"}}) {
        SCOPED_TRACE(v.tabel);
        const QString tabel = QString::fromLatin1(v.tabel);
        // The refused deletion of the previous pass left its reason in place, and filling the same
        // row again would give a double key.
        t.db.exec(QStringLiteral("DELETE FROM AfwReden"));
        VulRij(t.db, QStringLiteral("AfwReden"), r, {{QStringLiteral("Jaar"), AfwezigJaar}, {QStringLiteral("Groep"), AfwezigGroep}});
        // Used in another season and another competition: free to go.
        VulRij(t.db, tabel, 1, {{QStringLiteral("Jaar"), AfwezigJaar - 1}, {QStringLiteral("Groep"), AfwezigGroep}, {QString::fromLatin1(v.kolom), code}});
        // The values given to VulRij go before the number it fills in; the differing numbers 1, 2
        // and 3 keep the keys of the three rows apart.
        VulRij(t.db, tabel, 2, {{QStringLiteral("Jaar"), AfwezigJaar}, {QStringLiteral("Groep"), AfwezigGroep + 1}, {QString::fromLatin1(v.kolom), code}});
        EXPECT_FALSE(AfwRedenInGebruik(t.db, AfwezigJaar, AfwezigGroep, r));
        // Only this row matches in season, competition and code together, so it alone turns the
        // answer from free to in use.
        VulRij(t.db, tabel, 3, {{QStringLiteral("Jaar"), AfwezigJaar}, {QStringLiteral("Groep"), AfwezigGroep}, {QString::fromLatin1(v.kolom), code}});
        EXPECT_EQ(VerwijderAfwReden(t.db, AfwezigJaar, AfwezigGroep, r), AfwRedenUitkomst::InGebruik);
        EXPECT_EQ(Nummers(), std::vector<int>{r});
        // Also clears the way for the end of the test: after the last pass the reason still exists
        // and nothing refers to it, so it can be deleted once, and a second time is unknown.
        t.db.exec(QStringLiteral("DELETE FROM %1").arg(tabel));
    }
    EXPECT_EQ(VerwijderAfwReden(t.db, AfwezigJaar, AfwezigGroep, r), AfwRedenUitkomst::Gelukt);
    EXPECT_EQ(VerwijderAfwReden(t.db, AfwezigJaar, AfwezigGroep, r), AfwRedenUitkomst::Onbekend);
}

TEST_F(Afwezigheid, TeamBoardValuesStepDownPerBoardAndReadBack)
{
    const auto naam = [](int team, int bord) { return QStringLiteral("Team nummer %1 bord nummer %2").arg(team).arg(bord); };
    // Each pair is the value of board 1 and the step down per board; the second list gives the
    // number of boards of each team.
    SlaTeamBordWaardenOp(t.db, AfwezigJaar, AfwezigGroep, {{20, 1.5}, {10, 0}, {8, 2}}, {4, 10, 1}, naam);

    std::vector<double> team1;
    // The loop goes on to board 10 and collects only rows that exist, so the four values below
    // also prove that boards 5 to 10 got none. Board b holds 20 - 1.5 * (b - 1), so board 4 holds
    // 15.5.
    for (int b = 1; b <= 10; ++b)
        if (auto r = t.db.findRow(QStringLiteral("AfwReden"), {{QStringLiteral("Jaar"), AfwezigJaar}, {QStringLiteral("Groep"), AfwezigGroep},
                                                               {QStringLiteral("RedenNr"), TeamBordRedenNr(1, b)}}))
            team1.push_back(r->getDouble(QStringLiteral("Punten")));
    EXPECT_EQ(team1, (std::vector<double>{20, 18.5, 17, 15.5}));
    // Team 2 has value 0 on all ten boards and still gets its ten rows.
    EXPECT_EQ(t.db.count(QStringLiteral("AfwReden")), 4 + 10 + 1);
    // The names made above are longer than the column, so the longest one stored must fill it
    // exactly.
    const auto langste = t.db.scalar(QStringLiteral("SELECT MAX(LENGTH(Omschrijving)) FROM AfwReden")).toInt();
    EXPECT_EQ(langste, OmschrijvingLengte);

    TeamBordStand stand = LeesTeamBordWaarden(t.db, AfwezigJaar, AfwezigGroep);
    EXPECT_EQ(stand.aantalTeams, 3);
    // The step is not stored but found again from the first two boards: 20 - 18.5 = 1.5.
    EXPECT_EQ(stand.teams[0], (TeamBordWaarde{20, 1.5}));
    EXPECT_EQ(stand.teams[2], (TeamBordWaarde{8, 0})); // one board: no second to tell the step
    EXPECT_FALSE(stand.teams[3]);

    // Fewer teams, a team without boards: the rest goes; own reasons stay.
    Voeg(QStringLiteral("Ziek"));
    // Team 1 goes from four boards to two and team 2 from ten to none. A team without boards
    // leaves no rows, so reading back finds one team although two were given.
    SlaTeamBordWaardenOp(t.db, AfwezigJaar, AfwezigGroep, {{5, 1}, {6, 1}}, {2, 0}, naam);
    stand = LeesTeamBordWaarden(t.db, AfwezigJaar, AfwezigGroep);
    EXPECT_EQ(stand.aantalTeams, 1);
    EXPECT_EQ(stand.teams[0], (TeamBordWaarde{5, 1}));
    EXPECT_FALSE(stand.teams[1]);
    // The own reason got number 1 beside the team rows and outlived the second save.
    EXPECT_EQ(Nummers(), std::vector<int>{1});
}

TEST_F(Afwezigheid, BoardsPerTeamComeFromEachTeamsOwnPoule)
{
    // Teams 1 and 2 share poule 1 (8 boards); team 3 plays in poule 2 (12 boards: capped at the
    // ten the numbering has room for); poule 3 of nobody has 4.
    const std::vector<int> pouleVanTeam{0, 1, 1, 2};
    const std::vector<int> bordenVanPoule{0, 8, 12, 4};
    EXPECT_EQ(BordenPerTeam(3, 3, pouleVanTeam, bordenVanPoule), (std::vector<int>{8, 8, 10}));
    // Another number of teams than the season has: ten boards each.
    EXPECT_EQ(BordenPerTeam(2, 3, pouleVanTeam, bordenVanPoule), (std::vector<int>{10, 10}));
    // Team 4 has no entry in pouleVanTeam, whose last index is 3, and gets no boards.
    EXPECT_EQ(BordenPerTeam(4, 4, pouleVanTeam, bordenVanPoule), (std::vector<int>{8, 8, 10, 0}));
}

TEST_F(Afwezigheid, CycleNamesAreWrittenForEveryCycleAndHigherCyclesKeepTheirRows)
{
    SlaCyclusnamenOp(t.db, AfwezigJaar, AfwezigGroep, {QStringLiteral("Herfst"), QString(), QStringLiteral("Lente")});
    // The empty name in the middle has a row of its own, so three names give three rows.
    EXPECT_EQ(t.db.count(QStringLiteral("CyclusGeg")), 3);
    EXPECT_EQ(LeesCyclusnamen(t.db, AfwezigJaar, AfwezigGroep, 4), QStringList({"Herfst", "", "Lente", ""}));
    // A shorter list writes only the cycles it names: cycle 1 changes, while 2 and 3 keep what
    // they had.
    SlaCyclusnamenOp(t.db, AfwezigJaar, AfwezigGroep, {QStringLiteral("Winter")});
    EXPECT_EQ(LeesCyclusnamen(t.db, AfwezigJaar, AfwezigGroep, 3), QStringList({"Winter", "", "Lente"}));
    EXPECT_TRUE(LeesCyclusnamen(t.db, AfwezigJaar, AfwezigGroep, 0).isEmpty());
    // Cycles without a row read as empty names, so the result has as many entries as were asked
    // for.
    EXPECT_EQ(LeesCyclusnamen(t.db, AfwezigJaar, AfwezigGroep + 1, 2), QStringList({"", ""}));
}
