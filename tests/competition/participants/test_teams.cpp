// The teams of the team competitions on a real database: deleting a team removes its own rows and
// nothing of another team, teams with results are kept or retired, the editor's checks, new team
// numbers, and the team list as text and HTML.
#include "clubbouwer.h"
#include "teamshulp.h"

#include "competition/participants/teams.h"

#include "app/listkit/listwriters.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace club::test {
namespace {

using namespace teams;

struct TeamsTest : TeamTest {

    // Competition 2 played by teams 1 and 2 (member rows 20001, 20002) with two players each;
    // team 3 played in 2023 under member row 20003.
    void teamCompetitie()
    {
        competitie(2).AantalBordenPerpartij = 2;
        bewaarCompetitie(2);
        team(1, QStringLiteral("Eerste"), 20001);
        team(2, QStringLiteral("Tweede"), 20002);
        team(3, QStringLiteral("Oud"), 20003, 2023);
        for (int l = 1; l <= 4; ++l) {
            lid(l, QStringLiteral("V%1").arg(l), QStringLiteral("Speler%1").arg(l));
            deelnemer(l, 2, true, l <= 2 ? 20001 : 20002);
            deelnemer(l, 1);
        }
        for (int t : {20001, 20002}) {
            deelnemer(t, 2);
            stand(t, 2, t - 20000);
        }
    }

    // Every row that does not belong to team `team` with member row `lid`: LedenGrp without the
    // SpeeltInTeam column, so that unlinking its players is left out.
    QStringList andereRijen(int team, int lid)
    {
        QStringList uit;
        for (const QString& r : rijen(QStringLiteral("Leden"), QStringLiteral("LidNummer")))
            if (!r.startsWith(QString::number(lid) + '|'))
                uit << "Leden " + r;
        for (const QString& r : rijen(QStringLiteral("Afgelint"), QStringLiteral("Lidnummer, Groep")))
            if (!r.startsWith(QString::number(lid) + '|'))
                uit << "Afgelint " + r;
        for (const db::Row& r : p.db.query(QStringLiteral("Select LidNummer, Groep, Speelt, StartRating From LedenGrp "
                                                          "Where LidNummer <> %1 Order by LidNummer, Groep").arg(lid)).all())
            uit << QStringLiteral("LedenGrp %1 %2 %3 %4").arg(r.getInt(u"LidNummer")).arg(r.getInt(u"Groep"))
                       .arg(r.getBool(u"Speelt")).arg(r.getInt(u"StartRating"));
        for (const QString& r : rijen(QStringLiteral("CompetitieTeams"), QStringLiteral("Teamnummer")))
            if (!r.startsWith(QString::number(team) + '|'))
                uit << "Team " + r;
        return uit;
    }
};

TEST_F(TeamsTest, VerwijderenRaaktGeenRijenVanAndereTeams)
{
    teamCompetitie();
    // The team's default absence reason and forbidden pairings go with it; another team's stay.
    ClubBouwer(p.db, Jaar)
        .afwezig(20001, 2, 3, int(WedstrijdType::Afgezegd))
        .afwezig(20002, 2, 3, int(WedstrijdType::Afgezegd))
        .verboden(2, 20002, 20001);
    const QStringList voor = andereRijen(1, 20001);
    const QStringList spelersTeam2 = rijen(QStringLiteral("LedenGrp"), QStringLiteral("LidNummer, Groep")).filter("|20002|");
    ui.answers = {Answer::Yes};
    EXPECT_TRUE(VerwijderTeams(om(), {1}));
    EXPECT_EQ(andereRijen(1, 20001), voor);
    EXPECT_FALSE(p.db.exists(QStringLiteral("CompetitieTeams"), {{"Teamnummer", 1}}));
    EXPECT_EQ(p.db.count(QStringLiteral("Leden"), {{"LidNummer", 20001}}), 0);
    EXPECT_EQ(p.db.count(QStringLiteral("LedenGrp"), {{"LidNummer", 20001}}), 0);
    EXPECT_EQ(p.db.count(QStringLiteral("Afgelint"), {{"Lidnummer", 20001}}), 0);
    EXPECT_EQ(rijen(QStringLiteral("AfwRonden"), QStringLiteral("Lidnummer")).size(), 1);
    EXPECT_TRUE(rijen(QStringLiteral("AfwRonden"), QStringLiteral("Lidnummer"))[0].startsWith("20002|"));
    EXPECT_EQ(p.db.count(QStringLiteral("VerbodenInd")), 0);
    // Its players stay in the competition, without a team; the other team keeps its players.
    EXPECT_EQ(p.db.count(QStringLiteral("LedenGrp"), {{"Groep", 2}, {"SpeeltInTeam", 0}}), 3);
    EXPECT_EQ(rijen(QStringLiteral("LedenGrp"), QStringLiteral("LidNummer, Groep")).filter("|20002|"), spelersTeam2);
}

// The deletion marks the competitions of the season the team played in, in its own transaction: one
// that fails keeps the team and leaves the record unmarked; one that succeeds marks competition 2, not
// competition 1, where its players play without it.
TEST_F(TeamsTest, VerwijderenMarkeertAlleenDeCompetitieVanHetTeam)
{
    teamCompetitie();
    auto gemarkeerd = [&](int groep) {
        return p.db.findRow(QStringLiteral("Groepgeg"), {{"Jaar", Jaar}, {"Groep", groep}})->getBool(u"Sorteren");
    };
    p.db.exec(QStringLiteral("CREATE TRIGGER geweigerd BEFORE UPDATE ON Groepgeg BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    ui.answers = {Answer::Yes};
    EXPECT_FALSE(VerwijderTeams(om(), {1}));
    ASSERT_EQ(neemMeldingen().size(), 1);
    EXPECT_TRUE(p.db.exists(QStringLiteral("CompetitieTeams"), {{"Teamnummer", 1}}));
    EXPECT_EQ(p.db.count(QStringLiteral("LedenGrp"), {{"LidNummer", 20001}}), 1);
    EXPECT_FALSE(competitie(2).Sorteren);

    p.db.exec(QStringLiteral("DROP TRIGGER geweigerd"));
    ui.answers = {Answer::Yes};
    EXPECT_TRUE(VerwijderTeams(om(), {1}));
    EXPECT_TRUE(gemarkeerd(2));
    EXPECT_TRUE(competitie(2).Sorteren);
    EXPECT_FALSE(gemarkeerd(1));
    EXPECT_FALSE(competitie(1).Sorteren);
}

TEST_F(TeamsTest, EenNieuwTeamNeemtNooitRijenVanEenOudTeamOver)
{
    teamCompetitie();
    // A member row left with a number above every team (an import, an older program).
    p.db.insertRow(QStringLiteral("Leden"), {{"LidNummer", 20009}, {"Jaar", 2022}, {"TypeLid", 2}, {"Teamnummer", 7}});
    EXPECT_EQ(NieuwTeamnummer(om()), 8);
    ui.answers = {Answer::Yes};
    EXPECT_TRUE(VerwijderTeams(om(), {3}));
    EXPECT_EQ(p.db.count(QStringLiteral("Leden"), {{"Teamnummer", 3}}), 0) << "every season's member row goes";
    EXPECT_EQ(VoegTeamToe(om(), QStringLiteral("Nieuw"), QStringLiteral("4")), 8);
    EXPECT_EQ(LeesTeam(om(), 8).BeginJaar, Jaar);
}

TEST_F(TeamsTest, TeamsMetUitslagenOfIndelingBlijven)
{
    teamCompetitie();
    team(4, QStringLiteral("Nooit gebruikt"), 0);
    team(5, QStringLiteral("Elders gespeeld"), 20005);
    team(5, QString(), 20015, 2023);
    uitslag(20001, 2, 1, 20002);      // team 1: results
    indeling(2, 2, 20002, 0);         // team 2: in a pairing
    uitslag(20015, 2, 1);             // team 5: results in 2023 only
    struct Geval {
        std::vector<int> teams;
        std::deque<Answer> antwoorden;
        QStringList meldingen;
        std::vector<int> weg;
        bool team5Afgevoerd;
    };
    const Geval gevallen[] = {
        // A refused team no longer keeps a later unused team from its question.
        {{1, 4}, {Answer::Yes}, {"Eerste: " + bericht(tekst::CompetitieTeams::HeeftUitslagen)}, {4}, false},
        {{2}, {}, {"Tweede: " + bericht(tekst::CompetitieTeams::InIndeling)}, {4}, false},
        {{5}, {Answer::Yes}, {}, {4}, true},
        {{5}, {Answer::Yes}, {}, {4}, false},
        {{5}, {Answer::No}, {}, {4}, false},
    };
    for (const Geval& g : gevallen) {
        ui.answers = g.antwoorden;
        VerwijderTeams(om(), g.teams);
        EXPECT_EQ(neemMeldingen(), g.meldingen);
        for (int t : {1, 2, 4, 5})
            EXPECT_EQ(LeesTeam(om(), t).Teamnummer == 0, std::count(g.weg.begin(), g.weg.end(), t) > 0) << t;
        EXPECT_EQ(LeesTeam(om(), 5).Afgevoerd, g.team5Afgevoerd);
    }
    EXPECT_EQ(ui.questions.size(), 4u);
    EXPECT_TRUE(ui.questions[1].startsWith("Elders gespeeld: " + bericht(tekst::CompetitieTeams::Afvoeren)));
    EXPECT_TRUE(ui.questions[2].startsWith("Elders gespeeld: " + bericht(tekst::CompetitieTeams::Terugnemen)));
}

TEST_F(TeamsTest, WijzigenControleertElkVakVoorHetSchrijft)
{
    teamCompetitie();
    team(4, QStringLiteral("Vrij"), 0);
    // The editor's boxes: the name and the boards with whether each was typed in, the retired tick.
    struct Vakken {
        QString naam;
        bool naamGewijzigd;
        QString borden;
        bool bordenGewijzigd;
        bool afgevoerd;
        TeamInvoer invoer() const
        {
            TeamInvoer in = TeamInvoerVan(TeamRij{});
            in.Tekst<&TeamRij::TeamNaam>() = {naam, naamGewijzigd};
            in.Tekst<&TeamRij::AantalBorden>() = {borden, bordenGewijzigd};
            in.Vink<&TeamRij::Afgevoerd>() = afgevoerd;
            return in;
        }
    };
    struct Geval {
        int team;
        Vakken invoer;
        bool opgeslagen;
        TeamVeld fout;
        std::optional<tekst::Bericht> bericht; // none: no message
        QString naam;
        int borden;
        bool afgevoerd;
    };
    const QString lang(MaxTeamNaam + 1, QLatin1Char('x'));
    const Geval gevallen[] = {
        {4, {"", true, "", false, false}, false, TeamVeld::Naam, tekst::CompetitieTeamWijzigen::GeenNaam, "Vrij", 4, false},
        {4, {lang, true, "", false, false}, false, TeamVeld::Naam, tekst::CompetitieTeamWijzigen::NaamTeLang, "Vrij", 4, false},
        {4, {"Nieuw", true, "0", true, false}, false, TeamVeld::Borden, tekst::CompetitieTeamWijzigen::BordenOngeldig, "Vrij", 4, false},
        {4, {"Nieuw", true, "100", true, false}, false, TeamVeld::Borden, tekst::CompetitieTeamWijzigen::BordenOngeldig, "Vrij", 4, false},
        {4, {"Nieuw", true, "6a", true, false}, false, TeamVeld::Borden, tekst::CompetitieTeamWijzigen::BordenOngeldig, "Vrij", 4, false},
        {4, {"<b>&amp;", true, "99", true, true}, true, TeamVeld::Geen, std::nullopt, "<b>&amp;", 99, true},
        // Boards of a team that plays stay; the name is stored all the same.
        {1, {"Een", true, "6", true, false}, true, TeamVeld::Geen, tekst::CompetitieTeamWijzigen::BordenVast, "Een", 4, false},
        {1, {"Een", false, "", false, true}, false, TeamVeld::Afgevoerd, tekst::CompetitieTeamWijzigen::SpeeltNog, "Een", 4, false},
        {9, {"Weg", true, "", false, false}, false, TeamVeld::Geen, tekst::CompetitieTeamWijzigen::TeamWeg, "", 0, false},
    };
    for (const Geval& g : gevallen) {
        const TeamOpslag o = SlaTeamOp(om(), g.team, g.invoer.invoer());
        EXPECT_EQ(o.opgeslagen, g.opgeslagen) << g.invoer.naam.toStdString();
        EXPECT_EQ(o.fout, g.fout) << g.invoer.naam.toStdString();
        EXPECT_EQ(neemMeldingen(), g.bericht ? QStringList{bericht(*g.bericht)} : QStringList{});
        const TeamRij t = LeesTeam(om(), g.team);
        EXPECT_EQ(t.TeamNaam, g.naam);
        EXPECT_EQ(t.AantalBorden, g.borden);
        EXPECT_EQ(t.Afgevoerd, g.afgevoerd);
    }
}

TEST_F(TeamsTest, DeKeuzeToontTeamsVanDitSeizoenOfAlle)
{
    teamCompetitie();
    team(4, QStringLiteral("Aangemaakt 2023"), 0);
    p.db.updateRows(QStringLiteral("CompetitieTeams"), {{"Teamnummer", 4}}, {{"BeginJaar", 2023}});
    team(5, QStringLiteral("Aangemaakt 2024"), 0);
    const auto namen = [&](SoortTeams s) {
        QStringList n;
        for (const TeamRij& t : LeesTeams(om(), s))
            n << t.TeamNaam;
        return n;
    };
    EXPECT_EQ(namen(SoortTeams::DitSeizoen), (QStringList{"Aangemaakt 2024", "Eerste", "Oud", "Tweede"}));
    EXPECT_EQ(namen(SoortTeams::Alle), (QStringList{"Aangemaakt 2023", "Aangemaakt 2024", "Eerste", "Oud", "Tweede"}));
}

// tidy reads the page in the charset its head declares and may only miss the table's "summary".
void TidyZonderFouten(const QByteArray& html)
{
    const QString tidy = QStandardPaths::findExecutable("tidy");
    if (tidy.isEmpty())
        GTEST_SKIP() << "tidy is not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath("teams.htm");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
    f.close();
    QProcess proc;
    proc.start(tidy, {"-q", "-e", "-utf8", file});
    ASSERT_TRUE(proc.waitForFinished(30000));
    const QString verslag = QString::fromUtf8(proc.readAllStandardError());
    EXPECT_LT(proc.exitCode(), 2) << verslag.toStdString();
    for (const QString& regel : verslag.split('\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(regel.endsWith("lacks \"summary\" attribute")) << regel.toStdString();
}

TEST_F(TeamsTest, TeamlijstAlsTekstEnHtml)
{
    const std::vector<TeamRij> rijen{{1, QStringLiteral("<b>&amp; l'Équipe"), 2024, 4, false},
                                     {2, QStringLiteral("Dames/Heren: \"B\""), 2019, 12, true}};
    const listkit::ListDescription d =
        TeamLijst(om(), rijen, QStringLiteral("Teams"), {QStringLiteral("Teams"), QStringLiteral("Beginjaar"), QStringLiteral("Aantal spelers")});
    const QString tekst = QString::fromUtf8(listkit::textList(d));
    const QString verwacht = QStringLiteral(
        " Teams\n"
        "\n"
        "Teams                                                         Beginjaar       Aantal spelers \n"
        "\n"
        "<b>&amp; l'Équipe                                                  2024                    4 \n"
        "Dames/Heren: \"B\"                                                   2019                   12 \n"
        "\n");
    EXPECT_EQ(tekst.toStdString(), verwacht.toStdString());
    EXPECT_EQ(d.proposedFileName(".txt"), "Teams.txt");
    // The print's page and date labels: the words the team players list prints too.
    EXPECT_EQ(d.labels.page, QStringLiteral("Blad:"));
    EXPECT_EQ(d.labels.date, QStringLiteral("Datum:"));
    EXPECT_TRUE(d.labels.subgroup.isEmpty());
    TAlgemeen s;
    s.HTMLCharsetUTF8 = true;
    const QByteArray html = listkit::htmlList(d, s);
    EXPECT_TRUE(html.contains("&lt;b&gt;&amp;amp; l'Équipe")) << html.toStdString();
    EXPECT_TRUE(html.contains("Dames/Heren: &quot;B&quot;"));
    EXPECT_FALSE(html.contains("<b>&amp;"));
    TidyZonderFouten(html);
}

} // namespace
} // namespace club::test
