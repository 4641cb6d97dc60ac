// The pairing program's document: the golden file of a small Keizer competition read from a database
// (players by start value with a gap where a participant has no person, every kind of result, the team
// and board values, a round without date), the factors' number form and a name that holds "<".
#include "bondsclub.h"
#include "lijstbestanden.h"

#include "exchange/bond/keizerexport.h"
#include "seasons/tabellen/afwreden.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::test;
using namespace club::bondsbestand;

TEST(Keizerbestand, Factoren)
{
    EXPECT_EQ(KeizerFactor(6), QStringLiteral("1.000000000E+00"));
    EXPECT_EQ(KeizerFactor(3), QStringLiteral("5.000000000E-01"));
    EXPECT_EQ(KeizerFactor(0), QStringLiteral("0.000000000E+00"));
    EXPECT_EQ(KeizerFactor(-2), QStringLiteral("-3.333333333E-01"));
    EXPECT_EQ(KeizerFactor(90), QStringLiteral("1.500000000E+01"));
}

namespace {

struct Keizer : BondsClub, ::testing::Test {
    Keizer()
    {
        p.Jaargegevens.AantalTeams = 1;
        p.Jaargegevens.RatingFactor = 32;
        TGroepgegRij c = CompetitieInstellingen(QStringLiteral("Keizer <A>"), PuntenSysteem::Keizer, IndelingsMethode::Startwaarde);
        c.LaatstIngevoerdeRonde = 2;
        c.HoogsteWaarde = 40;
        c.WaardeVerschil = 1;
        c.ExtKeizer = 1;
        c.FactorWinst = 6;
        c.FactorRemise = 3;
        c.FactorOneven = 4;
        c.FactorAfgezegd = 2;
        c.FactorVergetenAfzeggen = -1;
        c.MaxAantalZelfdeKleur = 3;
        ClubBouwer b(p.db, BondsJaar);
        b.competitie(1, c);
        b.persoon({1, QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("van den"), {}, 1800,
                   {{QStringLiteral("Bondsnummer"), QStringLiteral("8000001")}, {QStringLiteral("Geslacht"), 2},
                    {QStringLiteral("Geboortedatum"), QDate(1990, 3, 7)}}})
            .lid({1, {}, {}, 0, 0, true})
            .deelnemer({1, 1, true, 1, 1800, {}, {}, {}, {}, {}, {{QStringLiteral("StartWaarde"), 40}}})
            .persoon({2, QStringLiteral("Jan"), QStringLiteral("Smit"), {}, {}, {}, {}})
            .lid({2, {}, {}, 0, 0, true})
            .deelnemer({2, 1, true, 2, 0, {}, {}, {}, {}, {}, {{QStringLiteral("StartWaarde"), 39}}})
            .deelnemer({3, 1, true, 3, 0, {}, {}, {}, {}, {}, {{QStringLiteral("StartWaarde"), 38}}}) // no member row
            .persoon({4, QStringLiteral("Piet"), QStringLiteral("Vos"), {}, {}, {}, {}})
            .lid({4, {}, {}, 0, 0, true})
            .deelnemer({4, 1, true, 4, 0, {}, {}, {}, {}, {}, {{QStringLiteral("StartWaarde"), 37}}});
        // Round 1: Berg-Smit 1-0, Vos a bye. Round 2: Smit-Berg provisional, Vos external with black for
        // team 1 board 2, won.
        b.partij(1, 1, 1, 1, 2, 2).uitslag({.lidnr = 4, .groep = 1, .ronde = 1, .soort = WedstrijdType::Oneven});
        const db::Values afgebroken{{QStringLiteral("Afgebroken"), true}};
        b.uitslag({.lidnr = 2, .groep = 1, .ronde = 2, .soort = WedstrijdType::Partij, .tegenstander = 1, .kleur = QStringLiteral("W"),
                   .score = 1, .overige = afgebroken})
            .uitslag({.lidnr = 1, .groep = 1, .ronde = 2, .soort = WedstrijdType::Partij, .tegenstander = 2,
                      .kleur = QStringLiteral("Z"), .score = 1, .overige = afgebroken});
        b.uitslag({.lidnr = 4, .groep = 1, .ronde = 2, .soort = WedstrijdType::Extern, .tegenstander = -TeamBordRedenNr(1, 2),
                   .kleur = QStringLiteral("Z"), .score = 2});
        b.rondeDatum(1, 1, QDate(2024, 9, 5));
        b.afwReden(1, TeamBordRedenNr(1, 1), QStringLiteral("team 1 bord 1"), {{QStringLiteral("Punten"), 45}});
        p.Competitiegegevens.Read(p.db, p.sel, 2);
        p.Clubgegevens.Clubnaam = QStringLiteral("SV De Toren & Co");
        p.Clubgegevens.Plaats = QStringLiteral("Ergens");
    }
};

} // namespace

TEST_F(Keizer, Golden)
{
    const QByteArray voor = Bytes();
    bondsbestand::BondsOmgeving o = om();
    const std::optional<KeizerDocument> d = LeesKeizerDocument(o, 1);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->aantalSpelers, 4);
    EXPECT_FALSE(d->spelers[2]);
    EXPECT_EQ(d->spelers[0]->naam, QStringLiteral("Anna van den Berg"));
    VergelijkGolden(KeizerBestand(*d), QStringLiteral("bondsbestanden/keizer.kzr"));
    EXPECT_EQ(Bytes(), voor) << "the export changes nothing";
    EXPECT_EQ(KeizerBestandsnaam(QStringLiteral("Keizer <A>"), 1), QStringLiteral("Keizer _A_.kzr"));
    EXPECT_EQ(KeizerBestandsnaam(QString(), 3), QStringLiteral("Comp3.kzr"));
}

TEST_F(Keizer, AlleenKeizer)
{
    bondsbestand::BondsOmgeving o = om();
    EXPECT_FALSE(LeesKeizerDocument(o, 2));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].second, o.Bericht(KeizerExportMenu, KeizerExportSub, 1));
}
