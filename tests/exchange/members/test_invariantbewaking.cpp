// The watch over what the stored data may never hold: breaches found by their rule's query with key and
// arguments, the origin column kept apart, and a change judged only by the breaches it brought in.
#include "clubbouwer.h"
#include "app/state/invarianten.h"
#include "exchange/invarianten/seizoensregels.h"
#include "platform/db/database.h"

#include "tekst/appcore.h"

#include <QTemporaryDir>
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

TEST(InvariantBewaking, ElkeSeizoensregelIsUitvoerbaarOpEenNieuweDatabase)
{
    // Every rule of every subsystem runs on the schema and finds nothing in an empty season.
    QTemporaryDir map;
    db::Database db;
    ClubBouwer::NieuweDatabase(db, map.filePath(QStringLiteral("c.sqlite")));
    EXPECT_TRUE(invariant::Schendingen(db, invariant::SeizoensRegels(), 2024).empty());
}

} // namespace club::test
