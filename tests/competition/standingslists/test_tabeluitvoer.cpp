// The outputs of the cross table and the score table: golden text and HTML files of a small Keizer
// and a small Swiss competition with names that need escaping, the pages checked by tidy, and the
// print models against the list kit's page layout.
#include "app/records/competitiecodes.h"
#include "tabelfixture.h"

#include "app/listkit/listwriters.h"
#include "app/records/algemeen.h"
#include "testsupport.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <set>
#include <gtest/gtest.h>

using namespace club;
using namespace club::standingslists;
using namespace club::standingslists::test;
using listkit::Orientation;

namespace {

// Builds one fixed set of settings, so the golden files don't depend on anything stored. A changed
// value that reaches the text or the pages means the golden files must be written again. Tests
// that need another setting change their own copy; fields not set here keep the defaults of
// TAlgemeen.
TAlgemeen Instellingen()
{
    TAlgemeen s;
    s.HTMLCharsetUTF8 = true;
    s.HTMLBorder = true;
    s.RuimteTussenCellen = 2;
    s.LetterGrootteHTML = 10;
    s.HTMLHeaderLetterGrootte = 14;
    s.HTMLHeaderFontStyle = 1;
    s.HTMLHeaderFontName = QStringLiteral("Arial");
    s.HTMLLijstFontName = QStringLiteral("Verdana");
    s.HTMLBackgrnd = QStringLiteral("FFFFFF");
    s.HTMLEvenBackgrnd = QStringLiteral("EFEFEF");
    s.HTMLHeaderBackgrnd = QStringLiteral("C0C0C0");
    s.HTMLWebsiteLijstFontColor = QStringLiteral("000000");
    s.HTMLWebsiteHeaderFontColor = QStringLiteral("000080");
    s.LetterGrootte = 10;
    s.LetterGrootteKop = 14;
    s.AantalRegels = 60;
    return s;
}

// Compares with tests/data/standingslists/<name>; with TM_WRITE_GOLDEN set the file is written
// instead, to be looked at before it is committed.
void VergelijkGolden(const QByteArray& gemaakt, const QString& naam)
{
    const QString pad = club::test::testData(QStringLiteral("standingslists/") + naam);
    // Write mode returns before any comparison, so a run with the variable set passes whatever the
    // output looks like.
    if (qEnvironmentVariableIsSet("TM_WRITE_GOLDEN")) {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(gemaakt);
        return;
    }
    QFile f(pad);
    // A failed ASSERT in a helper returns from the helper alone: the calling test is marked as
    // failed but goes on with its next output.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pad.toStdString();
    // Both sides are decoded as UTF-8 so that a failure shows readable text. The file is opened
    // without QIODevice::Text, so on every platform its line endings must match those of the
    // output.
    EXPECT_EQ(QString::fromUtf8(gemaakt).toStdString(), QString::fromUtf8(f.readAll()).toStdString()) << naam.toStdString();
}

// tidy reads the page in the charset its head declares and may only miss the tables' "summary".
void TidyZonderFouten(const QByteArray& html)
{
    const QString tidy = QStandardPaths::findExecutable("tidy");
    // GTEST_SKIP leaves this helper, not the test. Without tidy the calling test carries on with
    // its other checks and is reported as skipped unless one of them fails.
    if (tidy.isEmpty())
        GTEST_SKIP() << "tidy is not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath("tabel.htm");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
    // Closing flushes the buffered bytes to disk; tidy, a separate process, could otherwise read
    // an empty or cut-off page.
    f.close();
    QProcess p;
    // The charset option follows the page itself, so one helper serves both values of
    // HTMLCharsetUTF8. With -q and -e tidy prints its complaints and not the tidied page.
    p.start(tidy, {"-q", "-e", html.contains("charset=UTF-8") ? "-utf8" : "-latin1", file});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString verslag = QString::fromUtf8(p.readAllStandardError());
    // tidy exits with 1 for warnings and 2 for errors. The missing summary is a warning, so 1 has
    // to pass here; the loop below then rejects any other warning.
    EXPECT_LT(p.exitCode(), 2) << verslag.toStdString();
    for (const QString& regel : verslag.split('\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(regel.endsWith("lacks \"summary\" attribute")) << regel.toStdString();
}

// A Keizer competition of four, one decimal, names that must be escaped.
struct Keizer {
    KruistabelInvoer kruis;
    TabelKop kop;

    Keizer()
    {
        // The special characters are spread over the names on purpose: & and tags in the first,
        // double quotes in the second and an apostrophe in the third, so one page exercises the
        // escaping of each.
        kruis.spelers = {Speler(11, "Jan & Piet", "<b>Bakker</b>", 98.5), Speler(12, "Zoë", "\"de\" Vries", 80),
                         Speler(13, "Q.", "O'Neill", 61), Speler(14, "Kees", "Smit", 40)};
        kruis.spelers[2].BeginPunten = 10;
        kruis.StartRonde = 1;
        kruis.EindRonde = 3;
        kruis.opmaak.CijfersPunten = 1;
        kruis.opmaak.BreedtePunten = 5;
        auto& r = kruis.uitslagen;
        // A game is entered twice, once from each side: in round 1 member 11 has 40 against 12,
        // and 12 has 0 with black against 11. With the two rows added below, each round has one
        // row for each of the four members. The score table test relies on the kinds that occur
        // here.
        r = {Rij(11, 1, 12, 40), Rij(12, 1, 11, 0, "Z"), Rij(13, 1, 14, 18.5), Rij(14, 1, 13, 18.5, "Z"),
             Rij(11, 2, 13, 30, "Z"), Rij(13, 2, 11, 0, "W"), Rij(12, 2, 0, 40, "", int(WedstrijdType::Oneven)),
             Rij(14, 2, 0, 0, "", int(WedstrijdType::Afgezegd)), Rij(11, 3, 14, 28.5, "", int(WedstrijdType::ReglementairGewonnen)),
             Rij(14, 3, 11, 0, "", int(WedstrijdType::ReglementairVerloren))};
        // The game between 12 and 13 in round 3 has been paired but not decided. Both of its rows
        // carry the flag; a change to one side must be made to the other as well.
        auto geen = Rij(12, 3, 13, 0);
        geen.GeenUitslag = true;
        r.push_back(geen);
        geen = Rij(13, 3, 12, 0, "Z");
        geen.GeenUitslag = true;
        r.push_back(geen);

        kop.titel = QStringLiteral("Kruistabel Keizer & <Co> na ronde 3 seizoen 2025-2026");
        kop.lijstNaam = QStringLiteral("Kruistabel");
        kop.BreedteVoornaam = 10;
        kop.BreedteNaam = 12;
        kop.basisnaam = QStringLiteral("C1Kruistabel");
    }
};

// A Swiss competition of three with two decimals and board points shown.
struct Zwitsers {
    KruistabelInvoer kruis;
    TabelKop kop;

    Zwitsers()
    {
        // The accented letters here all exist in Latin-1 as well, so the same names can go through
        // the page with HTMLCharsetUTF8 switched off.
        kruis.spelers = {Speler(21, "Anne-Marie", "Ångström", 1.5), Speler(22, "Bob", "Tables; DROP", 1),
                         Speler(23, "Éva", "Nagy", 0.5)};
        kruis.StartRonde = 1;
        kruis.EindRonde = 2;
        kruis.opmaak.MetBordpunten = true;
        kruis.opmaak.CijfersPunten = 2;
        kruis.opmaak.BreedtePunten = 5;
        // With three members one pair can play in a round and the third gets a row without an
        // opponent. Round 1 is 21 against 22, with 23 absent for an own reason; round 2 is 23
        // against 21, with 22 as the odd one out.
        Partij(kruis.uitslagen, 1, 21, 22, 1, 1);
        Partij(kruis.uitslagen, 2, 23, 21, 0, 1);
        kruis.uitslagen.push_back(Rij(22, 2, 0, 1, "", int(WedstrijdType::Oneven), 1));
        kruis.uitslagen.push_back(Rij(23, 1, 0, 0.5, "", EigenRedenCode(1), 0.5));
        kop.titel = QStringLiteral("Kruistabel Zomer \"Open\" seizoen 2025-2026");
        kop.lijstNaam = QStringLiteral("Kruistabel");
        kop.perc = false;
        kop.BreedteVoornaam = 10;
        kop.BreedteNaam = 12;
    }
};

// Takes both fixtures along the whole path: build the table, work out the print model, make the
// list for the text file, then make the page. The list needs the model even when only text is
// written, which is why the model comes first.
TEST(StandingsListsCrossTableOutput, GoldenFilesAndTidy)
{
    const TAlgemeen s = Instellingen();
    for (int variant = 0; variant < 2; ++variant) {
        const bool keizer = variant == 0;
        const KruistabelInvoer in = keizer ? Keizer().kruis : Zwitsers().kruis;
        const TabelKop kop = keizer ? Keizer().kop : Zwitsers().kop;
        const QString naam = keizer ? QStringLiteral("kruis_keizer") : QStringLiteral("kruis_zwitsers");
        const Kruistabel t = BouwKruistabel(in);
        const TabelPrintModel model = KruistabelPrintModel(t.n, s.LetterGrootte, kop, in.opmaak.BreedtePunten);
        VergelijkGolden(listkit::textList(KruistabelLijst(t, in.spelers, kop, in.opmaak, model)), naam + ".txt");
        const QByteArray html = KruistabelHtml(t, in.spelers, kop, in.opmaak, s, /*LaatstIngevoerdeRonde*/ 3);
        VergelijkGolden(html, naam + ".htm");
        // Member 11 is called "<b>Bakker</b>", so a name written without escaping would bring this
        // tag into the Keizer page. The check also means that the page's own markup can't use the
        // tag.
        EXPECT_FALSE(html.contains("<b>"));
        EXPECT_FALSE(html.contains("transparant"));
        TidyZonderFouten(html);

        // A copy, because s is used again for the next variant's golden page. This second page is
        // checked by tidy alone and has no golden file; it also covers HTMLTransparant.
        TAlgemeen latin1 = s;
        latin1.HTMLCharsetUTF8 = false;
        latin1.HTMLTransparant = true;
        TidyZonderFouten(KruistabelHtml(t, in.spelers, kop, in.opmaak, latin1, 3));
    }
}

TEST(StandingsListsCrossTableOutput, FirstGameColourOnlyWhileTheRoundRobinRuns)
{
    Keizer k;
    const Kruistabel t = BouwKruistabel(k.kruis);
    const TAlgemeen s = Instellingen();
    // Bakker had black against O'Neill: that cell is silver while fewer rounds than rows were played.
    EXPECT_TRUE(KruistabelHtml(t, k.kruis.spelers, k.kop, k.kruis.opmaak, s, 3).contains("Silver"));
    // The last argument is the number of rounds entered. Four rows with 3 rounds still show the
    // colour; at 4 the rounds are no longer fewer than the rows, so the silver has to go.
    EXPECT_FALSE(KruistabelHtml(t, k.kruis.spelers, k.kop, k.kruis.opmaak, s, 4).contains("Silver"));
    TAlgemeen zonderKop = s;
    // Without its head the page is a fragment that starts straight at a table row, so it must not
    // carry an html element of its own.
    zonderKop.GeenKopInHTML = true;
    const QByteArray rijen = KruistabelHtml(t, k.kruis.spelers, k.kop, k.kruis.opmaak, zonderKop, 3);
    EXPECT_TRUE(rijen.startsWith("<tr>"));
    EXPECT_FALSE(rijen.contains("<html>"));
}

// A Keizer score table with a value column, and the same per sub-group.
struct Score {
    ScoretabelInvoer in;
    ScoretabelKop kop;
    // Runs parallel to in.spelers by index: 40 belongs to member 11 and 37 to member 14.
    // Reordering the players means reordering this too. The initialiser runs before the
    // constructor body, which reads the values to fill Waarde.
    std::vector<int> startWaarden{40, 39, 38, 37};

    Score()
    {
        Keizer k;
        in.spelers = k.kruis.spelers;
        in.uitslagen = k.kruis.uitslagen;
        // The only row of round 4. The other three members have none there, which gives the table
        // cells of kind Geen next to one of kind EigenReden.
        in.uitslagen.push_back(Rij(12, 4, 0, 0, "", EigenRedenCode(1), 0));
        in.redenen = {1};
        in.StartRonde = 1;
        // One round past the last row, so that round 5 is empty for all members.
        in.EindRonde = 5;
        in.opmaak = k.kruis.opmaak;
        for (size_t i = 0; i < in.spelers.size(); ++i) {
            in.spelers[i].Waarde = QString::number(startWaarden[i]);
            // Members 11 and 12 form sub-group A, 13 and 14 form B. The players of a sub-group
            // stand next to each other in the list, as they do when rows are read per sub-group.
            in.spelers[i].Subgroep = i < 2 ? QStringLiteral("A") : QStringLiteral("B");
        }
        kop.kop = k.kop;
        kop.kop.titel = QStringLiteral("Scoretabel Keizer & <Co> seizoen 2025-2026");
        kop.kop.lijstNaam = QStringLiteral("Scoretabel");
        kop.waardeKop = QStringLiteral("Waarde");
        kop.rondeKop = QStringLiteral("Ronde");
        kop.subgroepWoord = QStringLiteral("Groep");
        kop.PuntenSysteem = int(PuntenSysteem::Keizer);
        // Counted in sixths of the start value: with 3, a round without a row is worth half of it,
        // so 40 gives 40 x 3 / 6 = 20.
        kop.FactorNietGespRonden = 3;
        // The texts are given by position, the heading first, so their order matters. One of them
        // holds angle brackets to test escaping in the legend too. The printed legend capitalises
        // the first letter: "extern" becomes "Extern".
        kop.legenda = {QStringLiteral("Legenda"), QStringLiteral("wit"), QStringLiteral("zwart"),
                       QStringLiteral("extern"), QStringLiteral("oneven"), QStringLiteral("afgezegd"),
                       QStringLiteral("reglementair gewonnen"), QStringLiteral("vrijgesteld"),
                       QStringLiteral("reglementair verloren"), QStringLiteral("nog geen uitslag"),
                       QStringLiteral("andere <redenen>"), QStringLiteral("niet gespeeld")};
    }
};

TEST(StandingsListsScoreTableOutput, GoldenFilesAndTidy)
{
    const TAlgemeen s = Instellingen();
    for (bool perSubgroep : {false, true}) {
        // A fresh fixture for each pass. The sub-group choice is set in the heading and not in the
        // input, so BouwScoretabel gets the same data both times and the difference arises in the
        // text and HTML output.
        Score sc;
        sc.kop.perSubgroep = perSubgroep;
        const Scoretabel t = BouwScoretabel(sc.in);
        const QString naam = perSubgroep ? QStringLiteral("score_subgroepen") : QStringLiteral("score_keizer");
        const TabelPrintModel model = ScoretabelPrintModel(t.rondes, s.LetterGrootte, sc.kop.kop,
                                                           sc.in.opmaak.BreedtePunten, int(PuntenSysteem::Keizer), true);
        VergelijkGolden(listkit::textList(ScoretabelLijst(t, sc.in.spelers, sc.kop, sc.in.opmaak, model)),
                        naam + ".txt");
        const QByteArray html = ScoretabelHtml(t, sc.in.spelers, sc.kop, sc.in.opmaak, s, sc.startWaarden);
        VergelijkGolden(html, naam + ".htm");
        EXPECT_TRUE(html.contains("SkyBlue")) << "an own reason shows its colour and its legend entry";
        EXPECT_TRUE(html.contains("#FFFFC0")) << "rounds without a row";
        TidyZonderFouten(html);
    }
}

// ---- The printed cells ------------------------------------------------------------------------------

const QColor Wit(255, 255, 255), Zilver(192, 192, 192), Grijs(128, 128, 128);

TEST(StandingsListsPrintCells, CrossTableFirstBlackCellsAndTheGreyDiagonal)
{
    Keizer k;
    const Kruistabel t = BouwKruistabel(k.kruis);
    // The colour checks below hold only for a table with one game a pair, so the test stops here
    // if the fixture no longer gives one.
    ASSERT_TRUE(t.EenPartijPerPaar);
    const TAlgemeen s = Instellingen();
    const listkit::ListDescription lijst = KruistabelLijst(
        t, k.kruis.spelers, k.kop, k.kruis.opmaak, KruistabelPrintModel(t.n, s.LetterGrootte, k.kop, k.kruis.opmaak.BreedtePunten));
    const int vast = 4; // number, first name, name, points
    for (int i = 0; i < t.n; ++i) {
        for (int c = 0; c < vast; ++c)
            EXPECT_FALSE(lijst.rows->printCell(i, c).background.isValid()) << "the names keep the row's shading";
        // The points keep a blank's gap to the grid, where their last digit ran into its line.
        const QString punten = lijst.rows->cell(i, vast - 1, listkit::Output::Print);
        // A printed 98.5 becomes "98.5 " with its trailing blank, while empty points stay empty
        // and don't turn into a lone blank.
        EXPECT_EQ(lijst.rows->printCell(i, vast - 1).text.value_or(QString()), punten.isEmpty() ? punten : punten + ' ');
        for (int j = 0; j < t.n; ++j) {
            const listkit::PrintCell cel = lijst.rows->printCell(i, vast + j);
            EXPECT_TRUE(cel.framed);
            EXPECT_FALSE(cel.halves);
            const QString tekst = t.cel(i, j).trimmed();
            // Judged on the trimmed text: a single character such as X keeps the normal size, and
            // two or more characters get the smaller one.
            EXPECT_EQ(cel.smaller, tekst.size() >= 2) << i << j;
            if (i == j) {
                EXPECT_EQ(cel.background, Grijs);
                // The grey already marks the diagonal, so a bare X is dropped while other text
                // stays. Since text is an optional, comparing it with QString() demands an empty
                // text that is really set; a cell without a text of its own would fail.
                EXPECT_EQ(cel.text, tekst == QLatin1String("X") ? QString() : tekst);
            } else {
                // White is also expected for a cell without a game: just the Z in kleur gives
                // silver.
                EXPECT_EQ(cel.background, t.kleur[size_t(i)][size_t(j)] == QLatin1Char('Z') ? Zilver : Wit) << i << j;
                EXPECT_EQ(cel.text, tekst);
            }
        }
    }
    // Bakker had black against O'Neill; the text file keeps its cells as they were.
    EXPECT_EQ(lijst.rows->printCell(0, vast + 2).background, Zilver);
    // The same game from the other side: O'Neill had white, so his cell stays white although
    // Bakker's is silver.
    EXPECT_EQ(lijst.rows->printCell(2, vast + 0).background, Wit);
    EXPECT_EQ(lijst.rows->cell(1, vast + 1, listkit::Output::Print), t.cel(1, 1));
    EXPECT_TRUE(lijst.legend.empty());

    // More than one game a pair: no first-game colours.
    Kruistabel herhaald = t;
    // Only the flag changes. The Z is still in kleur at (0, 2), so the white expected below shows
    // that the flag alone suppresses the colour.
    herhaald.EenPartijPerPaar = false;
    const listkit::ListDescription tweede = KruistabelLijst(herhaald, k.kruis.spelers, k.kop, k.kruis.opmaak,
                                                            KruistabelPrintModel(t.n, 10, k.kop, 5));
    EXPECT_EQ(tweede.rows->printCell(0, vast + 2).background, Wit);
}

TEST(StandingsListsPrintCells, CrossTableCellsOfTwoGamesAreSplit)
{
    // Filled by hand instead of through BouwKruistabel, so that one table of three holds each case
    // the test needs.
    Kruistabel t;
    t.n = 3;
    t.TweePartijenPerPaar = true;
    // The bar separates the first and second game: "2|0" has both scores, "1|" has the first only,
    // and an empty text means no game. On the diagonal the texts have no bar, once with X and once
    // with a 2.
    t.cellen = {{QStringLiteral(" X"), QStringLiteral("2|0"), QStringLiteral("1|")},
                {QStringLiteral("0|2"), QStringLiteral(" X"), QString()},
                {QStringLiteral("1|"), QString(), QStringLiteral("2")}};
    // Each entry is the colour of the row's player in the first game, so mirrored cells hold
    // opposite colours: W at (0, 1) and Z at (1, 0).
    t.kleur = {{QChar(), QLatin1Char('W'), QLatin1Char('Z')}, {QLatin1Char('Z'), QChar(), QChar()},
               {QLatin1Char('W'), QChar(), QChar()}};
    std::vector<TabelSpeler> spelers{Speler(1, "A", "Aa"), Speler(2, "B", "Bb"), Speler(3, "C", "Cc")};
    TabelKop kop;
    CelOpmaak opmaak;
    const listkit::ListDescription lijst = KruistabelLijst(t, spelers, kop, opmaak, KruistabelPrintModel(3, 10, kop, 4));
    const int vast = 4;
    auto cel = [&](int i, int j) { return lijst.rows->printCell(i, vast + j); };

    // Both games: the two scores with a line between them, on white.
    ASSERT_TRUE(cel(0, 1).halves);
    EXPECT_EQ(cel(0, 1).halves->first.text, QStringLiteral("2"));
    EXPECT_EQ(cel(0, 1).halves->second.text, QStringLiteral("0"));
    // An invalid colour means that this half has no background of its own.
    EXPECT_FALSE(cel(0, 1).halves->second.background.isValid());
    // The row's player had W in this first game. The mirrored cell, with Z, is not checked here.
    EXPECT_EQ(cel(0, 1).background, Wit);
    // "2|0" has three characters, yet it isn't made smaller: the limit of two characters seen with
    // whole cells doesn't count the joined text here.
    EXPECT_FALSE(cel(0, 1).smaller);
    // Only the first game: its colour, its score in the left half, the right half covered.
    ASSERT_TRUE(cel(0, 2).halves);
    EXPECT_EQ(cel(0, 2).background, Zilver);
    EXPECT_EQ(cel(0, 2).halves->first.text, QStringLiteral("1"));
    EXPECT_EQ(cel(0, 2).halves->second.text, QString());
    // The silver belongs to the whole cell, so the half of the game still to come needs its own
    // white to keep the colour on the first game.
    EXPECT_EQ(cel(0, 2).halves->second.background, Wit);
    EXPECT_EQ(cel(2, 0).background, Wit);
    ASSERT_TRUE(cel(2, 0).halves);
    // No game, and the diagonal: whole cells.
    EXPECT_FALSE(cel(1, 2).halves);
    EXPECT_EQ(cel(1, 2).background, Wit);
    EXPECT_FALSE(cel(2, 2).halves);
    EXPECT_EQ(cel(2, 2).background, Grijs);
    // The 2 stays on the grey, where an X would have been left out.
    EXPECT_EQ(cel(2, 2).text, QStringLiteral("2"));
}

TEST(StandingsListsPrintCells, ScoreTableColoursValuesAndLegend)
{
    Score sc;
    const Scoretabel t = BouwScoretabel(sc.in);
    const TabelPrintModel model = ScoretabelPrintModel(t.rondes, 10, sc.kop.kop, sc.in.opmaak.BreedtePunten, int(PuntenSysteem::Keizer), true);
    const listkit::ListDescription lijst = ScoretabelLijst(t, sc.in.spelers, sc.kop, sc.in.opmaak, model, sc.startWaarden);
    const int vast = 5; // number, first name, name, points, value
    // Collects the kinds the loop meets. Without the check after the loop, a fixture that lost a
    // kind would let its branch pass without ever being tested.
    std::set<RondeSoort> soorten;
    for (int i = 0; i < int(sc.in.spelers.size()); ++i)
        for (int r = 0; r < t.rondes; ++r) {
            const ScoreCel& c = t.cellen[size_t(i)][size_t(r)];
            const listkit::PrintCell pc = lijst.rows->printCell(i, vast + r);
            soorten.insert(c.soort);
            EXPECT_TRUE(pc.framed);
            EXPECT_EQ(pc.align, listkit::Alignment::Centre);
            EXPECT_EQ(pc.background, PrintKleur(c.soort)) << i << " " << r;
            EXPECT_EQ(lijst.rows->cell(i, vast + r, listkit::Output::Text), c.tekst) << "the text file as it was";
            if (c.soort == RondeSoort::Geen) // Keizer: StartWaarde x FactorNietGespRonden / 6
                EXPECT_EQ(pc.text, PuntenTekst(sc.startWaarden[size_t(i)] * 3 / 6.0, sc.in.opmaak).trimmed());
            else if (c.soort == RondeSoort::GeenUitslag)
                EXPECT_EQ(pc.text, PuntenTekst(c.punten, sc.in.opmaak).trimmed());
            else
                EXPECT_FALSE(pc.text) << i << " " << r;
        }
    for (RondeSoort soort : {RondeSoort::Geen, RondeSoort::GeenUitslag, RondeSoort::Wit, RondeSoort::Zwart,
                             RondeSoort::Oneven, RondeSoort::Afgezegd, RondeSoort::EigenReden})
        EXPECT_TRUE(soorten.count(soort)) << "the fixture shows kind " << int(soort);
    // The loop compares the cells with PrintKleur itself and would follow a wrong colour there;
    // these literal values pin the function down.
    EXPECT_EQ(PrintKleur(RondeSoort::Geen), QColor(255, 255, 192));
    EXPECT_EQ(PrintKleur(RondeSoort::GeenUitslag), QColor(128, 128, 0));
    EXPECT_EQ(PrintKleur(RondeSoort::Zwart), Zilver);
    EXPECT_EQ(PrintKleur(RondeSoort::Wit), Wit);
    EXPECT_EQ(PrintKleur(RondeSoort::Overig), Wit);
    EXPECT_EQ(PrintKleur(RondeSoort::EigenReden), QColor(166, 202, 240));

    // The legend: the colours beside white and silver, in their order; the own reasons' colour
    // only when the competition has reasons of its own.
    const std::vector<std::pair<QColor, QString>> verwacht{
        {QColor(0, 128, 128), "Extern"},          {QColor(0, 255, 0), "Afgezegd"},
        {QColor(255, 255, 0), "Oneven"},          {QColor(0, 255, 255), "Vrijgesteld"},
        {QColor(255, 0, 255), "Reglementair gewonnen"}, {QColor(255, 0, 0), "Reglementair verloren"},
        {QColor(128, 128, 0), "Nog geen uitslag"}, {QColor(255, 255, 192), "Niet gespeeld"}};
    // An ASSERT, because the loop below indexes the legend by the expected size and would run past
    // the end of a shorter one.
    ASSERT_EQ(lijst.legend.size(), verwacht.size());
    for (size_t i = 0; i < verwacht.size(); ++i) {
        EXPECT_EQ(lijst.legend[i].colour, verwacht[i].first) << i;
        EXPECT_EQ(lijst.legend[i].text, verwacht[i].second) << i;
    }
    // The table already had an own-reason cell while the legend above left the entry out: the flag
    // in the heading decides, not the cells. With it on, the ninth entry comes last.
    sc.kop.eigenRedenen = true;
    const listkit::ListDescription metRedenen = ScoretabelLijst(t, sc.in.spelers, sc.kop, sc.in.opmaak, model, sc.startWaarden);
    ASSERT_EQ(metRedenen.legend.size(), 9u);
    EXPECT_EQ(metRedenen.legend.back().colour, QColor(166, 202, 240));
    EXPECT_EQ(metRedenen.legend.back().text, QStringLiteral("Andere <redenen>"));

    // The legend follows the rows on the printed page.
    const listkit::PrintLayout layout = listkit::makePrintLayout(metRedenen, Instellingen());
    EXPECT_EQ(layout.pages.back().bands.back().kind, listkit::BandKind::Legend);
    EXPECT_EQ(layout.legend.items.size(), 9u);
}

TEST(StandingsListsPrintModel, CrossTableOrientationAndRefusals)
{
    TabelKop kop;
    // The widths in both letter sizes follow n x 3u + 30u: 34 x 24 + 240 = 1056 at u 8, and 51 x
    // 15 + 150 = 915 at u 5. The pairs 19/20, 33/34 and 50/51 stand on either side of the portrait
    // width, the landscape width and the column limit.
    const struct {
        int spelers, letter, breedtePunten;
        Orientation orientatie;
        PrintBezwaar bezwaar;
    } gevallen[] = {
        {19, 10, 4, Orientation::Portrait, PrintBezwaar::Geen},   // u 8, C 24: 19 x 24 + 240 = 696
        {20, 10, 4, Orientation::Landscape, PrintBezwaar::Geen},  // 720 > 718
        {33, 10, 4, Orientation::Landscape, PrintBezwaar::Geen},  // 1032
        {34, 10, 4, Orientation::Landscape, PrintBezwaar::TeBreed}, // 1056 > 1047
        {50, 6, 4, Orientation::Landscape, PrintBezwaar::Geen},   // u 5: 50 x 15 + 150 = 900
        {51, 6, 4, Orientation::Landscape, PrintBezwaar::TeVeelKolommen}, // fits, but more than 50
    };
    for (const auto& g : gevallen) {
        const TabelPrintModel m = KruistabelPrintModel(g.spelers, g.letter, kop, g.breedtePunten);
        EXPECT_EQ(m.orientatie, g.orientatie) << g.spelers;
        // A refused table still reports an orientation: both refused cases are expected to be
        // landscape.
        EXPECT_EQ(m.bezwaar, g.bezwaar) << g.spelers;
    }
}

TEST(StandingsListsPrintModel, ScoreTableOrientation)
{
    TabelKop kop;
    // u 8; Swiss rounds 2 characters (16 px), 28u + 8 = 232: 30 rounds 712 portrait, 31 landscape.
    EXPECT_EQ(ScoretabelPrintModel(30, 10, kop, 4, int(PuntenSysteem::Zwitsers), false).orientatie, Orientation::Portrait);
    // 31 x 16 + 232 = 728, which is over the 718 that fits in portrait.
    EXPECT_EQ(ScoretabelPrintModel(31, 10, kop, 4, int(PuntenSysteem::Zwitsers), false).orientatie, Orientation::Landscape);
    // Keizer rounds are BreedtePunten wide: 5 characters, 40 px; 13 rounds 752.
    EXPECT_EQ(ScoretabelPrintModel(12, 10, kop, 5, int(PuntenSysteem::Keizer), true).orientatie, Orientation::Portrait);
    // 12 x 40 + 232 = 712 still fits in portrait, and one round more doesn't.
    EXPECT_EQ(ScoretabelPrintModel(13, 10, kop, 5, int(PuntenSysteem::Keizer), true).orientatie, Orientation::Landscape);
    // The small letter keeps the width out of play. At letter size 10 the table would take 51 x 16
    // + 232 = 1048, more than the 1047 of the cross table cases, and the objection could be the
    // width instead of the number of columns.
    EXPECT_EQ(ScoretabelPrintModel(51, 4, kop, 4, int(PuntenSysteem::Zwitsers), false).bezwaar, PrintBezwaar::TeVeelKolommen);
}

// The printed columns the models hand to the list kit end where the models say, so the kit turns
// the page exactly when the check expects it and never drops a column the check let through.
TEST(StandingsListsPrintModel, KitLayoutFollowsTheModel)
{
    TAlgemeen s = Instellingen();
    // The two sizes around the turn to landscape and the largest that was let through at this
    // letter size.
    for (int n : {19, 20, 33}) {
        std::vector<TabelSpeler> spelers;
        for (int i = 0; i < n; ++i)
            spelers.push_back(Speler(100 + i, "Voornaam", "Achternaam"));
        KruistabelInvoer in;
        // No results are given: the number of columns follows from the players, so an empty table
        // is enough to test the layout.
        in.spelers = spelers;
        in.EindRonde = 1;
        const Kruistabel t = BouwKruistabel(in);
        TabelKop kop;
        const TabelPrintModel m = KruistabelPrintModel(n, s.LetterGrootte, kop, in.opmaak.BreedtePunten);
        const listkit::PrintLayout layout = listkit::makePrintLayout(KruistabelLijst(t, spelers, kop, in.opmaak, m), s);
        EXPECT_EQ(layout.orientation, m.orientatie) << n;
        EXPECT_EQ(layout.columnsRight(), m.breedte) << n;
        // The n opponents plus number, first name, name and points. A column dropped by the kit
        // would show up here even if the right edge agreed.
        EXPECT_EQ(int(layout.columns.size()), n + 4) << n;
    }
}

TEST(StandingsListsPrintModel, RowsPerPageAndSubgroupBands)
{
    TAlgemeen s = Instellingen();
    // Set high so that the height of the paper, and not this limit, decides how many rows a page
    // takes.
    s.AantalRegels = 100;
    // Captures s by reference, so the changes to AantalRegels further down take effect in later
    // calls. The first parameter, spelers, is used as the number of rounds; the number of rows is
    // fixed at 80.
    const auto rijenPerPagina = [&](int spelers, bool perSubgroep) {
        std::vector<TabelSpeler> rijen;
        for (int i = 0; i < 80; ++i) {
            rijen.push_back(Speler(100 + i, "V", "N"));
            rijen.back().Subgroep = i < 40 ? QStringLiteral("A") : QStringLiteral("B");
        }
        ScoretabelInvoer in;
        in.spelers = rijen;
        in.EindRonde = spelers; // round columns decide the orientation here
        ScoretabelKop kop;
        kop.perSubgroep = perSubgroep;
        const Scoretabel t = BouwScoretabel(in);
        const TabelPrintModel m = ScoretabelPrintModel(t.rondes, s.LetterGrootte, kop.kop, 4, int(PuntenSysteem::Zwitsers), false);
        return listkit::makePrintLayout(ScoretabelLijst(t, rijen, kop, in.opmaak, m), s);
    };
    // 10 rounds take 10 x 16 + 232 = 392 and stay in portrait; 40 rounds take 872 and turn the
    // page.
    const listkit::PrintLayout portret = rijenPerPagina(10, false);
    const listkit::PrintLayout landschap = rijenPerPagina(40, false);
    ASSERT_EQ(portret.orientation, Orientation::Portrait);
    ASSERT_EQ(landschap.orientation, Orientation::Landscape);
    // Both layouts hold the same 80 rows, so the difference comes from the lower landscape page.
    EXPECT_GT(portret.pages.front().rowCount(), landschap.pages.front().rowCount());
    s.AantalRegels = 20;
    EXPECT_EQ(rijenPerPagina(10, false).pages.front().rowCount(), 20) << "the limit holds in portrait too";
    EXPECT_EQ(rijenPerPagina(40, false).pages.front().rowCount(), 20);

    s.AantalRegels = 100;
    int banden = 0;
    // The layout is a temporary. Looping over its data member directly keeps it alive until the
    // loop ends; going through a function that returns a reference would not do so before C++23.
    for (const listkit::Page& p : rijenPerPagina(10, true).pages)
        for (const listkit::Band& b : p.bands)
            banden += b.kind == listkit::BandKind::SubgroupHeading;
    // Two is the minimum, one for A and one for B; the exact number is left open.
    EXPECT_GE(banden, 2) << "each sub-group starts with its band";
}


// The cross and score tables are grids of framed cells: the gap a list leaves after every so many rows
// split their lines on paper, so they have none, and a page holds as many rows as AantalRegels allows.
TEST(StandingsListsPrintModel, TheGridsRunUnbrokenOnPaper)
{
    TAlgemeen s = Instellingen();
    // With 30 players this must give exactly two pages, 25 rows and then 5.
    s.AantalRegels = 25;
    // Asks for a gap after every five rows. The value has to stay below 25, or the first page
    // would have no place where a gap could appear and the test would prove nothing.
    s.AantalRegelsPerGroep = 5;
    std::vector<TabelSpeler> spelers;
    for (int i = 0; i < 30; ++i)
        spelers.push_back(Speler(100 + i, "Voornaam", "Achternaam"));
    KruistabelInvoer kruis;
    kruis.spelers = spelers;
    kruis.EindRonde = 1;
    const Kruistabel k = BouwKruistabel(kruis);
    const TabelPrintModel km = KruistabelPrintModel(30, s.LetterGrootte, TabelKop{}, kruis.opmaak.BreedtePunten);
    ScoretabelInvoer score;
    score.spelers = spelers;
    score.EindRonde = 7;
    const Scoretabel t = BouwScoretabel(score);
    const TabelPrintModel sm = ScoretabelPrintModel(t.rondes, s.LetterGrootte, TabelKop{}, 4, int(PuntenSysteem::Zwitsers), false);
    const struct {
        const char* naam;
        listkit::PrintLayout layout;
    } tabellen[] = {{"cross table", listkit::makePrintLayout(KruistabelLijst(k, spelers, TabelKop{}, kruis.opmaak, km), s)},
                    {"score table", listkit::makePrintLayout(ScoretabelLijst(t, spelers, ScoretabelKop{}, score.opmaak, sm), s)}};
    for (const auto& [naam, layout] : tabellen) {
        // Stops the test before pages[0] is read if the division into pages is wrong.
        ASSERT_EQ(layout.pageCount(), 2) << naam;
        EXPECT_EQ(layout.pages[0].rowCount(), 25) << naam;
        for (const listkit::Page& pagina : layout.pages)
            for (size_t i = 1; i < pagina.bands.size(); ++i)
                if (pagina.bands[i].kind == listkit::BandKind::Row) {
                    // Only the legend keeps its distance from the last row.
                    EXPECT_NE(pagina.bands[i - 1].kind, listkit::BandKind::Spacing) << naam;
                    // Rows that follow each other must touch exactly, the top of one on the bottom
                    // of the one before, so a gap made without a Spacing band is caught too. A row
                    // right after another kind of band is not measured.
                    if (pagina.bands[i - 1].kind == listkit::BandKind::Row)
                        EXPECT_EQ(pagina.bands[i].top, pagina.bands[i - 1].top + pagina.bands[i - 1].height) << naam;
                }
    }
}

} // namespace
