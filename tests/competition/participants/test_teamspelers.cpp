// The players of a team: adding moves a player from another team, removing is refused for a player
// with results or a pairing line in this competition and asked for each of the others.
#include "clubbouwer.h"
#include "teamshulp.h"

#include "competition/participants/teamspelers.h"

namespace club::test {
namespace {

struct TeamSpelersTest : TeamTest {
    TeamSpelersTest()
    {
        competitie(2).AantalBordenPerpartij = 2;
        bewaarCompetitie(2);
        p.sel.HuidigeGroep = 2;
        for (int t : {1, 2}) {
            ClubBouwer(p.db, Jaar).teamNaam(t, QStringLiteral("Team %1").arg(t)).teamLid(20000 + t, t, false);
            deelnemer(20000 + t, 2);
        }
        lid(1, "Anna", "Zwart", Jaar, "de");
        lid(2, "Bram", "Appel");
        lid(3, "Cees", "Mol");
        lid(4, "Dirk", "Kok");
        deelnemer(1, 2, true, 20001);
        deelnemer(2, 2, true, 20001);
        deelnemer(3, 2, false, 20002);
        deelnemer(4, 2, true);
        deelnemer(4, 1, true);
    }
    QStringList spelers(int team)
    {
        QStringList n;
        for (const teamspelers::SpelerRij& s : teamspelers::LeesTeamSpelers(om(), team))
            n << s.Voornaam + "|" + s.Naam;
        return n;
    }
    QString lijst(tekst::Bericht b) const { return bericht(b); }
};

TEST_F(TeamSpelersTest, ToevoegenVerplaatstEenSpelerVanEenAnderTeam)
{
    EXPECT_EQ(spelers(20001), (QStringList{"Bram|Appel", "Anna de|Zwart"}));
    QStringList kandidaten;
    for (const teamspelers::SpelerRij& s : teamspelers::LeesKandidaten(om()))
        kandidaten << QString::number(s.LidNummer);
    EXPECT_EQ(kandidaten, (QStringList{"2", "4", "3", "1"})) << "no team rows; a player who stopped is offered";
    EXPECT_EQ(teamspelers::TeamNaam(om(), 20002), "Team 2");
    ASSERT_TRUE(teamspelers::VoegToe(om(), 20002, {1, 4}));
    EXPECT_EQ(spelers(20001), QStringList{"Bram|Appel"});
    EXPECT_EQ(spelers(20002), (QStringList{"Dirk|Kok", "Cees|Mol", "Anna de|Zwart"}));
    EXPECT_EQ(p.db.findRow(QStringLiteral("LedenGrp"), {{"LidNummer", 4}, {"Groep", 1}})->getInt(u"SpeeltInTeam"), 0)
        << "only the current competition's row is linked";
}

TEST_F(TeamSpelersTest, VerwijderenAlleenZonderUitslagenOfIndelingInDezeCompetitie)
{
    uitslag(1, 2, 1);      // Anna: a result in this competition
    uitslag(2, 1, 1);      // Bram: a result in another competition only
    indeling(2, 2, 3, 0);  // Cees: in a pairing of this competition
    ASSERT_TRUE(teamspelers::VoegToe(om(), 20001, {3}));
    ui.answers = {Answer::Yes};
    EXPECT_TRUE(teamspelers::Verwijder(om(), 20001, {1, 2, 3}));
    EXPECT_EQ(neemMeldingen(),
        (QStringList{lijst(tekst::TeamSpelers::HeeftUitslagen), lijst(tekst::TeamSpelers::InIndeling)}));
    EXPECT_EQ(ui.questions, std::vector<QString>{lijst(tekst::TeamSpelers::Verwijderen)});
    EXPECT_EQ(spelers(20001), (QStringList{"Cees|Mol", "Anna de|Zwart"}));
    EXPECT_TRUE(p.db.exists(QStringLiteral("LedenGrp"), {{"LidNummer", 2}, {"Groep", 2}})) << "the participant row stays";

    // Each player is asked about; No keeps him.
    ASSERT_TRUE(teamspelers::VoegToe(om(), 20002, {2, 4}));
    ui.answers = {Answer::No, Answer::Yes};
    EXPECT_TRUE(teamspelers::Verwijder(om(), 20002, {2, 4}));
    EXPECT_EQ(spelers(20002), QStringList{"Bram|Appel"});
    EXPECT_EQ(ui.questions.size(), 3u);
}

} // namespace
} // namespace club::test
