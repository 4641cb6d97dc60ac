// The federation players' lists over a small club: who each list takes and in which order, the
// percentages on both bases, the team overview's marks, the adjourned boards and boards without
// result, and the text and HTML files of the lists with a name full of markup.
#include "clubbouwer.h"
#include "database/schema.h"
#include "federation/playerlists/bondslijsten.h"
#include "lijstbestanden.h"

#include "app/listkit/listwriters.h"
#include "app/records/algemeen.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace club::test {
namespace {

using namespace bondslijsten;
using bond::BondsSpelerRij;

// The season under which the fixture is built and read back. Some tests also store a row under
// 2023, which may not turn up in readings for this year.
constexpr int Jaar = 2024;

// Googletest makes a new fixture object for each TEST_F, so every test starts with its own
// database and its own season settings. That is why tests can change j halfway or add rows without
// putting anything back for the next test.
struct Bondslijsten : ::testing::Test {
    TempDb t;
    TJaargeg j;
    FormatSettings fmt;

    // The order matters: the schema has to exist before the builder stores its first row. The
    // season settings in j are set by hand in memory and are not stored here, so a test changes a
    // rule by changing j, while a changed player needs a write to the database.
    Bondslijsten()
    {
        schema::CreateSchema(t.db);
        ClubBouwer b(t.db, Jaar);
        b.seizoen();
        b.speler(1, QStringLiteral("Anna"), QStringLiteral("Aalders"), {.speeltExtern = true});
        // The surname closes a table cell and opens a script, and the first name holds quotes, an
        // ampersand and a tag. Written unescaped, it would break the table of the page and add an
        // element to it, which the HTML checks below would notice.
        b.persoon({.nummer = 2, .voornaam = QStringLiteral("<b>Jan & \"Piet\""), .naam = QStringLiteral("</td><script>x</script>"),
                   .voorvoegsel = QStringLiteral("van")});
        b.lid({.lidnr = 2, .speeltExtern = true});
        // Cees has federation teams and a stored rank but is not marked as playing. He separates
        // lists that go by the mark from lists that go by registration.
        b.speler(3, QStringLiteral("Cees"), QStringLiteral("Claassen"), {.speeltExtern = false});
        b.speler(4, QStringLiteral("Dirk"), QStringLiteral("Dekker"), {.speeltExtern = true});
        b.speler(5, QStringLiteral("Eva"), QStringLiteral("Evers"), {.speeltExtern = true});
        b.toernooiSpeler(10001, QStringLiteral("Tom"), QStringLiteral("Toernooi"));
        // The last number is the club team, by which the list per team groups. Eva has 2 and 1, so
        // she stands there under team 1 after Anna. Dirk has 0 for both and therefore belongs to
        // no club team.
        b.bondsLid(1, 1, 1).bondsLid(2, 2, 2).bondsLid(3, 1, 1).bondsLid(4, 0, 0).bondsLid(5, 2, 1).bondsLid(10001, 1, 1);
        // Anna: 4 games, all for her own team 1: won with white, drew twice and lost with black.
        b.bondsStand(1, 2,
                     {{"LaagsteTeam", 1}, {"TotaalExtern", 2.0}, {"TotaalEigenTeam", 2.0}, {"ScoreMetWitEigenTeam", 3},
                      {"ScoreMetZwartEigenTeam", 1}, {"AantalPartijenExtern", 4}, {"AantalMetWitExtern", 2}, {"AantalWinstMetWitExt", 1},
                      {"AantalRemiseMetWitExt", 1}, {"AantalRemiseMetZwartExt", 1}, {"AantalVerliesMetZwartExt", 1},
                      {"AantalVoorEigenTeam", 4}, {"AantalMetWitEigenTeam", 2}, {"AantalAfgebrokenExtern", 1}});
        // Jan: 3 games, 1.5 points, one for a higher team.
        b.bondsStand(2, 1,
                     {{"LaagsteTeam", 2}, {"TotaalExtern", 1.5}, {"TotaalEigenTeam", 1.5}, {"ScoreMetWitEigenTeam", 2},
                      {"ScoreMetZwartEigenTeam", 1}, {"AantalPartijenExtern", 3}, {"AantalMetWitExtern", 2}, {"AantalWinstMetWitExt", 1},
                      {"AantalVerliesMetWitExt", 1}, {"AantalRemiseMetZwartExt", 1}, {"AantalVoorEigenTeam", 2},
                      {"AantalMetWitEigenTeam", 1}, {"AantalVoorHogerTeam", 1}});
        // The second argument is the stored rank. Cees holds rank 3 and the tournament entry rank
        // 6, so the ranking has gaps when they are left out: the ranks 1, 2, 4 and 5 remain.
        b.bondsStand(3, 3).bondsStand(4, 4).bondsStand(5, 5, {{"LaagsteTeam", 2}}).bondsStand(10001, 6);
        // Member, club team and number of games. Jan's single game for team 1 is the one counted
        // as AantalVoorHogerTeam above, and his two for team 2 are those for his own team, so the
        // two sets of figures have to be changed together.
        b.partijenPerTeam(1, 1, 4).partijenPerTeam(1, 2, 0).partijenPerTeam(2, 1, 1).partijenPerTeam(2, 2, 2);
        j.AantalTeams = 2;
        j.PuntenWinstExtSpeler = 1;
        j.PuntenRemiseExtSpeler = 0.5;
        j.PuntenVerliesExtSpeler = 0;
        j.ExternAfbrekenToegestaan = true;
        // These two limits drive the marks of the team overview. Jan has three games in total and
        // one in a higher team, so he sits exactly on both limits, and a change of one in either
        // figure can change his mark.
        j.MinAantalEigenTeam = 3;
        j.MaxAantalHogerTeam = 1;
    }

    // Reads the players from the database again at each call, so a test that updates a row first
    // gets the new values.
    std::vector<BondsSpelerRij> Alle() { return bond::LeesBondsSpelers(t.db, Jaar); }

    // Fixed texts and column widths, so that the golden files do not depend on the language or on
    // the width of a screen. A change here changes the golden files of the lists.
    static LijstKop Kop(const QString& titel)
    {
        LijstKop k;
        k.titel = titel;
        k.subtitel = QStringLiteral("Seizoen 24/25");
        k.eigenTeamLabel = QStringLiteral("Resultaten voor eigen team:");
        k.BreedteVoornaam = 12;
        k.BreedteNaam = 12;
        k.basisnaam = QStringLiteral("Lijst");
        return k;
    }
    // Reduces the rows to member numbers in their order, so that one comparison checks both who is
    // in the list and where.
    static std::vector<int> Leden(const std::vector<BondsSpelerRij>& r)
    {
        std::vector<int> uit;
        for (const BondsSpelerRij& s : r)
            uit.push_back(s.Lidnummer);
        return uit;
    }
    // The least a page needs to come out the same each time: character set, fonts and colours. The
    // colours are six hexadecimal digits without a hash sign.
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

// Keeps the golden files of these lists together in one folder; the name is the file name with its
// extension.
void Golden(const QByteArray& gemaakt, const QString& naam)
{
    VergelijkGolden(gemaakt, QStringLiteral("federation/") + naam);
}

TEST_F(Bondslijsten, WieElkeLijstNeemt)
{
    const std::vector<BondsSpelerRij> alle = Alle();
    // Aalders, Dekker, Evers and then the markup surname. A plain comparison of characters would
    // put its opening bracket before the A and Jan first; sorting on the letters puts him last.
    EXPECT_EQ(Leden(RegisterSpelers(alle, j)), (std::vector<int>{1, 4, 5, 2}))
        << "members playing in the federation competition by surname (the markup's letters, among the T's); "
           "no tournament entry, Cees does not play";
    EXPECT_EQ(Leden(RanglijstSpelers(alle, j)), (std::vector<int>{2, 1, 4, 5})) << "by stored rank";
    EXPECT_EQ(Leden(PerTeamSpelers(alle, j)), (std::vector<int>{1, 5, 2})) << "by club team, then rank; club team 0 left out";
    // With this setting the mark for playing no longer decides: Cees comes in at rank 3 and the
    // tournament entry at rank 6.
    j.NietBondsledenExtern = true;
    EXPECT_EQ(Leden(RanglijstSpelers(alle, j)), (std::vector<int>{2, 1, 3, 4, 5, 10001})) << "members not marked may play";
    EXPECT_EQ(Leden(RegisterSpelers(alle, j)), (std::vector<int>{1, 3, 4, 5, 2})) << "the register holds no tournament entry";
}

TEST_F(Bondslijsten, PercentagesOpBeideGrondslagen)
{
    // The rows are kept in a named vector because jan and dirk below refer to its elements. The
    // order is by rank, so r[0] is Jan (rank 1) and r[2] is Dirk (rank 4).
    const std::vector<BondsSpelerRij> r = RanglijstSpelers(Alle(), j);
    const BondsSpelerRij& jan = r[0];
    // The stored scores count 2 for a win and 1 for a draw, so the divisor is twice the number of
    // games. Jan scored 2 in one white game, 2 / 2 = 100, and 1 in one black game, 1 / 2 = 50.
    // Together that is 3 / 4 = 75. The number of black games is not stored: it is the own-team
    // games less those with white.
    const Percentages eigen = EigenTeamPercentages(jan);
    EXPECT_EQ(eigen.wit, "100");
    EXPECT_EQ(eigen.zwart, " 50");
    EXPECT_EQ(eigen.totaal, " 75");
    // On this basis each colour is divided by the games of both colours. Jan has 1 point with
    // white and 0.5 with black in 3 games, which gives 33.3 and 16.7, and these add up to the 50.0
    // of the total.
    const Percentages alle = AllePartijenPercentages(jan, j);
    EXPECT_EQ(alle.wit, " 33.3") << "divided by all games times the win points";
    EXPECT_EQ(alle.zwart, " 16.7");
    EXPECT_EQ(alle.totaal, " 50.0");

    // Dirk has no games, so there is nothing to divide by and a dash takes the place of the
    // number. Its padding differs between the two bases, as their columns differ in width.
    const BondsSpelerRij& dirk = r[2];
    EXPECT_EQ(EigenTeamPercentages(dirk).wit, "  -");
    // A half rounds to the even whole number, as the player's own figures round it: 12.5 is 12, not 13.
    BondsSpelerRij half = jan;
    // White scores 1 in 4 games, 1 / 8 = 12.5. Black scores 7 in 8 - 4 = 4 games, 7 / 8 = 87.5,
    // which goes up to 88 because that is the even neighbour. The total is 8 / 16 = 50. Rounding
    // halves only upwards or only downwards would fail on one of the two colours.
    half.stat.ScoreMetWitEigenTeam = 1;
    half.stat.AantalMetWitEigenTeam = 4;
    half.stat.ScoreMetZwartEigenTeam = 7;
    half.stat.AantalVoorEigenTeam = 8;
    EXPECT_EQ(EigenTeamPercentages(half).wit, " 12");
    EXPECT_EQ(EigenTeamPercentages(half).zwart, " 88");
    EXPECT_EQ(EigenTeamPercentages(half).totaal, " 50");
    EXPECT_EQ(AllePartijenPercentages(dirk, j).totaal, " -");
    // The win points are part of the divisor, so 0 has to give a dash as well, although Jan does
    // have games. This comes last of the percentage checks because it changes j.
    j.PuntenWinstExtSpeler = 0;
    EXPECT_EQ(AllePartijenPercentages(jan, j).wit, " -") << "no division by win points of 0";

    // One team and all games: the percentages come from the own-team figures, the team columns go.
    struct Geval {
        int teams;
        TSorterenBondsPartijen op;
        bool teamKolommen, eigenTeamPerc;
    };
    // Compared with the first case, the second changes only the number of teams and the third only
    // the basis, so each condition is tested by itself. Only three teams on all games uses the
    // all-games percentages; one team on the own-team basis keeps its team columns.
    for (const Geval& g : {Geval{1, TSorterenBondsPartijen::OpAllePartijen, false, true},
                           Geval{3, TSorterenBondsPartijen::OpAllePartijen, true, false},
                           Geval{1, TSorterenBondsPartijen::OpEigenTeamPartijen, true, true}}) {
        TJaargeg s;
        s.AantalTeams = g.teams;
        s.SorterenBondsPartijen = g.op;
        EXPECT_EQ(SchakelaarsVan(s).teamKolommen, g.teamKolommen) << g.teams;
        EXPECT_EQ(SchakelaarsVan(s).eigenTeamPerc, g.eigenTeamPerc) << g.teams;
    }
    // cijfersPunten is the number of decimals for points. Whole win and draw points need none; a
    // draw of 0.5 needs one, or half points would be lost in the lists.
    TJaargeg punten;
    punten.PuntenWinstExtSpeler = 1;
    punten.PuntenRemiseExtSpeler = 1;
    EXPECT_EQ(SchakelaarsVan(punten).cijfersPunten, 0);
    punten.PuntenRemiseExtSpeler = 0.5;
    EXPECT_EQ(SchakelaarsVan(punten).cijfersPunten, 1);
}

TEST_F(Bondslijsten, RanglijstBestandenLatenSpelersZonderPartijenWeg)
{
    // Row 0 is Jan and row 1 Anna, by rank. The number of rows is asserted first because the cells
    // below are read by row number.
    const listkit::ListDescription d = Ranglijst(RanglijstSpelers(Alle(), j), j, fmt, Kop(QStringLiteral("Ranglijst externe spelers")));
    ASSERT_EQ(d.rowCount(), 4) << "the screen and paper show every ranked player";
    EXPECT_EQ(d.rows->cell(1, 6, listkit::Output::Text), "2.0");
    // Column 12 holds the adjourned games: Anna has 1 and Jan none. The same cell gives a dash in
    // a text file and nothing on paper, so the output kind has to be passed on to the cell.
    EXPECT_EQ(d.rows->cell(1, 12, listkit::Output::Text), "1");
    EXPECT_EQ(d.rows->cell(0, 12, listkit::Output::Text), "-");
    EXPECT_EQ(d.rows->cell(0, 12, listkit::Output::Print), "") << "paper leaves no adjourned games empty";
    Golden(listkit::textList(d), QStringLiteral("Exrnglst.txt"));
    // The search for the script tag stands beside the golden file on purpose: it still fails when
    // a golden file has been renewed from a page with unescaped names.
    const QByteArray html = listkit::htmlList(d, Html());
    EXPECT_FALSE(html.contains("<script>")) << "names are text, not markup";
    Golden(html, QStringLiteral("Exrnglst.htm"));
    TidyZonderFouten(html);
}

TEST_F(Bondslijsten, PerTeamNummertDeAfdrukPerTeam)
{
    // The rows are Anna and Eva of team 1 and Jan of team 2. The subgroup is the text of the club
    // team, and a change in it is where the numbering on paper starts again: Eva, fifth overall,
    // becomes 2, and Jan becomes 1.
    const listkit::ListDescription d = RanglijstPerTeam(PerTeamSpelers(Alle(), j), j, fmt, Kop(QStringLiteral("Ranglijst per team")));
    ASSERT_EQ(d.rowCount(), 3);
    EXPECT_EQ(d.rows->subgroup(0), "1");
    EXPECT_EQ(d.rows->subgroup(2), "2");
    EXPECT_EQ(d.rows->cell(1, 0, listkit::Output::Text), "  5") << "the screen shows the overall rank";
    EXPECT_EQ(d.rows->cell(1, 0, listkit::Output::Print), "  2") << "paper numbers within the team";
    EXPECT_EQ(d.rows->cell(2, 0, listkit::Output::Print), "  1");
    Golden(listkit::textList(d), QStringLiteral("Exrngtm.txt"));
}

TEST_F(Bondslijsten, TeamOverzichtMetMarkeringen)
{
    const std::vector<BondsSpelerRij> r = PerTeamSpelers(Alle(), j);
    // Anna: enough games, lowest team 1; Eva: lowest team 2 without games; Jan: lowest team 2, fixed.
    EXPECT_EQ(TeamMarkering(r[0], j), "");
    EXPECT_EQ(TeamMarkering(r[1], j), "-");
    EXPECT_EQ(TeamMarkering(r[2], j), "!") << "one more game in a higher team fixes him there";
    // The mark is worked out anew from j at each call. Going from 3 to 4 turns Jan's mark around,
    // which fits his three games in total and not his two for his own team. The limit is put back
    // afterwards, since the overview below is built with the same j.
    j.MinAantalEigenTeam = 4;
    EXPECT_EQ(TeamMarkering(r[2], j), "-") << "fewer games than his own team asks comes first";
    j.MinAantalEigenTeam = 3;
    BondsSpelerRij geenTeam = r[2];
    // Lowest team 0 means that there is no team to be fixed to or to play enough games for, so
    // neither mark applies, even though Jan's other figures are unchanged.
    geenTeam.stat.LaagsteTeam = 0;
    EXPECT_EQ(TeamMarkering(geenTeam, j), "");

    // The games per team are read separately and joined to the player rows. Club team n stands in
    // column 4 + n, so Anna's 4 games for team 1 are in column 5 and her stored 0 for team 2 is in
    // column 6.
    const listkit::ListDescription d = TeamOverzicht(r, bond::LeesPartijenPerTeam(t.db, Jaar), j, Kop(QStringLiteral("Teamoverzicht")));
    EXPECT_EQ(d.rows->cell(2, 1, listkit::Output::Text), "</td><script>x</script> !") << "the mark after the whole surname";
    EXPECT_EQ(d.rows->cell(0, 5, listkit::Output::Text), "4");
    EXPECT_EQ(d.rows->cell(0, 6, listkit::Output::Text), ".") << "no games in team 2";
    // The column of a team beyond AantalTeams stays in the description with width 0, so the column
    // numbers do not shift with the number of teams.
    EXPECT_EQ(d.columns[7].width, 0) << "team 3 is none of the season's";
    const QByteArray html = listkit::htmlList(d, Html());
    Golden(html, QStringLiteral("Splteam.htm"));
    TidyZonderFouten(html);
}

TEST_F(Bondslijsten, AfgebrokenEnZonderUitslag)
{
    // The rows go in out of order, with team 2 first and board 2 before board 1, so that the
    // expected order can only come from the reading.
    ClubBouwer b(t.db, Jaar);
    b.bordUitslag({.Team = 2, .Ronde = 1, .Bord = 1, .LidNummer = 2, .Score = 1, .Kleur = "W", .Afgebroken = true});
    b.bordUitslag({.Team = 1, .Ronde = 3, .Bord = 2, .LidNummer = 1, .Score = 1, .Kleur = "Z", .Afgebroken = true});
    b.bordUitslag({.Team = 1, .Ronde = 3, .Bord = 1, .LidNummer = 99, .Score = 1, .Kleur = "W", .Afgebroken = true});
    // An ordinary finished game, which belongs in neither selection.
    b.bordUitslag({.Team = 1, .Ronde = 3, .Bord = 3, .LidNummer = 4, .Score = 2, .Kleur = "W"});
    b.bordUitslag({.Team = 1, .Ronde = 4, .Bord = 4, .LidNummer = 0, .Kleur = "Z", .GeenUitslag = true});
    b.bordUitslag({.Team = 1, .Ronde = 4, .Bord = 1, .LidNummer = 5, .Kleur = "W", .GeenUitslag = true});
    b.bordUitslag({.Jaar = 2023, .Team = 1, .Ronde = 1, .Bord = 1, .LidNummer = 5, .Kleur = "W", .Afgebroken = true});

    const std::vector<bond::BordMetNaam> afg = bond::LeesBordRijen(t.db, Jaar, bond::BordKeuze::Afgebroken);
    ASSERT_EQ(afg.size(), 3u) << "this season's adjourned boards only";
    // The order becomes team 1 round 3 board 1 (member 99), team 1 round 3 board 2 (Anna) and team
    // 2 round 1 board 1 (Jan). The board of the unknown member has to stay in, so the reading may
    // not drop rows for which it finds no member.
    EXPECT_EQ(afg[0].uitslag.Bord, 1) << "by team, round and board";
    EXPECT_FALSE(afg[0].lidGevonden) << "member 99 does not exist";
    const listkit::ListDescription d = BordLijst(afg, QStringLiteral("afgebr."), Kop(QStringLiteral("Afgebroken externe partijen")));
    EXPECT_EQ(d.rows->cell(0, 5, listkit::Output::Text), "") << "no result text without a member";
    Golden(listkit::textList(d), QStringLiteral("Exafglst.txt"));

    const std::vector<bond::BordMetNaam> geen = bond::LeesBordRijen(t.db, Jaar, bond::BordKeuze::GeenUitslag);
    ASSERT_EQ(geen.size(), 2u) << "an empty board is listed too";
    // Both boards are of team 1 round 4, so the board number decides: Eva's board 1 comes before
    // the empty board 4, which was stored first.
    EXPECT_EQ(geen[0].uitslag.Bord, 1);
    EXPECT_EQ(geen[1].uitslag.LidNummer, 0);
}

TEST_F(Bondslijsten, BorduitslagenVanEenWedstrijd)
{
    ClubBouwer b(t.db, Jaar);
    // Score is 2 for a win, 1 for a draw and 0 for a loss, whatever points the season gives for
    // them. The five boards of round 3 cover a win, a draw, an adjourned game, a loss by default
    // and no result; the board of round 4 has to stay out.
    b.bordUitslag({.Team = 1, .Ronde = 3, .Bord = 1, .LidNummer = 2, .Score = 2, .Kleur = "W", .RatingTegenstander = 1850});
    b.bordUitslag({.Team = 1, .Ronde = 3, .Bord = 2, .LidNummer = 1, .Score = 1, .Kleur = "Z"});
    b.bordUitslag({.Team = 1, .Ronde = 3, .Bord = 3, .LidNummer = 4, .Score = 1, .Kleur = "W", .Afgebroken = true});
    b.bordUitslag({.Team = 1, .Ronde = 3, .Bord = 4, .LidNummer = 0, .Score = 0, .Kleur = "Z", .WedstrijdType = 2});
    b.bordUitslag({.Team = 1, .Ronde = 3, .Bord = 5, .LidNummer = 5, .Kleur = "W", .GeenUitslag = true});
    b.bordUitslag({.Team = 1, .Ronde = 4, .Bord = 1, .LidNummer = 5, .Score = 2, .Kleur = "W"});

    const BordTeksten schaak = BordUitslagTeksten(j, false, QStringLiteral("rem"), QStringLiteral("afgebr."), fmt);
    const std::vector<bond::BordMetNaam> rijen = bond::LeesTeamBorden(t.db, Jaar, 1, 3);
    ASSERT_EQ(rijen.size(), 5u) << "one round of one team";
    // The second argument is the number of boards in the poule. With 4, board 5 is read but not
    // shown; with 0 there is no limit and five rows remain, the last with an empty result.
    const listkit::ListDescription d = BordUitslagenLijst(rijen, 4, schaak, true, Kop(QStringLiteral("Borduitslagen team 1 ronde 3")));
    ASSERT_EQ(d.rowCount(), 4) << "the boards beyond the poule's number are not shown";
    EXPECT_EQ(d.rows->cell(3, 4, listkit::Output::Text), "0-1") << "a loss by default shows as a loss";
    EXPECT_EQ(d.rows->cell(2, 4, listkit::Output::Text), "afgebr.");
    EXPECT_EQ(BordUitslagenLijst(rijen, 0, schaak, false, Kop({})).rowCount(), 5) << "without a number of boards every stored board";
    EXPECT_EQ(BordUitslagenLijst(rijen, 0, schaak, false, Kop({})).rows->cell(4, 4, listkit::Output::Text), "");
    Golden(listkit::textList(d), QStringLiteral("T01R03Brd.txt"));
    const QByteArray html = listkit::htmlList(d, Html());
    Golden(html, QStringLiteral("T01R03Brd.htm"));
    TidyZonderFouten(html);

    // Team and round are filled up to two digits, so file names sort in the order of the numbers
    // up to 99.
    EXPECT_EQ(BordBestandsnaam(2, 5), "T02R05Brd");
    EXPECT_EQ(BordBestandsnaam(12, 3), "T12R03Brd");

    TJaargeg dam;
    dam.PuntenWinstExtSpeler = 2;
    dam.PuntenRemiseExtSpeler = 1;
    // With the flag set, the texts are made from the season's points: a win of 2 reads 2-0 and a
    // draw of 1 reads 1-1. As soon as the draw is 1.5 the other texts get a decimal too, so the
    // win becomes 2.0-0.0.
    const BordTeksten heel = BordUitslagTeksten(dam, true, QString(), QString(), fmt);
    EXPECT_EQ(heel.winst, "2-0");
    EXPECT_EQ(heel.remise, "1-1");
    EXPECT_EQ(heel.verlies, "0-2");
    dam.PuntenRemiseExtSpeler = 1.5;
    EXPECT_EQ(BordUitslagTeksten(dam, true, QString(), QString(), fmt).remise, "1.5-1.5");
    EXPECT_EQ(BordUitslagTeksten(dam, true, QString(), QString(), fmt).winst, "2.0-0.0");
}

TEST_F(Bondslijsten, RegisterBestanden)
{
    // This has to come before Alle() reads the players. The address is exactly 30 characters, and
    // the town must still follow it after a space.
    t.db.updateRows(QStringLiteral("Spelers"), {{"Spelernummer", 1}},
                    {{"Adres", "Heel lange straatnaam nr 12345"}, {"Plaats", "Utrecht"}, {"Bondsnummer", "8123456"}});
    const listkit::ListDescription d = RegisterLijst(RegisterSpelers(Alle(), j), Kop(QStringLiteral("Bondspelers")));
    const QString tekst = QString::fromUtf8(listkit::textList(d));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Heel lange straatnaam nr 12345 Utrecht"))) << "an address of 30 characters whole";
    Golden(listkit::textList(d), QStringLiteral("Bondspelers.txt"));
    const QByteArray html = listkit::htmlList(d, Html());
    Golden(html, QStringLiteral("Bondspelers.htm"));
    TidyZonderFouten(html);
}

TEST_F(Bondslijsten, RondeoverzichtVanEenSpeler)
{
    ClubBouwer b(t.db, Jaar);
    // Member 6 plays but gets no bondsLid, so he has no federation teams. He is the difference
    // between the two lists compared below.
    b.persoon({.nummer = 6, .voornaam = QStringLiteral("Fé"), .naam = QStringLiteral("Zonder")});
    b.lid({.lidnr = 6, .speeltExtern = true});
    // Jan plays for club team 2: a win for his own team, a draw for team 1, an adjourned game and a board without result.
    b.bordUitslag({.Team = 2, .Ronde = 1, .Bord = 3, .LidNummer = 2, .Score = 2, .Kleur = "W"});
    b.bordUitslag({.Team = 1, .Ronde = 2, .Bord = 1, .LidNummer = 2, .Score = 1, .Kleur = "Z"});
    b.bordUitslag({.Team = 2, .Ronde = 3, .Bord = 2, .LidNummer = 2, .Score = 0, .Kleur = "Z", .Afgebroken = true});
    b.bordUitslag({.Team = 2, .Ronde = 4, .Bord = 2, .LidNummer = 2, .Kleur = "W", .GeenUitslag = true});
    b.bordUitslag({.Jaar = 2023, .Team = 2, .Ronde = 1, .Bord = 1, .LidNummer = 2, .Score = 2, .Kleur = "W"});

    // The last argument also brings in players without federation teams. RegisterSpelers takes
    // them out again, so both lists can be made from one reading.
    const std::vector<BondsSpelerRij> alle = bond::LeesBondsSpelers(t.db, Jaar, true);
    EXPECT_EQ(Leden(RondeSpelers(alle, j)), (std::vector<int>{1, 4, 5, 2, 6})) << "club members who play, also without federation teams";
    EXPECT_EQ(Leden(RegisterSpelers(alle, j)), (std::vector<int>{1, 4, 5, 2})) << "the register only with federation teams";
    // The row is looked up by member number and not by position. The assertion has to come before
    // the iterator is followed, and jan stays valid only as long as alle is left unchanged.
    const auto janIn = std::find_if(alle.begin(), alle.end(), [](const BondsSpelerRij& r) { return r.Lidnummer == 2; });
    ASSERT_NE(janIn, alle.end());
    const BondsSpelerRij& jan = *janIn;

    const std::vector<bond::BordMetNaam> borden = bond::LeesLidBorden(t.db, Jaar, 2);
    ASSERT_EQ(borden.size(), 4u) << "this season's boards only";
    // The rows are by team and then round, so Jan's draw for team 1 in round 2 comes before his
    // win for team 2 in round 1. Column 4 is the result, column 5 the points and column 6 the
    // points for his own team, which stays empty for the draw because he played it for team 1.
    const listkit::ListDescription d = RondeOverzicht(borden, jan, j, fmt, QStringLiteral("afg"), Kop(QStringLiteral("Rondegegevens")));
    using listkit::Output;
    // One decimal: the draw is worth half a point.
    const std::vector<std::pair<int, QStringList>> scherm{{0, {"0.5", "0.5", ""}},
                                                          {1, {"1.0", "1.0", "1.0"}},
                                                          {2, {"afg", "0.0", "0.0"}},
                                                          {3, {"", "", ""}}};
    for (const auto& [rij, cellen] : scherm)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(d.rows->cell(rij, 4 + k, Output::Text).trimmed(), cellen[k]) << "row " << rij << " column " << 4 + k;
    EXPECT_EQ(d.rows->cell(2, 4, Output::Print), "afg.");
    EXPECT_EQ(d.rows->cell(2, 5, Output::Print).trimmed(), "0.5") << "on paper an adjourned game counts as a draw";
    // Row 4 follows the four boards and holds the totals. It is part of the description, and
    // rowsFor takes it out for the text file.
    EXPECT_EQ(d.rows->cell(4, 5, Output::Print).trimmed(), "1.5") << "the totals on paper";
    EXPECT_EQ(listkit::rowsFor(d, Output::Text).rowCount(), 4) << "not in the file";

    QStringList labels;
    // Numbered labels, so that a label on the wrong line shows up in the golden file.
    for (int i = 1; i <= 13; ++i)
        labels << QStringLiteral("Label %1").arg(i);
    // The text file is the lines of the list followed by the statistics; the two are joined as
    // lines and turned into bytes once.
    QStringList regels = listkit::textLines(d);
    regels << RondeStatistiek(jan, j, fmt, QStringLiteral("Totaal"), labels);
    Golden(listkit::textBytes(regels), QStringLiteral("Rondegegevens.txt"));
    const QStringList stat = RondeStatistiek(jan, j, fmt, QStringLiteral("Totaal"), labels);
    ASSERT_EQ(stat.size(), 15) << "totals, an empty line and 13 lines with adjourned games";
    // Entry 0 is the totals line and entry 1 the empty line, so stat[8] carries the seventh label.
    // The figures start at position 44. Jan scored 2 of 2 with white and 1 of 2 with black.
    EXPECT_EQ(stat[8].mid(44), " 100") << "2 of 2 with white";
    EXPECT_EQ(stat[9].mid(44), "  50");
    j.ExternAfbrekenToegestaan = false;
    EXPECT_EQ(RondeStatistiek(jan, j, fmt, QStringLiteral("Totaal"), labels).size(), 14) << "no adjourned line";
    BondsSpelerRij wit = jan;
    wit.stat.AantalMetWitEigenTeam = 0;
    EXPECT_EQ(RondeStatistiek(wit, j, fmt, QStringLiteral("Totaal"), labels)[8].size(), 48) << "no white games: no percentage";
    // With 2 for a win and 1 for a draw no decimals are needed, and the same stored win now reads
    // 2 where it read 1.0.
    j.PuntenRemiseExtSpeler = 1;
    j.PuntenWinstExtSpeler = 2;
    EXPECT_EQ(RondeOverzicht(borden, jan, j, fmt, {}, Kop({})).rows->cell(1, 5, Output::Text).trimmed(), "2") << "whole points";

    BondsSpelerRij lang;
    lang.Voornaam = QStringLiteral("Christian");
    lang.Naam = QStringLiteral("Vandersteenhove");
    // The leading word does not count towards the limit: Christian, a space and the first ten
    // letters of the surname make 20.
    EXPECT_EQ(RondeKopNaam(QStringLiteral("Van"), lang), "Van Christian Vanderstee") << "first name and surname within 20";
    // Three characters of the first name and five of the surname. A slash becomes a hyphen, since
    // it would otherwise point to a folder, and a player without a name still gets a usable file
    // name.
    EXPECT_EQ(RondeBestandsnaam(lang), "ChrVande");
    lang.Voornaam = QStringLiteral("Al");
    lang.Naam = QStringLiteral("C/D");
    EXPECT_EQ(RondeBestandsnaam(lang), "AlC-D") << "shorter names give a shorter name; no folder in it";
    EXPECT_EQ(RondeBestandsnaam(BondsSpelerRij{}), "Speler");
}

} // namespace
} // namespace club::test
