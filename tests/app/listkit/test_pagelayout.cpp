// The page arithmetic of printed lists: band heights, columns, orientation, rows per page,
// spacing and sub-group bands.
#include "listkittest.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::listkit;
using namespace club::listkit::test;

namespace {

// The row numbers of a page, in order.
std::vector<int> rowsOf(const Page& page)
{
    std::vector<int> rows;
    for (const Band& b : page.bands)
        if (b.kind == BandKind::Row)
            rows.push_back(b.row);
    return rows;
}

int countBands(const Page& page, BandKind kind)
{
    int n = 0;
    for (const Band& b : page.bands)
        n += b.kind == kind;
    return n;
}

std::vector<int> rowsPerPage(const PrintLayout& layout)
{
    std::vector<int> counts;
    for (const Page& p : layout.pages)
        counts.push_back(p.rowCount());
    return counts;
}

// What must hold for every layout: every row once and in order, bands stacked without gaps inside
// the usable height, a line under each page's last row, shading restarting per page.
void checkWellFormed(const PrintLayout& layout, int rows)
{
    int next = 0;
    for (const Page& page : layout.pages) {
        ASSERT_FALSE(page.bands.empty());
        EXPECT_EQ(page.bands.front().kind, BandKind::PageHeader);
        EXPECT_GE(page.rowCount(), 1);
        int y = 0, onPage = 0;
        for (const Band& b : page.bands) {
            EXPECT_EQ(b.top, y);
            y += b.height;
            if (b.kind == BandKind::Row) {
                EXPECT_EQ(b.row, next++);
                EXPECT_EQ(b.shaded, onPage % 2 == 1);
                ++onPage;
            }
        }
        if (page.rowCount() > 1) {
            EXPECT_LE(y, layout.usableHeight) << "page " << page.number;
        }
        EXPECT_EQ(page.bands.back().kind, BandKind::Row);
        EXPECT_TRUE(page.bands.back().lineBelow);
        // Within the page lines close the rows on both sides of a spacing band alone.
        for (size_t i = 0; i + 1 < page.bands.size(); ++i) {
            EXPECT_EQ(page.bands[i].lineBelow, page.bands[i + 1].kind == BandKind::Spacing);
            if (page.bands[i + 1].kind == BandKind::Row)
                EXPECT_EQ(page.bands[i + 1].lineAbove, page.bands[i].kind == BandKind::Spacing);
        }
    }
    EXPECT_EQ(next, rows);
}

TEST(ListkitBandHeights, FromFontSizesAndResolution)
{
    TAlgemeen s = printSettings(); // 10 and 14
    BandHeights h = bandHeights(s);
    EXPECT_EQ(h.row, 18);
    EXPECT_EQ(h.headings, 18);
    EXPECT_EQ(h.spacing, 5);
    EXPECT_EQ(h.titleLine, 32); // 14 x 1.8 = 25.2 is below 32
    EXPECT_EQ(h.header, 50);
    EXPECT_EQ(bandHeights(s, 2.0).headings, 20);

    s.LetterGrootteKop = 24; // 43.2
    s.LetterGrootte = 12;    // 21.6, spacing 6
    h = bandHeights(s);
    EXPECT_EQ(h.titleLine, 43);
    EXPECT_EQ(h.row, 22);
    EXPECT_EQ(h.spacing, 6);
    EXPECT_EQ(h.header, 65);

    h = bandHeights(printSettings(), 1.8, 192);
    EXPECT_EQ(h.row, 36);
    EXPECT_EQ(h.titleLine, 64);
    EXPECT_EQ(h.header, 100);

    // A settings row never filled in still gives bands of some height.
    h = bandHeights(TAlgemeen{});
    EXPECT_GT(h.row, 0);
    EXPECT_GT(h.headings, 0);
}

struct ColumnCase {
    const char* name;
    PrintKind kind;
    std::vector<int> widths; // characters (c = 8 pixels)
    Orientation orientation;
    std::vector<int> printed; // list columns printed
    int right;                // where the last printed column ends
};

TEST(ListkitPrintLayoutColumns, PositionsOrientationAndLeftOutColumns)
{
    std::vector<int> narrow35(35, 3), wide10(10, 15);
    std::vector<int> all35(35), first30(30), first8(8);
    for (int k = 0; k < 35; ++k)
        all35[size_t(k)] = k;
    for (int k = 0; k < 30; ++k)
        first30[size_t(k)] = k;
    for (int k = 0; k < 8; ++k)
        first8[size_t(k)] = k;
    std::vector<int> wideThenNarrow = wide10;
    wideThenNarrow.push_back(4);
    std::vector<int> keptThenNarrow = first8;
    keptThenNarrow.push_back(10);

    const ColumnCase cases[] = {
        // 7 + 704 + three gaps of 3 = 720: beyond 718, so landscape.
        {"person, just too wide", PrintKind::Person, {10, 30, 30, 18}, Orientation::Landscape, {0, 1, 2, 3}, 720},
        {"person, just fits", PrintKind::Person, {10, 30, 30, 17}, Orientation::Portrait, {0, 1, 2, 3}, 712},
        {"competition, no gaps", PrintKind::Competition, {10, 30, 30, 18}, Orientation::Portrait, {0, 1, 2, 3}, 711},
        {"competition, 30 of 35", PrintKind::Competition, narrow35, Orientation::Landscape, first30, 7 + 30 * 24},
        {"person, no cap", PrintKind::Person, narrow35, Orientation::Landscape, all35, 7 + 35 * 24 + 34 * 3},
        {"beyond landscape left out", PrintKind::Competition, wide10, Orientation::Landscape, first8, 967},
        {"a narrow one after moves up", PrintKind::Competition, wideThenNarrow, Orientation::Landscape, keptThenNarrow, 999},
        {"first column always printed", PrintKind::Competition, {200, 2}, Orientation::Landscape, {0}, 1607},
    };
    for (const ColumnCase& c : cases) {
        ListDescription list = generatedList(3, c.widths);
        list.print.kind = c.kind;
        const PrintLayout layout = makePrintLayout(list, printSettings());
        std::vector<int> printed;
        for (const PrintedColumn& col : layout.columns)
            printed.push_back(col.column);
        EXPECT_EQ(layout.orientation, c.orientation) << c.name;
        EXPECT_EQ(printed, c.printed) << c.name;
        EXPECT_EQ(layout.columnsRight(), c.right) << c.name;
        ASSERT_FALSE(layout.columns.empty());
        EXPECT_EQ(layout.columns.front().left, 7) << c.name;
    }
}

TEST(ListkitPrintLayoutColumns, OwnPrintWidthsAndPageSizes)
{
    ListDescription list = generatedList(1, {5, 5});
    list.print.kind = PrintKind::Fixed;
    list.columns[0].printWidth = 700;
    list.columns[0].printUnit = PrintUnit::Pixels;
    list.columns[1].printWidth = 1.5; // character widths
    PrintLayout layout = makePrintLayout(list, printSettings());
    EXPECT_EQ(layout.columns[1].left, 707);
    EXPECT_EQ(layout.columns[1].width, 12);
    EXPECT_EQ(layout.columnsRight(), 719);
    EXPECT_EQ(layout.orientation, Orientation::Landscape);
    EXPECT_EQ(layout.usableWidth, 1047);
    EXPECT_EQ(layout.usableHeight, 718);
    EXPECT_EQ(layout.paperWidth, 1123);
    EXPECT_EQ(layout.paperHeight, 794);
    EXPECT_EQ(layout.margin, 38);

    list.columns[1].printWidth = 1.375; // 11 pixels: ends at exactly 718
    layout = makePrintLayout(list, printSettings());
    EXPECT_EQ(layout.columnsRight(), 718);
    EXPECT_EQ(layout.orientation, Orientation::Portrait);
    EXPECT_EQ(layout.usableWidth, 718);
    EXPECT_EQ(layout.usableHeight, 1047);
    EXPECT_EQ(layout.paperWidth, 794);
    EXPECT_EQ(layout.paperHeight, 1123);
}

struct RowsCase {
    const char* name;
    int rows;
    int AantalRegels;
    int AantalRegelsPerGroep;
    bool landscape;
    std::vector<int> perPage;
};

TEST(ListkitPrintLayoutPages, RowsPerPage)
{
    // Portrait: 1047 - 50 - 18 = 979 pixels for rows of 18 and spacing bands of 5.
    // 51 rows with 10 spacing bands take 968; 52 would take 986.
    // Landscape: 718 - 68 = 650; 34 rows with 6 spacing bands take 642.
    const RowsCase cases[] = {
        {"fit with spacing bands", 120, 60, 5, false, {51, 51, 18}},
        {"AantalRegels limits", 120, 40, 5, false, {40, 40, 40}},
        {"no spacing: 979 / 18", 120, 60, 0, false, {54, 54, 12}},
        {"landscape", 70, 60, 5, true, {34, 34, 2}},
        {"exactly one page", 51, 60, 5, false, {51}},
        {"one row", 1, 60, 5, false, {1}},
        {"AantalRegels 0 sets no limit of its own", 60, 0, 0, false, {54, 6}},
        {"AantalRegels 1", 3, 1, 5, false, {1, 1, 1}},
    };
    for (const RowsCase& c : cases) {
        ListDescription list = generatedList(c.rows, c.landscape ? std::vector<int>{100} : std::vector<int>{10});
        TAlgemeen s = printSettings();
        s.AantalRegels = c.AantalRegels;
        s.AantalRegelsPerGroep = c.AantalRegelsPerGroep;
        const PrintLayout layout = makePrintLayout(list, s);
        EXPECT_EQ(layout.orientation, c.landscape ? Orientation::Landscape : Orientation::Portrait) << c.name;
        EXPECT_EQ(rowsPerPage(layout), c.perPage) << c.name;
        checkWellFormed(layout, c.rows);
    }
}

TEST(ListkitPrintLayoutPages, SpacingBandsOnlyBetweenRowsOfAPage)
{
    TAlgemeen s = printSettings();
    s.AantalRegels = 10;
    s.AantalRegelsPerGroep = 5;
    // 12 rows: page 1 has rows 0..9 with one band after the fifth (none at the foot of the page),
    // page 2 rows 10 and 11 and no band.
    const PrintLayout layout = makePrintLayout(generatedList(12, {10}), s);
    ASSERT_EQ(layout.pageCount(), 2);
    const Page& first = layout.pages[0];
    EXPECT_EQ(countBands(first, BandKind::Spacing), 1);
    // header, headings, five rows, spacing, five rows
    ASSERT_EQ(first.bands.size(), 13u);
    EXPECT_EQ(first.bands[7].kind, BandKind::Spacing);
    EXPECT_EQ(first.bands[6].row, 4);
    EXPECT_TRUE(first.bands[6].lineBelow);
    EXPECT_EQ(first.bands[8].row, 5);
    EXPECT_TRUE(first.bands[8].lineAbove);
    EXPECT_EQ(countBands(layout.pages[1], BandKind::Spacing), 0);
    EXPECT_EQ(rowsOf(layout.pages[1]), (std::vector<int>{10, 11}));
    EXPECT_FALSE(layout.pages[1].bands[2].shaded); // the count restarts on every page
    EXPECT_TRUE(layout.pages[1].bands[3].shaded);

    s.AantalRegels = 60;
    const PrintLayout two = makePrintLayout(generatedList(12, {10}), s);
    EXPECT_EQ(countBands(two.pages[0], BandKind::Spacing), 2); // after rows 5 and 10, not after 12

    // A list whose rows make one grid has none.
    ListDescription grid = generatedList(12, {10});
    grid.print.spacing = false;
    const PrintLayout unbroken = makePrintLayout(grid, s);
    EXPECT_EQ(countBands(unbroken.pages[0], BandKind::Spacing), 0);
    checkWellFormed(unbroken, 12);
}

// A list printed per sub-group with the sub-group letters given.
PrintLayout subgroupLayout(const std::vector<QString>& groups, int AantalRegels)
{
    ListDescription list = generatedList(int(groups.size()), {10});
    auto rows = std::make_shared<TableRows>();
    for (size_t r = 0; r < groups.size(); ++r)
        rows->add({QString::number(r)}, groups[r]);
    list.rows = rows;
    list.print.perSubgroup = true;
    TAlgemeen s = printSettings();
    s.AantalRegels = AantalRegels;
    s.AantalRegelsPerGroep = 2; // ignored per sub-group
    return makePrintLayout(list, s);
}

std::vector<QString> groupsOf(std::initializer_list<std::pair<const char*, int>> runs)
{
    std::vector<QString> out;
    for (const auto& [letter, count] : runs)
        out.insert(out.end(), size_t(count), QString::fromLatin1(letter));
    return out;
}

// The bands of a page as letters: S sub-group (with its letter), H headings, R row, L legend; the
// page header left out.
std::string shape(const Page& page)
{
    std::string s;
    for (const Band& b : page.bands) {
        switch (b.kind) {
        case BandKind::SubgroupHeading: s += "S" + b.subgroup.toStdString() + (b.lineAbove ? "^" : ""); break;
        case BandKind::ColumnHeadings: s += "H"; break;
        case BandKind::Row: s += "R"; break;
        case BandKind::Spacing: s += "_"; break;
        case BandKind::Legend: s += "L"; break;
        case BandKind::PageHeader: break;
        }
    }
    return s;
}

struct SubgroupCase {
    const char* name;
    std::vector<QString> groups;
    int AantalRegels;
    std::vector<std::string> pages;
};

TEST(ListkitPrintLayoutPages, SubgroupBands)
{
    const SubgroupCase cases[] = {
        // 3 rows, then the band with headings counts 2: 5; 3 more: 8; 2 left, fewer than 3: new page.
        {"bands within a page, then a new page", groupsOf({{"A", 3}, {"B", 3}, {"C", 2}}), 10,
         {"SAHRRRSB^HRRR", "SCHRR"}},
        // Only one row of A on the page: B starts a new page.
        {"fewer than two rows on the page", groupsOf({{"A", 1}, {"B", 2}}), 10, {"SAHR", "SBHRR"}},
        // 7 rows, exactly 3 more fit: band (2) and one row; the next row starts page 2 under B's band.
        {"exactly three more fit", groupsOf({{"A", 7}, {"B", 2}}), 10, {"SAHRRRRRRRSB^HR", "SBHR"}},
        {"two more would not", groupsOf({{"A", 8}, {"B", 2}}), 10, {"SAHRRRRRRRR", "SBHRR"}},
        {"one sub-group over pages", groupsOf({{"A", 5}}), 3, {"SAHRRR", "SAHRR"}},
    };
    for (const SubgroupCase& c : cases) {
        const PrintLayout layout = subgroupLayout(c.groups, c.AantalRegels);
        std::vector<std::string> shapes;
        for (const Page& p : layout.pages)
            shapes.push_back(shape(p));
        EXPECT_EQ(shapes, c.pages) << c.name;
        checkWellFormed(layout, int(c.groups.size()));
    }
}

TEST(ListkitPrintLayoutPages, SubgroupBandsAlsoRespectTheHeight)
{
    // Without a row limit, a long list per sub-group still never runs off the page.
    std::vector<QString> groups;
    for (int g = 0; g < 30; ++g)
        for (int i = 0; i < 7; ++i)
            groups.push_back(QString(QChar('A' + g % 26)) + QString::number(g));
    const PrintLayout layout = subgroupLayout(groups, 0);
    EXPECT_GT(layout.pageCount(), 3);
    checkWellFormed(layout, int(groups.size()));
}

TEST(ListkitPrintLayoutPages, ResolutionScalesWithoutChangingThePages)
{
    const ListDescription list = generatedList(130, {10, 20});
    const PrintLayout at96 = makePrintLayout(list, printSettings());
    const PrintLayout at192 = makePrintLayout(list, printSettings(), 192);
    EXPECT_EQ(rowsPerPage(at96), rowsPerPage(at192));
    EXPECT_EQ(at192.usableHeight, 2 * at96.usableHeight);
    EXPECT_EQ(at192.columns[1].left, 2 * at96.columns[1].left);
    EXPECT_DOUBLE_EQ(at192.charWidth, 16.0);
}

TEST(ListkitPrintLayoutPages, EmptySettingsAndEmptyList)
{
    const PrintLayout layout = makePrintLayout(generatedList(700, {10}), TAlgemeen{});
    EXPECT_GE(layout.pageCount(), 1);
    checkWellFormed(layout, 700);

    EXPECT_EQ(makePrintLayout(generatedList(0, {10}), printSettings()).pageCount(), 0);
}

} // namespace

TEST(ListkitPrintLayoutPages, TheLegendFollowsTheLastRowOrTakesAPageOfItsOwn)
{
    const auto metLegenda = [](int rows, int width) {
        ListDescription list = generatedList(rows, {width});
        for (int i = 0; i < 9; ++i)
            list.legend.push_back({QColor(Qt::red), QStringLiteral("Regl. verlies")}); // 13 characters
        return list;
    };
    // Portrait: entries of 15 + 5 + 83 pixels, 5 apart from x = 12; a seventh would end at 763 > 713.
    PrintLayout layout = makePrintLayout(metLegenda(3, 10), printSettings());
    ASSERT_EQ(layout.pageCount(), 1);
    const std::vector<Band>& bands = layout.pages[0].bands;
    ASSERT_GE(bands.size(), 3u);
    EXPECT_EQ(bands[bands.size() - 3].kind, BandKind::Row);
    EXPECT_TRUE(bands[bands.size() - 3].lineBelow);
    EXPECT_EQ(bands[bands.size() - 2].kind, BandKind::Spacing);
    EXPECT_EQ(bands.back().kind, BandKind::Legend);
    EXPECT_EQ(bands.back().height, 34);
    EXPECT_EQ(bands.back().top, bands[bands.size() - 2].top + bands[bands.size() - 2].height);
    std::vector<std::pair<int, int>> plaatsen;
    for (const LegendItem& item : layout.legend.items)
        plaatsen.emplace_back(item.left, item.top);
    EXPECT_EQ(plaatsen, (std::vector<std::pair<int, int>>{
                            {12, 0}, {120, 0}, {228, 0}, {336, 0}, {444, 0}, {552, 0}, {12, 17}, {120, 17}, {228, 17}}));
    EXPECT_EQ(layout.legend.swatch, 15);
    EXPECT_EQ(layout.legend.items[0].textWidth, 83);
    EXPECT_EQ(layout.legend.right, 660);

    // Landscape has room for all nine on one line.
    layout = makePrintLayout(metLegenda(3, 100), printSettings());
    EXPECT_EQ(layout.legend.height, 17);
    EXPECT_EQ(layout.legend.items.back().top, 0);

    // A full page: the legend takes the next one, behind a page header.
    layout = makePrintLayout(metLegenda(51, 10), printSettings());
    ASSERT_EQ(layout.pageCount(), 2);
    EXPECT_EQ(layout.pages[0].rowCount(), 51);
    EXPECT_EQ(layout.pages[0].bands.back().kind, BandKind::Row);
    ASSERT_EQ(layout.pages[1].bands.size(), 2u);
    EXPECT_EQ(layout.pages[1].bands[0].kind, BandKind::PageHeader);
    EXPECT_EQ(layout.pages[1].bands[1].kind, BandKind::Legend);

    // Without a legend nothing follows the rows.
    layout = makePrintLayout(generatedList(3, {10}), printSettings());
    EXPECT_EQ(layout.pages[0].bands.back().kind, BandKind::Row);
    EXPECT_TRUE(layout.legend.items.empty());
}
