// What a list tells the list kit about itself: its columns, its rows, its title lines and its
// report-label words. From this one description the kit writes the text file, the HTML file, the
// printed pages (paper, PDF, pictures) and the CSV file, so a list never writes those itself.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace club::listkit {

// Alignment of a column, numbered as the stored layouts number it (`Uitlijnen`).
enum class Alignment { Left = 0, Centre = 1, Right = 2 };

// The stored `Uitlijnen` value as an alignment; any value other than 1 and 2 is left.
Alignment alignmentFrom(int Uitlijnen);

// The unit of a column's own print width.
enum class PrintUnit {
    Characters, // character widths c = LetterGrootte x 0.8 pixels (fixed lists place their columns so)
    Pixels      // pixels at 96 pixels per inch
};

// One column of a list.
struct Column {
    QString heading;                // column heading as shown
    int width = 0;                  // width in characters in the text file (a width below 1 is 0)
    Alignment align = Alignment::Left;
    // The printed width; 0 prints the column `width` character widths wide.
    double printWidth = 0;
    PrintUnit printUnit = PrintUnit::Characters;
    // Whether the HTML page writes the column (a mark the page leaves out). A column of width
    // below 1 is hidden everywhere and never written.
    bool html = true;
    // The alignment of the column's heading and cells in HTML when it differs from `align`.
    std::optional<Alignment> htmlAlign;

    bool inHtml() const { return html && width >= 1; }
    Alignment alignInHtml() const { return htmlAlign.value_or(align); }
};

// One half of a split printed cell: its text and its own background (an invalid colour: the cell's).
struct CellHalf {
    QString text;
    QColor background;
};

// What a printed page draws of a cell beyond its text on the row's shading. The text and CSV files
// have no place for it; the HTML page of a list that needs colours is the list's own.
struct PrintCell {
    std::optional<QString> text; // what paper shows instead of the cell's text (cell(row, column, Print))
    QColor background;   // the cell's own background; an invalid colour: the row's shading
    bool framed = false; // a line on each side of the cell
    bool smaller = false; // the text in 0.8 times the list's font size
    std::optional<Alignment> align; // on paper, when it differs from the column's
    // A cell split in two halves with a line between them, each with its own text (then the cell's
    // text is not drawn) and background: two games of a pair, or one game with the other half
    // covered.
    std::optional<std::pair<CellHalf, CellHalf>> halves;
    // On paper the cell takes the room of this many printed columns from its own, whose own cells it
    // covers: a heading row's text over the empty columns after it (an account's number and name).
    int span = 1;
};

// An entry of a printed list's legend: a swatch of the colour and the text beside it.
struct LegendEntry {
    QColor colour;
    QString text;
};

// What a cell text is asked for. A list may answer differently per output: the configurable lists
// count ranks per sub-group on paper, and keep blanks in HTML.
enum class Output { Text, Html, Print };

// The rows of a list, read where they live (a query, a vector of records), so that a long list is
// never copied. Every text is plain text: the HTML writer escapes it. A blank that must survive in
// HTML (a leading "  -") is given as U+00A0, which the HTML writer writes as "&nbsp;".
// cell() must answer the same for the same arguments whatever was asked before: the print preview
// paints pages in any order and more than once.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual int rowCount() const = 0;
    virtual QString cell(int row, int column, Output output) const = 0;
    // The sub-group of a row, for lists printed per sub-group ("A", "B", ...); rows of one
    // sub-group come together.
    virtual QString subgroup(int row) const { return {}; }
    // A row's own background on screen (an invalid colour: the alternating list colours).
    virtual QColor rowColour(int row) const { return {}; }
    // Whether an output writes the row at all (the absentees left off paper when only the games
    // are printed). A row left out takes no place, no shading and no row number of that output.
    virtual bool inOutput(int row, Output output) const { return true; }
    // In HTML: a row that heads the rows after it, written in the column headings' weight and left
    // out of the alternating shading.
    virtual bool htmlHeading(int row) const { return false; }
    // In HTML: how many columns the cell of `column` covers, itself included, counted over every
    // column of the list; the page joins those of them it writes into one cell.
    virtual int htmlSpan(int row, int column) const { return 1; }
    // In HTML: the address of the page the cell links to (a member's own page); empty: no link.
    virtual QString htmlLink(int row, int column) const { return {}; }
    // On paper: the cell's background, frame, font size and halves (PrintCell).
    virtual PrintCell printCell(int row, int column) const { return {}; }
};

// Rows held in memory, the same text for every output.
class TableRows : public RowSource {
public:
    struct Row {
        QStringList cells;
        QString subgroup;
        QColor colour;
        std::vector<PrintCell> printCells; // by column; a column beyond them prints plain
    };
    std::vector<Row> rows;

    TableRows() = default;
    explicit TableRows(std::vector<Row> r) : rows(std::move(r)) {}
    void add(QStringList cells, QString subgroup = {}, QColor colour = {}, std::vector<PrintCell> printCells = {})
    {
        rows.push_back({std::move(cells), std::move(subgroup), std::move(colour), std::move(printCells)});
    }

    int rowCount() const override { return int(rows.size()); }
    QString cell(int row, int column, Output) const override
    {
        const QStringList& c = rows[size_t(row)].cells;
        return column < c.size() ? c[column] : QString();
    }
    QString subgroup(int row) const override { return rows[size_t(row)].subgroup; }
    QColor rowColour(int row) const override { return rows[size_t(row)].colour; }
    PrintCell printCell(int row, int column) const override
    {
        const std::vector<PrintCell>& c = rows[size_t(row)].printCells;
        return column >= 0 && size_t(column) < c.size() ? c[size_t(column)] : PrintCell{};
    }
};

// The words of a print layout: the list's report-label texts 1 (page), 2 (date) and 4 (sub-group),
// as "Blad:", "Datum:", "Groep".
struct ReportLabels {
    QString page;
    QString date;
    QString subgroup;
};

// How a list is laid out on paper.
enum class PrintKind {
    Competition, // columns side by side without a gap, at most 30 of them
    Person,      // 3 pixels between columns
    Fixed        // columns placed in their own print widths, no gap
};

struct PrintOptions {
    PrintKind kind = PrintKind::Person;
    // Most columns printed; 0: the kind's own (30 for competition lists, no limit otherwise).
    int maxColumns = 0;
    // Height of the column heading band in font sizes: 1.8, some lists 2.
    double headingFactor = 1.8;
    // Printed per sub-group: sub-group bands instead of spacing bands (RowSource::subgroup).
    bool perSubgroup = false;
    // A spacing band after every AantalRegelsPerGroep rows. A table whose framed cells make one grid (the
    // cross and score tables) has none: a gap would split its lines.
    bool spacing = true;
    // A rule under the column headings (the standings lists' layout has one).
    bool ruleUnderHeadings = false;
    // The second, fourth, ... row of a page shaded; false: every row on white (the income statement).
    bool shaded = true;
};

// Everything the writers need of one list.
struct ListDescription {
    std::vector<Column> columns;
    std::shared_ptr<const RowSource> rows;

    QString title;    // the HTML document's title and first title row, the printed title
    QString subtitle; // the second HTML title row and the printed subtitle (season, round); may be empty

    // Heading lines of the text file; when empty, the title and (when not empty) the subtitle.
    QStringList textHeading;
    // Lines some lists put between the empty line and the column heading line (a sub-group line).
    QStringList textBeforeColumnHeadings;
    // Some lists put an empty line after the column heading line.
    bool textEmptyLineAfterColumnHeadings = false;
    // The HTML document's title when it is not the first title row (empty: the title).
    QString documentTitle;
    // Word of the sub-group headings in the text and HTML files ("Groep"); empty: none. With it,
    // each sub-group (RowSource::subgroup) begins with the word and the sub-group: in the text file
    // the line before the first column heading line, and before every further sub-group an empty
    // line, that line and the column headings again; in HTML a row of its own before each sub-group.
    QString subgroupWord;
    // In HTML: cells may link to other pages (RowSource::htmlLink), styled by the page; and a small
    // line below the table (the program and the moment the page was made). Empty: none.
    bool htmlLinks = false;
    QString htmlFooter;

    ReportLabels labels;
    PrintOptions print;
    // Printed after the last row: a framed band of colour swatches, each followed by its text, left
    // to right and on further lines when the page is too narrow (the printed colours explained).
    std::vector<LegendEntry> legend;

    // The proposed base file name, without extension ("C1R3Ranglijst").
    QString baseFileName;

    int rowCount() const { return rows ? rows->rowCount() : 0; }
    // A list without rows writes nothing: its dialog shows its message of no rows instead.
    bool hasRows() const { return rowCount() > 0; }
    // The proposed file name with an extension (".txt", ".htm").
    QString proposedFileName(const QString& extension) const { return baseFileName + extension; }
};

// The list with only the rows that `output` writes (RowSource::inOutput), numbered from 0; the
// list itself when that output writes every row.
ListDescription rowsFor(const ListDescription& list, Output output);

} // namespace club::listkit
