// The club builder itself: what it writes reads back through the owners as the call said it, and a
// test's own further column wins over the builder's value.
#include "clubbouwer.h"
#include "testsupport.h"

#include "app/records/clubteamgeg.h"
#include "app/records/jaargeg.h"
#include "competition/pairing/tabellen/indeling.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "federation/tabellen/bordspelers.h"
#include "federation/tabellen/teamronden.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/relaties.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/spelers.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace club;
using namespace club::test;

// One chain of calls builds a season with two competitions, ten players, a pairing and a game. The
// checks then read it with the program's own readers, so a column the builder fills differently
// from what those readers expect shows up here.
TEST(ClubBouwer, AClubInOneLineReadsBackThroughItsOwners)
{
    TempDb t;
    ClubBouwer::NieuweDatabase(t.db, t.path(QStringLiteral("club.sqlite")));
    ClubBouwer(t.db, 2024)
        .seizoen(2)
        .competitie(1, CompetitieInstellingen(QStringLiteral("Keizer"), PuntenSysteem::Keizer, IndelingsMethode::Startwaarde))
        .competitie(2, CompetitieInstellingen(QStringLiteral("Open"), PuntenSysteem::Zwitsers, IndelingsMethode::Ratinglijst,
                                              SoortCompetitie::OpenToernooi))
        .spelers(10)
        .deelnemers(1, 10)
        .deelnemers(2, 4)
        .indeling(1, 1, 1, 1, 2)
        .partij(1, 1, 1, 1, 2, 1);

    Selectie sel;
    sel.HuidigJaar = 2024;
    TJaargeg jaar;
    // Read finds the season through sel, so HuidigJaar has to be set to the builder's year first.
    ASSERT_TRUE(jaar.Read(t.db, sel, TClubTeamGeg{}));
    EXPECT_EQ(jaar.AantalGroepen, 2);
    EXPECT_EQ(sel.HuidigeGroep, 1);
    TCompetitiegeg c;
    ASSERT_TRUE(c.Read(t.db, sel, 2));
    // Gegevens is indexed by competition number here: entry 1 is the Keizer competition, entry 2
    // the open tournament.
    EXPECT_EQ(c.Gegevens[1].PuntenSysteem, int(PuntenSysteem::Keizer));
    EXPECT_EQ(c.Gegevens[1].IndelenOp, int(IndelingsMethode::Startwaarde));
    EXPECT_EQ(c.Gegevens[2].Soortcompetitie, int(SoortCompetitie::OpenToernooi));
    EXPECT_EQ(c.Gegevens[2].CompetitieNaam, QStringLiteral("Open"));
    // The chain names no number of rounds, so this 9 is a default.
    EXPECT_EQ(c.Gegevens[2].MaxAantalRonden, 9);

    // spelers(10) gives only a count, so the names are made up for it: number 3 has an ordinary
    // first name, number 10 one formed from its number.
    EXPECT_EQ(ZoekPersoon(t.db, 3)->getString(u"Voornaam"), QStringLiteral("Cees"));
    EXPECT_EQ(ZoekPersoon(t.db, 10)->getString(u"Voornaam"), QStringLiteral("Voornaam10"));
    EXPECT_EQ(ZoekLidRij(t.db, 10)->getInt(u"Spelernummer"), 10);
    // Ten players exist, but each competition counts only its own participants: ten in the first,
    // four in the second.
    EXPECT_EQ(TelSpelendeDeelnemers(t.db, 2024, 1), 10);
    EXPECT_EQ(TelSpelendeDeelnemers(t.db, 2024, 2), 4);
    EXPECT_EQ(ZoekDeelnemerRij(t.db, 7, 1)->getInt(u"LidVolgnummer"), 7);
    ASSERT_EQ(LeesIndelingRijen(t.db, 2024, 1, 1).size(), 1u);

    // A draw: both rows of the game, each with its colour, the opponent and half the points.
    for (auto [lid, tegen, kleur] : {std::tuple{1, 2, "W"}, {2, 1, "Z"}}) {
        // Member and round are enough to find the row, since the chain plays a single game.
        const auto r = t.db.findRow(QStringLiteral("RndUitsl"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Ronde"), 1}});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->getInt(u"LidnummerTegenstander"), tegen);
        EXPECT_EQ(r->getString(u"Kleur"), QString::fromLatin1(kleur));
        // Score counts in half points and BordPunten in whole ones, so the draw reads as 1 in the
        // one and 0.5 in the other.
        EXPECT_EQ(r->getInt(u"Score"), 1);
        EXPECT_DOUBLE_EQ(r->getDouble(u"BordPunten"), 0.5);
    }
}

// The fields named in overige are columns the test sets itself. They must reach the row with the
// test's value, and a field left out must be NULL rather than get a made-up value.
TEST(ClubBouwer, ATestsOwnColumnWinsAndAColumnNotGivenStaysEmpty)
{
    TempDb t;
    ClubBouwer::NieuweDatabase(t.db, t.path(QStringLiteral("club.sqlite")));
    ClubBouwer(t.db, 2024)
        .persoon({.nummer = 1, .naam = QStringLiteral("Bos")})
        .lid({.lidnr = 1, .overige = {{QStringLiteral("Teamnummer"), 3}}})
        .deelnemer({.lidnr = 1, .groep = 1, .overige = {{QStringLiteral("StartRating"), 1500}}})
        .stand({.lidnr = 1, .groep = 1, .rang = 3, .overige = {{QStringLiteral("rangnummerintern"), 5}}});
    // The person was given a surname only; isNull tells a missing first name from an empty one.
    EXPECT_TRUE(t.db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}})->isNull(u"Voornaam"));
    EXPECT_EQ(ZoekLidRij(t.db, 1)->getInt(u"Teamnummer"), 3);
    const auto deelnemer = ZoekDeelnemerRij(t.db, 1, 1);
    EXPECT_EQ(deelnemer->getInt(u"StartRating"), 1500);
    // Unlike the participants made by deelnemers in the test above, which count as playing, this
    // one was not told whether he plays, so the column stays NULL.
    EXPECT_TRUE(deelnemer->isNull(u"Speelt"));
    // The call spells the column in lower case and also gives rang = 3; the 5 must be what is
    // read, whatever the case of the name.
    EXPECT_EQ(t.db.findRow(QStringLiteral("Afgelint"), {{QStringLiteral("Lidnummer"), 1}})->getInt(u"RangNummerIntern"), 5);
}

// The rows of the subsystems still to come: tournament players and teams, the federation's teams,
// matches and board results, and the books' relations, accounts, day books and booking lines, each
// read back through its owner.
TEST(ClubBouwer, TheFederationsAndTheBooksRowsReadBackThroughTheirOwners)
{
    TempDb t;
    ClubBouwer::NieuweDatabase(t.db, t.path(QStringLiteral("club.sqlite")));
    ClubBouwer(t.db, 2024)
        .toernooiSpeler(10001, QStringLiteral("Ina"), QStringLiteral("Gast"))
        .team(3, QStringLiteral("Paard 1"), 20001)
        .bondsTeam(1, QStringLiteral("Paard 1"), 2)
        .bondsTeam(2, QStringLiteral("Toren 3"), 2)
        .teamWedstrijd(2, 1, 1, 2, QDate(2024, 10, 3))
        .teamUitslag({.TeamNummer = 1, .Ronde = 1, .Poule = 2, .Tegenstander = 2, .Score = 2, .BordPunten = 5})
        .bordUitslag({.Team = 1, .Ronde = 3, .Bord = 1, .LidNummer = 7, .Score = 2, .Kleur = QStringLiteral("W")})
        .relatie({.Relatienummer = 4, .Lidnummer = 7})
        .relatie({.Relatienummer = 5, .SoortRelatie = 1, .Naam = QStringLiteral("Drukkerij")})
        .rekening({.Rekeningnummer = 1000, .Omschrijving = QStringLiteral("Kas")})
        .dagboek({.Dagboeknummer = 1, .GrootboekRekening = 1000, .Soort = 2, .Omschrijving = QStringLiteral("Kas")})
        .boeking({.Dagboeknummer = 1, .Boekstuknummer = 1, .Regelnummer = 1, .Rekeningnummer = 1000, .Relatienummer = 4,
                  .Debet = db::Currency::fromWhole(12)});

    // The bound of 20000 lies between the two numbers used: the tournament player 10001 is found,
    // and the team's row 20001 is not in the list.
    EXPECT_EQ(ToernooiLedenOnder(t.db, 2024, 20000), std::vector<int>{10001});
    EXPECT_EQ(ZoekPersoon(t.db, 10001)->getString(u"Naam"), QStringLiteral("Gast"));
    const auto team = ZoekLidRij(t.db, 20001);
    // A team is stored as a row among the members, told apart by TypeLid 2 and tied to its team by
    // Teamnummer.
    EXPECT_EQ(team->getInt(u"TypeLid"), 2);
    EXPECT_EQ(team->getInt(u"Teamnummer"), 3);

    const std::vector<bond::BondsTeam> poule = bond::BondsTeams(t.db, 2024, 2);
    // Stops the test here if a team is missing, because poule[1] below would read past the end.
    // Team 2 comes second.
    ASSERT_EQ(poule.size(), 2u);
    EXPECT_EQ(poule[1].Teamnaam, QStringLiteral("Toren 3"));
    // Paired and entered rounds are asked separately: the match gives the first 1, the team result
    // of round 1 the second.
    EXPECT_EQ(bond::HoogsteIngedeeldeTeamRonde(t.db, 2024, 2), 1);
    EXPECT_EQ(bond::HoogsteIngevoerdeTeamRonde(t.db, 2024, 2), 1);
    // Board results are counted apart from team results: the board row is of round 3, though the
    // team's own result is of round 1.
    EXPECT_EQ(bond::HoogsteIngevoerdeBordRonde(t.db, 2024, 1), 3);
    EXPECT_TRUE(bond::HeeftBordUitslagen(t.db, 7));

    // Relation 4 carries member 7 and is found from him; relation 5 has only a name, so its member
    // reads as 0.
    EXPECT_EQ(financien::RelatieVanLid(t.db, 7, 2024), 4);
    EXPECT_EQ(financien::LidVanRelatie(t.db, 5), 0);
    // The single booking line names relation 4, so that one counts as booked in 2024 and relation
    // 5 does not.
    EXPECT_TRUE(financien::RelatieGeboekt(t.db, 4, 2024));
    EXPECT_FALSE(financien::RelatieGeboekt(t.db, 5, 2024));
    EXPECT_TRUE(financien::RekeningBestaat(t.db, 2024, 1000));
    EXPECT_TRUE(financien::DagboekBestaat(t.db, 2024, 1));
    // One line of 12 on account 1000 makes the debit total exactly 12.
    EXPECT_EQ(financien::BoekingTotalen(t.db, 2024, 1000).Debet, db::Currency::fromWhole(12));
}
