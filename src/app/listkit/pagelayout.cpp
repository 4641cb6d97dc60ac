// Page arithmetic of printed lists: band heights, columns, orientation, rows per page.
#include "pagelayout.h"

#include "app/records/algemeen.h"
#include "platform/format.h"

#include <algorithm>
#include <climits>

namespace club::listkit {

namespace {

// Sizes at 96 pixels per inch.
constexpr int PortraitWidth = 718;
constexpr int PortraitHeight = 1047;
constexpr int FirstColumn = 7;
constexpr int PersonGap = 3;
constexpr int CompetitionColumns = 30;

// Each size is rounded to a whole pixel on its own, and positions are then sums of rounded sizes,
// so neighbouring bands and columns meet without gaps or overlaps.
int px(double value96, int dpi)
{
    return int(RoundHalfEven(value96 * dpi / 96.0));
}

int fontSize(int size)
{
    return std::max(1, size);
}

// A print width above 0 wins over the list width. Pixel widths still have to be scaled to dpi,
// while character widths already are through charWidth: at letter size 10 and 96 dpi a character
// is 8 pixels, so 12 characters give 96.
int columnWidth(const Column& col, double charWidth, int dpi)
{
    if (col.printWidth > 0) {
        if (col.printUnit == PrintUnit::Pixels)
            return px(col.printWidth, dpi);
        return int(RoundHalfEven(col.printWidth * charWidth));
    }
    return int(RoundHalfEven(std::max(0, col.width) * charWidth));
}

void layOutColumns(PrintLayout& layout, const ListDescription& list)
{
    const PrintOptions& opt = list.print;
    int maxColumns = opt.maxColumns;
    if (maxColumns <= 0)
        maxColumns = opt.kind == PrintKind::Competition ? CompetitionColumns : INT_MAX;
    // The gap lies between columns only. It is not part of a column's width, so columnsRight()
    // does not count one after the last column.
    const int gap = opt.kind == PrintKind::Person ? px(PersonGap, layout.dpi) : 0;
    const int landscapeWidth = px(PortraitHeight, layout.dpi);

    int x = px(FirstColumn, layout.dpi);
    const int n = std::min<int>(maxColumns, int(list.columns.size()));
    // k stays the index in the list's own columns, also after one was left out, because
    // PrintedColumn uses it to find its column. A column left out still counts towards maxColumns.
    // The first column is kept whatever its width.
    for (int k = 0; k < n; ++k) {
        const Column& col = list.columns[size_t(k)];
        const int w = columnWidth(col, layout.charWidth, layout.dpi);
        // A column beyond the widest paper is left out rather than printed half.
        if (k > 0 && x + w > landscapeWidth)
            continue;
        layout.columns.push_back({k, x, w, col.align});
        x += w + gap;
    }
}

// Places the band at y and moves y past it. The callers set the other fields through
// page.bands.back() straight afterwards, before a further band is added.
void addBand(Page& page, int& y, BandKind kind, int height)
{
    Band b;
    b.kind = kind;
    b.top = y;
    b.height = height;
    page.bands.push_back(b);
    y += height;
}

// Fills the pages one after another, r running through the whole list. Needs the heights, the
// usable height, the row limit and the legend to be set already. With letter size 10, title size
// 14 and factor 1.8 at 96 dpi, header and headings take 50 + 18 pixels, so a portrait page of 1047
// holds 54 rows of 18 without spacing or a limit.
void paginate(PrintLayout& layout, const ListDescription& list, const TAlgemeen& s)
{
    const int n = list.rowCount();
    const BandHeights& h = layout.heights;
    const int H = layout.usableHeight;
    const int limit = layout.rowLimit > 0 ? layout.rowLimit : INT_MAX;
    const bool perSubgroup = list.print.perSubgroup;
    // 0 switches the spacing bands off and also keeps the modulo below from dividing by zero.
    const int group = perSubgroup || !list.print.spacing ? 0 : std::max(0, s.AantalRegelsPerGroep);
    auto subgroupOf = [&](int r) { return list.rows->subgroup(r); };

    int r = 0;
    while (r < n) {
        Page page;
        page.number = int(layout.pages.size()) + 1;
        int y = 0;
        addBand(page, y, BandKind::PageHeader, h.header);
        if (perSubgroup) {
            addBand(page, y, BandKind::SubgroupHeading, h.row);
            page.bands.back().subgroup = subgroupOf(r);
        }
        addBand(page, y, BandKind::ColumnHeadings, h.headings);

        int count = 0;      // rows against the limit; a further sub-group band counts as two
        int rowsOnPage = 0;
        bool gap = false;   // a spacing band stands before the next row
        while (r < n) {
            // The first row of a page is placed without any check. Each page therefore takes at
            // least one row and the outer loop ends, even when the limit or the height is very
            // small.
            if (rowsOnPage > 0) {
                if (perSubgroup && subgroupOf(r) != subgroupOf(r - 1)) {
                    // With a limit of 30 and 27 counted, 3 are left: the band with its headings
                    // takes 2 and one row fills the page. The height test covers that row too, so
                    // a sub-group band never ends up at the foot of a page without a row.
                    const bool room = rowsOnPage >= 2 && limit - count >= 3
                        && y + std::max(3 * h.row, h.row + h.headings + h.row) <= H;
                    if (!room)
                        break;
                    addBand(page, y, BandKind::SubgroupHeading, h.row);
                    page.bands.back().subgroup = subgroupOf(r);
                    page.bands.back().lineAbove = true;
                    addBand(page, y, BandKind::ColumnHeadings, h.headings);
                    count += 2;
                } else if (group > 0 && rowsOnPage % group == 0) {
                    // Tested together with the row that must follow, so a page never ends in a
                    // spacing band. The spacing itself does not count towards the limit.
                    if (count >= limit || y + h.spacing + h.row > H)
                        break;
                    // Lines close the rows on both sides of the gap, so that a white row beside the
                    // white gap does not read as a row higher than the others.
                    page.bands.back().lineBelow = true;
                    addBand(page, y, BandKind::Spacing, h.spacing);
                    gap = true;
                }
                if (count >= limit || y + h.row > H)
                    break;
            }
            addBand(page, y, BandKind::Row, h.row);
            page.bands.back().row = r;
            // Counted from the top of the page, so the shading alternates on across spacing and
            // sub-group bands and starts afresh on each page.
            page.bands.back().shaded = list.print.shaded && rowsOnPage % 2 == 1;
            page.bands.back().lineAbove = gap;
            gap = false;
            ++count;
            ++rowsOnPage;
            ++r;
        }
        // The last band here is always a row, since the loop above adds other bands only when a
        // row still fits behind them.
        page.bands.back().lineBelow = true;
        layout.pages.push_back(std::move(page));
    }
    if (layout.legend.items.empty() || layout.pages.empty())
        return;
    Page* last = &layout.pages.back();
    // The legend continues below the last row's band; addBand then moves this y on to where the
    // legend itself starts.
    int y = last->bands.back().top + last->bands.back().height;
    if (y + h.spacing + layout.legend.height > H) {
        Page page;
        page.number = int(layout.pages.size()) + 1;
        y = 0;
        addBand(page, y, BandKind::PageHeader, h.header);
        layout.pages.push_back(std::move(page));
        // Taken again because push_back may move the pages in memory, which would leave the old
        // pointer dangling.
        last = &layout.pages.back();
    } else {
        addBand(*last, y, BandKind::Spacing, h.spacing);
    }
    addBand(*last, y, BandKind::Legend, layout.legend.height);
}

// Places the entries from left to right over as many lines as they need. At 96 dpi a line is 17, a
// swatch 15 and a gap 5 pixels, and a character 6.4: a first entry of 10 characters starts at 12,
// is 15 + 5 + 64 = 84 wide, and the next one starts at 101.
void layOutLegend(PrintLayout& layout, const ListDescription& list)
{
    LegendLayout& g = layout.legend;
    if (list.legend.empty())
        return;
    g.line = px(17, layout.dpi);
    g.swatch = std::max(1, g.line - px(2, layout.dpi));
    g.gap = px(5, layout.dpi);
    const int start = px(FirstColumn, layout.dpi) + g.gap;
    const double charWidth = g.fontSize * 0.8 * layout.dpi / 96.0;
    int x = start, top = 0;
    for (int i = 0; i < int(list.legend.size()); ++i) {
        const int textWidth = int(RoundHalfEven(list.legend[size_t(i)].text.size() * charWidth));
        const int width = g.swatch + g.gap + textWidth;
        // The first entry of a line stays there even when it is too wide; moving it down would
        // only leave an empty line.
        if (x > start && x + width > layout.usableWidth - g.gap) {
            x = start;
            top += g.line;
        }
        g.items.push_back({i, x, top, textWidth});
        x += width + g.gap;
        g.right = std::max(g.right, x);
    }
    g.height = top + g.line;
}

} // namespace

int Page::rowCount() const
{
    return int(std::count_if(bands.begin(), bands.end(), [](const Band& b) { return b.kind == BandKind::Row; }));
}

BandHeights bandHeights(const TAlgemeen& s, double headingFactor, int dpi)
{
    const int size = fontSize(s.LetterGrootte);
    const int titleSize = fontSize(s.LetterGrootteKop);
    BandHeights h;
    h.titleLine = std::max(px(32, dpi), px(titleSize * 1.8, dpi));
    h.row = px(size * 1.8, dpi);
    // Added from the rounded parts, so that the title line and the line below it fill the header
    // exactly.
    h.header = h.titleLine + h.row;
    h.headings = px(size * headingFactor, dpi);
    h.spacing = px(size * 0.5, dpi);
    return h;
}

// The order of the steps matters: the columns need dpi and charWidth, the orientation follows from
// the columns, the legend wraps at the usable width of that orientation, and the pages need the
// usable height and the legend's height.
PrintLayout makePrintLayout(const ListDescription& list, const TAlgemeen& s, int dpi)
{
    PrintLayout layout;
    layout.dpi = dpi > 0 ? dpi : 96;
    layout.charWidth = fontSize(s.LetterGrootte) * 0.8 * layout.dpi / 96.0;
    layout.heights = bandHeights(s, list.print.headingFactor, layout.dpi);
    layout.rowLimit = std::max(0, s.AantalRegels);

    layOutColumns(layout, list);
    // Columns ending exactly at the portrait width still print upright; one pixel more turns the
    // paper.
    const bool landscape = layout.columnsRight() > px(PortraitWidth, layout.dpi);
    layout.orientation = landscape ? Orientation::Landscape : Orientation::Portrait;
    // The print engine's sheet of A4 in that orientation.
    PrintDocument sheet;
    setA4(sheet, layout.orientation, layout.dpi);
    layout.usableWidth = sheet.usableWidth;
    layout.usableHeight = sheet.usableHeight;
    layout.paperWidth = sheet.paperWidth;
    layout.paperHeight = sheet.paperHeight;
    layout.margin = sheet.margin;

    layOutLegend(layout, list);
    paginate(layout, list, s);
    return layout;
}

} // namespace club::listkit
