// The one HTML writer: cells with their class, alignment, span, colours and width; how each kind of row
// starts; a page of two tables; and a page of its rows only.
#include "listkittest.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::listkit;
using namespace club::listkit::test;

namespace {

// The text a single row writes.
QString rowOf(const TAlgemeen& s, HtmlRow start, const std::vector<HtmlCell>& cells, bool italic = false,
              HtmlMarkup markup = HtmlMarkup::List)
{
    HtmlPage page(s, markup);
    page.row(start, cells, italic);
    return page.text();
}

TEST(ListkitHtmlPage, CellsWriteTheirAttributesInOneOrder)
{
    HtmlCell plain{QStringLiteral("a & b")};
    HtmlCell right{QStringLiteral("12"), Alignment::Right, 3};
    HtmlCell coloured{QStringLiteral("40.0"), Alignment::Centre};
    coloured.background = QStringLiteral("Silver");
    HtmlCell withText = coloured;
    withText.colour = QStringLiteral("Black");
    HtmlCell blank;
    blank.wrap = false;
    blank.upright = true;
    blank.background = QStringLiteral("White");
    blank.width = 15;
    struct Case {
        HtmlCell cell;
        bool italic;
        const char* expected;
    } cases[] = {
        {plain, false, "<td class=\"wrap\">a &amp; b</td>"},
        {plain, true, "<td class=\"wrap\"><i>a &amp; b</i></td>"},
        {right, false, "<td class=\"wrap\" align=\"right\" colspan=\"3\">12</td>"},
        {coloured, false, "<td class=\"wrap\" align=\"center\" style=\"background-color: Silver;\">40.0</td>"},
        {withText, false, "<td class=\"wrap\" align=\"center\" style=\"background-color: Silver; color: Black\">40.0</td>"},
        // Without class, never italic, an empty text as a blank.
        {blank, true, "<td style=\"background-color: White;\" width=\"15\">&nbsp;</td>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowOf(htmlSettings(), HtmlRow::Plain, {c.cell}, c.italic),
                  QStringLiteral("<tr>") + QString::fromUtf8(c.expected) + QStringLiteral("</tr>\n"))
            << c.expected;
}

TEST(ListkitHtmlPage, RowsStartAsTheirKindAndTheSettingsSay)
{
    const TAlgemeen bold = htmlSettings(); // bold heading on #C0C0C0
    TAlgemeen plain = bold;
    plain.HTMLHeaderFontStyle = 0;
    TAlgemeen transparent = bold;
    transparent.HTMLTransparant = true;
    TAlgemeen listColour = plain;
    listColour.HTMLHeaderKleurisLijstKleur = true;
    struct Case {
        const TAlgemeen* s;
        HtmlRow start;
        const char* expected;
        HtmlMarkup markup = HtmlMarkup::List;
    } cases[] = {
        {&bold, HtmlRow::Plain, "<tr>"},
        {&bold, HtmlRow::Shaded, "<tr class=\"even\">"},
        {&transparent, HtmlRow::Shaded, "<tr>"},
        {&bold, HtmlRow::ColumnHeadings, "<tr style=\"font-weight:bold; background-color: #C0C0C0\">"},
        {&transparent, HtmlRow::ColumnHeadings, "<tr style=\"font-weight:bold\">"},
        {&plain, HtmlRow::ColumnHeadings, "<tr  style= \"background-color: #C0C0C0\">"},
        {&listColour, HtmlRow::ColumnHeadings, "<tr >"},
        // The tables' and the pairing lists' heading rows keep their own markup.
        {&bold, HtmlRow::ColumnHeadings, "<tr style=\"font-weight:bold; background-color: #C0C0C0\">", HtmlMarkup::Tables},
        {&plain, HtmlRow::ColumnHeadings, "<tr style=\"background-color: #C0C0C0\">", HtmlMarkup::Tables},
        {&listColour, HtmlRow::ColumnHeadings, "<tr>", HtmlMarkup::Pairing},
        {&bold, HtmlRow::Heading, "<tr style=\"font-weight:bold\">"},
        {&plain, HtmlRow::Heading, "<tr>"},
        {&plain, HtmlRow::Bold, "<tr style=\"font-weight:bold\">"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(rowOf(*c.s, c.start, {}, false, c.markup).startsWith(QString::fromUtf8(c.expected) + QStringLiteral("</tr>")))
            << c.expected << " got " << rowOf(*c.s, c.start, {}, false, c.markup).toStdString();
}

TEST(ListkitHtmlPage, ThePairingListsKeepTheirSubtitleRowAndTransparentTable)
{
    TAlgemeen s = htmlSettings();
    s.HTMLHeaderFontStyle = 0;
    s.HTMLTransparant = true;
    for (HtmlMarkup markup : {HtmlMarkup::List, HtmlMarkup::Pairing}) {
        HtmlPage page(s, markup);
        page.beginTable();
        page.subtitleRow(QStringLiteral("Ronde 3"), 3);
        const bool pairing = markup == HtmlMarkup::Pairing;
        EXPECT_EQ(page.text().contains("background-color: transparent;\">"), !pairing);
        EXPECT_EQ(page.text().contains("background-color: transparent\">"), pairing);
        EXPECT_TRUE(page.text().endsWith(pairing ? "<tr style=\"color: #000080;\"><td class=\"wrap\" colspan=\"3\" align=\"center\">Ronde 3</td></tr>\n"
                                                 : "<tr style=\" color: #000080;\"><td class=\"wrap\" align=\"center\" colspan=\"3\">Ronde 3</td></tr>\n"))
            << page.text().toStdString();
    }
}

// A page of two tables as the score table writes its legend below its rows.
QByteArray twoTables(const TAlgemeen& s)
{
    HtmlPage page(s);
    page.begin(QStringLiteral("Tabel <1>"));
    page.beginTable();
    page.titleRow(QStringLiteral("Titel"), 2);
    page.subtitleRow(QStringLiteral("Ronde 3"), 2);
    page.columnHeadings({{QStringLiteral("Nr"), Alignment::Right}, {QStringLiteral("Naam")}});
    page.dataRow({{QStringLiteral("1"), Alignment::Right}, {QStringLiteral("Jan")}}, false);
    page.headingRow({{QStringLiteral("Groep B"), Alignment::Left, 2}});
    page.dataRow({{QStringLiteral("2"), Alignment::Right}, {QStringLiteral("Piet")}}, true);
    page.endTable();
    page.lineBreak();
    page.beginTable(false);
    page.dataRow({{QStringLiteral("legenda")}}, false);
    page.endTable();
    page.end();
    return page.bytes();
}

TEST(ListkitHtmlPage, ThePageFrameAroundTablesAndItsRowsOnly)
{
    TAlgemeen s = htmlSettings();
    const QString page = QString::fromUtf8(twoTables(s));
    EXPECT_TRUE(page.startsWith("<!DOCTYPE HTML PUBLIC"));
    EXPECT_TRUE(page.contains("<title>Tabel &lt;1&gt;</title>"));
    EXPECT_TRUE(page.contains("</table><br>\n<table border=\"1\" cellspacing=\"2\" style=\"font-size:10pt; "
                              "background-color: #FFFFCC;\">\n"))
        << "the second table without the list's colour";
    EXPECT_TRUE(page.endsWith("</table></body></html>\n"));
    EXPECT_EQ(page.count("<table"), 2);

    // Only the rows: no head, no title rows, no column headings, no closing tags; the heading row of a
    // group of rows stays.
    s.GeenKopInHTML = true;
    EXPECT_EQ(QString::fromUtf8(twoTables(s)),
              "<tr><td class=\"wrap\" align=\"right\">1</td><td class=\"wrap\">Jan</td></tr>\n"
              "<tr style=\"font-weight:bold\"><td class=\"wrap\" colspan=\"2\">Groep B</td></tr>\n"
              "<tr class=\"even\"><td class=\"wrap\" align=\"right\">2</td><td class=\"wrap\">Piet</td></tr>\n"
              "<tr><td class=\"wrap\">legenda</td></tr>\n");
}

// The bytes of texts with what needs care in each charset: control characters left out (also
// between the two halves of a character beyond the basic plane, which then join), a half without
// its other half, U+00A0 (a reference in a cell, the byte itself in a page's text), characters
// outside ISO-8859-1. A cell's bytes and htmlBytes of a whole text agree.
TEST(ListkitHtmlPage, BytesOfDifficultTextsInBothCharsets)
{
    const char16_t high = 0xD83D, low = 0xDE00; // U+1F600
    struct Case {
        std::u16string text;
        const char* latin1;    // htmlBytes in ISO-8859-1
        const char* utf8;      // htmlBytes in UTF-8
        const char* cellLatin1; // the text in a cell (escaped) in ISO-8859-1
    } cases[] = {
        {u"a\x01" u"b\x1B\x7F" u"c\x85\x9F\u2028\u2029d", "abcd", "abcd", "abcd"},
        {u"tab\tlf\ncr\r", "tab\tlf\ncr\r", "tab\tlf\ncr\r", "tab\tlf\ncr\r"},
        {std::u16string{high, u'\x01', low, u'!'}, "&#128512;!", "\xF0\x9F\x98\x80!", "&#128512;!"},
        {std::u16string{high, u'x'}, "&#55357;x", "?x", "&#55357;x"},
        {std::u16string{u'x', low}, "x&#56832;", "x?", "x&#56832;"},
        {std::u16string{u'x', high}, "x&#55357;", "x?", "x&#55357;"},
        {u"\u00E9\u00FF\u0100\u20AC", "\xE9\xFF&#256;&#8364;", "\xC3\xA9\xC3\xBF\xC4\x80\xE2\x82\xAC",
         "\xE9\xFF&#256;&#8364;"},
        {u"a\u00A0b&<>\"", "a\xA0" "b&<>\"", "a\xC2\xA0" "b&<>\"", "a&nbsp;b&amp;&lt;&gt;&quot;"},
        {u"&#65;", "&#65;", "&#65;", "&amp;#65;"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromStdU16String(c.text);
        TAlgemeen s = htmlSettings();
        s.HTMLCharsetUTF8 = false;
        EXPECT_EQ(htmlBytes(text, s), QByteArray(c.latin1)) << c.latin1;
        HtmlPage latin1(s);
        latin1.dataRow({{text}}, false);
        EXPECT_EQ(latin1.bytes(), "<tr><td class=\"wrap\">" + QByteArray(c.cellLatin1) + "</td></tr>\n") << c.latin1;
        s.HTMLCharsetUTF8 = true;
        EXPECT_EQ(htmlBytes(text, s), QByteArray(c.utf8)) << c.utf8;
        HtmlPage utf8(s);
        utf8.dataRow({{text}}, false);
        EXPECT_EQ(utf8.bytes(), htmlBytes(QStringLiteral("<tr><td class=\"wrap\">") + htmlEscape(text)
                                              + QStringLiteral("</td></tr>\n"), s))
            << c.utf8;
    }
}

// The page's text is its bytes read back: in ISO-8859-1 the references the bytes hold for
// characters outside it are those characters again, a "&#" the user typed stays escaped.
TEST(ListkitHtmlPage, TheTextIsTheBytesReadBackInEitherCharset)
{
    const QString name = QString::fromUtf8("\xC5\x81\xC3\xB3" "d\xC5\xBA \xF0\x9F\x98\x80 &#65; \x01" "x");
    for (bool utf8 : {false, true}) {
        TAlgemeen s = htmlSettings();
        s.HTMLCharsetUTF8 = utf8;
        HtmlPage page(s);
        page.dataRow({{name}}, false);
        EXPECT_EQ(page.text(), QString::fromUtf8("<tr><td class=\"wrap\">\xC5\x81\xC3\xB3" "d\xC5\xBA \xF0\x9F\x98\x80 &amp;#65; x</td></tr>\n"))
            << utf8;
        EXPECT_EQ(page.bytes(), htmlBytes(page.text(), s)) << utf8;
    }
}

// Pages written one after the other on a thread share one buffer; a page opened while another
// is open writes its own, and neither loses or takes bytes of the other. Texts far longer than
// the room a page starts with, and characters that take more bytes than they have units, grow it.
TEST(ListkitHtmlPage, PagesOpenAtOnceAndLongTextsKeepTheirOwnBytes)
{
    TAlgemeen s = htmlSettings();
    s.HTMLCharsetUTF8 = false;
    const QString euros(20000, QChar(0x20AC));
    QByteArray references;
    for (int i = 0; i < 20000; ++i)
        references += "&#8364;";
    {
        HtmlPage big(s);
        big.dataRow({{euros}}, false);
        EXPECT_EQ(big.bytes(), "<tr><td class=\"wrap\">" + references + "</td></tr>\n");
    }
    HtmlPage outer(s);
    outer.dataRow({{QStringLiteral("buiten")}}, false);
    {
        HtmlPage inner(s);
        inner.dataRow({{QStringLiteral("binnen")}}, true);
        EXPECT_EQ(inner.bytes(), "<tr class=\"even\"><td class=\"wrap\">binnen</td></tr>\n");
    }
    outer.dataRow({{euros + QStringLiteral("<")}}, false);
    EXPECT_EQ(outer.bytes(), "<tr><td class=\"wrap\">buiten</td></tr>\n<tr><td class=\"wrap\">" + references
                                 + "&lt;</td></tr>\n");
    HtmlPage after(s);
    EXPECT_TRUE(after.bytes().isEmpty());
    EXPECT_EQ(htmlBytes(euros, s), references);
    s.HTMLCharsetUTF8 = true;
    EXPECT_EQ(htmlBytes(euros, s), euros.toUtf8());
}

// A row written cell by cell is the row written from its cells at once.
TEST(ListkitHtmlPage, ARowCellByCellIsTheRowAtOnce)
{
    const TAlgemeen s = htmlSettings();
    HtmlCell linked{QStringLiteral("Jan"), Alignment::Left};
    linked.link = QStringLiteral("C1P1.htm");
    const std::vector<HtmlCell> cells{{QStringLiteral("1"), Alignment::Right, 2}, linked};
    HtmlPage atOnce(s);
    atOnce.row(HtmlRow::Shaded, cells, true);
    HtmlPage byCell(s);
    byCell.beginRow(HtmlRow::Shaded);
    for (const HtmlCell& c : cells)
        byCell.cell(c, true);
    byCell.endRow();
    EXPECT_EQ(byCell.bytes(), atOnce.bytes());
    EXPECT_EQ(atOnce.bytes(), "<tr class=\"even\"><td class=\"wrap\" align=\"right\" colspan=\"2\"><i>1</i></td>"
                              "<td class=\"wrap\"><a class=\"ex1\" href=\"C1P1.htm\"><i>Jan</i></a></td></tr>\n");
}

} // namespace
