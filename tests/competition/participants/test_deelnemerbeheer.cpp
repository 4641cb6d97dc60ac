// Taking participants out, the members who may join, copying ratings and the overview.
#include "app/records/competitiecodes.h"
#include "clubbouwer.h"
#include "deelnemerhulp.h"

#include "competition/participants/deelnemerbeheer.h"
#include "competition/participants/overzicht.h"
#include "competition/standings/stand.h"

namespace club::test {
namespace {

using namespace participants;

TEST_F(DeelnemerTest, RemovingKeepsOnlyMembersWithResultsAsNonPlayers)
{
    for (int n = 1; n <= 3; ++n) {
        lid(n, QStringLiteral("V%1").arg(n), QStringLiteral("N%1").arg(n));
        deelnemer(n);
        deelnemer(n, 2);
        afgelint(n);
    }
    uitslag(1, 2, 1, 3); // a bye
    DeelnemersOmgeving omgeving = om();
    const VerwijderUitkomst u = VerwijderDeelnemers(omgeving, 1, {1, 2, 99});
    EXPECT_EQ(u.nietSpelend, 1);
    EXPECT_EQ(u.verwijderd, 1);
    EXPECT_EQ(u.overgeslagen, 1);
    EXPECT_FALSE(LeesDeelnemer(p.db, 1, 1)->Speelt);
    EXPECT_FALSE(LeesDeelnemer(p.db, 2, 1));
    EXPECT_TRUE(LeesDeelnemer(p.db, 3, 1)->Speelt);
    EXPECT_FALSE(p.db.exists(QStringLiteral("Afgelint"), {{"Lidnummer", 2}, {"Groep", 1}}));
    EXPECT_TRUE(p.db.exists(QStringLiteral("Afgelint"), {{"Lidnummer", 1}, {"Groep", 1}}));
    EXPECT_EQ(aantal(QStringLiteral("LedenGrp"), 2), 3); // the other competition is untouched
    EXPECT_TRUE(competitie().Sorteren);
    EXPECT_FALSE(competitie(2).Sorteren);
}

TEST_F(DeelnemerTest, RemovingATeamTouchesNoOtherTeam)
{
    competitie().AantalBordenPerpartij = 4;
    team(20001, 1, QStringLiteral("Alfa"), 4);
    team(20002, 2, QStringLiteral("Beta"), 4);
    deelnemer(20001);
    deelnemer(20002);
    for (int n = 1; n <= 4; ++n) {
        lid(n, QStringLiteral("V%1").arg(n), QStringLiteral("N%1").arg(n));
        deelnemer(n);
        p.db.updateRows(QStringLiteral("LedenGrp"), {{"LidNummer", n}, {"Groep", 1}}, {{"SpeeltInTeam", n <= 2 ? 20001 : 20002}});
    }
    uitslag(2, 1);
    DeelnemersOmgeving omgeving = om();
    VerwijderDeelnemers(omgeving, 1, {20001});
    EXPECT_FALSE(LeesDeelnemer(p.db, 20001, 1));
    EXPECT_TRUE(LeesDeelnemer(p.db, 20002, 1));
    for (int n = 1; n <= 4; ++n) {
        const auto d = LeesDeelnemer(p.db, n, 1);
        ASSERT_TRUE(d) << n;
        EXPECT_EQ(d->SpeeltInTeam, n <= 2 ? 0 : 20002) << n;
        EXPECT_TRUE(d->Speelt) << n;
    }
}

TEST_F(DeelnemerTest, CandidatesFollowTheKindOfCompetition)
{
    lid(1, QStringLiteral("Anna"), QStringLiteral("Zand"));
    lid(2, QStringLiteral("Bram"), QStringLiteral("Bos"));
    lid(10001, QStringLiteral("Toer"), QStringLiteral("Nooi"), 0, Toernooispeler);
    lid(3, QStringLiteral("Cees"), QStringLiteral("Claes"));
    lid(4, QStringLiteral("Dirk"), QStringLiteral("Dam"));
    lid(5, QStringLiteral("Eva"), QStringLiteral("Eek"));
    deelnemer(3, 1, false); // a row that does not play: not offered again
    p.db.updateRows(QStringLiteral("Leden"), {{"LidNummer", 4}}, {{"Opgezegd", true}});
    p.db.updateRows(QStringLiteral("Leden"), {{"LidNummer", 5}}, {{"SpeeltIntern", false}});
    p.db.updateRows(QStringLiteral("Leden"), {{"LidNummer", 2}}, {{"SoortLid", 1}});
    auto nummers = [](const std::vector<Kandidaat>& k) {
        std::vector<int> uit;
        for (const Kandidaat& x : k)
            uit.push_back(x.LidNummer);
        return uit;
    };
    EXPECT_EQ(nummers(LeesKandidaten(om(), 1)), (std::vector<int>{2, 1}));
    EXPECT_EQ(nummers(LeesKandidaten(om(), 1, 2)), (std::vector<int>{2})); // juniors
    EXPECT_EQ(nummers(LeesKandidaten(om(), 1, 1)), (std::vector<int>{1})); // seniors
    competitie().Soortcompetitie = 1;
    EXPECT_EQ(nummers(LeesKandidaten(om(), 1)), (std::vector<int>{2, 10001, 1}));

    competitie().Soortcompetitie = 0;
    competitie().AantalBordenPerpartij = 4;
    team(20001, 1, QStringLiteral("Vier"), 4);
    team(20002, 2, QStringLiteral("Zes"), 6);
    const auto teams = LeesKandidaten(om(), 1);
    EXPECT_EQ(nummers(teams), (std::vector<int>{20001}));
    EXPECT_EQ(teams[0].Naam, QStringLiteral("Vier"));
}

TEST_F(DeelnemerTest, OnlyRatingsFrom300To3000AreCopied)
{
    const int ratings[] = {0, 299, 300, 3000, 3001};
    for (int n = 1; n <= 5; ++n) {
        lid(n, QStringLiteral("V%1").arg(n), QStringLiteral("N%1").arg(n), ratings[n - 1]);
        deelnemer(n);
        deelnemer(n, 2);
        p.db.updateRows(QStringLiteral("LedenGrp"), {{"LidNummer", n}, {"Groep", 2}}, {{"StartRating", 1234}});
        ClubBouwer(p.db, Jaar).stand({.lidnr = n, .groep = 1, .rating = ratings[n - 1]});
    }
    auto start = [&](int groep) {
        std::vector<int> uit;
        for (int n = 1; n <= 5; ++n)
            uit.push_back(LeesDeelnemer(p.db, n, groep)->StartRating);
        return uit;
    };
    const std::vector<int> verwacht{1234, 1234, 300, 3000, 1234};
    DeelnemersOmgeving omgeving = om();
    EXPECT_EQ(KopieerRatings(omgeving, RatingBron::Actueel, 1, 2), 2);
    EXPECT_EQ(start(2), verwacht);
    EXPECT_TRUE(competitie(2).Sorteren);

    for (int n = 1; n <= 5; ++n)
        p.db.updateRows(QStringLiteral("LedenGrp"), {{"LidNummer", n}, {"Groep", 2}}, {{"StartRating", 1234}});
    // The federation rating reaches every participant of the target, whatever the source.
    p.db.updateRows(QStringLiteral("LedenGrp"), {{"LidNummer", 3}, {"Groep", 2}}, {{"Speelt", false}});
    EXPECT_EQ(KopieerRatings(omgeving, RatingBron::Bondsrating, 1, 2), 2);
    EXPECT_EQ(start(2), verwacht);

    // Never recalculated: nothing to copy.
    p.db.exec(QStringLiteral("Delete From Afgelint"));
    competitie(1).Sorteren = false;
    EXPECT_EQ(KopieerRatings(omgeving, RatingBron::Actueel, 2, 1), 0);
    EXPECT_FALSE(competitie(1).Sorteren);
}

TEST_F(DeelnemerTest, TheOverviewShowsPercentagesAndDecimalsOfTheCompetition)
{
    lid(1, QStringLiteral("Anna"), QStringLiteral("Aalders"));
    deelnemer(1);
    EXPECT_FALSE(LeesOverzicht(om(), 1, 1).gevuld); // no standings row yet
    ClubBouwer(p.db, Jaar).stand({.lidnr = 1, .groep = 1, .totaalPunten = 2.5,
                                  .overige = {{"AantalIntPartijen", 3}, {"AantalMetWit", 3}, {"ScoreMetWit", 4}}});
    Overzicht o = LeesOverzicht(om(), 1, 1);
    ASSERT_TRUE(o.gevuld);
    EXPECT_EQ(o.naam, QStringLiteral("Anna Aalders"));
    EXPECT_EQ(o.waarden[OvScoreWit], QStringLiteral("67"));
    EXPECT_EQ(o.waarden[OvScoreZwart], QString());
    EXPECT_EQ(o.waarden[OvPunten], QStringLiteral("   2,5"));
    EXPECT_TRUE(o.zwitsers);

    competitie().PuntenRemise = 1;
    competitie().PuntenWinst = 2;
    competitie().PuntenSysteem = int(PuntenSysteem::Keizer);
    o = LeesOverzicht(om(), 1, 1);
    EXPECT_EQ(o.waarden[OvPunten], QStringLiteral("     3"));
    EXPECT_EQ(o.waarden[OvSonnebornBerger], QString());
}

} // namespace
} // namespace club::test
