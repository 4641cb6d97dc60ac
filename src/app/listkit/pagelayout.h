// The arithmetic of a printed list, apart from any painter: band heights, column positions,
// orientation, and which bands and rows every page holds. The renderer (listprinter.h) only draws
// what this decides, so rows per page and page breaks are tested without a printer.
//
// All sizes are whole pixels at the layout's pixels per inch (96 unless told otherwise); the
// figures of the layout are those at 96 and scale with dpi / 96. A4 paper with 10 mm margins
// leaves 718 x 1047 pixels at 96 pixels per inch.
#pragma once

#include "listdescription.h"
#include "printengine.h"

#include <vector>

namespace club {
class TAlgemeen;
}

namespace club::listkit {

// The heights of the bands, in pixels.
struct BandHeights {
    int header = 0;   // max(32, LetterGrootteKop x 1.8) + LetterGrootte x 1.8
    int titleLine = 0; // the first part of the header: max(32, LetterGrootteKop x 1.8)
    int headings = 0; // LetterGrootte x the list's heading factor (1.8 or 2)
    int row = 0;      // LetterGrootte x 1.8; also the sub-group band
    int spacing = 0;  // LetterGrootte x 0.5
};

// The band heights for the general settings. A font size below 1 counts as 1, so a settings row
// that was never filled in cannot give bands of no height.
BandHeights bandHeights(const TAlgemeen& settings, double headingFactor = 1.8, int dpi = 96);

// One printed column: which list column, where it starts and how wide it is.
struct PrintedColumn {
    int column = 0;
    int left = 0;
    int width = 0;
    Alignment align = Alignment::Left;
    int right() const { return left + width; }
};

enum class BandKind {
    PageHeader,     // logo, club name, title, page number; subtitle and date on its last line
    SubgroupHeading, // report-label word 4 and the sub-group letter
    ColumnHeadings,
    Row,
    Spacing,
    Legend          // the list's legend (ListDescription::legend), framed, after the last row
};

// One band of a page, top in pixels from the top of the usable area.
struct Band {
    BandKind kind = BandKind::Row;
    int top = 0;
    int height = 0;
    int row = -1;           // Row: the list row
    bool shaded = false;    // Row: the second, fourth, ... row of its page ($EFEFEF, else white)
    bool lineAbove = false; // a sub-group band within a page, and the first row after a spacing band
    bool lineBelow = false; // the last row of a page, and the last row before a spacing band
    QString subgroup;       // SubgroupHeading: the sub-group's letter
};

struct Page {
    int number = 1;
    std::vector<Band> bands;
    int rowCount() const;
};

// One entry of the legend band: its swatch at `left`, `top` from the band's top, and its text
// `textWidth` wide after it.
struct LegendItem {
    int entry = 0;
    int left = 0;
    int top = 0;
    int textWidth = 0;
};

// The legend's arithmetic: lines of `line` pixels (17 at 96 pixels per inch), square swatches two
// pixels lower than a line, 5 pixels between a swatch, its text and the next swatch, the texts in
// 8 points at 0.8 x 8 pixels a character. An entry that would pass the usable width starts a new line.
struct LegendLayout {
    int line = 0;
    int swatch = 0;
    int gap = 0;
    int fontSize = 8;
    int height = 0; // every line
    int right = 0;  // the right edge of the widest line, gap included
    std::vector<LegendItem> items;
};

// The whole layout of one printed list.
struct PrintLayout {
    int dpi = 96;
    double charWidth = 0;        // c = LetterGrootte x 0.8, in pixels
    BandHeights heights;
    Orientation orientation = Orientation::Portrait;
    int usableWidth = 0;         // 718 portrait, 1047 landscape
    int usableHeight = 0;        // 1047 portrait, 718 landscape
    int paperWidth = 0;          // the A4 sheet: 794 x 1123 portrait
    int paperHeight = 0;
    int margin = 0;              // 10 mm: 38
    int rowLimit = 0;            // most rows per page (AantalRegels); 0: as many as fit
    std::vector<PrintedColumn> columns;
    std::vector<Page> pages;
    LegendLayout legend; // no items without a legend

    int pageCount() const { return int(pages.size()); }
    int columnsRight() const { return columns.empty() ? 0 : columns.back().right(); }
};

// The printed columns: the first at 7 pixels, each next one after the previous (3 pixels apart in
// person lists), widths in character widths c or the column's own print width. Only the first
// PrintOptions::maxColumns columns are considered (30 for competition lists), and a column from the
// second on that would end beyond the landscape width is left out (the next ones move up).
// Landscape when the columns end beyond the portrait width.
// Then the pages: a page header and the column headings (with the sub-group band between them
// when printed per sub-group) on every page, and as many rows as AantalRegels allows and fit,
// with a spacing band after every AantalRegelsPerGroep-th row of a page when more rows follow on
// it (none where the list's PrintOptions::spacing is off); every row is as high as every other, and
// lines close the rows on both sides of a spacing band. Per sub-group, a further sub-group starts with a sub-group band (line above) and the column
// headings when the page holds at least two rows and at least three more fit (the band with its
// headings counts as two rows), otherwise on a new page. Every page holds at least one row; the
// last row of a page has a line below it. A list without rows has no pages.
// AantalRegels below 1 sets no limit of its own; AantalRegelsPerGroep below 1 means no spacing bands.
// A legend follows the last row after a spacing band, on the last page when it fits there and else
// on a page of its own behind a page header.
PrintLayout makePrintLayout(const ListDescription& list, const TAlgemeen& settings, int dpi = 96);

} // namespace club::listkit
