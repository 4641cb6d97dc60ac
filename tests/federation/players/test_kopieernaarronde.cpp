// Copying a match's board results into a round of an internal competition: the plan's checks, the copy
// in one transaction and its undo.
#include "clubbouwer.h"
#include "testsupport.h"

#include "app/state/programma.h"
#include "programmateksten.h"
#include "federation/players/kopieernaarronde.h"
#include "competition/results/tabellen/rondedat.h"
#include "federation/tabellen/bordresultaten.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

constexpr int KopieJaar = 2024;

struct Kopie : ::testing::Test {
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};

    Kopie()
    {
        ClubBouwer::NieuweDatabase(p.db, t.path(QStringLiteral("kopie.sqlite")));
        VulProgrammaTeksten(p.db);
        p.sel.HuidigJaar = KopieJaar;
        p.sel.HuidigeTaal = TaalNederlands;
        p.Jaargegevens.AantalGroepen = 1;
        TGroepgegRij& c = p.Competitiegegevens.Gegevens[1];
        c.CompetitieNaam = QStringLiteral("Interne");
        c.MaxAantalRonden = 9;
        c.LaatstIngevoerdeRonde = 2;
        // A new row starts without entered rounds: the second write stores the round counter.
        EXPECT_TRUE(p.Competitiegegevens.Write(p.db, p.sel, 1, 1));
        EXPECT_TRUE(p.Competitiegegevens.Write(p.db, p.sel, 1, 1));
        ClubBouwer b(p.db, KopieJaar);
        b.spelers(4).deelnemers(1, 3); // member 4 does not play in the competition
        // Team 1, round 5: boards 1-4 with members 1, 4, none, 2; board 2 adjourned, board 3 won by default.
        bord(1, 1, 2, QStringLiteral("W"));
        bord(2, 4, 1, QStringLiteral("Z"), true);
        bord(3, 0, 2, QStringLiteral("W"));
        bord(4, 2, 0, QStringLiteral("Z"), false, true);
    }

    void bord(int nr, int lid, int score, const QString& kleur, bool afgebroken = false, bool geen = false)
    {
        bond::VoegBordUitslagToe(p.db, {KopieJaar, 1, 5, nr, lid, score, kleur, afgebroken, geen, 1900 + nr, 0});
    }
    bond::KopieOmgeving om() { return {Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens.AantalGroepen}; }
    bond::KopieKeuze keuze(int ronde, const QString& datum = {}) { return {1, 5, 1, ronde, datum}; }

    QStringList uitslagen()
    {
        QStringList uit;
        for (const db::Row& r : p.db.query(QStringLiteral("SELECT Lidnummer, Ronde, WedstrijdType, Nr, Kleur, Score, GeenUitslag, "
                                                          "Afgebroken, RatingTegenstander FROM RndUitsl ORDER BY 1, 2, 3")).all()) {
            QStringList v;
            for (int i = 0; i < r.count(); ++i)
                v << r.value(i).toString();
            uit << v.join(QLatin1Char('|'));
        }
        return uit;
    }
    int laatsteRonde()
    {
        TCompetitiegeg c;
        c.Read(p.db, p.sel, 1);
        return c.Gegevens[1].LaatstIngevoerdeRonde;
    }
};

// Into a new round: members 1 and 2 copied (member 4 plays no internal game here, board 3 has no player),
// the round becomes entered with its date and the competition is marked; undo puts everything back.
TEST_F(Kopie, NieuweRondeEnOngedaan)
{
    const QStringList voor = uitslagen();
    ui.answers = {Answer::Yes};
    const auto v = bond::KopieerBorduitslagen(om(), keuze(3, QStringLiteral("14-10-2024")));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gekopieerd, 2);
    EXPECT_EQ(uitslagen(), (QStringList{QStringLiteral("1|3|1|1|W|2|0|0|1901"), QStringLiteral("2|3|1|4|Z|0|1|0|1904")}));
    EXPECT_EQ(laatsteRonde(), 3);
    EXPECT_TRUE(p.Competitiegegevens.Gegevens[1].Sorteren);
    EXPECT_EQ(ZoekRondeDatum(p.db, KopieJaar, 1, 3)->Datum, QDate(2024, 10, 14));
    EXPECT_TRUE(ui.messages.back().second.endsWith(QStringLiteral(" 2")));

    bond::MaakKopieOngedaan(om(), v->ongedaan);
    EXPECT_EQ(uitslagen(), voor);
    EXPECT_EQ(laatsteRonde(), 2);
    EXPECT_FALSE(ZoekRondeDatum(p.db, KopieJaar, 1, 3));
}

// Into the same round again: a competition without a second result per round refuses before writing; a
// Swiss one that allows it asks: No keeps the rows, Cancel copies nothing, Yes overwrites.
TEST_F(Kopie, TweedeKeerInDezelfdeRonde)
{
    ui.answers = {Answer::Yes};
    ASSERT_TRUE(bond::KopieerBorduitslagen(om(), keuze(3)));
    const QStringList eerste = uitslagen();
    // The match corrected: board 1 lost.
    auto borden = bond::BordenVanWedstrijd(p.db, KopieJaar, 1, 5);
    borden[0].Score = 0;
    bond::VervangWedstrijd(p.db, KopieJaar, 1, 5, borden);
    ui.messages.clear();
    EXPECT_FALSE(bond::KopieerBorduitslagen(om(), keuze(3)));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(uitslagen(), eerste);

    p.Competitiegegevens.Gegevens[1].InterneplusExterneUislagenPerRonde = true;
    ui.answers = {Answer::Yes, Answer::Cancel};
    EXPECT_FALSE(bond::KopieerBorduitslagen(om(), keuze(3)));
    ui.answers = {Answer::Yes, Answer::No};
    auto v = bond::KopieerBorduitslagen(om(), keuze(3));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gekopieerd, 0);
    EXPECT_EQ(uitslagen(), eerste);
    ui.answers = {Answer::Yes, Answer::Yes};
    v = bond::KopieerBorduitslagen(om(), keuze(3));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gekopieerd, 2);
    EXPECT_EQ(uitslagen().front(), QStringLiteral("1|3|1|1|W|0|0|0|1901"));
    EXPECT_EQ(laatsteRonde(), 3);

    // Undoing the overwrite gives the first copy back.
    bond::MaakKopieOngedaan(om(), v->ongedaan);
    EXPECT_EQ(uitslagen(), eerste);
}

// What the plan refuses before anything is written, and a new round where nothing qualifies stays new.
TEST_F(Kopie, PlanWeigertEnLegeRonde)
{
    struct Geval {
        bond::KopieKeuze k;
        bond::KopieWeigering w;
    };
    const std::vector<Geval> gevallen{
        {{1, 5, 2, 3, {}}, bond::KopieWeigering::GeenCompetitie},
        {{1, 5, 1, 4, {}}, bond::KopieWeigering::GeenRonde},
        {{1, 5, 1, 0, {}}, bond::KopieWeigering::GeenRonde},
        {{1, 5, 1, 3, QStringLiteral("31-02-2024")}, bond::KopieWeigering::OngeldigeDatum},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(bond::MaakKopiePlan(om(), g.k).weigering, g.w);

    ClubBouwer(p.db, KopieJaar).uitslag({.lidnr = 2, .groep = 1, .ronde = 2});
    const bond::KopiePlan plan = bond::MaakKopiePlan(om(), keuze(2));
    EXPECT_EQ(plan.weigering, bond::KopieWeigering::AndereUitslag);
    EXPECT_EQ(plan.weigerLid, 2);

    // A match without players in the competition: nothing copied, the round stays unentered.
    const auto leeg = bond::VoerKopieUit(om(), bond::MaakKopiePlan(om(), {1, 6, 1, 3, {}}), false);
    EXPECT_EQ(leeg.gekopieerd, 0);
    EXPECT_EQ(laatsteRonde(), 2);
    EXPECT_FALSE(p.Competitiegegevens.Gegevens[1].Sorteren);
}

// A failure midway leaves the rows and the competition's record as they were.
TEST_F(Kopie, FoutHalverwegeSchrijftNiets)
{
    const QStringList voor = uitslagen();
    p.db.exec(QStringLiteral("CREATE TRIGGER weiger BEFORE INSERT ON RndUitsl WHEN NEW.Lidnummer = 2 "
                             "BEGIN SELECT RAISE(ABORT, 'weiger'); END"));
    ui.answers = {Answer::Yes};
    EXPECT_FALSE(bond::KopieerBorduitslagen(om(), keuze(3)));
    EXPECT_EQ(uitslagen(), voor);
    EXPECT_EQ(laatsteRonde(), 2);
    EXPECT_EQ(p.Competitiegegevens.Gegevens[1].LaatstIngevoerdeRonde, 2);
    EXPECT_FALSE(p.Competitiegegevens.Gegevens[1].Sorteren);
    EXPECT_EQ(ui.messages.back().first, MessageKind::Error);
}

} // namespace
