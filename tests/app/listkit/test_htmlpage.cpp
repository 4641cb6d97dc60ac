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

} // namespace
