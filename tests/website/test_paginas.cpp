// The pure pieces of the website's frame: safe file names, the menu's rows, the frames' heights.
#include "website/paginas.h"

#include "app/records/algemeen.h"

#include <gtest/gtest.h>

namespace club::website {
namespace {

TEST(WebsitePaginas, EveryWordMakesASafeFileNameAndNoTwoPagesShareOne)
{
    // The cases show the rules together: blanks between words become a hyphen, while dots,
    // slashes, colons, quotes, angle brackets and letters outside ASCII disappear. In "Überstand
    // ½" the blank ends up last and leaves no hyphen. When nothing remains, the given default is
    // used.
    const struct {
        const char* woord;
        const char* naam;
    } gevallen[] = {
        {"Ranglijst", "Ranglijst"},
        {"Cross table", "Cross-table"},
        {"../../etc/passwd", "etcpasswd"},
        {"C:\\Win dows\\", "CWin-dows"},
        {"<script>\"&'", "script"},
        {"Überstand ½", "berstand"},
        {"", "Standaard"},
        {"  / : * ? ", "Standaard"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(VeiligWoord(QString::fromUtf8(g.woord), QStringLiteral("Standaard")), QString::fromUtf8(g.naam)) << g.woord;

    // Words the text table lacks fall back to different names.
    PaginaWoorden w;
    QStringList namen;
    // The nine kinds get the same prefix, the same number and words that were never filled in,
    // which is the case where names could most easily collide.
    for (PaginaSoort s : {PaginaSoort::Speler, PaginaSoort::Uitslagen, PaginaSoort::Indeling, PaginaSoort::Kruistabel,
                          PaginaSoort::Scoretabel, PaginaSoort::Ranglijst, PaginaSoort::RanglijstRonde, PaginaSoort::Menu,
                          PaginaSoort::Index})
        namen << Bestandsnaam(QStringLiteral("C2-3"), s, 1, w);
    namen.removeDuplicates();
    // Nine names left after removing duplicates means that no two kinds overwrite each other's
    // file.
    EXPECT_EQ(namen.size(), 9);
    // A player's page is named by P and the number alone, while a round's results get R, the round
    // and the word. The prefix keeps competitions and cycles apart.
    EXPECT_EQ(Bestandsnaam(QStringLiteral("C1"), PaginaSoort::Speler, 12, w), QStringLiteral("C1P12.htm"));
    EXPECT_EQ(Bestandsnaam(QStringLiteral("C3-2"), PaginaSoort::Uitslagen, 1, w), QStringLiteral("C3-2R1Uitslagen.htm"));
}

TEST(WebsitePaginas, MenuRowsAndFrameHeights)
{
    // The division rounds up: 12 links at 5 a row need a third row for the last two, 10 fill
    // exactly two, and no links take no row at all.
    EXPECT_EQ(MenuRegels(12, 5), 3);
    EXPECT_EQ(MenuRegels(10, 5), 2);
    EXPECT_EQ(MenuRegels(0, 5), 0);
    // A setting of 0 or less (the settings store it as typed) gives one link a row, never a division by 0.
    EXPECT_EQ(MenuRegels(4, 0), 4);
    EXPECT_EQ(MenuRegels(4, -3), 4);

    // 20 ranked players, 7 rounds, heading font 10, list font 9, no standings per round.
    TAlgemeen s;
    s.HTMLHeaderLetterGrootte = 10;
    s.LetterGrootteHTML = 9;
    IndexInhoud i;
    // Seven rounds at five a row give two rows of links, and the height of the menu is worked out
    // with that number.
    i.menuRegels = MenuRegels(7, 5);
    i.ranglijst = 20;
    i.rondes = 7;
    EXPECT_EQ(MenuHoogte(i, s), 137);
    EXPECT_EQ(LijstHoogte(i, s), 652);
    i.standPerRonde = true;
    // Written as a sum to show that the links to the standings per round add 44 to the menu, with
    // all other input unchanged.
    EXPECT_EQ(MenuHoogte(i, s), 137 + 44);
}

TEST(WebsitePaginas, MenuLinksRoundsThatHaveAPageIntoTheListFrame)
{
    TAlgemeen s;
    s.HTMLCharsetUTF8 = true;
    MenuInhoud m;
    m.prefix = QStringLiteral("C1");
    m.titel = QStringLiteral("<Zomer> & Winter");
    m.rondes = 12;
    m.rondeMetPagina.assign(12, true);
    // The vector counts from 0 and the rounds from 1, so round r is found at index r - 1.
    m.rondeMetPagina[10] = false; // round 11 has no results
    m.perRegel = 5;
    m.rondeLabel = QStringLiteral("Uitslagen ronde:");
    m.lijsten = {{QStringLiteral("Ranglijst"), QStringLiteral("C1Ranglijst.htm")}};
    const QString html = QString::fromUtf8(MenuPagina(m, s));
    // The title is typed by the user and goes into the page escaped; the next line checks that the
    // raw form is nowhere.
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;Zomer&gt; &amp; Winter")));
    EXPECT_FALSE(html.contains(QStringLiteral("<Zomer>")));
    EXPECT_EQ(html.count(QStringLiteral("Uitslagen ronde:")), 1) << "the label in the first row only";
    // Eleven of the twelve rounds have a page, and the link to the standings makes twelve. A link
    // without this target would open in the menu's own frame.
    EXPECT_EQ(html.count(QStringLiteral("target=\"C1Lijst\"")), 12);
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"C1R12Uitslagen.htm\" target=\"C1Lijst\">12</a>")));
    // A number of one digit gets a non-breaking space on both sides, a number of two digits gets
    // none.
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"C1R1Uitslagen.htm\" target=\"C1Lijst\">&nbsp;1&nbsp;</a>")));
    // A round without results gets no link, as it would lead to a file that is not there.
    EXPECT_FALSE(html.contains(QStringLiteral("C1R11Uitslagen.htm")));
}

} // namespace
} // namespace club::website

// ---- A member's page and the pairing page over hand-made rounds ---------------------------------

#include "website/rondepaginas.h"
#include "lijstbestanden.h"
#include "tekst/pairingwords.h"
#include "tekst/results.h"
#include "tekst/roundlists.h"

#include <QRegularExpression>

namespace club::website {
namespace {

// A result row: member, round, kind, opponent, score in half points, colour, points.
standings::Uitslag Rij(int lid, int ronde, int soort, int tegen = 0, int score = 0, const char* kleur = "", double punten = 0)
{
    // The score counts half points, so 2 is a win, 1 a draw and 0 a loss, whereas the points are
    // what the competition awards for it. The defaults suit a row without opponent or colour.
    return {.Lidnummer = lid, .Ronde = ronde, .LidnummerTegenstander = tegen, .Score = score, .Kleur = QString::fromLatin1(kleur),
            .WedstrijdType = soort, .Punten = punten};
}

// The shared pool's words the pages ask for, in Dutch (all of one place: by number).
QString Woord(tekst::Bericht b)
{
    namespace w = tekst::Woorden;
    static const std::map<int, const char*> woorden{
        {w::Ronde.VolgNr(), "Ronde"}, {w::Afgezegd.VolgNr(), "Afgezegd"}, {w::Oneven.VolgNr(), "Oneven"},
        {w::Vrijgesteld.VolgNr(), "Vrijgesteld"}, {w::Extern.VolgNr(), "Extern"}, {w::Barrierepunten.VolgNr(), "Barrièrepunten"},
        {w::Totaal.VolgNr(), "Totaal"}, {w::Rating.VolgNr(), "Rating"}, {w::Startwaarde.VolgNr(), "Startwaarde"},
        {w::Speler.VolgNr(), "Speler:"}, {w::NietIngedeeld.VolgNr(), "Niet ingedeeld"}, {w::Reden.VolgNr(), "Reden"},
        {w::Wit.VolgNr(), "Wit"}, {w::Zwart.VolgNr(), "Zwart"}, {w::Nr.VolgNr(), "Nr"}, {w::Datum.VolgNr(), "Datum"},
        {w::PuntenVorigeWaarde.VolgNr(), "Punten vorige waarde"}};
    const auto gevonden = woorden.find(b.VolgNr());
    // A word not in the map comes back as w with its number, so a page that asks for an unexpected
    // word shows which one in the failed comparison.
    return gevonden == woorden.end() ? QStringLiteral("w%1").arg(b.VolgNr()) : QString::fromUtf8(gevonden->second);
}

// A Swiss competition of four rounds, two entered: Anna beats Bernhard with white and draws with
// the member named like a script; round 3 is dated, and Anna has announced an own absence for round 4.
roundlists::RondeLijnInvoer Zwitsers()
{
    roundlists::RondeLijnInvoer in;
    // The tests in this file use 0 for the Swiss system and 1 for Keizer; the system decides which
    // columns and closing lines a player's page has.
    in.c.PuntenSysteem = 0;
    // Four rounds with two entered leaves rounds 3 and 4 to come, which the player's page lists as
    // well.
    in.c.MaxAantalRonden = 4;
    in.c.LaatstIngevoerdeRonde = 2;
    in.c.PuntenWinst = 1;
    in.c.PuntenRemise = 0.5;
    in.c.PuntenOneven = 1;
    in.HuidigeRonde = 2;
    in.leden = {1, 2, 3};
    in.fmt.DecimalSeparator = QLatin1Char(',');
    in.CijfersPunten = 1;
    in.CijfersWP = 1;
    // Two decimals for SB, as a draw against a half-point total gives quarters: 0.5 times 1.5 is
    // 0,75.
    in.CijfersSB = 2;
    in.woord = [](tekst::Bericht b) { return Woord(b); }; // the words of the shared pool
    const auto deelnemer = [&](int lid, const char* voornaam, const char* naam) {
        // Indexing the map creates the participant, so the lambda both adds and fills. Fields it
        // does not set keep their defaults and may be changed afterwards, as is done for Anna
        // below.
        roundlists::LijnDeelnemer& d = in.deelnemers[lid];
        d.VolgNr = lid;
        d.HeeftNaam = true;
        d.Voornaam = QString::fromUtf8(voornaam);
        d.Naam = QString::fromUtf8(naam);
    };
    deelnemer(1, "Anna", "Aal");
    // The prefix of the surname stands with the first name, and the page joins the two with a
    // blank: Bernhard van Dijk.
    deelnemer(2, "Bernhard van", "Dijk");
    deelnemer(3, "Cor", "<script>");
    // Shown on a line of its own and added to the total: 1.5 from the games and 0.5 here make 2,0.
    in.deelnemers[1].BarrierePunten = 0.5;
    // The standings agree with the rows below: Anna has 1 + 0.5, Bernhard 0 + 1 for his bye, Cor 1
    // + 0.5. They are not computed from those rows here, so a change to one needs a change to the
    // other.
    in.stand[1] = {1.5, 1.5};
    in.stand[2] = {1, 1};
    in.stand[3] = {1.5, 1.5};
    // Must follow the assignment of the points, which replaces the whole entry and would put the
    // rating back to its default.
    in.stand[1].Rating = 1500;
    // Round 4 has no date on purpose, so its line must show an empty date cell.
    in.datums = {{1, QDate(2024, 10, 1)}, {2, QDate(2024, 10, 8)}, {3, QDate(2024, 10, 15)}};
    // This text takes the opponent's place in the line of round 4, which SpelerInvoer marks as an
    // absence.
    in.redenen[1] = {QStringLiteral("Vakantie"), 0};
    // A game is stored twice, once from each side, with the colour and score turned round. Kind 3
    // without an opponent is the bye: with three players one is left over in each round, Cor in
    // the first and Bernhard in the second.
    in.rijen = {Rij(1, 1, 0, 2, 2, "W", 1), Rij(2, 1, 0, 1, 0, "Z", 0), Rij(3, 1, 3, 0, 2, "", 1),
                Rij(1, 2, 0, 3, 1, "Z", 0.5), Rij(3, 2, 0, 1, 1, "W", 0.5), Rij(2, 2, 3, 0, 2, "", 1)};
    for (standings::Uitslag& u : in.rijen)
        u.Rating = u.Lidnummer == 1 ? 1500 : 0;
    return in;
}

SpelerPaginaInvoer SpelerInvoer()
{
    SpelerPaginaInvoer p;
    p.documentTitel = QStringLiteral("Rondeoverzicht");
    // Ten headings, of which the last is used only when the external rating is shown. The first
    // two are in lower case here and appear as Ronde and Datum on the page.
    p.koppen = QStringLiteral("ronde;datum;Tegenstander;Kleur;Score;Punten;WP;SB;Rating;Rating ext.").split(QLatin1Char(';'));
    p.StartRonde = 1;
    // The range covers the rounds played. Those still to come follow from the number of rounds of
    // the competition.
    p.EindRonde = 2;
    p.HuidigeRonde = 2;
    p.afwezig = {{4, 11}};
    p.woord = Woord;
    p.link = [](int lid) { return QStringLiteral("C1P%1.htm").arg(lid); };
    return p;
}

// The text of every cell, row by row (character references read back, tags left out).
std::vector<QStringList> Cellen(const QByteArray& html)
{
    // The lazy group stops at the first closing tag, so each match is one row, and the option lets
    // a row run over several lines.
    static const QRegularExpression rij(QStringLiteral("<tr[^>]*>(.*?)</tr>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cel(QStringLiteral("<td[^>]*>(.*?)</td>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    std::vector<QStringList> uit;
    for (auto r = rij.globalMatch(QString::fromUtf8(html)); r.hasNext();) {
        QStringList cellen;
        for (auto c = cel.globalMatch(r.next().captured(1)); c.hasNext();) {
            QString t = c.next().captured(1);
            // Tags go before the references are read back; the other way round, a name such as
            // <script> would turn into a tag and vanish from the text.
            t.remove(tag);
            // A non-breaking space becomes an underscore, so that it can be told from an ordinary
            // blank in the expected values.
            t.replace(QStringLiteral("&nbsp;"), QStringLiteral("_")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
            // The ampersand is read back last, so that an escaped &amp;lt; ends as &lt; and is not
            // unescaped twice.
            t.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            cellen << t;
        }
        uit.push_back(cellen);
    }
    return uit;
}

TEST(WebsiteSpelerPagina, RoundsToComeAndTheSwissTotalsInTheColumnsOfTheSystem)
{
    const roundlists::RondeLijnen lijnen(Zwitsers());
    const QByteArray html = SpelerPagina(lijnen, 1, SpelerInvoer(), test::HtmlInstellingen());
    // An assertion that fails inside the helper ends only the helper; this wrapper ends the test
    // too.
    ASSERT_NO_FATAL_FAILURE(test::TidyZonderFouten(html));
    const std::vector<QStringList> rijen = Cellen(html);
    // Title, headings, two rounds played, two to come, barrier points and the total.
    ASSERT_EQ(rijen.size(), 8u) << html.toStdString();
    EXPECT_EQ(rijen[0], QStringList{QStringLiteral("Speler: Anna Aal")});
    EXPECT_TRUE(html.contains("colspan=\"9\"")) << "nine columns in a Swiss competition";
    EXPECT_EQ(rijen[1], (QStringList{"Ronde", "Datum", "Tegenstander", "Kleur", "Score", "Punten", "WP", "SB", "Rating"}));
    // The result keeps its trailing blank as a non-breaking one.
    EXPECT_EQ(rijen[2], (QStringList{"1", "01-10-2024", "Bernhard van Dijk", "Wit", "1,0 _", "1,0", "1,0", "1,00", "1500"}));
    // A draw with Cor, who has 1.5 points: WP takes his points, 1,5, and SB takes them times the
    // score, 0.5 * 1.5 = 0,75.
    EXPECT_EQ(rijen[3], (QStringList{"2", "08-10-2024", "Cor <script>", "Zwart", "0,5 _", "0,5", "1,5", "0,75", "1500"}));
    // A round to come without an absence shows its number and date only; the next one has an
    // absence but no date.
    EXPECT_EQ(rijen[4], (QStringList{"3", "15-10-2024", "_", "_", "_", "_", "_", "_", "_"}));
    EXPECT_EQ(rijen[5], (QStringList{"4", "_", "Vakantie", "_", "_", "_", "_", "_", "_"}));
    // Five cells for nine columns: the label stands in for the first five, so that the value falls
    // under the points.
    EXPECT_EQ(rijen[6], (QStringList{"Barrièrepunten", "0,5", "_", "_", "_"}));
    // The points are 1 + 0.5 + 0.5 barrier = 2,0, WP is 1 + 1.5 = 2,5 and SB is 1 + 0.75 = 1,75.
    // Ratings are not added up, so that cell stays empty.
    EXPECT_EQ(rijen[7], (QStringList{"Totaal", "2,0", "2,5", "1,75", "_"}));
    // Opponents link to their pages; the name like a script is text.
    EXPECT_TRUE(html.contains("href=\"C1P2.htm\""));
    EXPECT_TRUE(html.contains("href=\"C1P3.htm\""));
    EXPECT_FALSE(html.contains("<script>"));
    EXPECT_TRUE(html.contains("<tr class=\"even\">"));

    // The external opponents' rating makes ten columns.
    roundlists::RondeLijnInvoer metTgst = Zwitsers();
    metTgst.RatingTgstTonen = true;
    const roundlists::RondeLijnen lijnen2(std::move(metTgst));
    EXPECT_EQ(SpelerKolommen(lijnen2), 10);
    EXPECT_TRUE(SpelerPagina(lijnen2, 1, SpelerInvoer(), test::HtmlInstellingen()).contains("colspan=\"10\""));
}

TEST(WebsiteSpelerPagina, KeizerStartValuePhasedOutAndTheNameCutInTheTitleOnly)
{
    roundlists::RondeLijnInvoer in = Zwitsers();
    in.c.PuntenSysteem = 1;
    in.c.StartpuntenMeetellen = true;
    in.c.FactorStartwrdMeetellen = 1;
    in.c.AantalRondenAfbStartptn = 4;
    in.deelnemers[1].StartWaarde = 40;
    in.deelnemers[1].Naam = QStringLiteral("Aal-Vandenberghe-Oostermeer");
    in.deelnemers[1].RondeVanStartpunten = 1;
    const roundlists::RondeLijnen lijnen(std::move(in));
    // Keizer has no WP and SB, which takes two of the nine columns away.
    EXPECT_EQ(SpelerKolommen(lijnen), 7);
    SpelerPaginaInvoer p = SpelerInvoer();
    // The lambda changes the round in p itself, so p still stands at round 4 when the page is made
    // once more at the end.
    const auto laatste = [&](int huidige) {
        p.HuidigeRonde = huidige;
        const std::vector<QStringList> rijen = Cellen(SpelerPagina(lijnen, 1, p, test::HtmlInstellingen()));
        // The last two lines are the start value and the total. Counting from the end keeps this
        // independent of the number of rounds above them.
        return std::vector<QStringList>(rijen.end() - 2, rijen.end());
    };
    // After 2 of 4 rounds half the start value is left; after 4 nothing, and the line stays.
    EXPECT_EQ(laatste(2)[0], (QStringList{"Startwaarde", "20,0", "_"}));
    // The start value counts for 40 * (4 - 2) / 4 = 20, and with 1 + 0.5 from the games that makes
    // 21,5. The barrier points set in Zwitsers are not part of this total.
    EXPECT_EQ(laatste(2)[1][1], QStringLiteral("21,5"));
    EXPECT_EQ(laatste(4)[0], (QStringList{"Startwaarde", "0,0", "_"}));
    const QByteArray html = SpelerPagina(lijnen, 1, p, test::HtmlInstellingen());
    // The heading keeps 24 of the name's 32 characters, while the document's title has it in full.
    EXPECT_EQ(Cellen(html)[0][0], QStringLiteral("Speler: Anna Aal-Vandenberghe-Oo"));
    EXPECT_TRUE(html.contains("<title>Rondeoverzicht - Anna Aal-Vandenberghe-Oostermeer</title>"));
}

TEST(WebsiteIndeling, TheRoundsAnnounced)
{
    // L is the last round entered, P the last round paired and M the number of rounds planned,
    // with 0 for no fixed number. The expected rounds lie after L and not beyond P.
    const struct {
        int systeem, methode, L, P, M, huidige, cycli, cyclus;
        std::vector<int> rondes;
    } gevallen[] = {
        {0, 0, 2, 3, 7, 2, 1, 1, {3}},          // the next round is paired
        {0, 0, 2, 2, 7, 2, 1, 1, {}},           // no pairing stored beyond the last entered round
        {1, 0, 2, 3, 0, 2, 1, 1, {3}},          // no last round planned
        {0, 0, 7, 8, 7, 7, 1, 1, {}},           // the last round has been reached
        {0, 7, 2, 5, 5, 2, 1, 1, {3, 4, 5}},    // a round-robin schedule: every round to come
        {0, 7, 5, 5, 5, 5, 1, 1, {}},
        {0, 0, 4, 5, 6, 3, 2, 1, {}},           // an earlier, finished cycle shown
        {0, 0, 4, 5, 6, 4, 2, 2, {5}},
    };
    for (const auto& g : gevallen) {
        // A fresh row for each case, so that no setting of an earlier case carries over.
        TGroepgegRij c;
        c.PuntenSysteem = g.systeem;
        c.IndelenOp = g.methode;
        c.LaatstIngevoerdeRonde = g.L;
        c.LaatstIngedeeldeRonde = g.P;
        c.MaxAantalRonden = g.M;
        c.AantalCycli = g.cycli;
        // The competition is split by cycle only in the cases with more than one. There the cycle
        // shown matters: an earlier one announces nothing, the current one its next round.
        c.CompetitiePerCyclus = g.cycli > 1;
        EXPECT_EQ(IndelingsRondes(c, g.huidige, g.cyclus), g.rondes) << g.L << ' ' << g.P << ' ' << g.M << ' ' << g.methode;
    }
}

// Nine players paired, one with a bye, a tenth with apologies.
roundlists::RondeLijnInvoer Negen()
{
    roundlists::RondeLijnInvoer in = Zwitsers();
    // Members 1 to 3 keep the names and points from Zwitsers; the seven added here get values
    // derived from their number, so an expected cell can be worked out by hand.
    for (int lid = 4; lid <= 10; ++lid) {
        roundlists::LijnDeelnemer& d = in.deelnemers[lid];
        d.VolgNr = lid;
        d.HeeftNaam = true;
        d.Voornaam = QStringLiteral("Speler");
        d.Naam = QString::number(lid);
        // The cast keeps the halves: member 7 gets 3.5 points, where a division of integers would
        // give 3. The rating comes after it because this line replaces the entry.
        in.stand[lid] = {double(lid) / 2, 0};
        in.stand[lid].Rating = 1000 + lid;
    }
    in.leden = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    return in;
}

IndelingRij Lijn(int nr, int wit, int zwart, int soort)
{
    return {nr, wit, zwart, soort};
}

TEST(WebsiteIndeling, GamesNumberedThenTheByeUnderItsHeading)
{
    const roundlists::RondeLijnen lijnen(Negen());
    IndelingsRonde r;
    r.ronde = 3;
    r.datum = QDate(2024, 10, 15);
    // Kind 0 is a game, 2 an absence with apologies and 3 the bye; a 0 for black means that there
    // is no opponent.
    r.rijen = {Lijn(1, 1, 2, 0), Lijn(2, 3, 4, 0), Lijn(3, 5, 6, 0), Lijn(4, 7, 8, 0), Lijn(5, 10, 0, 2), Lijn(6, 9, 0, 3)};
    std::sort(r.rijen.begin(), r.rijen.end(), [](const IndelingRij& a, const IndelingRij& b) {
        // Kind first, then number, so that the games come before the players without one. The page
        // follows the order it is given.
        return std::pair(a.WedstrijdType, a.Nr) < std::pair(b.WedstrijdType, b.Nr);
    });
    IndelingPaginaInvoer in;
    in.titel = QStringLiteral("Indeling");
    // The same day as the round. Later on the day is moved one further, and then the date must be
    // gone from the title.
    in.vandaag = QDate(2024, 10, 15);
    in.woord = Woord;
    in.puntenKop = QStringLiteral("Punten");
    in.link = [](int lid) { return QStringLiteral("C1P%1.htm").arg(lid); };
    TAlgemeen s = test::HtmlInstellingen();
    const QByteArray html = IndelingPagina(lijnen, {r}, in, s);
    ASSERT_NO_FATAL_FAILURE(test::TidyZonderFouten(html));
    const std::vector<QStringList> rijen = Cellen(html);
    ASSERT_EQ(rijen.size(), 8u) << html.toStdString();
    // Dated today: the date is shown.
    EXPECT_EQ(rijen[0], QStringList{QStringLiteral("Indeling Ronde 3 Datum 15-10-2024")});
    EXPECT_EQ(rijen[1], (QStringList{"Nr", "Wit", "Punten", "Rating", "Zwart", "Punten", "Rating"}));
    EXPECT_EQ(rijen[2], (QStringList{"1", "Anna Aal", "1,5", "1500", "Bernhard van Dijk", "1,0", "0"}));
    EXPECT_EQ(rijen[5], (QStringList{"4", "Speler 7", "3,5", "1007", "Speler 8", "4,0", "1008"}));
    // Only the bye below the games, under its heading, as a plain row.
    EXPECT_EQ(rijen[6], (QStringList{"Niet ingedeeld", "Reden"}));
    EXPECT_EQ(rijen[7], (QStringList{"Speler 9", "Oneven"}));
    const QStringList regels = QString::fromUtf8(html).split(QLatin1Char('\n'));
    // Of the four games the second and fourth are shaded. The line of the bye carries no class at
    // all, as the next check shows.
    EXPECT_EQ(regels.filter(QStringLiteral("<tr class=\"even\">")).size(), 2);
    EXPECT_TRUE(regels.filter(QStringLiteral("Speler 9")).value(0).startsWith(QStringLiteral("<tr><td")));
    EXPECT_TRUE(html.contains("href=\"C1P3.htm\""));

    // Every absence when the settings say so; dated yesterday: no date.
    s.InclRedenAfwezig = true;
    in.vandaag = QDate(2024, 10, 16);
    const std::vector<QStringList> alle = Cellen(IndelingPagina(lijnen, {r}, in, s));
    ASSERT_EQ(alle.size(), 9u);
    EXPECT_EQ(alle[0], QStringList{QStringLiteral("Indeling Ronde 3")});
    // The absence with apologies, kind 2, comes above the bye, kind 3, following the sorted rows.
    EXPECT_EQ(alle[7], (QStringList{"Speler 10", "Afgezegd"}));

    // An external game only when the settings list it, after the member's points and rating.
    r.rijen.insert(r.rijen.begin() + 4, Lijn(7, 4, 0, 1));
    // Member 4 now plays outside the club, so the second game loses its black player and nobody
    // appears twice.
    r.rijen[1] = Lijn(2, 3, 0, 0);
    // Still nine lines: the external game is left out until the setting below is on.
    EXPECT_EQ(Cellen(IndelingPagina(lijnen, {r}, in, s)).size(), 9u);
    s.AlleenPartijenInHTML = true;
    const std::vector<QStringList> extern_ = Cellen(IndelingPagina(lijnen, {r}, in, s));
    ASSERT_EQ(extern_.size(), 10u);
    // One cell with Extern stands where the opponent, the points and the rating would be. Member 4
    // has 4 / 2 = 2,0 points and rating 1004.
    EXPECT_EQ(extern_[6], (QStringList{"5", "Speler 4", "2,0", "1004", "Extern"}));
}

TEST(WebsiteIndeling, ARoundRobinScheduleHasATablePerRoundToComeUnderOneHead)
{
    const roundlists::RondeLijnen lijnen(Negen());
    std::vector<IndelingsRonde> rondes;
    // Each round gets one game between the members with the numbers of this round and the next,
    // plus a bye for member 9. The dates are null, so the titles carry none.
    for (int ronde = 3; ronde <= 5; ++ronde)
        rondes.push_back({ronde, QDate(), {Lijn(1, ronde, ronde + 1, 0), Lijn(2, 9, 0, 3)}});
    rondes.push_back({6, QDate(), {}}); // not paired: no table
    IndelingPaginaInvoer in;
    in.titel = QStringLiteral("Indeling");
    // As a schedule the page leaves out points and ratings, which are not known yet for later
    // rounds, and the headings shrink to three.
    in.schema = true;
    in.woord = Woord;
    const QByteArray html = IndelingPagina(lijnen, rondes, in, test::HtmlInstellingen());
    ASSERT_NO_FATAL_FAILURE(test::TidyZonderFouten(html));
    EXPECT_EQ(html.count("<!DOCTYPE"), 1);
    EXPECT_EQ(html.count("<table"), 3);
    const std::vector<QStringList> rijen = Cellen(html);
    // Three tables of five lines: title, headings, game, heading of the absences and the bye. The
    // third table therefore starts at index 10.
    ASSERT_EQ(rijen.size(), 15u);
    EXPECT_EQ(rijen[0], QStringList{QStringLiteral("Indeling Ronde 3")});
    EXPECT_EQ(rijen[1], (QStringList{"Nr", "Wit", "Zwart"}));
    EXPECT_EQ(rijen[2], (QStringList{"1", "Cor <script>", "Speler 4"}));
    EXPECT_EQ(rijen[4], (QStringList{"Speler 9", "Oneven"}));
    EXPECT_EQ(rijen[10], QStringList{QStringLiteral("Indeling Ronde 5")});
    // No round with lines: no page.
    EXPECT_TRUE(IndelingPagina(lijnen, {{6, QDate(), {}}}, in, test::HtmlInstellingen()).isEmpty());
}

} // namespace
} // namespace club::website
