// The federation players over a database: the recalculation stores what the engine derives in one
// transaction (a second run stores the same rows, a failure midway leaves everything as it was), and
// the federation teams of a member are checked before anything is written.
#include "clubbouwer.h"
#include "testsupport.h"

#include "app/state/programma.h"
#include "programmateksten.h"
#include "federation/players/externeteams.h"
#include "federation/players/herberekenen.h"
#include "federation/tabellen/bordresultaten.h"
#include "members/tabellen/leden.h"
#include "tekst/federationplayers.h"

#include <gtest/gtest.h>
#include <optional>

using namespace club;
using namespace club::test;

namespace {

constexpr int Jaar = 2024;

struct BondsSpelers : ::testing::Test {
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};

    BondsSpelers()
    {
        ClubBouwer::NieuweDatabase(p.db, t.path(QStringLiteral("bond.sqlite")));
        VulProgrammaTeksten(p.db);
        p.sel.HuidigJaar = Jaar;
        p.sel.HuidigeTaal = TaalNederlands;
        p.Jaargegevens.AantalTeams = 3;
        p.Jaargegevens.PuntenWinstExtSpeler = 1;
        p.Jaargegevens.PuntenRemiseExtSpeler = 0.5;
        p.Jaargegevens.MaxAantalHogerTeam = 3;
        p.Jaargegevens.MinAantalExtRang = 1;
        for (int t = 1; t <= 3; ++t)
            p.ClubTeamGegevens.Gegevens[t].LaatstIngevoerdeBordRonde = 9;
        ClubBouwer b(p.db, Jaar);
        b.speler(1, QStringLiteral("Jan"), QStringLiteral("Berg"), {.speeltExtern = true})
            .speler(2, QStringLiteral("Piet"), QStringLiteral("Aalders"), {.speeltExtern = true})
            .speler(3, QStringLiteral("Kees"), QStringLiteral("Dekker"), {.speeltExtern = false});
        SchrijfExterneTeams(p.db, 1, Jaar, 3, 3);
        SchrijfExterneTeams(p.db, 2, Jaar, 2, 2);
        SchrijfExterneTeams(p.db, 3, Jaar, 1, 1);
        // Member 1 plays four games for team 2 and one for team 3; member 2 one game for team 2.
        for (int r = 1; r <= 4; ++r)
            bord(2, r, 1, 1, 2);
        bord(3, 5, 1, 1, 1);
        bord(2, 1, 2, 2, 0);
    }

    void bord(int team, int ronde, int nr, int lid, int score)
    {
        bond::VoegBordUitslagToe(p.db, {Jaar, team, ronde, nr, lid, score, QStringLiteral("W"), false, false, 0, 0});
    }
    bond::BondsSpelersOmgeving om() { return {Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens}; }

    // Every row of a table as text, in key order.
    QStringList rijen(const QString& tabel, const QString& volgorde)
    {
        QStringList uit;
        for (const db::Row& r : p.db.query(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(tabel, volgorde)).all()) {
            QStringList velden;
            for (int i = 0; i < r.count(); ++i)
                velden << r.value(i).toString();
            uit << velden.join(QLatin1Char('|'));
        }
        return uit;
    }
    QStringList alles()
    {
        return rijen(QStringLiteral("Afgelext"), QStringLiteral("Lidnummer")) + rijen(QStringLiteral("ParPTeam"), QStringLiteral("Lidnummer, Team")) +
               rijen(QStringLiteral("LedenExt"), QStringLiteral("LidNummer"));
    }
};

TEST_F(BondsSpelers, HerberekentSlaatOpEnTweedeKeerHetzelfde)
{
    const auto v = bond::HerberekenBondsspelers(om());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->spelers, 3);
    EXPECT_EQ(v->gerangschikt, 2); // member 3 does not play in the federation competition

    const auto s1 = bond::LeesBondsStand(p.db, 1);
    ASSERT_TRUE(s1);
    EXPECT_EQ(s1->stat.LaagsteTeam, 2);
    EXPECT_EQ(s1->stat.AantalPartijenExtern, 5);
    EXPECT_EQ(s1->stat.AantalVoorEigenTeam, 4); // his own team is team 2 now
    EXPECT_EQ(s1->RangNummerExtern, 1);
    EXPECT_EQ(LeesExternLid(p.db, 1)->TeamClub, 2);
    EXPECT_EQ(bond::PartijenPerTeam(p.db, 1, 3), (std::vector<int>{0, 0, 4, 1}));
    EXPECT_EQ(bond::LeesBondsStand(p.db, 2)->RangNummerExtern, 2);
    EXPECT_EQ(bond::LeesBondsStand(p.db, 3)->RangNummerExtern, 0);

    const QStringList eerste = alles();
    ASSERT_TRUE(bond::HerberekenBondsspelers(om()));
    EXPECT_EQ(alles(), eerste);
}

// A recalculation writes only the rows that change, so each stored row that differs from what it
// derives must be found: a changed figure, an empty one, a rank of his own, a games row too many or
// missing. Each is put right, and the rows are those a first recalculation stored.
TEST_F(BondsSpelers, VerschillendeRijenWordenHersteld)
{
    ASSERT_TRUE(bond::HerberekenBondsspelers(om()));
    const QStringList juist = alles();
    for (const char* schade : {"UPDATE Afgelext SET TotaalExtern = 0.25 WHERE Lidnummer = 1",
                               "UPDATE Afgelext SET AantalPartijenExtern = NULL WHERE Lidnummer = 2",
                               "UPDATE Afgelext SET Jaar = 2023 WHERE Lidnummer = 3",
                               "UPDATE Afgelext SET RangNummerExtern = 9 WHERE Lidnummer = 2",
                               "UPDATE Afgelext SET RangNummerExtern = NULL WHERE Lidnummer = 1",
                               "DELETE FROM ParPTeam WHERE Lidnummer = 1 AND Team = 2",
                               "INSERT INTO ParPTeam (Lidnummer, Team, AantalPartijen) VALUES (2, 7, 1)",
                               "UPDATE ParPTeam SET AantalPartijen = NULL WHERE Lidnummer = 2 AND Team = 2",
                               "DELETE FROM Afgelext WHERE Lidnummer = 1"}) {
        p.db.exec(QString::fromLatin1(schade));
        ASSERT_NE(alles(), juist) << schade;
        ASSERT_TRUE(bond::HerberekenBondsspelers(om())) << schade;
        EXPECT_EQ(alles(), juist) << schade;
    }
}

// Figures of a member without federation row go, and so does the federation row of a member that no
// longer exists; a member outside the ranking keeps the rank he had.
TEST_F(BondsSpelers, RuimtOpEnHoudtOudeRang)
{
    bond::SchrijfBondsStand(p.db, 3, Jaar, {}, 5);
    bond::SchrijfBondsStand(p.db, 4, Jaar, {}, 7);   // no federation row
    SchrijfExterneTeams(p.db, 9, Jaar, 1, 1);         // no member
    const auto v = bond::HerberekenBondsspelers(om());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->opgeruimd, 1);
    EXPECT_FALSE(bond::LeesBondsStand(p.db, 4));
    EXPECT_FALSE(LeesExternLid(p.db, 9));
    EXPECT_EQ(bond::LeesBondsStand(p.db, 3)->RangNummerExtern, 5);
}

// A failure midway (a table the recalculation writes is gone) is told and leaves every row as it was.
TEST_F(BondsSpelers, FoutHalverwegeLaatAllesZoalsHetWas)
{
    ASSERT_TRUE(bond::HerberekenBondsspelers(om()));
    bord(2, 6, 1, 1, 0);
    p.ClubTeamGegevens.Gegevens[3].LaatstIngevoerdeBordRonde = 0;
    const QStringList voor = rijen(QStringLiteral("Afgelext"), QStringLiteral("Lidnummer"));
    p.db.exec(QStringLiteral("ALTER TABLE ParPTeam RENAME TO ParPTeamWeg"));
    EXPECT_FALSE(bond::HerberekenBondsspelers(om()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
    EXPECT_EQ(rijen(QStringLiteral("Afgelext"), QStringLiteral("Lidnummer")), voor);
}

struct TeamsGeval {
    const char* bond;
    const char* club;
    bond::TeamsOpslag uitkomst;
    std::optional<tekst::Bericht> bericht; // the message told; none: nothing told
};

// The federation teams of a member: both boxes checked before anything is written.
TEST_F(BondsSpelers, ExterneTeamsGecontroleerdEnSamenOpgeslagen)
{
    ASSERT_TRUE(bond::HerberekenBondsspelers(om()));
    const std::vector<TeamsGeval> gevallen{
        {"4", "2", bond::TeamsOpslag::Geweigerd, tekst::WijzigExtSpeler::TeamBuitenBereik},
        {"2", "0", bond::TeamsOpslag::Geweigerd, tekst::WijzigExtSpeler::TeamBuitenBereik},
        {"2", "", bond::TeamsOpslag::Geweigerd, tekst::WijzigExtSpeler::GeenTeamnummer},
        {"x", "2", bond::TeamsOpslag::Geweigerd, tekst::WijzigExtSpeler::GeenTeamnummer},
        {"3", "2", bond::TeamsOpslag::Ongewijzigd, std::nullopt},
    };
    for (const TeamsGeval& g : gevallen) {
        VeldInvoer<bond::ExterneTeams> invoer;
        invoer.Vul(bond::LeesExterneTeams(p.db, 1));
        invoer.Tekst<&bond::ExterneTeams::TeamBond>().zet(QString::fromLatin1(g.bond));
        invoer.Tekst<&bond::ExterneTeams::TeamClub>().zet(QString::fromLatin1(g.club));
        ui.messages.clear();
        EXPECT_EQ(bond::SlaExterneTeamsOp(om(), 1, invoer), g.uitkomst) << g.bond << "/" << g.club;
        EXPECT_EQ(ui.messages.size(), g.bericht ? 1u : 0u);
        if (g.bericht && !ui.messages.empty()) {
            // A team outside the season's is told with the number of its teams.
            const bool buiten = *g.bericht == tekst::WijzigExtSpeler::TeamBuitenBereik;
            EXPECT_EQ(ui.messages[0].second, p.Bericht(*g.bericht) + (buiten ? QStringLiteral(" 3") : QString()));
        }
        EXPECT_EQ(bond::LeesExterneTeams(p.db, 1), (bond::ExterneTeams{3, 2}));
    }

    // Only the own team: the lowest team stays; the federation team: the lowest team follows it.
    VeldInvoer<bond::ExterneTeams> invoer;
    invoer.Vul(bond::LeesExterneTeams(p.db, 1));
    invoer.Tekst<&bond::ExterneTeams::TeamClub>().zet(QStringLiteral("3"));
    EXPECT_EQ(bond::SlaExterneTeamsOp(om(), 1, invoer), bond::TeamsOpslag::Opgeslagen);
    EXPECT_EQ(bond::LeesBondsStand(p.db, 1)->stat.LaagsteTeam, 2);
    invoer.Tekst<&bond::ExterneTeams::TeamBond>().zet(QStringLiteral("1"));
    EXPECT_EQ(bond::SlaExterneTeamsOp(om(), 1, invoer), bond::TeamsOpslag::Opgeslagen);
    EXPECT_EQ(bond::LeesBondsStand(p.db, 1)->stat.LaagsteTeam, 1);
    EXPECT_EQ(bond::LeesExterneTeams(p.db, 1), (bond::ExterneTeams{1, 3}));

    // A member without a federation row gets one; his figures are left to the recalculation.
    invoer.Tekst<&bond::ExterneTeams::TeamBond>().zet(QStringLiteral("2"));
    EXPECT_EQ(bond::SlaExterneTeamsOp(om(), 5, invoer), bond::TeamsOpslag::Opgeslagen);
    EXPECT_EQ(bond::LeesExterneTeams(p.db, 5), (bond::ExterneTeams{2, 3}));
    EXPECT_FALSE(bond::LeesBondsStand(p.db, 5));
}

// Several members get the same teams at once: all of them, or, when the database refuses one, none.
TEST_F(BondsSpelers, ToevoegenAllesOfNiets)
{
    ClubBouwer b(p.db, Jaar);
    b.speler(4, QStringLiteral("Els"), QStringLiteral("Eerdmans"), {.speeltExtern = true})
        .speler(5, QStringLiteral("Frits"), QStringLiteral("Fokker"), {.speeltExtern = true});
    p.db.exec(QStringLiteral("CREATE TRIGGER weiger BEFORE INSERT ON LedenExt WHEN NEW.Lidnummer = 5 "
                             "BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    const QStringList voor = alles();
    EXPECT_FALSE(bond::VoegBondspelersToe(om(), {4, 5}, {2, 1}));
    ASSERT_EQ(ui.messages.size(), 1u) << "the failure is told";
    EXPECT_EQ(alles(), voor) << "member 4 is not left half added";
    p.db.exec(QStringLiteral("DROP TRIGGER weiger"));
    ui.messages.clear();
    ASSERT_TRUE(bond::HerberekenBondsspelers(om()));
    EXPECT_TRUE(bond::VoegBondspelersToe(om(), {4, 5, 1}, {2, 1}));
    for (int lid : {4, 5, 1})
        EXPECT_EQ(bond::LeesExterneTeams(p.db, lid), (bond::ExterneTeams{2, 1})) << lid;
    EXPECT_EQ(bond::LeesBondsStand(p.db, 1)->stat.LaagsteTeam, 2) << "the lowest team follows the federation team";
    EXPECT_TRUE(ui.messages.empty());
}

// A match's boards stored, read back and corrected: the corrected match replaces every board.
TEST_F(BondsSpelers, WedstrijdOpgeslagenGelezenEnVerbeterd)
{
    std::vector<bond::BordUitslag> borden(3);
    for (int i = 0; i < 3; ++i)
        borden[size_t(i)] = {0, 0, 0, i + 1, i == 2 ? 0 : i + 1, 2 - i, i % 2 ? QStringLiteral("Z") : QStringLiteral("W"),
                             false, i == 2, 1800 + i, 0};
    {
        db::Transaction tr(p.db);
        bond::VervangWedstrijd(p.db, Jaar, 1, 7, borden);
        tr.commit();
    }
    auto terug = bond::BordenVanWedstrijd(p.db, Jaar, 1, 7);
    ASSERT_EQ(terug.size(), 3u);
    EXPECT_EQ(terug[1].LidNummer, 2);
    EXPECT_EQ(terug[1].Kleur, QStringLiteral("Z"));
    EXPECT_TRUE(terug[2].GeenUitslag);
    EXPECT_EQ(terug[0].RatingTegenstander, 1800);

    terug.pop_back();
    terug[0].Score = 0;
    {
        db::Transaction tr(p.db);
        bond::VervangWedstrijd(p.db, Jaar, 1, 7, terug);
        tr.commit();
    }
    const auto verbeterd = bond::BordenVanWedstrijd(p.db, Jaar, 1, 7);
    ASSERT_EQ(verbeterd.size(), 2u);
    EXPECT_EQ(verbeterd[0].Score, 0);
}

} // namespace
