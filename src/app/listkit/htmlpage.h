// The one HTML writer of the program. Every page it writes goes through HtmlPage: the list kit's own
// page of a list description (htmlList), the pairing lists, the cross and score tables, and every
// page still to come (the website's). The markup follows the pages the Windows program wrote, so club
// websites that style them keep working; unlike those pages every text is escaped (a name with "&"
// or "<" cannot break the page or inject markup) and the bytes are in the charset the head declares.
//
// A page is written top to bottom:
//
//     HtmlPage page(settings);
//     page.begin(title);                          // document type, head, style, body
//     page.beginTable();
//     page.titleRow(title, columns);
//     page.columnHeadings({{"Nr", Alignment::Right}, {"Naam"}});
//     page.dataRow({{"1", Alignment::Right}, {name}}, false);
//     page.endTable();
//     page.end();
//     return page.bytes();
//
// With GeenKopInHTML the page is only its rows, to be pasted into another page: the frame (head,
// table start, title rows, column headings, closing tags) is then left out by the writer itself.
#pragma once

#include "listdescription.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace club {
class TAlgemeen;
}

namespace club::listkit {

// "&", "<", ">" and '"' as character references, U+00A0 as "&nbsp;"; everything else unchanged.
QString htmlEscape(QStringView text);

// A whole page's text as the bytes its head declares: UTF-8 when HTMLCharsetUTF8 is set, otherwise
// ISO-8859-1 with every character outside it as "&#n;". Control characters (platform/controlchars.h)
// are left out. HtmlPage writes its bytes by the same rules as it goes.
QByteArray htmlBytes(const QString& page, const TAlgemeen& settings);

// One cell: "<td", its class, alignment, span, colours and width in that order, its text.
struct HtmlCell {
    QString text; // plain text, escaped when written; empty: "&nbsp;"
    Alignment align = Alignment::Left;
    int span = 1;       // columns covered ("colspan" from 2 on)
    QString background; // a colour as the page writes it ("Silver", "#FFFFC0"); empty: none
    QString colour;     // the text colour beside a background ("Black"); empty: none
    int width = 0;      // width in pixels; 0: none
    bool wrap = true;   // class "wrap": never broken over lines
    bool upright = false; // never in italics, whatever the row's font style (a swatch, a blank cell)
    // A link around the text: the address of another page ("C1P12.htm"), written escaped as the
    // href of an "ex1" anchor; empty: no link. `target` names the frame the page opens in.
    QString link;
    QString target;
};

// One frame of a page of frames (HtmlPage::framesPage): the page it shows, its name (the target of
// the links that open a page in it) and its height in points.
struct HtmlFrame {
    QString source;
    QString name;
    int height = 0;
};

// The markup of a kind of page. The pages differed in small ways before they had one writer, and club
// websites may style or parse them as they are, so each kind keeps its own:
// - List: a list description's page; its column headings start "<tr  style= "background-color: #…">"
//   (or "<tr >") when the heading font is not bold.
// - Tables: the cross and score tables; their heading rows start "<tr style="background-color: #…">"
//   (or "<tr>").
// - Pairing: the pairing lists; as the tables, and besides the subtitle row's style starts without a
//   space ("<tr style="color: #…") and its cell puts the span before the alignment, and a transparent
//   table's style ends "background-color: transparent" without a semicolon.
enum class HtmlMarkup { List, Tables, Pairing };

// How a row starts.
enum class HtmlRow {
    Plain,          // "<tr>"
    Shaded,         // "<tr class="even">", a plain row on a transparent page
    ColumnHeadings, // bold and on the heading background as the heading font and colours say (HtmlMarkup)
    Heading,        // "<tr style="font-weight:bold">" when the heading font is bold, else "<tr>"
    Bold            // "<tr style="font-weight:bold">" always
};

class HtmlPage {
public:
    explicit HtmlPage(const TAlgemeen& settings, HtmlMarkup markup = HtmlMarkup::List);
    HtmlPage(const HtmlPage&) = delete;
    HtmlPage& operator=(const HtmlPage&) = delete;
    ~HtmlPage();

    // The page is only its rows (GeenKopInHTML).
    bool rowsOnly() const;
    // The font styles of the list and of the heading: italic.
    bool listItalic() const;
    bool headingItalic() const;

    // ---- The frame: nothing is written of it when the page is only its rows.
    // Document type, head with the charset, the style sheet (the shaded rows' colour), the body in the
    // list font.
    void begin(const QString& documentTitle);
    // The style sheet of begin() also styles the links of the cells (HtmlCell::link): in the list's
    // colour without underline, in the heading colour and underlined under the mouse. Call before
    // begin().
    void styleLinks() { links_ = true; }
    // A whole page of frames above each other, each as wide as the window (an index page): the
    // document type, the head with the charset, the frames. Nothing else is written to the page.
    void framesPage(const QString& documentTitle, const std::vector<HtmlFrame>& frames);
    // A table: border, cell spacing, the list's font size, and its colour and weight unless
    // `listColours` is false, then its background (or transparent).
    void beginTable(bool listColours = true);
    // A row of one centred cell over `columns` columns in the heading font, size and colour, bold and
    // on the heading background as the settings say.
    void titleRow(const QString& text, int columns);
    // The second title row: in the list font, in the heading colour and weight, on the heading
    // background.
    void subtitleRow(const QString& text, int columns);
    // A row of column headings (HtmlRow::ColumnHeadings) in the heading font's style.
    void columnHeadings(const std::vector<HtmlCell>& cells);
    void endTable();
    // A line break between two tables.
    void lineBreak();
    // A small line in italics below the tables (the program and the moment a page was made).
    void footer(const QString& text);
    void end();

    // ---- The rows: always written. Each takes its cells as a vector or as a list in braces.
    // A row of cells, each in italics when `italic`.
    void row(HtmlRow start, const std::vector<HtmlCell>& cells, bool italic);
    void row(HtmlRow start, std::initializer_list<HtmlCell> cells, bool italic);
    // A row of the list in the list font's style, shaded when `shaded`.
    void dataRow(const std::vector<HtmlCell>& cells, bool shaded);
    void dataRow(std::initializer_list<HtmlCell> cells, bool shaded);
    // A row that heads the rows after it (HtmlRow::Heading) in the heading font's style.
    void headingRow(const std::vector<HtmlCell>& cells);
    void headingRow(std::initializer_list<HtmlCell> cells);
    void columnHeadings(std::initializer_list<HtmlCell> cells);

    // A row written cell by cell, for a writer that makes its cells one at a time: beginRow, then
    // cell for each cell (in italics when `italic` and the cell is not upright), then endRow.
    void beginRow(HtmlRow start);
    void cell(const HtmlCell& c, bool italic);
    void endRow();

    // The page so far as text (its bytes read back: without the control characters they leave
    // out), and its bytes in the charset its head declares, by the rules of htmlBytes.
    QString text() const;
    QByteArray bytes() const;

private:
    // The document type, and the head up to the charset it declares.
    void documentHead(const QString& documentTitle);
    void cells(HtmlRow start, const HtmlCell* first, const HtmlCell* last, bool italic);
    // Markup as it stands (ASCII); a number; a text escaped; a setting (colour, font name) trimmed
    // and escaped. Texts are written in the page's charset as they come, so the page is never held
    // as text and converted afterwards.
    Q_ALWAYS_INLINE void put(std::string_view markup)
    {
        if (capacity_ - size_ < qsizetype(markup.size()))
            grow(qsizetype(markup.size()));
        std::memcpy(data_.get() + size_, markup.data(), markup.size());
        size_ += qsizetype(markup.size());
    }
    Q_ALWAYS_INLINE void put(char c)
    {
        if (size_ == capacity_)
            grow(1);
        data_[size_++] = c;
    }
    void putNumber(int n);
    void putText(QStringView text);
    void putSetting(const QString& value);
    // Room for `more` bytes beyond size_, the buffer at least doubled.
    void grow(qsizetype more);

    const TAlgemeen& s_;
    HtmlMarkup markup_;
    bool links_ = false;
    bool utf8_;
    // The page's bytes so far: size_ of capacity_ bytes.
    std::unique_ptr<char[]> data_;
    qsizetype size_ = 0;
    qsizetype capacity_ = 0;
};

} // namespace club::listkit
