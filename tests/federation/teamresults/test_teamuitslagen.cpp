// The team results over a small database: a round entered, stored, reloaded and corrected; the pairing
// by hand and the score keys; the poule's last entered round; a failing store that leaves everything
// as it was; ranking the teams of every poule; and the team lists' text and HTML files.
#include "federation/teamresults/bordpunten.h"
#include "federation/teamresults/teamlijsten.h"
#include "federation/teamresults/teamsorteren.h"
#include "app/records/recordtabellen.h"
#include "federation/teamresults/teamuitslagensessie.h"

#include "app/listkit/listwriters.h"
#include "clubbouwer.h"
#include "lijstbestanden.h"
#include "lijsthulp.h"
#include "teamseizoen.h"

namespace club::test {
namespace {

using teamuitslag::Soort;
using teamuitslag::Toets;
using teamuitslag::Uitslag;

struct TeamUitslagen : LijstTest {
    TeamUitslagen() { VulTeamSeizoen(p); }
    TeamUitslagOmgeving Omgeving() { return {LijstOmgeving::Van(p), p.Poulegegevens, p.ClubTeamGegevens}; }
    std::vector<bond::TeamUitslag> Rijen(int ronde) { return bond::TeamUitslagenVanPoule(p.db, Jaar, 1, ronde); }
    int Laatste()
    {
        TPoulegeg g;
        g.Read(p.db, p.sel, 2);
        return g.Gegevens[1].LaatstIngevoerdeTeamRonde;
    }
};

TEST(TeamBordpunten, TekstEnScoretoetsen)
{
    // Board points in the program's decimal separator, as the team lists write them.
    const QChar punt(QLatin1Char('.')), komma(QLatin1Char(','));
    EXPECT_EQ(teamuitslag::Tekst({Soort::Score, 5, 3}, false, komma, "afg"), QStringLiteral(" 5 -  3"));
    EXPECT_EQ(teamuitslag::Tekst({Soort::Score, 4.5, 3.5}, true, punt, "afg"), QStringLiteral(" 4.5 -  3.5"));
    EXPECT_EQ(teamuitslag::Tekst({Soort::Score, 4.5, 3.5}, true, komma, "afg"), QStringLiteral(" 4,5 -  3,5"));
    EXPECT_EQ(teamuitslag::Tekst({Soort::Score, 10, 6}, true, komma, "afg"), QStringLiteral("10,0 -  6,0"));
    EXPECT_EQ(teamuitslag::Tekst({Soort::Afgebroken}, true, komma, "afg"), QStringLiteral("afg"));
    EXPECT_EQ(teamuitslag::Tekst({}, true, komma, "afg"), QString());

    const teamuitslag::Bordwaarden b{8, 1, 0.5, 0, false};
    struct Geval {
        Uitslag voor;
        Toets toets;
        Uitslag na;
    } gevallen[] = {
        {{}, Toets::ThuisOmhoog, {Soort::Score, 4.5, 3.5}},
        {{}, Toets::ThuisOmlaag, {Soort::Score, 3.5, 4.5}},
        {{Soort::Afgebroken}, Toets::ThuisOmhoog, {Soort::Score, 4.5, 3.5}},
        {{Soort::Score, 0, 8}, Toets::ThuisOmlaag, {Soort::Score, 0, 8}}, // at the end: nothing
        {{Soort::Score, 8, 0}, Toets::ThuisOmhoog, {Soort::Score, 8, 0}},
        {{Soort::Score, 5, 3}, Toets::UitOmhoog, {Soort::Score, 5, 3.5}},
        {{Soort::Score, 5, 0}, Toets::UitOmlaag, {Soort::Score, 5, 0}},
        {{Soort::Score, 5, 3}, Toets::Afgebroken, {Soort::Score, 4, 4}}, // adjourning not allowed: drawn
        {{Soort::Score, 5, 3}, Toets::GeenUitslag, {}},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(teamuitslag::NaToets(g.voor, g.toets, b), g.na) << int(g.toets);
    EXPECT_EQ(teamuitslag::NaToets({}, Toets::Afgebroken, {8, 1, 0.5, 0, true}), Uitslag{Soort::Afgebroken});

    TJaargeg j;
    j.PuntenWinstExtSpeler = 1;
    j.PuntenRemiseExtSpeler = 0.5;
    EXPECT_TRUE(teamuitslag::BordpuntenDecimaal(j));
    EXPECT_FALSE(teamuitslag::UitKeuzeNodig(j));
    j = {};
    j.PuntenWinstExtSpeler = 3;
    j.PuntenRemiseExtSpeler = 1;
    EXPECT_FALSE(teamuitslag::BordpuntenDecimaal(j));
    EXPECT_TRUE(teamuitslag::UitKeuzeNodig(j));
}

// A round shown from its pairing, entered, stored, read back and corrected: board points stay numbers
// whatever the display shows, the rows mirror, the poule's last entered round follows.
TEST_F(TeamUitslagen, RondeOpslaanLezenEnCorrigeren)
{
    TeamUitslagOmgeving o = Omgeving();
    TeamUitslagenSessie s(o);
    EXPECT_EQ(s.Ronde(), 1);
    EXPECT_TRUE(s.NieuweRonde());
    ASSERT_EQ(s.Wedstrijden().size(), 2u);
    EXPECT_EQ(s.Wedstrijden()[0], (TeamMatch{QDate(2024, 10, 5), 11, 12, {}}));
    // The name that looks like markup stands whole, by its letters among the B's.
    ASSERT_GE(s.Teams().size(), 2u);
    EXPECT_EQ(s.Teams()[1].Teamnaam, QStringLiteral("<b>Bos & \"Zonen\"</b>"));
    EXPECT_FALSE(s.Gewijzigd());

    ASSERT_TRUE(s.Toets(0, Toets::ThuisOmhoog));
    s.Toets(0, Toets::ThuisOmhoog);
    s.Toets(1, Toets::Afgebroken);
    EXPECT_EQ(s.UitslagTekst(s.Wedstrijden()[0]), QStringLiteral(" 5.0 -  3.0"));
    ASSERT_TRUE(s.Opslaan());
    EXPECT_TRUE(s.Opgeslagen());
    EXPECT_EQ(Laatste(), 1);

    const std::vector<bond::TeamUitslag> r = Rijen(1);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].TeamNummer, 11);
    EXPECT_EQ(r[0].Lokatie, QStringLiteral("T"));
    EXPECT_EQ(r[0].Score, 2);
    EXPECT_EQ(r[0].BordPunten, 5);
    EXPECT_EQ(r[0].Speeldatum, QDate(2024, 10, 5));
    EXPECT_EQ(r[1].TeamNummer, 12);
    EXPECT_EQ(r[1].Lokatie, QStringLiteral("U"));
    EXPECT_EQ(r[1].Score, 0);
    EXPECT_EQ(r[1].BordPunten, 3);
    EXPECT_TRUE(r[2].Afgebroken);
    EXPECT_EQ(r[2].Score, 1);
    EXPECT_TRUE(p.db.findRow(QStringLiteral("TmUitsl"), {{"TeamNummer", 13}, {"Ronde", 1}})->isNull(u"BordPunten"));

    // Read again with whole-number board values: halves are still kept as numbers, a date change
    // alone stores them unchanged.
    p.db.updateRows(QStringLiteral("TmUitsl"), {{"TeamNummer", 11}, {"Ronde", 1}}, {{"BordPunten", 4.5}});
    p.Jaargegevens.PuntenRemiseExtSpeler = 1;
    p.Jaargegevens.PuntenWinstExtSpeler = 2;
    TeamUitslagOmgeving o2 = Omgeving();
    TeamUitslagenSessie s2(o2);
    EXPECT_FALSE(s2.NieuweRonde());
    EXPECT_EQ(s2.Wedstrijden()[0].uitslag, (Uitslag{Soort::Score, 4.5, 3}));
    s2.ZetDatum(1, QDate(2024, 10, 12));
    ASSERT_TRUE(s2.Opslaan());
    EXPECT_EQ(Rijen(1)[0].BordPunten, 4.5);
    EXPECT_EQ(Rijen(1)[2].Speeldatum, QDate(2024, 10, 12));

    // Corrected: a match removed loses its rows; an emptied last round is withdrawn.
    s2.Verwijder(1);
    ASSERT_TRUE(s2.Opslaan());
    EXPECT_EQ(Rijen(1).size(), 2u);
    EXPECT_EQ(Laatste(), 1);
    s2.Verwijder(0);
    ASSERT_TRUE(s2.Opslaan());
    EXPECT_TRUE(Rijen(1).empty());
    EXPECT_EQ(Laatste(), 0);
    EXPECT_TRUE(ui.messages.empty());
}

// A team of another poule paired by hand is stored with this poule's round; storing the round again
// without that match removes its rows, also when the session stored it itself a moment before.
TEST_F(TeamUitslagen, TeamUitAndereGroepWeerVerwijderd)
{
    TeamUitslagOmgeving o = Omgeving();
    TeamUitslagenSessie s(o);
    while (!s.Wedstrijden().empty())
        s.Verwijder(0);
    EXPECT_EQ(s.Kies(11), TeamUitslagenSessie::Keuze::NieuweWedstrijd);
    EXPECT_EQ(s.Kies(21), TeamUitslagenSessie::Keuze::Compleet);
    s.Toets(0, Toets::ThuisOmhoog);
    ASSERT_TRUE(s.Opslaan());
    ASSERT_EQ(Rijen(1).size(), 2u);
    EXPECT_EQ(Rijen(1)[1].TeamNummer, 21);
    EXPECT_EQ(s.Kies(12), TeamUitslagenSessie::Keuze::NieuweWedstrijd);
    EXPECT_EQ(s.Kies(13), TeamUitslagenSessie::Keuze::Compleet);
    s.Verwijder(0);
    ASSERT_TRUE(s.Opslaan());
    const std::vector<bond::TeamUitslag> r = Rijen(1);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].TeamNummer, 12);
    EXPECT_EQ(r[1].TeamNummer, 13);
    EXPECT_FALSE(p.db.exists(QStringLiteral("TmUitsl"), {{"TeamNummer", 21}, {"Ronde", 1}}));
    EXPECT_TRUE(ui.messages.empty());
}

// Pairing by hand: a team already playing is refused, a repeated home match asks, a match without
// away team refuses the store; the check on OK names the first team without a match.
TEST_F(TeamUitslagen, IndelenMetDeHand)
{
    ClubBouwer(p.db, Jaar).teamUitslag({.TeamNummer = 13, .Ronde = 1, .Poule = 1, .Tegenstander = 12, .Lokatie = "T", .Score = 1, .BordPunten = 4})
        .teamUitslag({.TeamNummer = 12, .Ronde = 1, .Poule = 1, .Tegenstander = 13, .Lokatie = "U", .Score = 1, .BordPunten = 4});
    p.Poulegegevens.Gegevens[1].LaatstIngevoerdeTeamRonde = 1;
    TeamUitslagOmgeving o = Omgeving();
    TeamUitslagenSessie s(o);
    s.Open(1, 2);
    EXPECT_TRUE(s.Wedstrijden().empty());
    EXPECT_EQ(s.AantalRonden(), 2);
    EXPECT_EQ(s.Kies(13), TeamUitslagenSessie::Keuze::NieuweWedstrijd);
    EXPECT_TRUE(s.Gespeeld(13, 12));
    EXPECT_FALSE(s.Gespeeld(12, 13)); // the return match is no repeat
    ui.answers = {Answer::No};
    EXPECT_EQ(s.Kies(12), TeamUitslagenSessie::Keuze::NietGekozen);
    EXPECT_EQ(s.Kies(13), TeamUitslagenSessie::Keuze::AlIngedeeld);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_FALSE(s.Toets(0, Toets::ThuisOmhoog)); // waits for its away team
    EXPECT_FALSE(s.Opslaan());
    EXPECT_EQ(ui.messages.size(), 3u);
    EXPECT_TRUE(Rijen(2).empty());

    EXPECT_EQ(s.Kies(14), TeamUitslagenSessie::Keuze::Compleet);
    // One match of four teams: the first team without one (names in the program's order) is asked about.
    ui.answers = {Answer::No};
    EXPECT_FALSE(s.Compleet());
    EXPECT_TRUE(ui.questions.back().startsWith(QStringLiteral("<b>Bos & \"Zonen\"</b> ")));
    s.Kies(11);
    s.Kies(12);
    EXPECT_TRUE(s.Compleet());
    s.Verwijder(0);
    ui.answers = {Answer::Yes};
    EXPECT_TRUE(s.Compleet());
    EXPECT_TRUE(ui.questions.back().startsWith(QStringLiteral("Amersfoort ")));
    ASSERT_TRUE(s.Opslaan());
    EXPECT_EQ(Rijen(2).size(), 2u);
    EXPECT_EQ(Laatste(), 2);
    ui.messages.clear();
}

// Moving on: beyond the next round to enter is refused; past one round robin from the last entered
// round only on Yes.
TEST_F(TeamUitslagen, NaarEenAndereRonde)
{
    p.Poulegegevens.Gegevens[1].LaatstIngevoerdeTeamRonde = 3;
    TeamUitslagOmgeving o = Omgeving();
    TeamUitslagenSessie s(o);
    EXPECT_EQ(s.Ronde(), 3);
    EXPECT_EQ(s.RondenPerCyclus(), 3);
    EXPECT_EQ(s.AantalRonden(), 4);
    EXPECT_FALSE(s.MagNaarRonde(5));
    EXPECT_EQ(ui.messages.size(), 1u);
    ui.answers = {Answer::Cancel, Answer::Yes};
    EXPECT_FALSE(s.MagNaarRonde(4));
    EXPECT_TRUE(s.MagNaarRonde(4));
    EXPECT_TRUE(s.MagNaarRonde(2));
    ui.messages.clear();
}

// A store that fails half-way (the away team's row is refused) writes nothing, keeps the poule's
// counter and the session's changes, and says why.
TEST_F(TeamUitslagen, MislukteOpslagLaatAllesZoalsHetWas)
{
    TeamUitslagOmgeving o = Omgeving();
    TeamUitslagenSessie s(o);
    s.Toets(0, Toets::ThuisOmhoog);
    ASSERT_TRUE(s.Opslaan());
    const std::vector<bond::TeamUitslag> voor = Rijen(1);
    p.db.exec(QStringLiteral("CREATE TRIGGER weiger BEFORE INSERT ON TmUitsl WHEN NEW.TeamNummer = 14 BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    s.Toets(0, Toets::ThuisOmhoog);
    s.Toets(1, Toets::ThuisOmlaag);
    EXPECT_FALSE(s.Opslaan());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
    EXPECT_TRUE(ui.messages[0].second.contains(QStringLiteral("geweigerd")));
    const std::vector<bond::TeamUitslag> na = Rijen(1);
    ASSERT_EQ(na.size(), voor.size());
    for (size_t i = 0; i < na.size(); ++i)
        EXPECT_EQ(na[i].BordPunten, voor[i].BordPunten);
    EXPECT_EQ(p.Poulegegevens.Gegevens[1].LaatstIngevoerdeTeamRonde, 1);
    EXPECT_TRUE(s.Gewijzigd());
    ui.messages.clear();
}

// Ranking the teams: every poule of the season, rounds up to each poule's last entered one; a failure
// keeps the stored standings.
TEST_F(TeamUitslagen, TeamsSorteren)
{
    // A stored round owes the standings, marked with the round, until they are made.
    ASSERT_TRUE(p.Jaargegevens.Write(p.db, p.sel));
    auto schuldig = [this] {
        TJaargeg j;
        Selectie sel = p.sel;
        EXPECT_TRUE(j.Read(p.db, sel, p.ClubTeamGegevens));
        return j.BondsteamsSorteren;
    };
    TeamUitslagOmgeving o = Omgeving();
    TeamUitslagenSessie s(o);
    s.Toets(0, Toets::ThuisOmlaag);
    s.Toets(1, Toets::ThuisOmhoog);
    EXPECT_FALSE(schuldig());
    ASSERT_TRUE(s.Opslaan());
    EXPECT_TRUE(schuldig());
    ASSERT_TRUE(SorteerTeams(o.kern(), p.Jaargegevens, p.Poulegegevens));
    EXPECT_FALSE(schuldig());
    std::vector<bond::TeamStandMetNaam> st = bond::TeamStandenVanPoule(p.db, Jaar, 1);
    ASSERT_EQ(st.size(), 4u);
    // 12 won away and 13 at home, both 4.5 to 3.5: the names decide.
    EXPECT_EQ(st[0].stand.TeamNummer, 13);
    EXPECT_EQ(st[0].stand.AantalPunten, 2);
    EXPECT_EQ(st[0].stand.AantalBordPunten, 4.5);
    EXPECT_EQ(st[1].stand.TeamNummer, 12);
    EXPECT_EQ(st[2].stand.TeamNummer, 11);
    EXPECT_EQ(st[3].stand.TeamNummer, 14);
    EXPECT_EQ(bond::TeamStandenVanPoule(p.db, Jaar, 2).size(), 2u);

    // Team 22's line differs from what the ranking derives, so it is written again, and refused.
    p.db.exec(QStringLiteral("UPDATE Afgtmgeg SET AantalPunten = 99 WHERE TeamNummer = 22"));
    p.db.exec(QStringLiteral("CREATE TRIGGER weiger BEFORE INSERT ON Afgtmgeg WHEN NEW.TeamNummer = 22 BEGIN SELECT RAISE(ABORT, 'vol'); END"));
    recordtabellen::ZetBondsMarkering(p.db, Jaar, recordtabellen::BondsMarkering::Teams, true);
    EXPECT_FALSE(SorteerTeams(o.kern(), p.Jaargegevens, p.Poulegegevens));
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(bond::TeamStandenVanPoule(p.db, Jaar, 1).size(), 4u);
    EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT AantalPunten FROM Afgtmgeg WHERE TeamNummer = 22")).toDouble(), 99);
    EXPECT_TRUE(schuldig()) << "a failed ranking still owes the standings";
    ui.messages.clear();
}

// The ranking writes only the lines that change, so every stored line that differs from what it derives
// must be found: a changed value, an empty one, a missing line, a line of the season for a team it no
// longer has. Each is put right; a line of another season stays.
TEST_F(TeamUitslagen, TeamsSorterenHerstelt)
{
    TeamUitslagOmgeving o = Omgeving();
    TeamUitslagenSessie s(o);
    s.Toets(0, Toets::ThuisOmhoog);
    ASSERT_TRUE(s.Opslaan());
    p.db.exec(QStringLiteral("INSERT INTO Afgtmgeg (TeamNummer, Jaar, AantalPunten) VALUES (98, %1, 3)").arg(Jaar - 1));
    ASSERT_TRUE(SorteerTeams(o.kern(), p.Jaargegevens, p.Poulegegevens));
    const auto regels = [this] {
        QStringList uit;
        for (const db::Row& r : p.db.query(QStringLiteral("SELECT * FROM Afgtmgeg ORDER BY TeamNummer")).all()) {
            QStringList velden;
            for (int i = 0; i < r.count(); ++i)
                velden << r.value(i).toString();
            uit << velden.join(QLatin1Char('|'));
        }
        return uit;
    };
    const QStringList juist = regels();
    ASSERT_EQ(juist.size(), 7);
    for (const QString& schade : {QStringLiteral("UPDATE Afgtmgeg SET AantalBordPunten = 1.25 WHERE TeamNummer = 12"),
                                 QStringLiteral("UPDATE Afgtmgeg SET RangNummer = NULL WHERE TeamNummer = 13"),
                                 QStringLiteral("UPDATE Afgtmgeg SET Jaar = %1 WHERE TeamNummer = 21").arg(Jaar + 1),
                                 QStringLiteral("DELETE FROM Afgtmgeg WHERE TeamNummer = 11"),
                                 QStringLiteral("INSERT INTO Afgtmgeg (TeamNummer, Jaar) VALUES (99, %1)").arg(Jaar)}) {
        p.db.exec(schade);
        ASSERT_NE(regels(), juist) << qPrintable(schade);
        ASSERT_TRUE(SorteerTeams(o.kern(), p.Jaargegevens, p.Poulegegevens)) << qPrintable(schade);
        EXPECT_EQ(regels(), juist) << qPrintable(schade);
    }
}

// The four lists with a team name that is markup: text files as golden files, HTML escaped and
// tidy-clean, the cross table of the standings.
TEST_F(TeamUitslagen, Lijsten)
{
    TeamUitslagOmgeving o = Omgeving();
    {
        TeamUitslagenSessie s(o);
        s.Toets(0, Toets::ThuisOmhoog);
        s.Toets(1, Toets::GeenUitslag);
        ASSERT_TRUE(s.Opslaan());
    }
    ASSERT_TRUE(SorteerTeams(o.kern(), p.Jaargegevens, p.Poulegegevens));
    const teamlijsten::Kop kop{QStringLiteral("Lijst"), QStringLiteral("Seizoen 2024-2025"), {}, {}, QStringLiteral("P01rnglst")};
    const QChar komma(QLatin1Char(','));

    const std::vector<bond::TeamStandMetNaam> st = bond::TeamStandenVanPoule(p.db, Jaar, 1);
    const listkit::ListDescription rang = teamlijsten::RanglijstLijst(st, false, true, komma, teamlijsten::Afbreken::Toegestaan, kop);
    QStringList tekst = listkit::textLines(rang);
    tekst << teamlijsten::KruisTabel(st, bond::TeamUitslagenVanPoule(p.db, Jaar, 1), 1, true, komma);
    VergelijkGolden(listkit::textBytes(tekst), QStringLiteral("federation/ranglijst.txt"));
    // With the English headings every figure heading stands whole and apart on paper too, where the
    // columns stand side by side without a gap and a heading too wide for its column is cut.
    teamlijsten::Kop engels = kop;
    engels.koppen = {QStringLiteral("No"), QStringLiteral("Team"), QStringLiteral("Played"), QStringLiteral("Points"),
                     QStringLiteral("Board pts"), QStringLiteral("Adjourned")};
    const listkit::ListDescription rangEn = teamlijsten::RanglijstLijst(st, false, true, komma, teamlijsten::Afbreken::Toegestaan, engels);
    ASSERT_EQ(rangEn.columns.size(), 6u);
    for (size_t k = 3; k < rangEn.columns.size(); ++k)
        EXPECT_GT(rangEn.columns[k].width, rangEn.columns[k].heading.size()) << rangEn.columns[k].heading.toStdString();
    // A team without an adjourned match: an empty cell, and a "-" in HTML.
    EXPECT_TRUE(rang.rows->cell(0, 5, listkit::Output::Text).isEmpty());
    EXPECT_TRUE(listkit::htmlList(rang, HtmlInstellingen()).contains(">-</td>"));
    // A season that does not allow adjourning: the column is in no output.
    const listkit::ListDescription zonder = teamlijsten::RanglijstLijst(st, false, true, komma, teamlijsten::Afbreken::NietToegestaan, engels);
    EXPECT_EQ(zonder.columns[5].width, 0);
    EXPECT_FALSE(listkit::textList(zonder).contains("Adjourned"));
    EXPECT_FALSE(listkit::htmlList(zonder, HtmlInstellingen()).contains("Adjourned"));
    EXPECT_FALSE(listkit::htmlList(zonder, HtmlInstellingen()).contains(">-</td>"));

    const listkit::ListDescription uitsl = teamlijsten::UitslagenLijst(teamlijsten::LeesPouleUitslagen(o, 1, true), kop);
    VergelijkGolden(listkit::textList(uitsl), QStringLiteral("federation/uitslagen.txt"));
    const listkit::ListDescription geen = teamlijsten::ZonderUitslagLijst(teamlijsten::LeesZonderUitslag(o), QStringLiteral("geen uitslag"), kop);
    ASSERT_EQ(geen.rowCount(), 1);
    EXPECT_EQ(geen.rows->cell(0, 2, listkit::Output::Text), QStringLiteral("Amersfoort"));
    const listkit::ListDescription club = teamlijsten::ClubteamLijst(teamlijsten::LeesClubteamWedstrijden(o, 0, true), kop);
    ASSERT_EQ(club.rowCount(), 1);
    EXPECT_EQ(club.rows->cell(0, 5, listkit::Output::Text), QStringLiteral("4.5 - 3.5"));

    for (const listkit::ListDescription* d : {&rang, &uitsl, &club}) {
        const QByteArray html = listkit::htmlList(*d, HtmlInstellingen());
        EXPECT_FALSE(html.contains("<b>Bos"));
        EXPECT_TRUE(html.contains("&lt;b&gt;Bos &amp; &quot;Zonen&quot;&lt;/b&gt;"));
        TidyZonderFouten(html);
    }
    VergelijkGolden(listkit::htmlList(uitsl, HtmlInstellingen()), QStringLiteral("federation/uitslagen.htm"));
}

} // namespace
} // namespace club::test
