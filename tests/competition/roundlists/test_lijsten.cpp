// The round and absence lists over a small database: the lines of a round with their marks of
// earlier meetings, the absences of each kind, the adjourned games of every competition under its
// own rules, the lists' text and HTML files, and their printed pages.
#include "app/records/competitiecodes.h"
#include "clubbouwer.h"
#include "lijstbestanden.h"
#include "competition/roundlists/rondelijsten.h"

#include "app/listkit/listprinter.h"
#include "app/listkit/listwriters.h"
#include "app/listkit/pagelayout.h"
#include "competition/results/rondeweergave.h"
#include "uitslaghulp.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace club::test {
namespace {

using namespace roundlists;

// Fixture for the database tests: the base brings the members, the session p and the competitions,
// and the helpers below add result rows straight to the table. Tests store their rows first, then
// set and save the competition's round numbers, and call the list readers last.
struct RondeLijsten : UitslagTest {
    RondeLijsten()
    {
        // Member 3's names hold markup, an ampersand and quotes, so a list that shows this member
        // proves that its HTML escapes names and that its text file cuts them by plain character
        // count.
        p.db.updateRows(QStringLiteral("Spelers"), {{"Spelernummer", 3}},
                        {{"Voornaam", "<b>Jan & \"Piet\""}, {"Voorvoegsel", "van"}, {"Naam", "</td><script>x</script>"}});
        p.db.updateRows(QStringLiteral("LedenGrp"), {{"Lidnummer", 1}, {"Groep", 1}}, {{"LidVolgNummer", 12}});
    }
    // Stores one row as seen by `lid`. Score counts half points: 2 is a win, 1 a draw, 0 a loss.
    // An opponent of 0 means none, and a negative one is external: -10011 takes its name from the
    // reason text stored under 10011.
    void rij(int ronde, int lid, int soort, int tegen = 0, int score = 0, const char* kleur = "W", int nr = 1, int groep = 1)
    {
        ClubBouwer(p.db, Jaar).uitslag({.lidnr = lid, .groep = groep, .ronde = ronde, .soort = WedstrijdType(soort), .tegenstander = tegen,
                                        .kleur = QString::fromLatin1(kleur), .score = score, .nr = nr});
    }
    // A game is two mirrored rows under one number, so black's score is 2 - score. Kind 5, a win
    // by default, becomes 6 on black's side: partij(4, 3, 4, 2, 1, 5) gives member 3 kind 5 with
    // score 2 and member 4 kind 6 with score 0.
    void partij(int ronde, int wit, int zwart, int score, int nr, int soort = 0, int groep = 1)
    {
        rij(ronde, wit, soort, zwart, score, "W", nr, groep);
        rij(ronde, zwart, soort == 5 ? 6 : soort, wit, 2 - score, "Z", nr, groep);
    }
    // Page settings kept apart from the session's own, so the HTML compared here does not shift
    // when a test changes p.AlgemeneGegevens.
    static TAlgemeen Html()
    {
        TAlgemeen s;
        s.HTMLCharsetUTF8 = true;
        s.HTMLLijstFontName = QStringLiteral("Arial");
        s.HTMLHeaderFontName = QStringLiteral("Arial");
        s.HTMLEvenBackgrnd = QStringLiteral("EFEFEF");
        s.HTMLBackgrnd = QStringLiteral("FFFFFF");
        s.HTMLHeaderBackgrnd = QStringLiteral("CCCCCC");
        return s;
    }
};

// Compares with tests/data/roundlists/<name> (support/lijstbestanden.h).
void Golden(const QByteArray& gemaakt, const QString& naam)
{
    VergelijkGolden(gemaakt, QStringLiteral("roundlists/") + naam);
}

TEST_F(RondeLijsten, RondeUitslagenMetEerdereOntmoetingen)
{
    // 1 and 2 met in rounds 2 and 5 (1 with black in 5), 3 and 4 only by default in round 4.
    partij(2, 1, 2, 1, 1);
    // White is member 2 with score 0, so member 1 won with black; the list of earlier meetings
    // must show it as 0-1 with Bram on the white side.
    partij(5, 2, 1, 0, 1);
    partij(4, 3, 4, 2, 1, 5);
    // Round 7: the games, an external game with the club player black, a default win, an external
    // game without opponent, a bye, and a row whose opponent was never filled in.
    lid(9, QStringLiteral("Ilse"), QStringLiteral("Speler9"));
    // The base's members end at 8, so the ninth is added and entered in the competition before
    // getting a result.
    deelnemer(9);
    partij(7, 1, 2, 2, 1);
    partij(7, 3, 4, 1, 2);
    // The club player has black and score 2, so the line must put the external opponent on the
    // white side and read 0-1.
    rij(7, 5, 1, -10011, 2, "Z", 3);
    partij(7, 6, 7, 2, 4, 5);
    rij(7, 8, 3, 0, 0, "", 5);
    rij(7, 9, 1, 0, 2, "W", 6);
    ClubBouwer(p.db, Jaar).afwReden(1, 10011, QStringLiteral("Team 1 bord 1"));
    // rij takes an int and can store no empty opponent, so the 0 of the bye is replaced by Null
    // afterwards.
    p.db.exec(QStringLiteral("Update RndUitsl Set LidnummerTegenstander = Null Where Ronde = 7 and Lidnummer = 8"));
    competitie().LaatstIngevoerdeRonde = 7;
    bewaarCompetitie();
    p.sel.HuidigeRonde = 7;
    p.sel.StartRonde = 1;

    // Round 7 holds nine rows: two for each of the three games between members and one each for
    // members 5, 8 and 9. Folding the mirrored rows leaves six lines.
    const std::vector<UitslagRegel> regels = LeesRondeUitslagen(LijstOmgeving::Van(p), 1, 7);
    ASSERT_EQ(regels.size(), 6u);
    EXPECT_EQ(regels[0].Witspeler, 1);
    EXPECT_EQ(regels[0].VorigeRonde, 5) << "the latest earlier meeting";
    // The colour is that of this round's white player in the earlier game: member 1 had black in
    // round 5.
    EXPECT_EQ(regels[0].Vorigekleur, "Z");
    EXPECT_EQ(regels[1].VorigeRonde, 0) << "a meeting by default is no earlier game";
    EXPECT_EQ(regels[2].Wedstrijd, int(WedstrijdType::Extern));
    EXPECT_EQ(regels[3].Wedstrijd, int(WedstrijdType::ReglementairGewonnen));
    EXPECT_EQ(regels[4].Witspeler, 9) << "an external game without opponent after the games";
    // Member 9 has number 6 and the bye number 5, yet the bye comes last: games go before absences
    // whatever their numbers.
    EXPECT_EQ(regels[5].Witspeler, 8);
    EXPECT_EQ(p.db.query(QStringLiteral("Select * From RndUitsl Where LidnummerTegenstander Is Null")).all().size(), 1u)
        << "an empty opponent reads as none and stays as stored";

    RondeWeergave w(LijstOmgeving::Van(p), 1, BepaalUitslagTekst(LijstOmgeving::Van(p)), NaamBreedtes{0, 0, 9, 9, 19});
    // Unlike the mark on the line, which names just the latest round, this gives the earlier
    // meetings oldest first, each with the colours and result as played. Round 7 itself is left
    // out.
    const QStringList eerder = EerdereOntmoetingen(LijstOmgeving::Van(p), w, regels[0], 1, 7);
    ASSERT_EQ(eerder.size(), 2);
    EXPECT_EQ(eerder[0].toStdString(), "Ronde: 2   Anna Speler1 - Bram Speler2   rem");
    EXPECT_EQ(eerder[1].toStdString(), "Ronde: 5   Bram Speler2 - Anna Speler1   0-1");
    EXPECT_TRUE(EerdereOntmoetingen(LijstOmgeving::Van(p), w, regels[1], 1, 7).isEmpty());

    const listkit::ListDescription d = UitslagenLijst(LijstOmgeving::Van(p), w, regels, QStringLiteral("Ronde 7"));
    const QString tekst = QString::fromUtf8(listkit::textList(d));
    // The plus marks a pair that met before, here only Anna and Bram. Names are cut to their
    // columns, which also drops the prefix "van", and an empty row parts the games from the
    // absentees.
    EXPECT_EQ(tekst.toStdString(),
              "Uitslagen Competitie 1 Ronde 7 seizoen 24/25\n"
              "\n"
              "Witspeler                Zwartspeler          Uitslag        \n"
              "\n"
              "Anna      Speler1     +  Bram      Speler2    1-0            \n"
              "<b>Jan &  </td><scrip -  Dirk      Speler4    rem            \n"
              "Team 1 bord 1         -  Eva       Speler5    0-1            \n"
              "Frits     Speler6     -  Gijs      Speler7    1-0 regl.      \n"
              "Ilse      Speler9     -  Extern               1-0            \n"
              "                                                             \n"
              "Afwezig                  Reden                               \n"
              "Hanna     Speler8     -  Oneven                              \n"
              "\n");
    // The page does not cut names: member 3 appears in full with the prefix, and each special
    // character is escaped.
    const QByteArray html = listkit::htmlList(d, Html());
    EXPECT_FALSE(html.contains("<script>"));
    EXPECT_TRUE(html.contains("&lt;b&gt;Jan &amp; &quot;Piet&quot; van &lt;/td&gt;&lt;script&gt;x&lt;/script&gt;"));
    Golden(html, QStringLiteral("uitslagen.htm"));
    TidyZonderFouten(html);
}

// Only the games in HTML keeps of the absentees the byes, without their heading, shaded on from the
// games; only the games on paper leaves the absentees and the games by default off.
TEST_F(RondeLijsten, UitslagenAlleenPartijenInHtmlEnOpPapier)
{
    partij(3, 1, 2, 2, 1);
    partij(3, 6, 7, 2, 2, 5);
    // Beside the two games there is one row of each sort the settings treat differently: an
    // external game without opponent (kind 1), a cancellation (kind 2) and a bye (kind 3).
    rij(3, 4, 1, 0, 2, "W", 3);
    rij(3, 5, 2);
    rij(3, 8, 3);
    competitie().LaatstIngevoerdeRonde = 3;
    bewaarCompetitie();
    p.sel.HuidigeRonde = 3;
    p.sel.StartRonde = 1;
    RondeWeergave w(LijstOmgeving::Van(p), 1, BepaalUitslagTekst(LijstOmgeving::Van(p)), NaamBreedtes{0, 0, 9, 9, 19});
    const std::vector<UitslagRegel> regels = LeesRondeUitslagen(LijstOmgeving::Van(p), 1, 3);
    // Joins the first column of a list. The HTML form of the cell is used for the paper list too,
    // so both expectations can be written with the same full names.
    auto namen = [](const listkit::ListDescription& d) {
        QStringList n;
        for (int r = 0; r < d.rowCount(); ++r)
            n << d.rows->cell(r, 0, listkit::Output::Html);
        return n.join(QLatin1Char('|')).toStdString();
    };
    struct Geval {
        bool html, papier;
        const char* opPagina;
        const char* opPapier;
    };
    // With both settings on, the page drops the heading and the cancelled Eva but keeps Hanna's
    // bye; paper also drops Hanna and the default win of Frits, while Dirk's external game stays.
    // With both off, paper has an empty row before the heading that the page lacks.
    for (const Geval& g : {Geval{false, false, "Anna Speler1|Frits Speler6|Dirk Speler4|Afwezig|Eva Speler5|Hanna Speler8",
                                "Anna Speler1|Frits Speler6|Dirk Speler4||Afwezig|Eva Speler5|Hanna Speler8"},
                           Geval{true, true, "Anna Speler1|Frits Speler6|Dirk Speler4|Hanna Speler8", "Anna Speler1|Dirk Speler4"}}) {
        p.AlgemeneGegevens.AlleenPartijenInHTML = g.html;
        p.AlgemeneGegevens.AlleenPartijenPrinten = g.papier;
        // The list is built again after each change of settings, while the round's lines were read
        // once before the loop; the difference between the cases therefore does not come from
        // reading the lines.
        const listkit::ListDescription d = UitslagenLijst(LijstOmgeving::Van(p), w, regels, QStringLiteral("Ronde 3"));
        EXPECT_EQ(namen(listkit::rowsFor(d, listkit::Output::Html)), g.opPagina);
        EXPECT_EQ(namen(listkit::ListPrinter(d, p.AlgemeneGegevens, {}).list()), g.opPapier);
        const QByteArray html = listkit::htmlList(d, Html());
        // Three games precede Hanna, so her row is the fourth and gets the even shade.
        EXPECT_EQ(html.contains("<tr class=\"even\"><td class=\"wrap\">Hanna Speler8</td><td class=\"wrap\" colspan=\"2\">Oneven</td></tr>"),
                  g.html)
            << "the fourth row written";
        EXPECT_EQ(html.contains(">Afwezig<"), !g.html);
    }
}

TEST_F(RondeLijsten, TeamCompetitieToontAlleenDeTeams)
{
    // The number of boards is what the result text needs to work out the other team's points: 4 -
    // 2.5 = 1.5.
    competitie(2).AantalBordenPerpartij = 4;
    competitie(2).LaatstIngevoerdeRonde = 1;
    bewaarCompetitie(2);
    for (int team : {20001, 20002}) {
        // A team takes part as a member numbered 20000 plus its team number, without a player of
        // its own. Its name is stored under the bare team number, 1 or 2.
        ClubBouwer(p.db, Jaar)
            .teamNaam(team - 20000, QStringLiteral("Team %1").arg(team))
            .lid({.lidnr = team, .spelernummer = 0, .overige = {{"Teamnummer", team - 20000}}});
        deelnemer(team, 2);
    }
    partij(1, 20001, 20002, 2, 1, 0, 2);
    // This game shares the round and the competition with the team match, so the reader has to
    // leave it out: four rows stored, one line returned.
    partij(1, 1, 2, 2, 2, 0, 2); // the teams' players
    // Only team 20001's row gets board points, so the 1.5 in the result is derived and not read
    // from the opponent's row.
    p.db.exec(QStringLiteral("Update RndUitsl Set BordPunten = 2.5 Where Lidnummer = 20001"));
    const std::vector<UitslagRegel> regels = LeesRondeUitslagen(LijstOmgeving::Van(p), 2, 1);
    ASSERT_EQ(regels.size(), 1u);
    EXPECT_EQ(regels[0].Witspeler, 20001);
    // BepaalUitslagTekst is given no competition number and goes by the selected one, so the
    // selection must change before w is made.
    p.sel.HuidigeGroep = 2;
    RondeWeergave w(LijstOmgeving::Van(p), 2, BepaalUitslagTekst(LijstOmgeving::Van(p)), NaamBreedtes{0, 0, 9, 9, 19});
    EXPECT_EQ(w.NaamCel(20002).toStdString(), "Team 20002");
    EXPECT_EQ(w.UitslagTekst(regels[0]).toStdString(), "2.5-1.5") << "board points of four boards";
}

TEST_F(RondeLijsten, AfwezigenPerSoort)
{
    TGroepgegRij& c = competitie();
    // Two cycles over eight rounds make rounds 1 to 4 and 5 to 8; the questions below ask for the
    // second.
    c.AantalCycli = 2;
    c.CompetitiePerCyclus = true;
    c.OnevenVorigSeizoenMeetellen = true;
    c.ExtKeizer = 1;
    c.LaatstIngevoerdeRonde = 6;
    c.MaxAantalRonden = 8;
    bewaarCompetitie();
    // Two byes are carried over from last season, but the list must show the member once, under
    // round 0.
    p.db.updateRows(QStringLiteral("LedenGrp"), {{"Lidnummer", 4}, {"Groep", 1}}, {{"AantalOnevenVorigSeizoen", 2}});
    // Round 2 lies in the first cycle, so this cancellation may not turn up. The two of round 6
    // are stored with member 2 first, to show that the list sorts by name.
    rij(2, 5, 2);
    rij(6, 2, 2);
    rij(6, 1, 2);
    rij(5, 6, 3);
    rij(6, 7, 1, -10013);
    // No text is stored for 10014, so this row falls back to "Extern", while member 7 shows the
    // text of 10013.
    rij(6, 8, 1, -10014);
    // Kinds above 10 are the competition's own reasons, numbered from 10: 13 is reason 3,
    // "Vakantie", and 12 is reason 2, which has no text and reads as "Onbekende reden".
    rij(6, 3, 12);
    rij(5, 4, 13);
    ClubBouwer(p.db, Jaar)
        .afwReden(1, 10013, QStringLiteral("Team 2 bord 3"))
        .afwReden(1, 3, QStringLiteral("Vakantie"));
    EXPECT_TRUE(HeeftEigenRedenen(LijstOmgeving::Van(p), 1));
    EXPECT_FALSE(HeeftEigenRedenen(LijstOmgeving::Van(p), 2));

    AfwezigVraag v{Jaar, 1, 5, 8, Afwezigheid::Afgezegd, false};
    // Writes its arguments into the shared v, which keeps them after the call; that is why the
    // kind and the season flag are set anew before the list is made below.
    auto namen = [&](Afwezigheid soort, bool vorig = false) {
        v.soort = soort;
        v.inclVorigSeizoen = vorig;
        std::string s;
        for (const AfwezigRij& r : LeesAfwezigen(LijstOmgeving::Van(p), v))
            s += std::to_string(r.Ronde) + ":" + r.Naam.toStdString() + ":" + r.Reden.toStdString() + " ";
        return s;
    };
    // Rounds 5 to 8 (the second cycle), by round and then name.
    EXPECT_EQ(namen(Afwezigheid::Afgezegd), "6:Speler1:Afgezegd 6:Speler2:Afgezegd ");
    EXPECT_EQ(namen(Afwezigheid::Oneven), "5:Speler6:Oneven ");
    EXPECT_EQ(namen(Afwezigheid::Oneven, true), "0:Speler4:Oneven 5:Speler6:Oneven ") << "once, first";
    // The flag for last season adds carried-over rows to the byes alone; cancellations stay the
    // same.
    EXPECT_EQ(namen(Afwezigheid::Afgezegd, true), "6:Speler1:Afgezegd 6:Speler2:Afgezegd ");
    EXPECT_EQ(namen(Afwezigheid::Extern), "6:Speler7:Team 2 bord 3 6:Speler8:Extern ");
    EXPECT_EQ(namen(Afwezigheid::EigenRedenen), "5:Speler4:Vakantie 6:</td><script>x</script>:Onbekende reden ");

    // The list counts rounds from the cycle's first round; a carried-over bye has a blank round.
    v.soort = Afwezigheid::Oneven;
    v.inclVorigSeizoen = true;
    LijstKop kop;
    kop.titel = QStringLiteral("Afwezig Competitie 1");
    kop.subtitel = QStringLiteral("seizoen 24/25");
    // Round 5 is printed as 5 - 5 + 1 = 1.
    kop.StartRonde = 5;
    kop.BreedteVoornaam = 6;
    kop.BreedteNaam = 8;
    kop.koppen = {"Ronde", "Voornaam", "Naam", "Reden"};
    const listkit::ListDescription d = AfwezigenLijst(LeesAfwezigen(LijstOmgeving::Van(p), v), kop);
    EXPECT_EQ(QString::fromUtf8(listkit::textList(d)).toStdString(),
              "Afwezig Competitie 1 seizoen 24/25\n"
              "\n"
              "Ronde  Voornaam  Naam      Reden                     \n"
              "\n"
              "       Dirk      Speler4   Oneven                    \n"
              "  1    Frits     Speler6   Oneven                    \n"
              "\n");

    // Teams have no first names: the page leaves that column out as the text file and paper do.
    kop.team = true;
    // The heading is enough to see the columns, so no rows are passed: four headings less the
    // first name leave a span of three.
    const QByteArray html = listkit::htmlList(AfwezigenLijst({}, kop), Html());
    EXPECT_FALSE(html.contains("Voornaam"));
    EXPECT_TRUE(html.contains("colspan=\"3\""));
}

TEST_F(RondeLijsten, AfgebrokenPartijenPerCompetitieEigenRegels)
{
    competitie(2).PuntenSysteem = 1; // Keizer: its own result texts
    // Without a name of its own the competition is listed as "competitie 2".
    competitie(2).CompetitieNaam.clear();
    bewaarCompetitie(2);
    partij(3, 1, 2, 2, 1);
    partij(3, 3, 4, 1, 2, 0, 2);
    rij(4, 5, 1, -10011, 0, "Z", 1);
    // Marks every row stored so far as adjourned. The row of member 6 is added after this, so it
    // stays out of the adjourned games and serves the question for games without a result.
    p.db.exec(QStringLiteral("Update RndUitsl Set Afgebroken = 1"));
    rij(4, 6, 0, 7, 2, "W", 2);
    p.db.exec(QStringLiteral("Update RndUitsl Set GeenUitslag = 1 Where Lidnummer = 6"));

    const std::vector<PartijRij> een = LeesPartijen(LijstOmgeving::Van(p), PartijSoort::Afgebroken, 1, 1, 9);
    ASSERT_EQ(een.size(), 2u) << "white's row and the external game, once each";
    EXPECT_EQ(een[0].Wit.toStdString(), "Anna Speler1");
    EXPECT_EQ(een[0].Uitslag.toStdString(), "1-0 afgebr.");
    EXPECT_EQ(een[1].Wit.toStdString(), "Extern");
    EXPECT_EQ(een[1].Uitslag.toStdString(), "1-0 afgebr.") << "the club player lost with black";

    // Competition 0 asks for all of them, and the round limits then do not count: the games of
    // rounds 3 and 4 come back although the limits are 1 and 1.
    const std::vector<PartijRij> alle = LeesPartijen(LijstOmgeving::Van(p), PartijSoort::Afgebroken, 0, 1, 1);
    ASSERT_EQ(alle.size(), 3u) << "every round of every competition";
    EXPECT_EQ(alle[2].Groep, 2);
    EXPECT_EQ(alle[2].Competitie.toStdString(), "competitie 2");
    // Selects competition 2 just long enough to fetch its texts and then puts 1 back. The
    // comparison below thus shows that a row gets the texts of its own competition, not those of
    // the selected one.
    const UitslagTeksten keizer = [&] {
        p.sel.HuidigeGroep = 2;
        UitslagTeksten t = BepaalUitslagTekst(LijstOmgeving::Van(p));
        p.sel.HuidigeGroep = 1;
        return t;
    }();
    EXPECT_EQ(alle[2].Uitslag, keizer.TekstRemiseAfgebroken);

    const listkit::ListDescription d = PartijenLijst(alle, LijstKop{}, true);
    EXPECT_EQ(d.rows->cell(0, 4, listkit::Output::Text).toStdString(), "1-0 afgebr.");
    EXPECT_TRUE(d.rows->cell(0, 4, listkit::Output::Print).isEmpty()) << "written in on paper";
    EXPECT_EQ(d.rows->cell(0, 2, listkit::Output::Print).toStdString(), "Anna Speler1");

    const std::vector<PartijRij> geen = LeesPartijen(LijstOmgeving::Van(p), PartijSoort::GeenUitslag, 1, 1, 9);
    ASSERT_EQ(geen.size(), 1u);
    EXPECT_EQ(geen[0].Uitslag.toStdString(), "Geen uitslag");
}

TEST_F(RondeLijsten, RondeoverzichtAlsTekstEnHtml)
{
    partij(1, 1, 3, 2, 1);
    partij(2, 2, 1, 1, 1);
    rij(3, 1, 3);
    // Dividing by 2.0 keeps the half point of a draw. Member 1 gets 1 + 0.5 and 1 for the bye,
    // which agrees with the total of 2.5 stored in the standings below.
    p.db.exec(QStringLiteral("Update RndUitsl Set Punten = Score / 2.0 Where WedstrijdType = 0"));
    p.db.exec(QStringLiteral("Update RndUitsl Set Punten = 1 Where WedstrijdType = 3"));
    for (auto [lid, totaal] : {std::pair{1, 2.5}, {2, 0.5}, {3, 0.0}})
        ClubBouwer(p.db, Jaar).stand({.lidnr = lid, .groep = 1, .totaalPunten = totaal, .overige = {{"WSTotaalPunten", totaal}}});
    competitie().LaatstIngevoerdeRonde = 3;
    bewaarCompetitie();
    p.sel.HuidigeRonde = 3;
    p.Formaatinstellingen.DecimalSeparator = QLatin1Char(',');
    RondeLijnInvoer in = LaadRondeLijnen(LijstOmgeving::Van(p), 1);
    // The width has to be set before RondeLijnen is made from the input.
    in.BreedteVoornaam = 9;
    const RondeLijnen s(in);
    OverzichtKop kop;
    kop.titel = QStringLiteral("Competitie 1 seizoen 24/25");
    kop.lijstNaam = QStringLiteral("Rondeoverzicht");
    kop.EindRonde = 3;
    kop.woorden = {"Speler:", "Cyclus", "Barrierepunten", "Startpunten", "Startwaarde", "Totaal"};
    const std::vector<OverzichtLid> leden = LeesOverzichtLeden(LijstOmgeving::Van(p), 1, false);
    ASSERT_EQ(leden.size(), 8u);
    ASSERT_EQ(leden.front().Lidnummer, 1);
    ASSERT_EQ(leden.back().Lidnummer, 3) << "by name: the markup counts by its letters, \"TDSCRIPT...\" after \"Speler8\"";
    // The list keeps the order it is given: member 3 comes first here although sorted last.
    const listkit::ListDescription d = OverzichtLijst(s, {leden.back(), leden.front()}, kop);
    // WP is the opponent's total and SB that total times the score: against Bram 0.5 and 0.5 x 0.5
    // = 0.25. The bye counts the member's own total, 2.5, and half of it for SB, 1.25. Together
    // that makes WP 0 + 0.5 + 2.5 = 3.0 and SB 1.50.
    EXPECT_EQ(QString::fromUtf8(listkit::textList(d)).toStdString(),
              "Competitie 1 seizoen 24/25\n"
              "\n"
              "Ronde  Tegenstander                    Kleur       Score   Punten       WP       SB   Rating \n"
              "\n"
              "       Speler: <b>Jan & \"Piet\" van                                                           \n"
              "    1  Anna      Speler1               Zwart         0,0      0,0      2,5     0,00          \n"
              "       Totaal                                                 0,0      2,5     0,00          \n"
              "                                                                                             \n"
              "       Speler: Anna Speler1                                                                  \n"
              "    1  <b>Jan &  </td><script>x</sc      Wit         1,0      1,0      0,0     0,00          \n"
              "    2  Bram      Speler2               Zwart         0,5      0,5      0,5     0,25          \n"
              "    3    Oneven                                               1,0      2,5     1,25          \n"
              "       Totaal                                                 2,5      3,0     1,50          \n"
              "\n");
    const QByteArray html = listkit::htmlList(d, Html());
    EXPECT_FALSE(html.contains("<script>"));
    EXPECT_TRUE(html.contains("&lt;b&gt;Jan &amp; &quot;Piet&quot; van &lt;/td&gt;&lt;script&gt;x&lt;/script&gt;"));
    TidyZonderFouten(html);
}

TEST_F(RondeLijsten, AfzeggingenInDeKomendeRondes)
{
    TGroepgegRij& c = competitie();
    // With six rounds entered out of ten, the coming rounds are 7 to 10, so each row gets four
    // cells.
    c.LaatstIngevoerdeRonde = 6;
    c.MaxAantalRonden = 10;
    bewaarCompetitie();
    auto afw = [&](int lid, int ronde, int reden) {
        ClubBouwer(p.db, Jaar).afwezig(lid, 1, ronde, reden);
    };
    // Reason 2 is shown as "Afg" and reason 1 as "Ext" in the cell of its round; a number without
    // a known reason becomes a question mark.
    afw(1, 8, 2);
    afw(1, 10, 1);
    afw(1, 5, 2); // an entered round: not coming
    afw(2, 9, 7); // an unknown reason
    // A standing reason fills every coming round. It gets a row of its own beside the announced
    // absences, told apart by `standaard` and written as B below.
    p.db.updateRows(QStringLiteral("LedenGrp"), {{"Lidnummer", 2}, {"Groep", 1}}, {{"StandaardAfwReden", 2}});
    p.db.updateRows(QStringLiteral("LedenGrp"), {{"Lidnummer", 4}, {"Groep", 1}}, {{"StandaardAfwReden", 3}, {"Speelt", false}});
    auto tekst = [](const Afzeggingen& a) {
        std::string s;
        for (const AfzeggingRij& r : a.rijen)
            s += r.Naam.toStdString() + (r.standaard ? "B" : "A") + ":" + r.cellen.join(QLatin1Char('|')).toStdString() + " ";
        return s;
    };
    Afzeggingen a = LeesAfzeggingen(LijstOmgeving::Van(p), 1);
    EXPECT_TRUE(a.perRonde);
    EXPECT_EQ(a.EersteRonde, 7);
    // Rounds 7 to 10; member 2 twice (announced and standing), member 4 does not play.
    EXPECT_EQ(tekst(a), "Speler1A:|Afg||Ext Speler2A:||?| Speler2B:Afg|Afg|Afg|Afg ");

    c.LaatstIngevoerdeRonde = 10; // every planned round played
    bewaarCompetitie();
    a = LeesAfzeggingen(LijstOmgeving::Van(p), 1);
    EXPECT_FALSE(a.perRonde);
    // The announcements for rounds 8, 9 and 10 are now past and their rows vanish; the standing
    // reason stays, but without rounds there is no cell to show it in.
    EXPECT_EQ(tekst(a), "Speler2B: ");

    c.MaxAantalRonden = 0; // no planned rounds: the standing reason in full
    c.LaatstIngevoerdeRonde = 0;
    bewaarCompetitie();
    a = LeesAfzeggingen(LijstOmgeving::Van(p), 1);
    // With round 0 as the last entered, the announcements lie ahead again and their rows return,
    // empty because no rounds are planned to give them columns.
    EXPECT_EQ(tekst(a), "Speler1A: Speler2A: Speler2B:Afgezegd ");

    // Sixty coming rounds: every one on screen and in the text file, fifty on paper, in landscape.
    c.MaxAantalRonden = 60;
    bewaarCompetitie();
    a = LeesAfzeggingen(LijstOmgeving::Van(p), 1);
    LijstKop kop;
    const listkit::ListDescription d = AfzeggingenLijst(a, kop, QStringLiteral("Naam"), QStringLiteral("Reden"));
    // The name and sixty rounds; the limit of fifty is applied by the print layout and not by the
    // list itself.
    EXPECT_EQ(d.columns.size(), 61u);
    TAlgemeen s;
    s.LetterGrootte = 7;
    s.LetterGrootteKop = 12;
    const listkit::PrintLayout l = listkit::makePrintLayout(d, s);
    EXPECT_EQ(l.columns.size(), 51u) << "the name and fifty rounds";
    EXPECT_EQ(l.orientation, listkit::Orientation::Landscape);
}

// The printed pages of a list: a list that fills its pages exactly has no page after them, no
// spacing bands when AantalRegelsPerGroep is 0, and wide columns turn the page.
TEST(RondeLijstenPrint, PaginasEnLiggend)
{
    std::vector<AfwezigRij> rijen;
    for (int i = 0; i < 20; ++i)
        rijen.push_back({i + 1, i + 1, QStringLiteral("V"), QStringLiteral("Naam %1").arg(i), QStringLiteral("Afgezegd")});
    LijstKop kop;
    kop.titel = QStringLiteral("Afwezig");
    const listkit::ListDescription d = AfwezigenLijst(rijen, kop);
    TAlgemeen s;
    s.LetterGrootte = 10;
    s.LetterGrootteKop = 14;
    struct Geval {
        // A spacing band follows each full group except at the end of a page, and takes no place
        // from the rows. With 7 rows a page and groups of 3, twenty rows fill pages of 7, 7 and 6:
        // bands after rows 3 and 6 on the first two, and after row 3 alone on the last, so 2 + 2 +
        // 1.
        int regels, perGroep, paginas, spatieBanden;
    } gevallen[] = {{10, 0, 2, 0}, {10, 5, 2, 2}, {20, 5, 1, 3}, {7, 3, 3, 2 + 2 + 1}};
    for (const Geval& g : gevallen) {
        s.AantalRegels = g.regels;
        s.AantalRegelsPerGroep = g.perGroep;
        const listkit::PrintLayout l = listkit::makePrintLayout(d, s);
        EXPECT_EQ(l.pageCount(), g.paginas) << g.regels << "/" << g.perGroep;
        int spaties = 0;
        for (const listkit::Page& pg : l.pages) {
            // Guards against an empty page when the rows end exactly at a page's edge, as in the
            // cases of 10 and 20 rows a page.
            EXPECT_GE(pg.rowCount(), 1);
            for (const listkit::Band& b : pg.bands)
                spaties += b.kind == listkit::BandKind::Spacing;
        }
        EXPECT_EQ(spaties, g.spatieBanden) << g.regels << "/" << g.perGroep;
        EXPECT_EQ(l.orientation, listkit::Orientation::Portrait);
    }

    // Both names are sixty letters in either layout below, and the second still comes out upright:
    // long names by themselves do not turn the page, the column widths asked for do.
    std::vector<PartijRij> partijen{{1, 1, QStringLiteral("Competitie met een lange naam"), QString(60, QLatin1Char('W')),
                                     QString(60, QLatin1Char('Z')), QStringLiteral("1-0 afgebr.")}};
    kop.BreedteSpelersnaam = 30;
    const listkit::PrintLayout breed = listkit::makePrintLayout(PartijenLijst(partijen, kop, true), s);
    EXPECT_EQ(breed.orientation, listkit::Orientation::Landscape);
    kop.BreedteSpelersnaam = 10;
    EXPECT_EQ(listkit::makePrintLayout(PartijenLijst(partijen, kop, false), s).orientation, listkit::Orientation::Portrait);
}

} // namespace
} // namespace club::test
