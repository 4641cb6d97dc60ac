// The text, HTML and CSV writers of the list kit.
#include "listkittest.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace club;
using namespace club::listkit;
using namespace club::listkit::test;

namespace {

struct FitCase {
    const char* text;
    int width;
    Alignment align;
    const char* expected;
};

TEST(ListkitFitCell, CutsThenPadsByAlignment)
{
    const FitCase cases[] = {
        {"abc", 6, Alignment::Centre, " abc  "}, // odd blank behind, so the width is exact
        {"abcd", 6, Alignment::Centre, " abcd "},
        {"abc", 6, Alignment::Left, "abc   "},
        {"abc", 6, Alignment::Right, "   abc"},
        {"abcdefgh", 6, Alignment::Right, "abcdef"}, // cut first, from the left, whatever the alignment
        {"abcdefgh", 6, Alignment::Centre, "abcdef"},
        {"", 3, Alignment::Centre, "   "},
        {"abc", 0, Alignment::Left, ""}, // a stored width of 0 or less gives an empty cell
        {"abc", -4, Alignment::Right, ""},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(fitCell(QString::fromUtf8(c.text), c.width, c.align), QString::fromUtf8(c.expected))
            << c.text << " width " << c.width;
    }
}

TEST(ListkitFitCell, CountsCharactersNotUtf16Units)
{
    // "𝄞" takes two UTF-16 units; cutting between them would leave half a character.
    const QString clef = QString::fromUtf8("𝄞");
    EXPECT_EQ(fitCell(clef + "ab", 2, Alignment::Left), clef + "a");
    EXPECT_EQ(fitCell(clef, 3, Alignment::Right), "  " + clef);
    EXPECT_EQ(fitCell(QString::fromUtf8("€é"), 3, Alignment::Left), QString::fromUtf8("€é "));
}

TEST(ListkitAlignmentFrom, StoredValues)
{
    EXPECT_EQ(alignmentFrom(0), Alignment::Left);
    EXPECT_EQ(alignmentFrom(1), Alignment::Centre);
    EXPECT_EQ(alignmentFrom(2), Alignment::Right);
    EXPECT_EQ(alignmentFrom(7), Alignment::Left);
    EXPECT_EQ(alignmentFrom(-1), Alignment::Left);
}

TEST(ListkitTextList, MatchesGoldenFile)
{
    EXPECT_EQ(textList(smallList()), golden("list.txt"));
}

TEST(ListkitTextList, OwnHeadingLinesAndExtraLines)
{
    ListDescription list = smallList();
    list.textHeading = QStringList{"Ranglijst", "Competitie A", "Ronde 3"};
    list.textBeforeColumnHeadings = QStringList{"Groep A"};
    list.textEmptyLineAfterColumnHeadings = true;
    const QStringList lines = textLines(list);
    ASSERT_EQ(lines.size(), 3 + 1 + 1 + 1 + 1 + 4 + 1);
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"Ranglijst", "Competitie A", "Ronde 3"}));
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "Groep A");
    EXPECT_EQ(lines[5], " Nr Naam      Mid   Punten ");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "  1 Jansen &  abc     12.5 ");
    EXPECT_EQ(lines.back(), "");
}

TEST(ListkitTextList, EveryRowLineHasTheSameWidth)
{
    const QStringList lines = textLines(smallList());
    // Heading line and the four rows: 3+1 + 8+1 + 6+1 + 6+1 characters (the points column of width 5
    // as wide as its heading).
    for (int i = 3; i < 8; ++i)
        EXPECT_EQ(lines[i].size(), 27) << lines[i].toStdString();
}

// A heading is never cut: a column narrower than its heading takes the heading's width in characters
// (blanks after it do not count), its cells are cut to that width, and a hidden column stays out
// whatever its heading.
TEST(ListkitTextList, ColumnsAsWideAsTheirHeadings)
{
    ListDescription list;
    const QString clef = QString::fromUtf8("𝄞");
    list.columns = {
        {QStringLiteral("First name"), 9, Alignment::Left},
        {QStringLiteral("Pts   "), 3, Alignment::Right},
        {QStringLiteral("Hidden"), 0, Alignment::Left},
        {clef + clef, 1, Alignment::Left},
    };
    auto rows = std::make_shared<TableRows>();
    rows->add({"Anne-Marie-Louise", "2.5", "x", clef + "abc"});
    list.rows = rows;
    list.title = QStringLiteral("Cross table");
    const QStringList lines = textLines(list);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[2], QStringLiteral("First name Pts  ") + clef + clef + QLatin1Char(' '));
    EXPECT_EQ(lines[3], QStringLiteral("Anne-Marie 2.5  ") + clef + QStringLiteral("a "));
}

// A list whose row source answers per output, to see which texts each writer asks for.
class PerOutputRows : public RowSource {
public:
    int rowCount() const override { return 1; }
    QString cell(int, int, Output output) const override
    {
        switch (output) {
        case Output::Text: return "T";
        case Output::Html: return "H";
        case Output::Print: return "P";
        }
        return {};
    }
};

TEST(ListkitWriters, AskTheRowSourceForTheirOwnOutput)
{
    ListDescription list;
    list.columns = {{"K", 1, Alignment::Left}};
    list.rows = std::make_shared<PerOutputRows>();
    EXPECT_TRUE(textList(list).contains("\nT \n"));
    EXPECT_TRUE(htmlList(list, htmlSettings()).contains("<td class=\"wrap\">H</td>"));
    EXPECT_EQ(csvList(list), QByteArray("K\r\nP\r\n"));
}

TEST(ListkitHtmlEscape, MarkupCharactersAndKeptBlanks)
{
    EXPECT_EQ(htmlEscape(u"a & b < c > d \"e\" 'f'"), "a &amp; b &lt; c &gt; d &quot;e&quot; 'f'");
    EXPECT_EQ(htmlEscape(QStringLiteral("\u00A0\u00A0-")), "&nbsp;&nbsp;-");
    EXPECT_EQ(htmlEscape(u"&nbsp;"), "&amp;nbsp;"); // a text is never taken for markup
}

struct HtmlGolden {
    const char* file;
    void (*adjust)(TAlgemeen&);
};

TEST(ListkitHtmlList, MatchesGoldenFiles)
{
    const HtmlGolden cases[] = {
        {"list_utf8.htm", [](TAlgemeen&) {}},
        // ISO-8859-1 with "€" as a reference; plain heading row with its background; list font
        // bold and italic; heading italic; no border, no spacing.
        {"list_latin1_plainheading.htm",
         [](TAlgemeen& s) {
             s.HTMLCharsetUTF8 = false;
             s.HTMLBorder = false;
             s.RuimteTussenCellen = 0;
             s.HTMLLijstFontStyle = 3;
             s.HTMLHeaderFontStyle = 2;
         }},
        // Transparent: no table background, no heading background, no even rows.
        {"list_transparent.htm",
         [](TAlgemeen& s) {
             s.HTMLTransparant = true;
             s.HTMLHeaderFontStyle = 3;
         }},
        // Only the rows, to paste into another page.
        {"list_rows_only.htm", [](TAlgemeen& s) { s.GeenKopInHTML = true; }},
    };
    for (const HtmlGolden& c : cases) {
        TAlgemeen s = htmlSettings();
        c.adjust(s);
        const QByteArray expected = golden(c.file);
        ASSERT_FALSE(expected.isEmpty()) << c.file;
        EXPECT_EQ(htmlList(smallList(), s), expected) << c.file;
    }
}

TEST(ListkitHtmlList, HeadingTakesTheListColour)
{
    TAlgemeen s = htmlSettings();
    s.HTMLHeaderKleurisLijstKleur = true;
    const QByteArray html = htmlList(smallList(), s);
    EXPECT_FALSE(html.contains("C0C0C0"));
    EXPECT_TRUE(html.contains("<tr style=\"font-weight:bold\"><td"));
    EXPECT_TRUE(html.contains("background-color: #FFFFCC;\">")); // the table keeps its own
    s.HTMLHeaderFontStyle = 0;
    EXPECT_TRUE(htmlList(smallList(), s).contains("<tr ><td class=\"wrap\" align=\"right\">Nr</td>"));
}

TEST(ListkitHtmlList, NoSubtitleRowWithoutSubtitle)
{
    ListDescription list = smallList();
    list.subtitle.clear();
    const QByteArray html = htmlList(list, htmlSettings());
    EXPECT_EQ(html.count("colspan=\"4\""), 1);
}

TEST(ListkitHtmlList, BytesAreInTheDeclaredCharset)
{
    ListDescription list = smallList();
    auto rows = std::make_shared<TableRows>();
    rows->add({"1", QString::fromUtf8("Łódź 😀"), QString::fromUtf8("é"), QString::fromUtf8("€")});
    list.rows = rows;
    list.title = QString::fromUtf8("Stand € Ä");

    TAlgemeen s = htmlSettings();
    s.HTMLCharsetUTF8 = false;
    const QByteArray latin1 = htmlList(list, s);
    EXPECT_TRUE(latin1.contains("charset=ISO-8859-1"));
    EXPECT_TRUE(latin1.contains("&#321;\xF3" "d&#378; &#128512;")); // ó is Latin-1; beyond the basic plane: one reference
    EXPECT_TRUE(latin1.contains("<title>Stand &#8364; \xC4</title>"));
    EXPECT_TRUE(latin1.contains(">\xE9<"));
    EXPECT_FALSE(latin1.contains("\xC3")); // no UTF-8 sequence anywhere

    s.HTMLCharsetUTF8 = true;
    const QByteArray utf8 = htmlList(list, s);
    EXPECT_TRUE(utf8.contains("charset=UTF-8"));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(utf8);
    EXPECT_FALSE(decoder.hasError());
    EXPECT_TRUE(text.contains(QString::fromUtf8(">Łódź 😀<")));
    EXPECT_FALSE(utf8.contains("&#"));
}

TEST(ListkitHtmlList, HostileTextsStayText)
{
    ListDescription list = smallList();
    auto rows = std::make_shared<TableRows>();
    rows->add({"1", "</td></tr></table><script>alert(1)</script>", "\"><b>", "&amp;"});
    list.rows = rows;
    list.title = "</title><script>x</script>";
    TAlgemeen s = htmlSettings();
    s.HTMLLijstFontName = "Arial\"><script>y</script>";
    const QByteArray html = htmlList(list, s);
    EXPECT_FALSE(html.contains("<script>"));
    EXPECT_FALSE(html.contains("<b>"));
    EXPECT_TRUE(html.contains("&amp;amp;"));
    EXPECT_TRUE(html.contains("font-family:Arial&quot;&gt;&lt;script&gt;y&lt;/script&gt;\">"));
}

// Debian's tidy, reading the page in the charset its head declares, finds nothing to report but
// the "summary" attribute that HTML 4.01 asks of tables for screen readers: no errors, no unescaped
// "&", no unknown elements, no bytes that are invalid in the declared charset.
class ListkitHtmlTidy : public ::testing::Test {
protected:
    void checkClean(const QByteArray& html)
    {
        const QString tidy = QStandardPaths::findExecutable("tidy");
        if (tidy.isEmpty())
            GTEST_SKIP() << "tidy is not installed";
        const bool utf8 = html.contains("charset=UTF-8");
        EXPECT_TRUE(utf8 || html.contains("charset=ISO-8859-1"));
        QTemporaryDir dir;
        const QString file = dir.filePath("list.htm");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html);
        f.close();
        QProcess p;
        p.start(tidy, {"-q", "-e", utf8 ? "-utf8" : "-latin1", file});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString report = QString::fromUtf8(p.readAllStandardError());
        EXPECT_LT(p.exitCode(), 2) << report.toStdString();
        for (const QString& line : report.split('\n', Qt::SkipEmptyParts))
            EXPECT_TRUE(line.endsWith("Warning: <table> lacks \"summary\" attribute")) << line.toStdString();
    }
};

TEST_F(ListkitHtmlTidy, Utf8Page)
{
    checkClean(htmlList(smallList(), htmlSettings()));
}

TEST_F(ListkitHtmlTidy, Latin1PageWithPlainHeadingRow)
{
    TAlgemeen s = htmlSettings();
    s.HTMLCharsetUTF8 = false;
    s.HTMLHeaderFontStyle = 2;
    s.HTMLLijstFontStyle = 3;
    checkClean(htmlList(smallList(), s));
}

TEST_F(ListkitHtmlTidy, TransparentPageWithHostileTexts)
{
    ListDescription list = smallList();
    auto rows = std::make_shared<TableRows>();
    rows->add({"1", "</td></tr></table><script>alert(1)</script>", "\"><b>", QString::fromUtf8("€ & <")});
    list.rows = rows;
    TAlgemeen s = htmlSettings();
    s.HTMLTransparant = true;
    checkClean(htmlList(list, s));
    s.HTMLCharsetUTF8 = false;
    checkClean(htmlList(list, s));
}

TEST(ListkitCsvList, QuotesWhereNeeded)
{
    ListDescription list;
    list.columns = {{"Nr", 3, Alignment::Right}, {"Naam; voornaam", 20, Alignment::Left}, {"Opm", 10, Alignment::Left}};
    auto rows = std::make_shared<TableRows>();
    rows->add({"1", QString::fromUtf8("Ångström"), "zegt \"hoi\""});
    rows->add({"2", "regel\neen", QStringLiteral("\u00A0\u00A0-")});
    rows->add({"3", "", " spatie"});
    list.rows = rows;
    const QByteArray expected = "Nr;\"Naam; voornaam\";Opm\r\n"
                                "1;\xC3\x85ngstr\xC3\xB6m;\"zegt \"\"hoi\"\"\"\r\n"
                                "2;\"regel\neen\";\"  -\"\r\n"
                                "3;;\" spatie\"\r\n";
    EXPECT_EQ(csvList(list), expected);
}

// A text cell a spreadsheet would run as a formula is written to be read as text, behind an apostrophe; a number with
// its sign stays a number, and a sign further on changes nothing.
TEST(ListkitCsvList, ATextThatWouldBeAFormulaIsReadAsText)
{
    const std::pair<QString, QByteArray> gevallen[] = {
        {QStringLiteral("=cmd|' /C calc'!A0"), "\"'=cmd|' /C calc'!A0\""},
        {QStringLiteral("+31 6 1234 5678"), "\"'+31 6 1234 5678\""},
        {QStringLiteral("-2+3"), "\"'-2+3\""},
        {QStringLiteral("@SUM(A1)"), "\"'@SUM(A1)\""},
        {QStringLiteral("=HYPERLINK(\"http://x\";\"y\")"), "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
        {QStringLiteral("\t=1+1"), "\"'\t=1+1\""},
        {QStringLiteral("-"), "\"'-\""},
        {QStringLiteral("-12"), "-12"},
        {QStringLiteral("+3"), "+3"},
        {QStringLiteral("-1,5"), "-1,5"},
        {QStringLiteral("-1.234,50"), "-1.234,50"},
        {QStringLiteral("Jansen-de Vries"), "Jansen-de Vries"},
        {QStringLiteral("1-0"), "1-0"},
    };
    for (const auto& [cel, veld] : gevallen) {
        SCOPED_TRACE(cel.toStdString());
        ListDescription list;
        list.columns = {{"Naam", 20, Alignment::Left}};
        auto rows = std::make_shared<TableRows>();
        rows->add({cel});
        list.rows = rows;
        EXPECT_EQ(csvList(list), "Naam\r\n" + veld + "\r\n");
    }
}

TEST(ListkitWriters, ListWithoutRows)
{
    ListDescription list = smallList();
    list.rows = std::make_shared<TableRows>();
    EXPECT_FALSE(list.hasRows());
    EXPECT_EQ(textLines(list).size(), 2 + 1 + 1 + 1);
    EXPECT_EQ(csvList(list), QByteArray("Nr;Naam;Mid;Punten\r\n"));
    TAlgemeen s = htmlSettings();
    s.GeenKopInHTML = true;
    EXPECT_TRUE(htmlList(list, s).isEmpty());
}

} // namespace

namespace club::listkit::test {
namespace {

// Sub-group headings: in the text file a line before the first column headings and, at each further
// sub-group, an empty line, its line and the headings again; in HTML a row before each sub-group,
// escaped. The HTML document may have a title of its own.
TEST(ListkitWriters, SubgroupHeadingsAndDocumentTitle)
{
    ListDescription l;
    l.columns = {{QStringLiteral("Nr"), 2, Alignment::Right}, {QStringLiteral("Naam"), 6, Alignment::Left}};
    auto rijen = std::make_shared<TableRows>();
    rijen->add({QStringLiteral("1"), QStringLiteral("Aa")}, QStringLiteral("A"));
    rijen->add({QStringLiteral("2"), QStringLiteral("Bb")}, QStringLiteral("A"));
    rijen->add({QStringLiteral("1"), QStringLiteral("Cc")}, QStringLiteral("B&"));
    l.rows = rijen;
    l.title = QStringLiteral("Eindstand");
    l.documentTitle = QStringLiteral("Ranglijst <1>");
    l.subgroupWord = QStringLiteral("Groep");
    const QStringList regels = textLines(l);
    const QStringList verwacht = {"Eindstand", "", "Groep A", "Nr Naam   ", " 1 Aa     ", " 2 Bb     ", "",
                                  "Groep B&", "Nr Naam   ", " 1 Cc     ", ""};
    EXPECT_EQ(regels, verwacht);

    const QString html = QString::fromUtf8(htmlList(l, htmlSettings()));
    EXPECT_TRUE(html.contains("<title>Ranglijst &lt;1&gt;</title>"));
    EXPECT_EQ(html.count("colspan=\"2\">Groep A</td></tr>"), 1);
    EXPECT_EQ(html.count("colspan=\"2\">Groep B&amp;</td></tr>"), 1);
    EXPECT_LT(html.indexOf("Groep A"), html.indexOf(">Aa<"));
    EXPECT_LT(html.indexOf(">Bb<"), html.indexOf("Groep B"));

    l.subgroupWord.clear();
    EXPECT_FALSE(QString::fromUtf8(htmlList(l, htmlSettings())).contains("Groep"));
}

} // namespace
} // namespace club::listkit::test

namespace club::listkit::test {
namespace {

// Rows that the outputs treat apart: row 1 is left off paper and out of the page, row 2 heads the
// rows after it on the page, and a cell of row 3 covers the column after it.
class SplitRows : public TableRows {
public:
    bool inOutput(int row, Output output) const override { return row != 1 || output == Output::Text; }
    bool htmlHeading(int row) const override { return row == 2; }
    int htmlSpan(int row, int column) const override { return row >= 2 && column == 2 ? 3 : 1; }
};

// The page leaves out a column the list hides from it and a column of width 0, joins a cell over the
// columns it covers that the page writes, writes a heading row without shading, and shades the rows
// it writes alternately however many rows it leaves out. Paper and the CSV file leave out the rows
// the list keeps off paper; the text file keeps them.
TEST(ListkitWriters, ColumnsRowsAndSpansOfOneOutput)
{
    ListDescription l;
    l.columns = {{QStringLiteral("Naam"), 4}, {QStringLiteral("Mark"), 1}, {QStringLiteral("Reden"), 5},
                 {QStringLiteral("Leeg"), 0}, {QStringLiteral("Uitslag"), 3}};
    l.columns[1].html = false;
    l.columns[4].htmlAlign = Alignment::Centre;
    auto rijen = std::make_shared<SplitRows>();
    for (const char* naam : {"Aa", "Bb", "Kop", "Cc", "Dd"})
        rijen->add({QString::fromLatin1(naam), QStringLiteral("-"), QStringLiteral("r"), QStringLiteral("x"), QStringLiteral("1-0")});
    l.rows = rijen;
    l.title = QStringLiteral("T");

    const QString html = QString::fromUtf8(htmlList(l, htmlSettings()));
    const QString rijenHtml = html.mid(html.indexOf(QLatin1String("<tr><td class=\"wrap\">Aa")));
    EXPECT_EQ(rijenHtml.toStdString(),
              "<tr><td class=\"wrap\">Aa</td><td class=\"wrap\">r</td><td class=\"wrap\" align=\"center\">1-0</td></tr>\n"
              "<tr style=\"font-weight:bold\"><td class=\"wrap\">Kop</td><td class=\"wrap\" colspan=\"2\">r</td></tr>\n"
              "<tr class=\"even\"><td class=\"wrap\">Cc</td><td class=\"wrap\" colspan=\"2\">r</td></tr>\n"
              "<tr><td class=\"wrap\">Dd</td><td class=\"wrap\" colspan=\"2\">r</td></tr>\n"
              "</table></body></html>\n");
    EXPECT_TRUE(html.contains("colspan=\"3\""));
    EXPECT_TRUE(html.contains("<td class=\"wrap\" align=\"center\">Uitslag</td></tr>"));
    EXPECT_FALSE(html.contains("Mark"));
    EXPECT_FALSE(html.contains("Leeg"));

    EXPECT_EQ(textLines(l).size(), 2 + 1 + 5 + 1) << "every row in the text file";
    EXPECT_FALSE(csvList(l).contains("Bb"));
    EXPECT_EQ(rowsFor(l, Output::Print).rowCount(), 4);
    const ListPrinter printer(l, printSettings(), {});
    EXPECT_EQ(printer.list().rowCount(), 4);
    EXPECT_EQ(printer.list().rows->cell(1, 0, Output::Print).toStdString(), "Kop");
}

} // namespace
} // namespace club::listkit::test
