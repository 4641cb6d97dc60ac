// Entering tournament teams in a season, changing their competitions, taking them out, their list.
#include "toernooiteamshulp.h"

#include "clubbouwer.h"

#include "tournaments/teams/toernooiteams.h"
#include "members/tabellen/nummering.h"

#include "app/listkit/listwriters.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace club::test {
namespace {

using namespace toernooiteams;

// The competition() record in memory and its stored row are separate. The tests therefore look at
// Sorteren through competitie and through gemarkeerd: a mark in only one of them is not enough.
struct ToernooiTeamsTest : ToernooiTeamTest {
    int aantal(const QString& tabel, const db::Values& waar) { return p.db.count(tabel, waar); }
    // Whether the stored row of competition `groep` is marked for recalculation: a store that owes one
    // marks it in its own transaction, before any dialog closes.
    bool gemarkeerd(int groep) { return p.db.findRow("Groepgeg", {{"Jaar", Jaar}, {"Groep", groep}})->getBool(u"Sorteren"); }
};

TEST_F(ToernooiTeamsTest, TeamnummersGroeienVanafHetEersteTeamnummer)
{
    EXPECT_EQ(NieuwTeamLidnummer(p.db), 20001) << "no member rows at all";
    ClubBouwer(p.db, Jaar).toernooiSpeler(15000, "Tom", "Toernooi");
    // An ordinary member number such as 15000 lies below the range for teams and does not move the
    // start.
    EXPECT_EQ(NieuwTeamLidnummer(p.db), 20001);
    // Entered in another season, yet it counts: the next number is the highest team number plus
    // one, here 20007 + 1.
    ClubBouwer(p.db, 2020).teamLid(20007, TeamA);
    EXPECT_EQ(NieuwTeamLidnummer(p.db), 20008) << "numbers of every season count";
}

TEST_F(ToernooiTeamsTest, AanHetEindVanDeReeksVrijeNummersEnDanNiets)
{
    // With the highest number in use, adding one would leave the range, so the search falls back
    // to the lowest number not in use.
    ClubBouwer(p.db, 2020).teamLid(GrootsteNummer, TeamA);
    EXPECT_EQ(NieuwTeamLidnummer(p.db), 20001) << "past the 16-bit column the lowest free team number";
    // Fills the rest of the range. The loop stops before GrootsteNummer because that one has been
    // taken above; together they leave no free number, and the function then gives an empty
    // optional instead of a number.
    ClubBouwer(p.db, 2020).samen([](ClubBouwer& b) {
        for (int n = EersteTeamNummer; n < GrootsteNummer; ++n)
            b.teamLid(n, TeamB);
    });
    EXPECT_EQ(NieuwTeamLidnummer(p.db), std::nullopt);
    ui.answers.clear();
    EXPECT_FALSE(VoegToernooiTeamToe(om(), TeamC, true, {Twee}));
    EXPECT_EQ(neemMeldingen(), QStringList{bericht(toevoegbericht::GeenNummer)});
    EXPECT_EQ(aantal("Leden", {{"Teamnummer", TeamC}}), 0);
}

TEST_F(ToernooiTeamsTest, AlleenZwitserseCompetitiesVanMeerBordenWordenAangeboden)
{
    // The competition Keizer is not offered, which the next test relies on when it asks for it.
    // The order Vier, Twee is part of what is checked.
    EXPECT_EQ(TeamCompetities(om()), (std::vector<int>{Vier, Twee}));
    // Having a member row in this season is what counts, not playing: Bever drops out of the offer
    // although it plays nowhere, and Croes, entered only in 2023, stays in it.
    ClubBouwer(p.db, Jaar).teamLid(20001, TeamB, false);                 // this season, not playing
    ClubBouwer(p.db, 2023).teamLid(20002, TeamC);                        // another season only
    QStringList namen;
    for (const teams::TeamRij& r : TeamsBuitenSeizoen(om()))
        namen << r.TeamNaam;
    EXPECT_EQ(namen, (QStringList{"Ajax", "Croes"}));
}

TEST_F(ToernooiTeamsTest, EenTeamKrijgtZijnLidrijEnDeelnames)
{
    ClubBouwer(p.db, Jaar).toernooiSpeler(10004, "Tom", "Toernooi");
    // Gives competition Vier a participant with sequence number 7, so that the team below must get
    // 8.
    ClubBouwer(p.db, Jaar).deelnemer({.lidnr = 10004, .groep = Vier, .speelt = true, .volgnummer = 7});
    // Keizer is asked for but not offered. It is left out without a message and does not stop the
    // entry in Vier.
    const std::optional<Toevoeging> t = VoegToernooiTeamToe(om(), TeamA, true, {Vier, Keizer});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->lid, 20001);
    EXPECT_EQ(t->competities, std::vector<int>{Vier}) << "only the offered competitions are entered";
    const std::optional<db::Row> lid = p.db.findRow("Leden", {{"LidNummer", 20001}});
    ASSERT_TRUE(lid);
    EXPECT_EQ(lid->getInt(u"TypeLid"), 2);
    EXPECT_EQ(lid->getInt(u"Spelernummer"), 0);
    EXPECT_EQ(lid->getInt(u"Teamnummer"), TeamA);
    EXPECT_EQ(lid->getInt(u"Jaar"), Jaar);
    EXPECT_TRUE(lid->getBool(u"SpeeltIntern"));
    const std::optional<db::Row> rij = p.db.findRow("LedenGrp", {{"LidNummer", 20001}, {"Groep", Vier}});
    ASSERT_TRUE(rij);
    EXPECT_TRUE(rij->getBool(u"Speelt"));
    EXPECT_EQ(rij->getInt(u"StartRating"), 1600);
    EXPECT_EQ(rij->getInt(u"LidVolgnummer"), 8);
    EXPECT_EQ(rij->getInt(u"RondeVanStartPunten"), 1);
    // Only the competition entered is marked for recalculation, in memory and in its stored row;
    // Twee must stay unmarked in both.
    EXPECT_TRUE(competitie(Vier).Sorteren);
    EXPECT_FALSE(competitie(Twee).Sorteren);
    EXPECT_TRUE(gemarkeerd(Vier));
    EXPECT_FALSE(gemarkeerd(Twee));
    EXPECT_TRUE(neemMeldingen().isEmpty());

    // The team is in the season now: not offered again, and refused when asked for.
    EXPECT_EQ(TeamsBuitenSeizoen(om()).size(), 2u);
    // The offer no longer holds the team, but a caller can still pass its number, so the function
    // itself has to refuse a second entry in the season.
    EXPECT_FALSE(VoegToernooiTeamToe(om(), TeamA, true, {Vier}));
    EXPECT_EQ(neemMeldingen(), QStringList{bericht(toevoegbericht::GeenTeam)});
}

TEST_F(ToernooiTeamsTest, EenVerkeerdeKeuzeSchrijftNiets)
{
    struct Geval {
        int team;
        std::vector<int> competities;
        QString bericht;
    };
    // Vier and Twee have different numbers of boards, so one team cannot enter both. The second
    // case asks for a team number that does not exist, and there the message ends with that
    // number.
    const Geval gevallen[] = {
        {TeamA, {Vier, Twee}, bericht(toevoegbericht::BordenVerschillen)},
        {9, {Vier}, bericht(toevoegbericht::TeamWeg) + " 9"},
    };
    for (const Geval& g : gevallen) {
        EXPECT_FALSE(VoegToernooiTeamToe(om(), g.team, true, g.competities));
        EXPECT_EQ(neemMeldingen(), QStringList{g.bericht});
        // A refused choice must leave no half entry: neither the team's member row nor a
        // participation.
        EXPECT_EQ(aantal("Leden", {}), 0);
        EXPECT_EQ(aantal("LedenGrp", {}), 0);
    }
}

TEST_F(ToernooiTeamsTest, StartwaardenVolgenDeCyclusVanDeCompetitie)
{
    // A reference to the record in memory, so that the assignments further down affect the calls
    // that follow.
    TGroepgegRij& c = competitie(Vier);
    c.MaxAantalRonden = 10;
    c.AantalCycli = 2;
    c.CompetitiePerCyclus = true;
    c.LaatstIngevoerdeRonde = 7;
    c.PuntenNietGespRonden = 0.5;
    p.sel.HuidigeRonde = 2; // another competition's round: it plays no part
    NieuweDeelnemerRij r = NieuweTeamDeelname(om(), 20001, Vier);
    // Ten rounds in two cycles make five a cycle. With round 7 entered the team starts in round 8
    // and has missed rounds 6 and 7 of the second cycle: 2 x 0.5 = 1.0. The five rounds of the
    // first cycle do not count.
    EXPECT_EQ(r.BeginPunten, 1.0);
    EXPECT_EQ(r.RondeVanStartPunten, 8);
    // The last round of the first cycle entered: the team starts the second cycle without missed rounds.
    c.LaatstIngevoerdeRonde = 5;
    r = NieuweTeamDeelname(om(), 20001, Vier);
    // Round 6 opens the second cycle, so no round of it has been missed.
    EXPECT_EQ(r.BeginPunten, 0.0);
    EXPECT_EQ(r.RondeVanStartPunten, 6);
    // No maximum: the next round, as the change dialog gives it too.
    c.MaxAantalRonden = 0;
    c.AantalCycli = 0;
    r = NieuweTeamDeelname(om(), 20001, Vier);
    EXPECT_EQ(r.RondeVanStartPunten, 6);
    // Without a maximum and cycles there is nothing to divide, and all five rounds entered count
    // as missed: 5 x 0.5 = 2.5.
    EXPECT_EQ(r.BeginPunten, 2.5);
    // Every round played: the last.
    c.MaxAantalRonden = 5;
    // Five of five rounds are entered, so the next would be 6; the start round is held at the
    // maximum.
    EXPECT_EQ(NieuweTeamDeelname(om(), 20001, Vier).RondeVanStartPunten, 5);
    // The default start rating depends on the kind of program: 1000 here, where the entry test
    // above finds 1600.
    p.SoortApplicatie = TProgramma::Dammen;
    EXPECT_EQ(NieuweTeamDeelname(om(), 20001, Vier).StartRating, 1000);
}

TEST_F(ToernooiTeamsTest, EenSeizoenVanEenCompetitieNeemtHetTeamDaarin)
{
    // With one competition there is nothing to choose: although the tick is false and the list of
    // competitions empty, the team is entered there and plays. With more competitions the same
    // false tick leaves it playing nowhere, as the next test shows.
    p.Jaargegevens.AantalGroepen = 1;
    const std::optional<Toevoeging> t = VoegToernooiTeamToe(om(), TeamB, false, {});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->competities, std::vector<int>{Vier});
    EXPECT_TRUE(IsDeelnemer(p.db, t->lid, Vier, true));
    EXPECT_EQ(waarde("Select SpeeltIntern From Leden Where LidNummer = 20001"), "1");
}

TEST_F(ToernooiTeamsTest, AfgebrokenEditorsLatenHetTeamNergensSpelen)
{
    ClubBouwer(p.db, Jaar).team(4, "Dubbel", 0, 4);
    // Brings Twee to the number of boards of Vier; otherwise the choice of both would be refused
    // because the boards differ.
    competitie(Twee).AantalBordenPerpartij = 4;
    const std::optional<Toevoeging> t = VoegToernooiTeamToe(om(), 4, true, {Vier, Twee});
    ASSERT_TRUE(t);
    ASSERT_EQ(t->competities, (std::vector<int>{Vier, Twee}));
    // Entering the team has set the mark already. It is cleared in memory and stored, so that the
    // mark found below can only come from NaDeelnemerEditors.
    competitie(Twee).Sorteren = false;
    bewaarCompetitie(Twee);
    // The list names the competitions whose editor was broken off. The team stops playing there,
    // but its row stays.
    NaDeelnemerEditors(om(), t->lid, {Twee});
    EXPECT_TRUE(competitie(Twee).Sorteren && gemarkeerd(Twee));
    EXPECT_TRUE(IsDeelnemer(p.db, t->lid, Vier, true));
    // The last argument decides what is looked for: with false a row that does not play is found
    // as well, with true only a playing one. The two checks together mean present but not playing.
    EXPECT_TRUE(IsDeelnemer(p.db, t->lid, Twee, false));
    EXPECT_FALSE(IsDeelnemer(p.db, t->lid, Twee, true));
    EXPECT_EQ(waarde("Select SpeeltIntern From Leden Where LidNummer = 20001"), "1");
    // Vier was the last competition in which the team played, so now SpeeltIntern of its member
    // row goes to 0 as well.
    NaDeelnemerEditors(om(), t->lid, {Vier});
    EXPECT_EQ(waarde("Select SpeeltIntern From Leden Where LidNummer = 20001"), "0") << "it plays nowhere";
    // Without the tick the team enters the season playing nowhere.
    const std::optional<Toevoeging> c = VoegToernooiTeamToe(om(), TeamC, false, {Twee});
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->competities.empty());
    EXPECT_EQ(aantal("LedenGrp", {{"LidNummer", c->lid}}), 0);
    EXPECT_EQ(waarde(QStringLiteral("Select SpeeltIntern From Leden Where LidNummer = %1").arg(c->lid)), "0");
}

TEST_F(ToernooiTeamsTest, WijzigenStoptOfVerplaatstDeDeelnames)
{
    competitie(Twee).AantalBordenPerpartij = 4;
    ClubBouwer(p.db, Jaar).teamLid(20001, TeamA).teamLid(20002, TeamB);
    ClubBouwer(p.db, Jaar).deelnemer({.lidnr = 20001, .groep = Vier, .speelt = true, .startRating = 1750});
    ClubBouwer(p.db, Jaar).deelnemer({.lidnr = 20002, .groep = Vier, .speelt = true});
    // The only result in this test. It makes team 20002 keep its participation when it stops,
    // while team 20001 loses its row in the same situation.
    ClubBouwer(p.db, Jaar).uitslag({.lidnr = 20002, .groep = Vier, .ronde = 1, .soort = WedstrijdType::Oneven});

    std::optional<ToernooiTeam> a = LeesToernooiTeam(om(), 20001);
    ASSERT_TRUE(a);
    TeamKeuze k = KeuzeVan(*a);
    EXPECT_EQ(k, (TeamKeuze{true, {Vier}}));
    // Moving the team to the other competition: the new row takes over the start rating.
    k.competities = {Twee};
    std::optional<Wijziging> w = WijzigToernooiTeam(om(), 20001, k);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->competitiesGewijzigd);
    EXPECT_EQ(w->editors, std::vector<int>{Twee});
    EXPECT_FALSE(p.db.findRow("LedenGrp", {{"LidNummer", 20001}, {"Groep", Vier}})) << "no results: the row goes";
    // The rating of the row that goes is carried over: 1750, and not the default of 1600.
    EXPECT_EQ(p.db.findRow("LedenGrp", {{"LidNummer", 20001}, {"Groep", Twee}})->getInt(u"StartRating"), 1750);
    EXPECT_TRUE(competitie(Vier).Sorteren && competitie(Twee).Sorteren);
    EXPECT_TRUE(gemarkeerd(Vier) && gemarkeerd(Twee));

    // Stopping a team with results keeps its row, not playing.
    w = WijzigToernooiTeam(om(), 20002, TeamKeuze{false, {}});
    // Both the tick and the competitions are cleared. The row in Vier must survive because of the
    // result of round 1, but no longer as a playing one.
    ASSERT_TRUE(w);
    EXPECT_TRUE(IsDeelnemer(p.db, 20002, Vier, false));
    EXPECT_FALSE(IsDeelnemer(p.db, 20002, Vier, true));
    EXPECT_EQ(waarde("Select SpeeltIntern From Leden Where LidNummer = 20002"), "0");
    // Without results every row goes.
    w = WijzigToernooiTeam(om(), 20001, TeamKeuze{false, {}});
    EXPECT_EQ(aantal("LedenGrp", {{"LidNummer", 20001}}), 0);

    // A row that does not play and was not ticked stays as it was.
    ASSERT_TRUE(WijzigToernooiTeam(om(), 20002, TeamKeuze{true, {}}));
    EXPECT_TRUE(IsDeelnemer(p.db, 20002, Vier, false));

    // A competition of other boards is refused, nothing changes.
    competitie(Twee).AantalBordenPerpartij = 2;
    // Refused even though Twee is the only competition chosen, now that it has two boards.
    EXPECT_FALSE(WijzigToernooiTeam(om(), 20002, TeamKeuze{true, {Twee}}));
    EXPECT_EQ(neemMeldingen(), QStringList{bericht(wijzigbericht::BordenVerschillen)});
}

TEST_F(ToernooiTeamsTest, UitHetSeizoenBlijftTeamMetUitslagen)
{
    ClubBouwer(p.db, Jaar).teamLid(20001, TeamA).teamLid(20002, TeamB).teamLid(20003, TeamC);
    ClubBouwer(p.db, Jaar).speler(5, "Piet", "Speler", {.speeltIntern = true});
    for (int lid : {20001, 20002})
        ClubBouwer(p.db, Jaar).deelnemer({.lidnr = lid, .groep = Vier, .speelt = true});
    // The player is tied to the team by its member number 20001, which is about to disappear; the
    // link has to be cleared or it would point to a member that is gone.
    ClubBouwer(p.db, Jaar).deelnemer({.lidnr = 5, .groep = Vier, .speelt = true, .speeltInTeam = 20001});
    ClubBouwer(p.db, Jaar).uitslag({.lidnr = 20002, .groep = Vier, .ronde = 1, .soort = WedstrijdType::Oneven});
    ui.answers = {Answer::Yes};
    // One Yes serves for the whole selection. Team 20002 has a result and is passed over with a
    // message, while the others still go: 2 of the 3.
    EXPECT_EQ(VerwijderUitSeizoen(om(), {20001, 20002, 20003}), 2);
    EXPECT_EQ(neemMeldingen(), QStringList{bericht(lijstbericht::HeeftUitslagen)});
    EXPECT_FALSE(LidBestaat(p.db, 20001));
    EXPECT_TRUE(LidBestaat(p.db, 20002));
    EXPECT_FALSE(LidBestaat(p.db, 20003));
    EXPECT_EQ(aantal("LedenGrp", {{"LidNummer", 20001}}), 0);
    // Only the link is reset to 0; the player's own participation stays.
    EXPECT_EQ(waarde("Select SpeeltInTeam From LedenGrp Where LidNummer = 5"), "0") << "the player stays, without team";
    EXPECT_EQ(aantal("CompetitieTeams", {}), 3) << "the teams themselves stay";
    EXPECT_TRUE(competitie(Vier).Sorteren);
    EXPECT_TRUE(gemarkeerd(Vier));
    QStringList namen;
    for (const teams::TeamRij& r : TeamsBuitenSeizoen(om()))
        namen << r.TeamNaam;
    EXPECT_EQ(namen, (QStringList{"Ajax", "Croes"})) << "offered again";
    // No: nothing goes.
    ui.answers = {Answer::No};
    // After No the return value is 0, and there is no message about the results of this team
    // either way to wait for.
    EXPECT_EQ(VerwijderUitSeizoen(om(), {20002}), 0);
}

// tidy reads the page in the charset its head declares and may only miss the table's "summary".
void TidyZonderFouten(const QByteArray& html)
{
    // An empty path means that the program was not found. GTEST_SKIP marks the running test as
    // skipped but returns only from this helper, so the checks after the call still run.
    const QString tidy = QStandardPaths::findExecutable("tidy");
    if (tidy.isEmpty())
        GTEST_SKIP() << "tidy is not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath("toernooiteams.htm");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
    // Closing writes out what QFile still holds in its buffer; tidy would otherwise read an
    // incomplete page. The file goes with the QTemporaryDir at the end of this function.
    f.close();
    QProcess proc;
    proc.start(tidy, {"-q", "-e", "-utf8", file});
    ASSERT_TRUE(proc.waitForFinished(30000));
    const QString verslag = QString::fromUtf8(proc.readAllStandardError());
    // Exit code 1 stands for warnings and 2 for errors. Warnings are let through here because the
    // missing summary is one; the loop below then refuses a line of the report that says something
    // else.
    EXPECT_LT(proc.exitCode(), 2) << verslag.toStdString();
    for (const QString& regel : verslag.split('\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(regel.endsWith("lacks \"summary\" attribute")) << regel.toStdString();
}

TEST_F(ToernooiTeamsTest, DeLijstAlsTekstEnHtmlInBeideTalen)
{
    // The name holds a tag, text that already looks like an entity, an apostrophe and a letter
    // outside ASCII, which the text list must show as they are and the HTML list must escape where
    // needed.
    ClubBouwer(p.db, Jaar).team(4, QStringLiteral("<b>&amp; l'Équipe"), 0, 4);
    // The third team belongs to 2023 and must stay out of the list, which is why two rows are
    // expected. The second does not play and shows N.
    ClubBouwer(p.db, Jaar).teamLid(20001, 4).teamLid(20002, TeamB, false).teamLid(20003, TeamA, true, 2023);
    p.db.updateRows("Leden", {{"LidNummer", 20002}}, {{"Opgezegd", true}});
    const std::vector<LijstRij> rijen = LeesLijst(om());
    ASSERT_EQ(rijen.size(), 2u) << "this season's teams, a cancelled one too";
    EXPECT_EQ(rijen[0].TeamNaam, "<b>&amp; l'Équipe");
    EXPECT_EQ(rijen[1].lid, 20002);

    p.sel.BeginMaand = 9;
    const listkit::ListDescription nl = ToernooiTeamLijst(om(), rijen, "Toernooiteams");
    // The exact text, spaces included: the name is aligned left, the other columns right, and each
    // table line ends in a space. A change of a column width or heading has to be made here too.
    const QString verwacht = QStringLiteral(
        "Toernooiteams seizoen 24/25\n"
        "\n"
        "Teamnaam                                                      Beginjaar       Aantal spelers               Speelt \n"
        "\n"
        "<b>&amp; l'Équipe                                                  2024                    4                    J \n"
        "Bever                                                              2024                    4                    N \n"
        "\n");
    EXPECT_EQ(QString::fromUtf8(listkit::textList(nl)).toStdString(), verwacht.toStdString());
    EXPECT_EQ(nl.proposedFileName(".htm"), "Toernooiteams.htm");
    TAlgemeen s;
    s.HTMLCharsetUTF8 = true;
    const QByteArray html = listkit::htmlList(nl, s);
    // The ampersand is escaped once more, from &amp; to &amp;amp;, so that a browser shows the
    // name as it was typed. The apostrophe and the accented letter stay as they are.
    EXPECT_TRUE(html.contains("&lt;b&gt;&amp;amp; l'Équipe")) << html.toStdString();
    EXPECT_FALSE(html.contains("<b>&amp;"));
    TidyZonderFouten(html);

    // On paper without the first season.
    const listkit::ListDescription afdruk = ToernooiTeamLijst(om(), rijen, "Toernooiteams", true);
    ASSERT_EQ(afdruk.columns.size(), 3u);
    EXPECT_EQ(afdruk.columns[1].heading, "Aantal spelers");
    EXPECT_EQ(afdruk.rows->cell(1, 1, listkit::Output::Print), "4");
    EXPECT_EQ(afdruk.rows->cell(1, 2, listkit::Output::Print), "N");

    // Set before the description is made. The title is passed in by the caller, but the word
    // season, the headings and the yes/no letter must follow the language: J becomes Y.
    p.sel.HuidigeTaal = TaalEngels;
    const listkit::ListDescription en = ToernooiTeamLijst(om(), rijen, "Tournament teams");
    const QString tekst = QString::fromUtf8(listkit::textList(en));
    EXPECT_TRUE(tekst.startsWith("Tournament teams season 24/25\n")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("Team name")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("4                    Y \n"))) << tekst.toStdString();
    TidyZonderFouten(listkit::htmlList(en, s));
}

} // namespace
} // namespace club::test
