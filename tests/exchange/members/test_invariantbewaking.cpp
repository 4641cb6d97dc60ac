// The watch over what the stored data may never hold: breaches found by their rule's query with key and
// arguments, the origin and kind columns kept apart, and a change judged only by the breaches it brought in.
#include "clubbouwer.h"
#include "app/state/invarianten.h"
#include "app/records/competitiecodes.h"
#include "competition/invarianten/invarianten.h"
#include "exchange/invarianten/seizoensregels.h"
#include "exchange/invarianten/uitvoer.h"
#include "app/state/omgeving.h"
#include "platform/db/database.h"
#include "programmateksten.h"
#include "testsupport.h"

#include "tekst/appcore.h"

#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <gtest/gtest.h>

namespace club::test {

namespace {

// A rule over a scratch table: one row per player and round.
const invariant::Invariant EenPerRonde{
    "EenPerRonde", tekst::Woorden::Seizoen,
    "Select Ronde, Speler, Count(*) As Aantal, Min(Regel) As Regelbron From Proef Where Jaar = :Jaar "
    "Group By Ronde, Speler Having Count(*) > 1",
    2};

struct Proefdb {
    QTemporaryDir map;
    db::Database db;
    Proefdb()
    {
        db.open(map.filePath(QStringLiteral("p.sqlite")));
        db.exec(QStringLiteral("Create Table Proef (Jaar Integer, Ronde Integer, Speler Integer, Regel Integer)"));
    }
    void Rij(int jaar, int ronde, int speler, int regel)
    {
        db.exec(QStringLiteral("Insert Into Proef (Jaar, Ronde, Speler, Regel) Values (:j, :r, :s, :g)"),
                {{"j", jaar}, {"r", ronde}, {"s", speler}, {"g", regel}});
    }
};

} // namespace

TEST(InvariantBewaking, VindtSchendingenMetSleutelArgumentenEnBron)
{
    Proefdb p;
    p.Rij(2024, 1, 7, 3);
    p.Rij(2024, 1, 7, 5);
    p.Rij(2024, 2, 7, 6);
    p.Rij(2023, 2, 7, 1); // another season
    p.Rij(2023, 2, 7, 2);
    const std::vector<invariant::Schending> s = invariant::Schendingen(p.db, {&EenPerRonde}, 2024);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].sleutel, (QStringList{"1", "7"}));
    EXPECT_EQ(s[0].argumenten, (QStringList{"2"}));
    EXPECT_EQ(s[0].bron, QStringLiteral("3"));
}

// The rules read with a larger page cache, and leave the connection's own as it was: a smaller one enlarged for
// the while, a larger one (in pages or in KiB) untouched.
TEST(InvariantBewaking, DeRegelsLatenDeCacheVanDeVerbindingZoalsHijWas)
{
    Proefdb p;
    p.Rij(2024, 1, 7, 3);
    for (const int cache : {-2000, -100000, 50000}) {
        p.db.exec(QStringLiteral("PRAGMA cache_size = %1").arg(cache));
        EXPECT_TRUE(invariant::Schendingen(p.db, {&EenPerRonde}, 2024).empty());
        EXPECT_EQ(p.db.scalar(QStringLiteral("PRAGMA cache_size")).toInt(), cache);
    }
}

TEST(InvariantBewaking, OudeSchendingWeegtNietMaarEenNieuweWel)
{
    Proefdb p;
    p.Rij(2024, 1, 7, 0);
    p.Rij(2024, 1, 7, 0); // old data: held before the change
    db::Transaction t(p.db);
    // The change clears and writes the old breach again, as an import does: still no new breach.
    const auto opnieuw = [&] {
        p.db.exec(QStringLiteral("Delete From Proef"));
        p.Rij(2024, 1, 7, 0);
        p.Rij(2024, 1, 7, 0);
    };
    EXPECT_TRUE(invariant::NieuweSchendingen(p.db, {&EenPerRonde}, 2024, opnieuw).empty());
    const std::vector<invariant::Schending> nieuw = invariant::NieuweSchendingen(p.db, {&EenPerRonde}, 2024, [&] {
        opnieuw();
        p.Rij(2024, 3, 8, 4);
        p.Rij(2024, 3, 8, 9);
    });
    ASSERT_EQ(nieuw.size(), 1u);
    EXPECT_EQ(nieuw[0].sleutel, (QStringList{"3", "8"}));
    EXPECT_EQ(nieuw[0].bron, QStringLiteral("4"));
    EXPECT_EQ(nieuw[0].jaar, 0);
}

// A change is held in every season whose rows it wrote (a row's season before and after the write), not only in
// its own: a breach it brings into another season refuses it and is told with that season; one the other season
// held before and the change left as it was does not.
TEST(InvariantBewaking, EenWijzigingWordtGehoudenInElkSeizoenDatZeSchreef)
{
    Proefdb p;
    p.Rij(2022, 1, 7, 1);
    p.Rij(2022, 1, 7, 2); // old data of 2022
    p.Rij(2023, 1, 7, 3);
    p.Rij(2023, 1, 7, 4); // and of 2023
    p.Rij(2021, 2, 5, 5);
    struct Geval {
        const char* wat;
        std::initializer_list<const char*> sql;
        int jaar; // the season of the breach it brings in; -1: none
    };
    const Geval gevallen[] = {
        {"rows of its own season beside another's old breach", {"Insert Into Proef Values (2024, 1, 7, 6)"}, -1},
        {"another season's old breach written again", {"Update Proef Set Regel = 9 Where Jaar = 2023"}, -1},
        {"a row moved out of a season", {"Update Proef Set Jaar = 2024 Where Regel = 3"}, -1},
        {"a second row brought into another season", {"Insert Into Proef Values (2021, 2, 5, 6)"}, 2021},
        {"a row moved into another season", {"Update Proef Set Jaar = 2021 Where Regel = 1"}, -1},
        {"a row moved onto another season's row", {"Insert Into Proef Values (2020, 2, 5, 7)", "Update Proef Set Jaar = 2021 Where Regel = 7"}, 2021},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        db::Transaction t(p.db);
        const std::vector<invariant::Schending> nieuw = invariant::NieuweSchendingen(p.db, {&EenPerRonde}, 2024, [&] {
            for (const char* sql : g.sql)
                p.db.exec(QString::fromUtf8(sql));
        });
        if (g.jaar < 0) {
            EXPECT_TRUE(nieuw.empty());
            continue;
        }
        ASSERT_EQ(nieuw.size(), 1u);
        EXPECT_EQ(nieuw[0].jaar, g.jaar);
        EXPECT_EQ(nieuw[0].sleutel, (QStringList{"2", "5"}));
        EXPECT_EQ(invariant::Melding([](tekst::Bericht b) { return b == tekst::Woorden::InSeizoen ? QStringLiteral("[%1] %2") : QStringLiteral("%1 keer"); },
                                     nieuw[0]),
                  QStringLiteral("[%1] 2 keer").arg(g.jaar));
    }
}

// A change of a table without a season (the competition teams) is held in every season its rows reach: a team
// removed with its member row of the change's season leaves the member row of another season in a team that no
// longer exists, which refuses it, told with that season; a team that only the change's season named goes without
// a word, and so does a team renamed.
TEST(InvariantBewaking, EenWijzigingZonderSeizoenWordtGehoudenInElkSeizoenDatHaarRijenBereiken)
{
    QTemporaryDir map;
    db::Database db;
    ClubBouwer::NieuweDatabase(db, map.filePath(QStringLiteral("c.sqlite")));
    ClubBouwer(db, 2023).seizoen().teamLid(20101, 1, true, 2023);
    ClubBouwer b(db, 2024);
    b.seizoen().team(1, QStringLiteral("Een"), 20001).team(2, QStringLiteral("Twee"), 20002);
    ASSERT_TRUE(invariant::Schendingen(db, invariant::SeizoensRegels(), 2023).empty());
    struct Geval {
        const char* wat;
        std::initializer_list<const char*> sql;
        int jaar; // the season of the breach it brings in; -1: none
    };
    const Geval gevallen[] = {
        {"a team another season's member plays in", {"Delete From Leden Where LidNummer = 20001", "Delete From CompetitieTeams Where Teamnummer = 1"}, 2023},
        {"a team of the season alone", {"Delete From Leden Where LidNummer = 20002", "Delete From CompetitieTeams Where Teamnummer = 2"}, -1},
        {"a team renamed", {"Update CompetitieTeams Set TeamNaam = 'Eén' Where Teamnummer = 1"}, -1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        db::Transaction t(db);
        const std::vector<invariant::Schending> nieuw = invariant::NieuweSchendingen(db, invariant::SeizoensRegels(), 2024, [&] {
            for (const char* sql : g.sql)
                db.exec(QString::fromUtf8(sql));
        });
        if (g.jaar < 0) {
            EXPECT_TRUE(nieuw.empty()) << nieuw.front().regel->naam;
            continue;
        }
        ASSERT_EQ(nieuw.size(), 1u);
        EXPECT_STREQ(nieuw[0].regel->naam, "TeamlidZonderTeam");
        EXPECT_EQ(nieuw[0].jaar, g.jaar);
        EXPECT_EQ(nieuw[0].sleutel, (QStringList{"20101"}));
    }
}

// A change run through NieuweSchendingen: kept when it keeps every rule; refused with its own breach (the
// season left as it was) when it brings one; kept, made again, when the season held a breach before that the
// change left as it was. A breach's kind picks its message.
TEST(InvariantBewaking, EenWijzigingDieDeRegelsHoudtWordtEenKeerGelezen)
{
    Proefdb p;
    const auto aantal = [&p] { return p.db.scalar(QStringLiteral("Select Count(*) From Proef")).toInt(); };
    {
        db::Transaction t(p.db);
        EXPECT_TRUE(invariant::NieuweSchendingen(p.db, {&EenPerRonde}, 2024, [&] { p.Rij(2024, 1, 7, 1); }).empty());
        t.commit();
    }
    EXPECT_EQ(aantal(), 1);
    {
        db::Transaction t(p.db);
        const std::vector<invariant::Schending> nieuw =
            invariant::NieuweSchendingen(p.db, {&EenPerRonde}, 2024, [&] { p.Rij(2024, 1, 7, 2); });
        ASSERT_EQ(nieuw.size(), 1u);
        EXPECT_EQ(nieuw[0].bron, QStringLiteral("1"));
        EXPECT_EQ(aantal(), 1);
    }
    p.Rij(2024, 1, 7, 3); // old data: a breach before the next change
    int keer = 0;
    {
        db::Transaction t(p.db);
        EXPECT_TRUE(invariant::NieuweSchendingen(p.db, {&EenPerRonde}, 2024, [&] {
                        ++keer;
                        p.Rij(2024, 2, 8, 4);
                    }).empty());
        t.commit();
    }
    EXPECT_EQ(keer, 2);
    EXPECT_EQ(aantal(), 3);

    static constexpr tekst::Bericht soorten[] = {tekst::Woorden::Competitie};
    const invariant::Invariant metSoort{"MetSoort", tekst::Woorden::Seizoen,
                                        "Select Speler, Ronde + 1 As Regelsoort From Proef Where Jaar = :Jaar And Speler = 8", 1, soorten};
    const std::vector<invariant::Schending> s = invariant::Schendingen(p.db, {&metSoort}, 2024);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].soort, 3);
    EXPECT_TRUE(s[0].argumenten.isEmpty());
    const std::vector<invariant::Schending> eerste = invariant::Schendingen(p.db, {&EenPerRonde}, 2024);
    ASSERT_EQ(eerste.size(), 1u);
    EXPECT_EQ(eerste[0].soort, 0);
}

// What the quick proofs of one check read of the season, read once and shared.
struct ProefRijen {
    static inline int gelezen = 0;
    int aantal = 0;
};
ProefRijen LeesProef(db::Database& db, int jaar)
{
    ++ProefRijen::gelezen;
    return {db.scalar(QStringLiteral("Select Count(*) From Proef Where Jaar = :j"), {{"j", jaar}}).toInt()};
}
int bewezen = 0;
// A proof that cannot tell: the query decides.
bool WeetHetNiet(invariant::Voorcontrole& v)
{
    ++bewezen;
    return v.Gedeeld(&LeesProef).aantal < 0;
}

// A change is held only against the rules that read a table it wrote: a rule over another table finds what it
// found before and is not read. The proofs of one check share what they read; a proof that cannot tell leaves the
// query to find the breach.
TEST(InvariantBewaking, AlleenRegelsOverGeschrevenTabellenWordenGelezen)
{
    Proefdb p;
    p.db.exec(QStringLiteral("Create Table Ander (Jaar Integer)"));
    invariant::Invariant metBewijs = EenPerRonde;
    metBewijs.houdt = &WeetHetNiet;
    invariant::Invariant ookMetBewijs = metBewijs;
    ookMetBewijs.naam = "OokMetBewijs";
    p.Rij(2024, 1, 7, 3); // old data: a breach before the changes
    p.Rij(2024, 1, 7, 4);
    bewezen = ProefRijen::gelezen = 0;
    db::Transaction t(p.db);
    EXPECT_TRUE(invariant::NieuweSchendingen(p.db, {&metBewijs}, 2024, [&] {
                    p.db.exec(QStringLiteral("Insert Into Ander Values (2024)"));
                }).empty());
    EXPECT_EQ(bewezen, 0);
    const std::vector<invariant::Schending> nieuw =
        invariant::NieuweSchendingen(p.db, {&metBewijs, &ookMetBewijs}, 2024, [&] { p.Rij(2024, 2, 8, 5), p.Rij(2024, 2, 8, 6); });
    ASSERT_EQ(nieuw.size(), 2u);
    EXPECT_EQ(nieuw[0].sleutel, (QStringList{"2", "8"}));
    EXPECT_STREQ(nieuw[1].regel->naam, "OokMetBewijs");
    EXPECT_EQ(bewezen, 4); // after the change and, its breaches found, before it
    EXPECT_EQ(ProefRijen::gelezen, 2);
    // A rule made for the moment whose text stands where another's stood is read by what its own text reads.
    char tekst[160];
    invariant::Invariant eenmalig{"Eenmalig", tekst::Woorden::Seizoen, tekst};
    for (const char* sql : {"Select Count(*) From Proef Where Jaar = :Jaar", "Select Count(*) From Ander Where Jaar = :Jaar"}) {
        std::snprintf(tekst, sizeof tekst, "%s", sql);
        const std::vector<invariant::Schending> gevonden = invariant::NieuweSchendingen(p.db, {&eenmalig}, 2024, [&] {
            p.db.exec(QStringLiteral("Insert Into Ander Values (2024)"));
        });
        EXPECT_EQ(gevonden.size(), std::strstr(sql, "Ander") ? 1u : 0u) << sql;
    }
}

// Only a change of what a rule reads reads the rule again, and every such change does: an update that sets a
// column the rule reads beside one it does not, a replaced row, a trigger's update and one of a statement prepared
// before the trigger each bring their breach in; an update of a column no rule reads reads no rule.
TEST(InvariantBewaking, ElkeWijzigingVanWatEenRegelLeestWordtGezien)
{
    Proefdb p;
    p.db.exec(QStringLiteral("Alter Table Proef Add Column Opmerking Text"));
    p.db.exec(QStringLiteral("Create Unique Index ProefRegel On Proef (Regel)"));
    p.Rij(2024, 1, 7, 1);
    p.Rij(2024, 1, 8, 2);
    invariant::Invariant metBewijs = EenPerRonde;
    metBewijs.houdt = &WeetHetNiet;
    struct Geval {
        const char* wat;
        const char* vooraf; // before the change
        std::initializer_list<const char*> sql;
        bool schending;
    };
    const char* zet = "Create Trigger Zet After Update Of Opmerking On Proef Begin Update Proef Set Speler = 7 Where Regel = New.Regel; End";
    const Geval gevallen[] = {
        {"a column it does not read", nullptr, {"Update Proef Set Opmerking = 'gezien'"}, false},
        {"a column it reads beside one it does not", nullptr, {"Update Proef Set Opmerking = 'x', Speler = 7 Where Regel = 2"}, true},
        {"a row replaced", nullptr, {"Insert Or Replace Into Proef (Jaar, Ronde, Speler, Regel) Values (2024, 1, 7, 2)"}, true},
        {"a trigger", zet, {"Update Proef Set Opmerking = 'x' Where Regel = 2"}, true},
        {"a statement prepared before the trigger", zet, {"Update Proef Set Opmerking = 'gezien'"}, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        bewezen = 0;
        db::Transaction t(p.db);
        if (g.vooraf)
            p.db.exec(QString::fromUtf8(g.vooraf));
        const std::vector<invariant::Schending> nieuw = invariant::NieuweSchendingen(p.db, {&metBewijs}, 2024, [&] {
            for (const char* sql : g.sql)
                p.db.exec(QString::fromUtf8(sql));
        });
        if (!g.schending) {
            EXPECT_TRUE(nieuw.empty());
            EXPECT_EQ(bewezen, 0);
            continue;
        }
        ASSERT_EQ(nieuw.size(), 1u);
        EXPECT_EQ(nieuw[0].sleutel, (QStringList{"1", "7"}));
    }
}

// Whether a list of rules reads a column: a write of a column none of them reads may be left unwatched, so every way
// a query reads one counts (its condition, a star, a subquery), and counting rows reads none.
TEST(InvariantBewaking, DeRegelsLezenDeKolommenVanHunVragen)
{
    Proefdb p;
    p.db.exec(QStringLiteral("Alter Table Proef Add Column Opmerking Text"));
    const struct {
        const char* sql;
        bool leest;
    } gevallen[] = {
        {"Select Ronde, Speler From Proef Where Opmerking = 'x' And Jaar = :Jaar", true},
        {"Select * From Proef Where Jaar = :Jaar", true},
        {"Select Ronde, Speler From Proef p Where Jaar = :Jaar And Exists (Select 1 From Proef q Where q.OPMERKING Is Null)", true},
        {"Select Ronde, Speler, Count(*) From Proef Where Jaar = :Jaar Group By Ronde, Speler Having Count(*) > 1", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.sql);
        const invariant::Invariant regel{"Proefregel", tekst::Woorden::Seizoen, g.sql};
        EXPECT_EQ(invariant::LeestKolom(p.db, {&regel}, QStringLiteral("PROEF"), QStringLiteral("opmerking")), g.leest);
        EXPECT_EQ(invariant::LeestKolom(p.db, {&EenPerRonde, &regel}, QStringLiteral("Proef"), QStringLiteral("Opmerking")), g.leest);
        EXPECT_TRUE(invariant::LeestKolom(p.db, {&regel}, QStringLiteral("Proef"), QStringLiteral("Ronde")));
    }
    EXPECT_FALSE(invariant::LeestKolom(p.db, {}, QStringLiteral("Proef"), QStringLiteral("Ronde")));
}

TEST(InvariantBewaking, ElkeSeizoensregelIsUitvoerbaarOpEenNieuweDatabase)
{
    // Every rule of every subsystem runs on the schema and finds nothing in an empty season.
    QTemporaryDir map;
    db::Database db;
    ClubBouwer::NieuweDatabase(db, map.filePath(QStringLiteral("c.sqlite")));
    EXPECT_TRUE(invariant::Schendingen(db, invariant::SeizoensRegels(), 2024).empty());
}

// An export reads its season as the rules allow it, the database left as it is: a bye scored as a win is read with
// a bye's score (written otherwise); a member of a kind the program does not know is left out with what hangs on him
// (his participation, his results, the other side of his game), named once by his rule, his own rows not again, the
// other side of his game by its rule; a result of an own reason the competition lacks, which no score mends, is left
// out after all. A season that keeps the rules reads as it is.
TEST(InvariantBewaking, EenExportLeestHetSeizoenZoalsDeRegelsHetToelaten)
{
    QTemporaryDir map;
    db::Database db;
    ClubBouwer::NieuweDatabase(db, map.filePath(QStringLiteral("c.sqlite")));
    ClubBouwer b(db, 2024);
    b.seizoen(1).competitie(1, CompetitieInstellingen(QStringLiteral("Dinsdag"))).spelers(5).deelnemers(1, 5);
    b.partij(1, 1, 1, 1, 2, 2).partij(1, 1, 2, 3, 4, 1);
    b.uitslag({.lidnr = 5, .groep = 1, .ronde = 1, .soort = WedstrijdType::Oneven, .score = 0});
    const auto rijen = [&db](const char* waar) {
        return db.scalar(QStringLiteral("Select Count(*) From RndUitsl Where Jaar = 2024 And ") + QLatin1String(waar)).toInt();
    };
    const auto lees = [&](invariant::Weggelaten& w, std::map<std::string, int>& gelezen) {
        w = invariant::LeesToegestaan(db, 2024, uitwisseling::Soort::Intern, [&] {
            for (const char* waar : {"Lidnummer In (1, 2)", "Lidnummer In (3, 4)", "Lidnummer = 5 And Score = 0"})
                gelezen[waar] = rijen(waar);
            gelezen["Leden"] = db.scalar(QStringLiteral("Select Count(*) From Leden Where Jaar = 2024")).toInt();
        });
    };
    invariant::Weggelaten w;
    std::map<std::string, int> gelezen;
    lees(w, gelezen);
    EXPECT_TRUE(w.Leeg());
    EXPECT_EQ(gelezen, (std::map<std::string, int>{{"Lidnummer In (1, 2)", 2}, {"Lidnummer In (3, 4)", 2}, {"Lidnummer = 5 And Score = 0", 1}, {"Leden", 5}}));

    db.exec(QStringLiteral("Update RndUitsl Set Score = 2 Where Lidnummer = 5"));
    db.exec(QStringLiteral("Update Leden Set SoortLid = 7 Where LidNummer = 2"));
    db.exec(QStringLiteral("Update RndUitsl Set WedstrijdType = 14, LidnummerTegenstander = 0 Where Lidnummer = 4"));
    const std::vector<invariant::Schending> oud = invariant::Schendingen(db, invariant::SeizoensRegels(), 2024);
    lees(w, gelezen);
    EXPECT_EQ(gelezen, (std::map<std::string, int>{{"Lidnummer In (1, 2)", 0}, {"Lidnummer In (3, 4)", 0}, {"Lidnummer = 5 And Score = 0", 1}, {"Leden", 4}}));
    const auto namen = [](const std::vector<invariant::Schending>& v) {
        std::multiset<std::string> n;
        for (const invariant::Schending& s : v)
            n.insert(s.regel->naam);
        return n;
    };
    EXPECT_EQ(namen(w.herschreven), (std::multiset<std::string>{"UitslagPastNiet"}));
    EXPECT_EQ(namen(w.weggelaten), (std::multiset<std::string>{"OnbekendeSoortLid", "BeideKanten", "UitslagPastNiet", "BeideKanten"}));
    EXPECT_EQ(w.ledenWeg, QSet<int>{2});
    EXPECT_EQ(invariant::Schendingen(db, invariant::SeizoensRegels(), 2024), oud);
    EXPECT_EQ(rijen("Lidnummer = 5 And Score = 2"), 1);
}

namespace {

// A rule's way that says it wrote the breach otherwise but changed nothing, and one that mends it.
bool SchijnbaarHerschreven(db::Database&, int, const invariant::Schending&)
{
    return true;
}
bool Herschreven(db::Database& db, int jaar, const invariant::Schending& s)
{
    db.exec(QStringLiteral("Update Proef Set Ronde = Ronde + 100 Where Jaar = :j And Regel = :r"), {{"j", jaar}, {"r", s.bron}});
    return true;
}

} // namespace

// What an export cannot mend stays in its document as the season holds it, and is told so, with a warning: a breach
// whose origin names no row it can leave out (none, or of no kind it knows), and one its rule's way leaves standing
// (never told as written otherwise). A way that mends it is told as written otherwise. The season stays as it was.
TEST(InvariantBewaking, WatEenExportNietHersteltStaatInHetBestandEnWordtGemeld)
{
    QTemporaryDir map;
    db::Database db;
    ClubBouwer::NieuweDatabase(db, map.filePath(QStringLiteral("c.sqlite")));
    db.exec(QStringLiteral("Create Table Proef (Jaar Integer, Ronde Integer, Speler Integer, Regel Integer)"));
    db.exec(QStringLiteral("Insert Into Proef Values (2024, 1, 7, 3), (2024, 1, 7, 4), (2024, 2, 8, 5)"));
    const char* metBron = "Select Ronde, Speler, Max(Regel) As Regelbron From Proef Where Jaar = :Jaar Group By Ronde, Speler Having Count(*) > 1";
    struct Geval {
        const char* wat;
        invariant::Invariant regel;
        bool gebleven; // else written otherwise
    };
    const Geval gevallen[] = {
        {"no origin",
         {"Proef", tekst::Woorden::Seizoen, "Select Ronde, Speler From Proef Where Jaar = :Jaar Group By Ronde, Speler Having Count(*) > 1", 2},
         true},
        {"an origin of no kind known", {"Proef", tekst::Woorden::Seizoen, metBron, 2}, true},
        {"a way that leaves it standing", {"Proef", tekst::Woorden::Seizoen, metBron, 2, {}, nullptr, &SchijnbaarHerschreven}, true},
        {"a way that mends it", {"Proef", tekst::Woorden::Seizoen, metBron, 2, {}, nullptr, &Herschreven}, false},
    };
    const auto rijen = [&db] { return db.scalar(QStringLiteral("Select group_concat(Ronde || '/' || Regel, ' ') From Proef")).toString(); };
    const QString voor = rijen();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        QString gelezen;
        const invariant::Weggelaten w = invariant::LeesToegestaan(db, 2024, {&g.regel}, [&] { gelezen = rijen(); });
        EXPECT_TRUE(w.weggelaten.empty());
        ASSERT_EQ((g.gebleven ? w.gebleven : w.herschreven).size(), 1u);
        EXPECT_TRUE((g.gebleven ? w.herschreven : w.gebleven).empty());
        EXPECT_EQ(gelezen, g.gebleven ? voor : QStringLiteral("1/3 101/4 2/5"));
        EXPECT_EQ(rijen(), voor);
        ScriptedUi ui;
        TekstTabel teksten(db);
        invariant::MeldWeggelaten(Omgeving{db, ui, teksten}, w);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].first, g.gebleven ? MessageKind::Warning : MessageKind::Information);
    }
}

// A row an export leaves out is named once, as left out: a club team numbered beyond the season's (21) goes, and the
// sentence of the poule it plays in, which the season lacks, is not told beside it (neither as left out again nor
// under what the file holds as the program allows it): the file holds no club team 21. Its board results go with it,
// told in words of their own; a club team of the season in a poule the season lacks is in the file playing in none,
// and told so.
TEST(InvariantBewaking, EenWeggelatenRijWordtEenKeerGenoemd)
{
    QTemporaryDir map;
    db::Database db;
    ClubBouwer::NieuweDatabase(db, map.filePath(QStringLiteral("c.sqlite")));
    VulProgrammaTeksten(db);
    ClubBouwer b(db, 2024);
    b.seizoen().poule(1, 4, 2).clubTeam(1, 1).clubTeam(3, 7).spelers(2);
    db.exec(QStringLiteral("Insert Into ClubTeam (Jaar, Team, Poule) Values (2024, 21, 21)"));
    b.bordUitslag({.Jaar = 2024, .Team = 21, .Ronde = 1, .Bord = 1, .LidNummer = 1, .Score = 2, .Kleur = QStringLiteral("W")});
    QString gelezen;
    const invariant::Weggelaten w = invariant::LeesToegestaan(db, 2024, uitwisseling::Soort::Extern, [&] {
        gelezen = db.scalar(QStringLiteral("Select group_concat(Team || ':' || Poule, ' ') From (Select Team, Poule From ClubTeam "
                                           "Where Jaar = 2024 Order By Team)"))
                      .toString();
    });
    EXPECT_EQ(gelezen, QStringLiteral("1:1 3:0"));
    const auto namen = [](const std::vector<invariant::Schending>& v) {
        std::multiset<std::string> n;
        for (const invariant::Schending& s : v)
            n.insert(std::string(s.regel->naam) + " " + s.sleutel.join(QLatin1Char('/')).toStdString());
        return n;
    };
    EXPECT_EQ(namen(w.weggelaten), (std::multiset<std::string>{"ClubteamBuitenSeizoen 21", "BordZonderClubteam 21"}));
    EXPECT_EQ(namen(w.herschreven), (std::multiset<std::string>{"ClubteamZonderPoule 3"}));
    EXPECT_TRUE(w.gebleven.empty());
    ScriptedUi ui;
    TekstTabel teksten(db);
    Omgeving o{db, ui, teksten};
    o.sel.HuidigeTaal = TaalNederlands;
    invariant::MeldWeggelaten(o, w);
    ASSERT_EQ(ui.messages.size(), 1u);
    const QString melding = ui.messages[0].second;
    EXPECT_EQ(melding.count(QStringLiteral("Clubteam 21 ligt buiten")), 1) << melding.toStdString();
    EXPECT_FALSE(melding.contains(QStringLiteral("poule 21"))) << melding.toStdString();
    EXPECT_TRUE(melding.contains(QStringLiteral("Clubteam 3 speelt in poule 7"))) << melding.toStdString();
}

// A bye names no member who plays another that round, and an announced absence is of a kind the vocabulary gives an
// absence (none at 0 or below, or empty), an own reason of its competition's: each rule finds its own of the season.
TEST(InvariantBewaking, OnevenEnAfwezighedenZoalsHetProgrammaZeSchrijft)
{
    QTemporaryDir map;
    db::Database db;
    ClubBouwer::NieuweDatabase(db, map.filePath(QStringLiteral("c.sqlite")));
    ClubBouwer b(db, 2024);
    b.seizoen(2).spelers(8).competitie(1, CompetitieInstellingen(QStringLiteral("Dinsdag"))).deelnemers(1, 8).afwReden(1, 3, QStringLiteral("Ziek"));
    b.competitie(2, CompetitieInstellingen(QStringLiteral("Vrijdag"))).deelnemers(2, 8);
    const auto oneven = [&](int lid, int ronde, std::optional<int> tegen) {
        b.uitslag({.lidnr = lid, .groep = 1, .ronde = ronde, .soort = WedstrijdType::Oneven, .tegenstander = tegen, .score = 0});
    };
    b.partij(1, 1, 1, 1, 2, 2).partij(1, 1, 2, 3, 4, 1).partij(1, 2, 1, 1, 3, 1);
    oneven(5, 1, 1);       // against a member who plays another
    oneven(6, 1, 7);       // against a member who plays nobody
    oneven(5, 2, 0);       // against nobody
    oneven(6, 2, 5);       // against a member with a bye of his own
    oneven(7, 2, 1);       // against a member who plays another
    b.uitslag({.lidnr = 8, .groep = 1, .ronde = 2, .soort = WedstrijdType::Afgezegd, .tegenstander = 2, .score = 0});
    struct Afwezig {
        int groep, ronde;
        QVariant reden;
    };
    const Afwezig afwezig[] = {{1, 1, 2}, {1, 2, 0}, {1, 3, -1}, {1, 4, QVariant()}, {1, 5, EigenRedenCode(3)}, {1, 6, 9}, {1, 7, 5},
                               {1, 8, EigenRedenBasis}, {2, 1, EigenRedenCode(LaatsteEigenReden + 1)}, {2, 2, QStringLiteral("x")},
                               {2, 3, EigenRedenCode(5)}, {2, 4, EigenRedenCode(3)}};
    for (const Afwezig& a : afwezig)
        db.exec(QStringLiteral("Insert Into AfwRonden (Lidnummer, Groep, Ronde, Jaar, Reden) Values (1, :G, :R, 2024, :Reden)"),
                {{"G", a.groep}, {"R", a.ronde}, {"Reden", a.reden}});
    db.exec(QStringLiteral("Insert Into AfwRonden (Lidnummer, Groep, Ronde, Jaar, Reden) Values (9, 1, 1, 2023, 9)")); // another season's

    std::map<std::string, std::set<std::string>> gevonden;
    for (const invariant::Schending& s : invariant::Schendingen(db, invariant::CompetitieRegels(), 2024))
        gevonden[s.regel->naam].insert(s.sleutel.join(u' ').toStdString());
    EXPECT_EQ(gevonden["OnevenMetTegenstander"], (std::set<std::string>{"1 1 5", "1 2 7"}));
    EXPECT_EQ(gevonden["OnbekendeAfwezigheid"], (std::set<std::string>{"1 6 1", "1 7 1", "1 8 1", "2 1 1", "2 2 1"}));
    EXPECT_EQ(gevonden["AfwezigheidZonderReden"], (std::set<std::string>{"2 3 1", "2 4 1"}));
    EXPECT_EQ(gevonden.size(), 3u);

    // An export writes the byes without their opponent and leaves the absences out, each named; the season stays.
    const std::vector<invariant::Schending> oud = invariant::Schendingen(db, invariant::SeizoensRegels(), 2024);
    int tegenstanders = -1, afwezigheden = -1;
    const invariant::Weggelaten w = invariant::LeesToegestaan(db, 2024, uitwisseling::Soort::Intern, [&] {
        tegenstanders = db.scalar(QStringLiteral("Select Count(*) From RndUitsl Where WedstrijdType = 3 And LidnummerTegenstander <> 0")).toInt();
        afwezigheden = db.scalar(QStringLiteral("Select Count(*) From AfwRonden Where Jaar = 2024")).toInt();
    });
    EXPECT_EQ(tegenstanders, 2); // the byes against members who play nobody else stay as they are
    EXPECT_EQ(afwezigheden, int(std::size(afwezig)) - 7);
    EXPECT_EQ(w.herschreven.size(), 2u);
    EXPECT_EQ(w.weggelaten.size(), 7u);
    EXPECT_EQ(invariant::Schendingen(db, invariant::SeizoensRegels(), 2024), oud);
}

// The rules that find a season's breaches in the key of its rows or hold a round against a maximum as they read:
// what they find is the season's alone (another season's rows in the same tables are none of it), and a poule's
// rounds follow its teams where its setting names none.
TEST(InvariantBewaking, RegelsOverSleutelsEnRondenZienAlleenHetSeizoen)
{
    QTemporaryDir map;
    db::Database db;
    ClubBouwer::NieuweDatabase(db, map.filePath(QStringLiteral("c.sqlite")));
    ClubBouwer b(db, 2024);
    b.seizoen(1).competitie(1, CompetitieInstellingen(QStringLiteral("Dinsdag"))).spelers(8).deelnemers(1, 4);
    const auto afgezegd = [&](int lid, int ronde, std::optional<int> jaar = std::nullopt, WedstrijdType soort = WedstrijdType::Afgezegd) {
        b.uitslag({.lidnr = lid, .groep = 1, .ronde = ronde, .soort = soort, .score = 0, .jaar = jaar});
    };
    b.partij(1, 2, 1, 1, 2, 1);
    afgezegd(1, 2);                                         // a game and an absence in one round
    afgezegd(3, 4);
    afgezegd(3, 4, 2023, WedstrijdType::Oneven);            // ... but a row of another season is no second one
    afgezegd(7, 1);                                         // a result of no participant
    afgezegd(8, 3, 2023);                                   // ... of another season: none of this one's
    b.partij(1, 10, 2, 1, 2, 1);                            // beyond the competition's 9 rounds
    afgezegd(3, 0, std::nullopt, WedstrijdType::Oneven);    // before its first
    b.indeling(1, 12, 1, 3, 4).afwezig(4, 1, 11, int(WedstrijdType::Afgezegd));
    afgezegd(4, 50, 2023);                                  // another season's round
    b.bondsTeam(21001, QStringLiteral("Een")).bondsTeam(21002, QStringLiteral("Twee"));
    b.bondsTeam(21003, QStringLiteral("Drie")).bondsTeam(21004, QStringLiteral("Vier"));
    // A poule of four teams without settings plays six rounds.
    b.teamWedstrijd(1, 3, 21001, 21002).teamWedstrijd(1, 7, 21003, 21004);

    std::map<std::string, std::set<std::string>> gevonden;
    for (const invariant::Schending& s : invariant::Schendingen(db, invariant::SeizoensRegels(), 2024))
        gevonden[s.regel->naam].insert(s.sleutel.join(u' ').toStdString());
    EXPECT_EQ(gevonden["EenUitslagPerRonde"], (std::set<std::string>{"1 2 1"}));
    EXPECT_EQ(gevonden["UitslagZonderDeelnemer"], (std::set<std::string>{"1 7"}));
    EXPECT_EQ(gevonden["RondeBuitenMaximum"], (std::set<std::string>{"1 0", "1 10", "1 11", "1 12"}));
    EXPECT_EQ(gevonden["IndelingBuitenRonden"], (std::set<std::string>{"21003 7"}));
}

// A change of some competitions is held in the competitions whose rows it wrote (before and after each write): a
// breach it brings into one of them refuses it, and one another competition held before does not; a row whose
// competition is no number has the whole season held.
TEST(InvariantBewaking, EenWijzigingWordtGehoudenInDeCompetitiesDieZeSchreef)
{
    QTemporaryDir map;
    db::Database db;
    ClubBouwer::NieuweDatabase(db, map.filePath(QStringLiteral("c.sqlite")));
    ClubBouwer b(db, 2024);
    b.seizoen(2).spelers(8);
    b.competitie(1, CompetitieInstellingen(QStringLiteral("Dinsdag"))).deelnemers(1, 4);
    b.competitie(2, CompetitieInstellingen(QStringLiteral("Vrijdag"))).deelnemers(2, 8, 5);
    b.partij(1, 1, 1, 1, 2, 1).partij(1, 1, 2, 3, 4, 2).partij(2, 1, 1, 5, 6, 1);
    b.uitslag({.lidnr = 7, .groep = 2, .ronde = 1, .soort = WedstrijdType::Afgezegd, .score = 3}); // old data: a score no kind gives
    ASSERT_EQ(invariant::Schendingen(db, invariant::CompetitieRegels(), 2024).size(), 1u);
    struct Geval {
        const char* wat;
        std::initializer_list<const char*> sql;
        const char* regel; // the breach it brings in, nullptr: none
    };
    const Geval gevallen[] = {
        {"a game of one competition beside another's old breach", {"Update RndUitsl Set Score = 2 - Score Where Groep = 1 And Ronde = 1 And Lidnummer In (3, 4)"}, nullptr},
        {"the old breach written again", {"Update RndUitsl Set Kleur = 'W' Where Lidnummer = 7"}, nullptr},
        {"a game's side removed", {"Delete From RndUitsl Where Groep = 1 And Lidnummer = 2"}, "BeideKanten"},
        {"a side moved to the other competition", {"Update RndUitsl Set Groep = 2 Where Groep = 1 And Lidnummer = 4"}, "BeideKanten"},
        {"a side moved out of every competition", {"Update RndUitsl Set Groep = Null Where Lidnummer = 6"}, "BeideKanten"},
        {"rounds beyond the maximum of one competition", {"Update RndUitsl Set Ronde = 40 Where Groep = 1 And Lidnummer In (3, 4)"}, "RondeBuitenMaximum"},
        {"a result of no competition",
         {"Insert Into RndUitsl (Jaar, Lidnummer, Groep, Ronde, WedstrijdType, Score) Values (2024, 8, Null, 1, 2, 3)"}, "UitslagPastNiet"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        db::Transaction t(db);
        const std::vector<invariant::Schending> nieuw = invariant::NieuweSchendingen(db, invariant::CompetitieRegels(), 2024, [&] {
            for (const char* sql : g.sql)
                db.exec(QString::fromUtf8(sql));
        });
        if (!g.regel) {
            EXPECT_TRUE(nieuw.empty()) << nieuw.front().regel->naam;
            continue;
        }
        ASSERT_FALSE(nieuw.empty());
        EXPECT_STREQ(nieuw.front().regel->naam, g.regel);
    }
}

// The quick proofs of the internal competitions' rules against their queries, over a small season with one planted
// change at a time (rolled back after it): where a rule's query alone finds a breach its proof says false, whatever
// the rows hold (NULLs, text or a real in a number column, a number beyond what a proof compares, another season's
// rows beside the season's); where the season is clean every proof says true, so that the query is skipped.
TEST(InvariantBewaking, SnelBewijsZegtNooitJaWaarDeRegelIetsVindt)
{
    QTemporaryDir map;
    db::Database db;
    ClubBouwer::NieuweDatabase(db, map.filePath(QStringLiteral("c.sqlite")));
    ClubBouwer b(db, 2024);
    b.seizoen(1).competitie(1, CompetitieInstellingen(QStringLiteral("Dinsdag"))).spelers(9).deelnemers(1, 8).afwReden(1, 3, QStringLiteral("Ziek"));
    const auto rij = [&](int lid, int ronde, WedstrijdType soort, int score, std::optional<int> tegen = std::nullopt) {
        b.uitslag({.lidnr = lid, .groep = 1, .ronde = ronde, .soort = soort, .tegenstander = tegen, .score = score});
    };
    // Round 1: three games with their lines, a bye, an apology, and an external game beside a game.
    b.indeling(1, 1, 1, 1, 2).indeling(1, 1, 2, 3, 4).indeling(1, 1, 3, 5, 6);
    b.indeling(1, 1, 4, 7, 0, WedstrijdType::Oneven).indeling(1, 1, 5, 8, 0, WedstrijdType::Afgezegd);
    b.indeling(1, 1, 6, 5, -10001, WedstrijdType::Extern);
    b.partij(1, 1, 1, 1, 2, 2).partij(1, 1, 2, 3, 4, 1).partij(1, 1, 3, 5, 6, 0);
    rij(7, 1, WedstrijdType::Oneven, 0);
    rij(8, 1, WedstrijdType::Afgezegd, 0);
    rij(5, 1, WedstrijdType::Extern, 1, -10001);
    // Round 2, without a pairing: a game, a default result, an own reason of the competition's.
    b.partij(1, 2, 1, 2, 1, 1);
    rij(3, 2, WedstrijdType::ReglementairGewonnen, 2, 4);
    b.uitslag({.lidnr = 4, .groep = 1, .ronde = 2, .soort = WedstrijdType::ReglementairVerloren, .tegenstander = 3, .kleur = QStringLiteral("W"), .score = 0});
    db.exec(QStringLiteral("Update RndUitsl Set Kleur = 'Z' Where Lidnummer = 3 And Ronde = 2"));
    rij(8, 2, WedstrijdType(EigenRedenCode(3)), 0);

    std::vector<invariant::Invariant> kaal;
    std::vector<const invariant::Invariant*> bewezen;
    for (const invariant::Invariant* r : invariant::CompetitieRegels())
        if (r->houdt) {
            bewezen.push_back(r);
            kaal.push_back(*r);
            kaal.back().houdt = nullptr;
        }
    ASSERT_GE(bewezen.size(), 5u);

    // What a change makes of the season: a breach of `regel`, a season every proof holds (Schoon), or rows no rule's
    // query finds but a proof may not read (Vreemd: the proofs may say anything but true where a query finds).
    constexpr const char* Schoon = nullptr;
    constexpr const char* Vreemd = "";
    struct Geval {
        const char* wat;
        std::initializer_list<const char*> sql; // the change
        const char* regel;
    };
    const Geval gevallen[] = {
        {"the season as made", {}, Schoon},
        {"colours in small letters", {"Update RndUitsl Set Kleur = Lower(Kleur)"}, Schoon},
        {"another season's rows that break the rules",
         {"Insert Into RndUitsl (Jaar, Lidnummer, Groep, Ronde, WedstrijdType, LidnummerTegenstander, Score, Kleur) "
          "Values (2023, 1, 1, 1, 3, 2, 2, 'W'), (2023, 1, 1, 1, 2, 9, 7, Null), (2023, 9, 1, 4, 0, 1, 2, 'W')",
          "Insert Into Indeling (Jaar, Groep, Ronde, Nr, LidNummerWitSpeler, LidNummerZwartSpeler, WedstrijdType) "
          "Values (2023, 1, 1, 1, 1, 1, 0), (2023, 1, 1, 2, 2, 1, 0)"},
         Schoon},
        {"an external line beside a game", {"Insert Into Indeling Values (2024, 1, 1, 7, 1, -10002, 1, 0)"}, Schoon},
        {"a score no kind gives", {"Update RndUitsl Set Score = 3 Where Lidnummer = 7"}, "UitslagPastNiet"},
        {"a default win without its score", {"Update RndUitsl Set Score = Null Where Lidnummer = 3 And Ronde = 2"}, "UitslagPastNiet"},
        {"text for a score", {"Update RndUitsl Set Score = 'x' Where Lidnummer = 8 And Ronde = 1"}, "UitslagPastNiet"},
        {"a reason the competition lacks", {"Update RndUitsl Set WedstrijdType = 14 Where Lidnummer = 8 And Ronde = 2"}, "UitslagPastNiet"},
        {"the own reason of another season", {"Update AfwReden Set Jaar = 2023"}, "UitslagPastNiet"},
        {"a kind of none", {"Update RndUitsl Set WedstrijdType = Null Where Lidnummer = 7"}, Vreemd},
        {"half a half point", {"Update RndUitsl Set Score = 1.5 Where Lidnummer = 1 And Ronde = 2"}, "BeideKanten"},
        {"a game with one side", {"Delete From RndUitsl Where Lidnummer = 2 And Ronde = 1"}, "BeideKanten"},
        {"the other side in another season", {"Update RndUitsl Set Jaar = 2023 Where Lidnummer = 2 And Ronde = 1"}, "BeideKanten"},
        {"both white", {"Update RndUitsl Set Kleur = 'W' Where Lidnummer = 4 And Ronde = 1"}, "BeideKanten"},
        {"both colours on one side", {"Update RndUitsl Set Kleur = Null Where Lidnummer = 4 And Ronde = 1",
                                      "Update RndUitsl Set Kleur = 'WZ' Where Lidnummer = 3 And Ronde = 1"}, "IndelingTegenUitslag"},
        {"both won", {"Update RndUitsl Set Score = 2 Where Lidnummer = 5 And Ronde = 1 And WedstrijdType = 0"}, "BeideKanten"},
        {"one side without a result", {"Update RndUitsl Set GeenUitslag = 1 Where Lidnummer = 3 And Ronde = 1"}, "BeideKanten"},
        {"one side adjourned, the other in text", {"Update RndUitsl Set Afgebroken = 'nee' Where Lidnummer = 1 And Ronde = 2"}, "BeideKanten"},
        {"both won by default", {"Update RndUitsl Set WedstrijdType = 5, Score = 2 Where Lidnummer = 4 And Ronde = 2"}, "BeideKanten"},
        {"a game against a default result", {"Update RndUitsl Set WedstrijdType = 0 Where Lidnummer = 4 And Ronde = 2"}, "BeideKanten"},
        {"an opponent of none", {"Update RndUitsl Set LidnummerTegenstander = Null Where Lidnummer = 1 And Ronde = 2"}, "BeideKanten"},
        {"an opponent in text", {"Update RndUitsl Set LidnummerTegenstander = 'twee' Where Lidnummer = 1 And Ronde = 2"}, "BeideKanten"},
        {"a game against oneself", {"Update RndUitsl Set LidnummerTegenstander = 1 Where Lidnummer = 1 And Ronde = 2"}, "BeideKanten"},
        {"a game and an apology in one round",
         {"Insert Into RndUitsl (Jaar, Lidnummer, Groep, Ronde, WedstrijdType, Score) Values (2024, 1, 1, 1, 2, 0)"}, "EenUitslagPerRonde"},
        {"a result of no participant",
         {"Insert Into RndUitsl (Jaar, Lidnummer, Groep, Ronde, WedstrijdType, Score) Values (2024, 9, 1, 3, 2, 0)"}, "UitslagZonderDeelnemer"},
        {"a participant of another season", {"Update LedenGrp Set Jaar = 2023 Where LidNummer = 8"}, Vreemd},
        {"a member beyond every number",
         {"Insert Into RndUitsl (Jaar, Lidnummer, Groep, Ronde, WedstrijdType, Score) Values (2024, 5000000000, 1, 3, 2, 0)"},
         "UitslagZonderDeelnemer"},
        {"a member on two lines", {"Insert Into Indeling Values (2024, 1, 1, 7, 9, 1, 0, 0)"}, "TweemaalIngedeeld"},
        {"a member on both sides of a line", {"Update Indeling Set LidNummerZwartSpeler = 7 Where Ronde = 1 And Nr = 4"}, "TweemaalIngedeeld"},
        {"two external lines", {"Insert Into Indeling Values (2024, 1, 1, 7, -10003, 5, 1, 0)"}, "TweemaalIngedeeld"},
        {"a line in text", {"Update Indeling Set Groep = 'een' Where Ronde = 1 And Nr = 1"}, Vreemd},
        {"a result beyond the last round", {"Update RndUitsl Set Ronde = 10 Where Lidnummer = 7"}, "RondeBuitenMaximum"},
        {"a pairing line before the first", {"Update Indeling Set Ronde = 0 Where Ronde = 1 And Nr = 4"}, "RondeBuitenMaximum"},
        {"an absence beyond the last round",
         {"Insert Into AfwRonden (Lidnummer, Groep, Ronde, Jaar, Reden) Values (3, 1, 12, 2024, 2)"}, "RondeBuitenMaximum"},
        {"a maximum below the rounds played", {"Update Groepgeg Set MaxAantalRonden = 1 Where Jaar = 2024"}, "RondeBuitenMaximum"},
        {"a maximum in text", {"Update Groepgeg Set MaxAantalRonden = 'negen' Where Jaar = 2024"}, Vreemd},
        {"no maximum", {"Update Groepgeg Set MaxAantalRonden = Null Where Jaar = 2024"}, Schoon},
        {"a line's colours swapped",
         {"Update Indeling Set LidNummerWitSpeler = 4, LidNummerZwartSpeler = 3 Where Ronde = 1 And Nr = 2"}, "IndelingTegenUitslag"},
        {"a bye with an apology's result", {"Update RndUitsl Set WedstrijdType = 2 Where Lidnummer = 7"}, "IndelingTegenUitslag"},
        {"a line of no kind", {"Update Indeling Set WedstrijdType = Null Where Ronde = 1 And Nr = 5"}, Vreemd},
        {"a game's line against another member",
         {"Update Indeling Set LidNummerZwartSpeler = 9 Where Ronde = 1 And Nr = 1"}, "IndelingTegenUitslag"},
        {"a game's line against nobody beside a game against another",
         {"Update Indeling Set LidNummerZwartSpeler = 0 Where Ronde = 1 And Nr = 1"}, "IndelingTegenUitslag"},
        {"a bye against a member who plays another", {"Update RndUitsl Set LidnummerTegenstander = 1 Where Lidnummer = 7 And Ronde = 1"},
         "OnevenMetTegenstander"},
        {"a bye against a member won by default",
         {"Update RndUitsl Set Ronde = 2, LidnummerTegenstander = 3 Where Lidnummer = 7 And Ronde = 1"}, "OnevenMetTegenstander"},
        {"a bye against a member who plays nobody", {"Update RndUitsl Set LidnummerTegenstander = 8 Where Lidnummer = 7 And Ronde = 1"}, Schoon},
        {"a bye against a member in text", {"Update RndUitsl Set LidnummerTegenstander = 'een' Where Lidnummer = 7 And Ronde = 1"}, Vreemd},
        {"a game's line against nobody beside a game against nobody, as a skipped round's entry writes it",
         {"Update Indeling Set WedstrijdType = 0 Where Ronde = 1 And Nr = 4",
          "Update RndUitsl Set WedstrijdType = 0, LidnummerTegenstander = 0, Kleur = 'W', GeenUitslag = 1 Where Lidnummer = 7"}, Schoon},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        db::Transaction t(db);
        for (const char* sql : g.sql)
            db.exec(QString::fromUtf8(sql));
        bool gevonden = g.regel == Schoon || g.regel == Vreemd;
        for (size_t i = 0; i < bewezen.size(); ++i) {
            const std::vector<invariant::Schending> s = invariant::Schendingen(db, {&kaal[i]}, 2024);
            invariant::Voorcontrole v(db, 2024);
            const bool houdt = bewezen[i]->houdt(v);
            if (!s.empty())
                EXPECT_FALSE(houdt) << bewezen[i]->naam << " holds where its query finds [" << s.front().sleutel.join(u' ').toStdString() << "]";
            if (g.regel == Schoon)
                EXPECT_TRUE(houdt) << bewezen[i]->naam << " does not hold in a clean season";
            if (g.regel && g.regel != Vreemd && std::string_view(g.regel) == bewezen[i]->naam)
                gevonden = !s.empty();
        }
        EXPECT_TRUE(gevonden) << g.regel << " finds nothing";
    }
}

} // namespace club::test
