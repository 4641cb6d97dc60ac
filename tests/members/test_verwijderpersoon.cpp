// Retiring or removing persons: refused for members and tournament players of the season, only a
// retirement mark for persons with a history (results, board results, bookings), and removal of the
// others with everything of their old memberships, asked once per run; a removed captain leaves no club
// team naming him.
#include "algemeenhulp.h"
#include "../seasons/seizoentest.h"

#include "ledenfixture.h"
#include "federation/invarianten/invarianten.h"
#include "members/verwijderpersoon.h"
#include "platform/utils.h"

#include <gtest/gtest.h>

namespace club::test {
namespace {

using leden::AfvoerUitkomst;

struct Afvoeren : ::testing::Test {
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    int jaar = 0;

    void SetUp() override
    {
        jaar = p.sel.HuidigJaar;
        ClubBouwer club(p.db, jaar);
        for (int nr = 1; nr <= 6; ++nr)
            club.persoon({.nummer = nr, .naam = QStringLiteral("P%1").arg(nr)});
        // 1: club member this season (cancelled); 2: tournament player this season.
        club.lid({.lidnr = 1, .opgezegd = true}).lid({.lidnr = 10001, .spelernummer = 2, .typeLid = 1});
        // 3: a member of an earlier season with federation board results only.
        club.lid({.lidnr = 30, .spelernummer = 3, .jaar = jaar - 2});
        club.bordUitslag({.Jaar = jaar - 2, .Team = 1, .Ronde = 1, .Bord = 1, .LidNummer = 30});
        // 4: an earlier member whose second row of that season has results.
        club.lid({.lidnr = 40, .spelernummer = 4, .jaar = jaar - 1})
            .lid({.lidnr = 10040, .spelernummer = 4, .jaar = jaar - 1, .typeLid = 1})
            .uitslag({.lidnr = 10040, .ronde = 1, .jaar = jaar - 1});
        // 5: an earlier member without results, with periods, competition and financial rows.
        club.lid({.lidnr = 50, .spelernummer = 5, .jaar = jaar - 1})
            .deelnemer({.lidnr = 50, .groep = 1, .jaar = jaar - 1})
            .stand({.lidnr = 50, .groep = 1, .jaar = jaar - 1});
        club.relatie({.Relatienummer = 9, .Lidnummer = 50, .Jaar = jaar - 1});
        p.db.insertRow(QStringLiteral("DebCredt"), {{"Relatienummer", 9}, {"Jaar", jaar - 1}});
        club.lidmaatschap(5, QDate(2020, 1, 1), QDate(2021, 1, 1));
        // 6: entered, never a member.
    }
    int tel(const char* tabel) { return p.db.count(QString::fromLatin1(tabel)); }
};

TEST_F(Afvoeren, WeigeringenEnAfvoermarkering)
{
    // The member and the tournament player are refused without a question; the two persons with a
    // history are asked about the mark, and removing nobody is asked about.
    o.ui.answers = {Answer::Yes, Answer::Yes};
    const std::vector<AfvoerUitkomst> u = leden::VoerSpelersAf(RegisterVan(p), p.ClubTeamGegevens, {1, 2, 3, 4, 77});
    EXPECT_EQ(u, (std::vector<AfvoerUitkomst>{AfvoerUitkomst::Clublid, AfvoerUitkomst::Toernooispeler,
                                               AfvoerUitkomst::Afgevoerd, AfvoerUitkomst::Afgevoerd,
                                               AfvoerUitkomst::NietGevonden}));
    ASSERT_EQ(o.ui.questions.size(), 2u);
    EXPECT_EQ(o.ui.questions[0], p.Bericht(tekst::Spelerlijst::VoerAfVraag));
    EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::Spelerlijst::ClublidDitSeizoen));
    EXPECT_EQ(o.ui.messages[1].second, p.Bericht(tekst::Spelerlijst::ToernooispelerDitSeizoen));
    EXPECT_EQ(o.ui.messages[2].second, p.Bericht(tekst::Spelerlijst::NietGevonden));
    EXPECT_EQ(tel("Spelers"), 6);
    EXPECT_TRUE(p.db.findRow(QStringLiteral("Spelers"), {{"Spelernummer", 3}})->getBool(u"Afgevoerd"));

    // A second run takes the mark away again.
    o.ui.answers = {Answer::Yes};
    EXPECT_EQ(leden::VoerSpelersAf(RegisterVan(p), p.ClubTeamGegevens, {3}), std::vector<AfvoerUitkomst>{AfvoerUitkomst::Hersteld});
    EXPECT_EQ(o.ui.questions.back(), p.Bericht(tekst::Spelerlijst::HerstelVraag));
    EXPECT_FALSE(p.db.findRow(QStringLiteral("Spelers"), {{"Spelernummer", 3}})->getBool(u"Afgevoerd"));
}

TEST_F(Afvoeren, VerwijderenNaEenVraag)
{
    // No once: nobody removed, asked once.
    o.ui.answers = {Answer::No};
    EXPECT_EQ(leden::VoerSpelersAf(RegisterVan(p), p.ClubTeamGegevens, {5, 6}),
              (std::vector<AfvoerUitkomst>{AfvoerUitkomst::NietVerwijderd, AfvoerUitkomst::NietVerwijderd}));
    EXPECT_EQ(tel("Spelers"), 6);

    // Yes once: both removed, with the old membership and all that hung on it.
    o.ui.answers = {Answer::Yes};
    EXPECT_EQ(leden::VoerSpelersAf(RegisterVan(p), p.ClubTeamGegevens, {5, 6}),
              (std::vector<AfvoerUitkomst>{AfvoerUitkomst::Verwijderd, AfvoerUitkomst::Verwijderd}));
    EXPECT_EQ(o.ui.questions.size(), 2u);
    EXPECT_EQ(tel("Spelers"), 4);
    for (const char* tabel : {"Lidmschp", "LedenGrp", "Afgelint", "Relaties", "DebCredt"})
        EXPECT_EQ(tel(tabel), 0) << tabel;
    EXPECT_FALSE(p.db.exists(QStringLiteral("Leden"), {{"Spelernummer", 5}}));
    EXPECT_EQ(tel("Leden"), 5) << "the others' memberships stay";
}

// The club teams a removed person led, of every season, have no captain after him: in their rows and in the
// loaded season's entries, so that storing the season's settings does not bring him back. The question names
// each with its season and captain, and only those of the persons the run removes; No changes nothing.
TEST_F(Afvoeren, EenVerwijderdeTeamleiderLaatGeenClubteamAchter)
{
    // 5 and 6 go; 3 (board results) stays and keeps his team.
    ClubBouwer(p.db, jaar).poule(1, 4, 4).clubTeam(1, 1, 0, 5).clubTeam(2, 1, 0, 6).clubTeam(3, 1, 0, 3);
    ClubBouwer(p.db, jaar - 1).poule(1, 4, 4).clubTeam(2, 1, 0, 5);
    ASSERT_TRUE(p.ClubTeamGegevens.Read(p.db, p.sel, 3));
    const auto leiders = [&](int j) {
        std::vector<int> uit;
        for (const db::Row& r :
             p.db.query(QStringLiteral("Select TeamLeider From ClubTeam Where Jaar = :J Order By Team")).bind(QStringLiteral("J"), j).all())
            uit.push_back(r.getInt(0));
        return uit;
    };
    const auto seizoen = [&](int j) { return SeizoenTekst(j, p.sel.BeginMaand); };
    const QString vraag = QStringLiteral(
                              "De gekozen spelers zonder uitslagen worden met hun lidmaatschapsperioden uit het spelersbestand "
                              "verwijderd. Deze clubteams hebben daarna geen teamleider meer:\n"
                              "Clubteam 2 van seizoen %1, teamleider P5\nClubteam 1 van seizoen %2, teamleider P5\n"
                              "Clubteam 2 van seizoen %2, teamleider P6\nWilt u doorgaan?")
                              .arg(seizoen(jaar - 1), seizoen(jaar));

    o.ui.answers = {Answer::No, Answer::No};
    EXPECT_EQ(leden::VoerSpelersAf(RegisterVan(p), p.ClubTeamGegevens, {3, 5, 6}),
              (std::vector<AfvoerUitkomst>{AfvoerUitkomst::Ongewijzigd, AfvoerUitkomst::NietVerwijderd, AfvoerUitkomst::NietVerwijderd}));
    ASSERT_EQ(o.ui.questions.size(), 2u);
    EXPECT_EQ(o.ui.questions[1], vraag);
    EXPECT_EQ(leiders(jaar), (std::vector<int>{5, 6, 3}));

    o.ui.answers = {Answer::Yes};
    EXPECT_EQ(leden::VoerSpelersAf(RegisterVan(p), p.ClubTeamGegevens, {5, 6}),
              (std::vector<AfvoerUitkomst>{AfvoerUitkomst::Verwijderd, AfvoerUitkomst::Verwijderd}));
    EXPECT_EQ(o.ui.questions.back(), vraag);
    EXPECT_EQ(leiders(jaar), (std::vector<int>{0, 0, 3}));
    EXPECT_EQ(leiders(jaar - 1), (std::vector<int>{0}));
    EXPECT_EQ(p.ClubTeamGegevens.Gegevens[1].TeamLeider, 0);
    EXPECT_EQ(p.ClubTeamGegevens.Gegevens[2].TeamLeider, 0);
    EXPECT_EQ(p.ClubTeamGegevens.Gegevens[3].TeamLeider, 3);
    for (const int j : {jaar, jaar - 1})
        EXPECT_TRUE(invariant::Schendingen(p.db, invariant::BondsRegels(), j).empty()) << j;

    // A run that removes no captain asks the plain question.
    o.ui.answers = {Answer::No};
    ClubBouwer(p.db, jaar).persoon({.nummer = 7, .naam = QStringLiteral("P7")});
    leden::VoerSpelersAf(RegisterVan(p), p.ClubTeamGegevens, {7});
    EXPECT_EQ(o.ui.questions.back(), p.Bericht(tekst::Spelerlijst::VerwijderVraag));
}

TEST_F(Afvoeren, GeschiedenisHoudtDePersoon)
{
    EXPECT_FALSE(leden::HeeftGeschiedenis(p.db, 5));
    EXPECT_FALSE(leden::HeeftGeschiedenis(p.db, 6));
    EXPECT_TRUE(leden::HeeftGeschiedenis(p.db, 3)) << "federation board results";
    EXPECT_TRUE(leden::HeeftGeschiedenis(p.db, 4)) << "results under his second row of a season";
    ClubBouwer(p.db, jaar - 1).boeking({.Dagboeknummer = 1, .Boekstuknummer = 1, .Regelnummer = 1, .Relatienummer = 9});
    EXPECT_TRUE(leden::HeeftGeschiedenis(p.db, 5)) << "a booking of his relation";
}

TEST_F(Afvoeren, FoutHalverwegeVerwijdertNiets)
{
    const auto voor = AlleInhoud(p.db);
    p.db.exec(QStringLiteral("CREATE TRIGGER geweigerd BEFORE DELETE ON Lidmschp BEGIN SELECT RAISE(ABORT, 'nee'); END"));
    o.ui.answers = {Answer::Yes};
    EXPECT_EQ(leden::VoerSpelersAf(RegisterVan(p), p.ClubTeamGegevens, {5}), std::vector<AfvoerUitkomst>{AfvoerUitkomst::Ongewijzigd});
    EXPECT_EQ(AlleInhoud(p.db), voor);
    EXPECT_EQ(o.ui.messages.back().first, MessageKind::Error);
}

} // namespace
} // namespace club::test
