// The watch over what the stored data may never hold: breaches found by their rule's query with key and
// arguments, the origin and kind columns kept apart, and a change judged only by the breaches it brought in.
#include "clubbouwer.h"
#include "app/state/invarianten.h"
#include "app/records/competitiecodes.h"
#include "exchange/invarianten/seizoensregels.h"
#include "platform/db/database.h"

#include "tekst/appcore.h"

#include <QTemporaryDir>
#include <map>
#include <set>
#include <string>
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
        db.exec(QStringLiteral("Insert Into Proef Values (:j, :r, :s, :g)"),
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

TEST(InvariantBewaking, OudeSchendingWeegtNietMaarEenNieuweWel)
{
    Proefdb p;
    p.Rij(2024, 1, 7, 0);
    p.Rij(2024, 1, 7, 0); // old data: held before the change
    {
        db::Transaction t(p.db);
        invariant::Bewaking w(p.db, {&EenPerRonde}, 2024);
        // The change clears and writes the old breach again, as an import does: still no new breach.
        p.db.exec(QStringLiteral("Delete From Proef"));
        p.Rij(2024, 1, 7, 0);
        p.Rij(2024, 1, 7, 0);
        EXPECT_TRUE(w.Nieuw().empty());
        p.Rij(2024, 3, 8, 4);
        p.Rij(2024, 3, 8, 9);
        const std::vector<invariant::Schending> nieuw = w.Nieuw();
        ASSERT_EQ(nieuw.size(), 1u);
        EXPECT_EQ(nieuw[0].sleutel, (QStringList{"3", "8"}));
        EXPECT_EQ(nieuw[0].bron, QStringLiteral("4"));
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
}

TEST(InvariantBewaking, ElkeSeizoensregelIsUitvoerbaarOpEenNieuweDatabase)
{
    // Every rule of every subsystem runs on the schema and finds nothing in an empty season.
    QTemporaryDir map;
    db::Database db;
    ClubBouwer::NieuweDatabase(db, map.filePath(QStringLiteral("c.sqlite")));
    EXPECT_TRUE(invariant::Schendingen(db, invariant::SeizoensRegels(), 2024).empty());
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

} // namespace club::test
