// Taking participants out, the members who may join, copying ratings and the overview.
#include "app/records/competitiecodes.h"
#include "clubbouwer.h"
#include "deelnemerhulp.h"

#include "competition/participants/deelnemerbeheer.h"
#include "competition/participants/deelnemereditor.h"
#include "competition/participants/overzicht.h"
#include "competition/participants/teams.h"
#include "competition/participants/teamspelers.h"
#include "competition/standings/competitiewaarden.h"
#include "competition/standings/stand.h"

#include <functional>

namespace club::test {
namespace {

using namespace participants;

// Whether the stored row of competition `groep` holds the recalculation mark.
bool OpgeslagenGemarkeerd(db::Database& db, int groep)
{
    return db.findRow(QStringLiteral("Groepgeg"), {{"Jaar", DeelnemerTest::Jaar}, {"Groep", groep}})->getBool(u"Sorteren");
}

// The stores of the participants that owe their competition a recalculation, each on members 1 to 6
// (1 with a result, 6 with a federation rating of 1900) of competition 1.
struct Opslag {
    const char* naam;
    std::function<void(DeelnemerTest&)> voer;
};

// The editor's boxes of member `lid` with his start rating typed anew and, unless `speelt`, the plays
// box unticked, saved.
void SlaEditorOp(DeelnemerTest& t, int lid, bool speelt = true)
{
    VeldInvoer<Deelnemer> in = ToonDeelnemer(t.om(), lid, 1).invoer;
    in.Tekst(fieldOf<&Deelnemer::StartRating>()).zet(QStringLiteral("1777"));
    in.Vink<&Deelnemer::Speelt>() = speelt;
    ASSERT_TRUE(SlaDeelnemerOp(t.om(), lid, 1, in).opgeslagen);
}

const Opslag Opslagen[] = {
    {"the editor's changed row", [](DeelnemerTest& t) { SlaEditorOp(t, 2); }},
    {"the editor's new participant", [](DeelnemerTest& t) { SlaEditorOp(t, 5); }},
    {"the editor's player who stops without results", [](DeelnemerTest& t) { SlaEditorOp(t, 3, false); }},
    {"participants removed",
     [](DeelnemerTest& t) {
         DeelnemersOmgeving om = t.om();
         EXPECT_EQ(VerwijderDeelnemers(om, 1, {1, 4}).nietSpelend, 1);
     }},
    {"ratings copied",
     [](DeelnemerTest& t) {
         DeelnemersOmgeving om = t.om();
         EXPECT_EQ(KopieerRatings(om, RatingBron::Bondsrating, 2, 1), 1);
     }},
    {"start values made",
     [](DeelnemerTest& t) {
         t.competitie().PuntenSysteem = int(PuntenSysteem::Alkmaar);
         DeelnemersOmgeving om = t.om();
         MaakStartWaarden(om, 1, standings::OpStartwaarde);
     }},
    {"players put into a team",
     [](DeelnemerTest& t) { EXPECT_TRUE(teamspelers::VoegToe(t.om(), 20001, {2})); }},
    {"a team deleted",
     [](DeelnemerTest& t) {
         t.team(20001, 1, QStringLiteral("Eerste"), 2);
         t.deelnemer(20001);
         t.ui.answers = {Answer::Yes};
         EXPECT_TRUE(teams::VerwijderTeams(t.om(), {1}));
     }},
};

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

// One without results who stands in a paired round not yet entered keeps his row and is named with that
// round: a result of the round would otherwise be stored for one who no longer plays. One with results
// still stays as not playing, one who stands in no pairing still goes.
TEST_F(DeelnemerTest, RemovingOneWhoStandsInAPairedRoundKeepsHimWithThatRound)
{
    for (int n = 1; n <= 5; ++n) {
        lid(n, QStringLiteral("V%1").arg(n), QStringLiteral("N%1").arg(n));
        deelnemer(n);
        afgelint(n);
    }
    ClubBouwer(p.db, Jaar).indeling(1, 3, 1, 1, 2).indeling(1, 4, 1, 2, 1).indeling(1, 4, 2, 4, 5);
    uitslag(4, 1);
    DeelnemersOmgeving omgeving = om();
    const VerwijderUitkomst u = VerwijderDeelnemers(omgeving, 1, {1, 3, 4});
    ASSERT_EQ(u.ingedeeld.size(), 1u);
    EXPECT_EQ(u.ingedeeld[0].lid, 1);
    EXPECT_EQ(u.ingedeeld[0].ronde, 3);
    EXPECT_EQ(u.verwijderd, 1);
    EXPECT_EQ(u.nietSpelend, 1);
    ASSERT_TRUE(LeesDeelnemer(p.db, 1, 1));
    EXPECT_TRUE(LeesDeelnemer(p.db, 1, 1)->Speelt);
    EXPECT_TRUE(p.db.exists(QStringLiteral("Afgelint"), {{"Lidnummer", 1}, {"Groep", 1}}));
    EXPECT_FALSE(LeesDeelnemer(p.db, 3, 1));
    EXPECT_FALSE(LeesDeelnemer(p.db, 4, 1)->Speelt);

    // The editor's plays box unticked is the same removal: refused with the round, nothing stored.
    VeldInvoer<Deelnemer> in = ToonDeelnemer(om(), 1, 1).invoer;
    in.Vink<&Deelnemer::Speelt>() = false;
    EXPECT_FALSE(SlaDeelnemerOp(om(), 1, 1, in).opgeslagen);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].second.contains(QLatin1String("3"))) << ui.messages[0].second.toStdString();
    EXPECT_TRUE(LeesDeelnemer(p.db, 1, 1)->Speelt);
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
    lid(10001, QStringLiteral("Toer"), QStringLiteral("Nooi"), 0, int(TypeLid::Toernooispeler));
    lid(3, QStringLiteral("Cees"), QStringLiteral("Claes"));
    lid(4, QStringLiteral("Dirk"), QStringLiteral("Dam"));
    lid(5, QStringLiteral("Eva"), QStringLiteral("Eek"));
    deelnemer(3, 1, false); // a row that does not play: not offered again
    p.db.updateRows(QStringLiteral("Leden"), {{"LidNummer", 4}}, {{"Opgezegd", true}});
    p.db.updateRows(QStringLiteral("Leden"), {{"LidNummer", 5}}, {{"SpeeltIntern", false}});
    p.db.updateRows(QStringLiteral("Leden"), {{"LidNummer", 2}}, {{"SoortLid", int(SoortLid::Jeugd)}});
    // An aspirant, a pupil and an other member: all three among the other members.
    lid(6, QStringLiteral("Fem"), QStringLiteral("Aap"));
    lid(7, QStringLiteral("Gijs"), QStringLiteral("Geel"));
    lid(8, QStringLiteral("Hans"), QStringLiteral("Hof"));
    for (const auto& [nr, soort] : {std::pair{6, SoortLid::Aspirant}, {7, SoortLid::Pupil}, {8, SoortLid::Overig}})
        p.db.updateRows(QStringLiteral("Leden"), {{"LidNummer", nr}}, {{"SoortLid", int(soort)}});
    auto nummers = [](const std::vector<Kandidaat>& k) {
        std::vector<int> uit;
        for (const Kandidaat& x : k)
            uit.push_back(x.LidNummer);
        return uit;
    };
    EXPECT_EQ(nummers(LeesKandidaten(om(), 1)), (std::vector<int>{6, 2, 7, 8, 1}));
    EXPECT_EQ(nummers(LeesKandidaten(om(), 1, LedenGroep::Jeugd)), (std::vector<int>{2}));
    EXPECT_EQ(nummers(LeesKandidaten(om(), 1, LedenGroep::Senioren)), (std::vector<int>{1}));
    EXPECT_EQ(nummers(LeesKandidaten(om(), 1, LedenGroep::Overige)), (std::vector<int>{6, 7, 8}));
    competitie().Soortcompetitie = 1;
    EXPECT_EQ(nummers(LeesKandidaten(om(), 1)), (std::vector<int>{6, 2, 7, 8, 10001, 1}));
    EXPECT_EQ(nummers(LeesKandidaten(om(), 1, LedenGroep::Senioren)), (std::vector<int>{6, 2, 7, 8, 10001, 1}));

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

// Every store that owes its competition a recalculation marks it in its own transaction: once the
// store is done, before any dialog closes, the database holds the mark (a crash before the
// recalculation leaves it owed to the next start), and the record in memory shows what was stored.
TEST_F(DeelnemerTest, EveryStoreThatOwesARecalculationMarksItInTheDatabase)
{
    const TGroepgegRij begin = competitie();
    for (const Opslag& o : Opslagen) {
        SCOPED_TRACE(o.naam);
        competitie() = begin;
        bewaarCompetitie();
        for (const char* tabel : {"Spelers", "Leden", "LedenGrp", "RndUitsl"})
            p.db.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabel)));
        for (int n = 1; n <= 6; ++n) {
            lid(n, QStringLiteral("V%1").arg(n), QStringLiteral("N%1").arg(n), n == 6 ? 1900 : 0);
            if (n != 5)
                deelnemer(n);
        }
        uitslag(1, 1);
        ASSERT_FALSE(OpgeslagenGemarkeerd(p.db, 1));
        o.voer(*this);
        EXPECT_TRUE(OpgeslagenGemarkeerd(p.db, 1));
        EXPECT_TRUE(competitie().Sorteren);
        EXPECT_FALSE(OpgeslagenGemarkeerd(p.db, 2)) << "another competition";
        EXPECT_FALSE(competitie(2).Sorteren);
    }
}

// A store whose mark cannot be written stores nothing, and the record stays unmarked.
TEST_F(DeelnemerTest, AStoreWhoseMarkFailsStoresNothing)
{
    for (int n = 1; n <= 3; ++n) {
        lid(n, QStringLiteral("V%1").arg(n), QStringLiteral("N%1").arg(n), 1900);
        deelnemer(n);
    }
    p.db.exec(QStringLiteral("CREATE TRIGGER geweigerd BEFORE UPDATE ON Groepgeg BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const int rating = LeesDeelnemer(p.db, 2, 1)->StartRating;
    for (int i : {0, 2, 3, 4}) {
        SCOPED_TRACE(Opslagen[i].naam);
        EXPECT_THROW(Opslagen[i].voer(*this), db::DbError);
        EXPECT_FALSE(competitie().Sorteren);
        EXPECT_EQ(aantal(QStringLiteral("LedenGrp")), 3);
        EXPECT_EQ(LeesDeelnemer(p.db, 2, 1)->StartRating, rating);
    }
}

} // namespace
} // namespace club::test
