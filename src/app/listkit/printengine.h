// The one print engine of the program. A print is a PrintDocument: its pages, each made of bands (the
// strips of the page that its layout placed, with what each shows) and of the elements drawn on it
// (texts in their boxes, filled and framed boxes, lines, pictures), all in layout pixels. A layout
// decides everything: which bands go on which page and where every text and line stands. The engine
// only draws what it is given, onto a printer or PDF writer (any QPagedPaintDevice), into a PDF file,
// a picture of the sheet or JPG files (jpgpages.h). So page breaks, line counts and what a page says
// are tested without a printer, and every print looks the same on paper, in the preview, in a PDF and
// in a picture.
//
// The layouts that make documents: the printed lists of the list kit (ListPrinter, from a
// ListDescription and the arithmetic of pagelayout.h), the pairing's prints (pairing list, cards,
// team match forms, forbidden pairings) and the address labels. A new print makes a PrintDocument the
// same way and hands it to these functions; the printer, its dialog and the preview belong to the
// dialogs (src/app/ui/lists: DrukAf, ToonAfdrukVoorbeeld).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <type_traits>
#include <vector>

class QByteArray;
class QPageLayout;
class QPainter;
class QPagedPaintDevice;

namespace club {
class TAlgemeen;
}

namespace club::listkit {

enum class Orientation { Portrait, Landscape };

// A font of printed pages: its name, its size in points at the layout's pixels per inch (or in
// layout pixels), and the style bits of the settings (1 bold, 2 italic).
struct PrintFont {
    QString name;
    int points = 10;
    int style = 0;
    int pixels = 0; // when above 0: the size in layout pixels instead of points
};

// The fonts of printed pages from the general settings: the list font (PrintLijstFontName,
// LetterGrootte), the heading font (PrintLijstKopFontName, LetterGrootteKop), a name on a pairing
// card (the heading font between the two sizes) and small print (the list font in 8 points). Names
// are trimmed; a size below 1 counts as 1.
struct PrintFonts {
    PrintFont list, heading, name, small;
};
PrintFonts printFonts(const TAlgemeen& settings);

// One thing drawn on a page.
struct PrintElement {
    enum class Kind {
        Text,   // `text` in `box`, placed by `flags` (Qt alignment and text flags), in `font` and `colour`
        Fill,   // `box` filled with `colour`
        Frame,  // the outline of `box`, its lines inside the box
        Line,   // a line from the top left to the bottom right corner of `box`
        Picture // `picture` scaled into `box`; nothing when it is null
    };
    Kind kind = Kind::Text;
    QRect box;
    QString text;
    int flags = 0x0001 | 0x0080 | 0x0100; // Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine
    PrintFont font;
    bool elide = false;          // Text: cut with "…" where it would pass the box
    // Text: where it would pass the box, cut after its last word that leaves room for "…" and the mark
    // put there (a first word too long for the box cut with "…" as `elide` does), in its own size: a
    // name or a description wider than its column, every row in the list's one letter size.
    bool elideWords = false;
    // Text: where it would pass the box, a smaller font (down to FitSmallest of its size), so that a
    // heading or a number wider than its column stays whole and inside it; beyond that it is cut at
    // the box as any text.
    bool fit = false;
    static constexpr double FitSmallest = 0.7;
    // Text: never cut: where it would pass the box, a font as much smaller as it must be to stand whole
    // inside it. A title or a heading line, which must read whole with the longest names the dialogs
    // take; `fit` and `elide` then do nothing.
    bool whole = false;
    QColor colour = Qt::black;   // Text and Fill
    QImage picture;
};

// The kind of a band as its layout names it: a value of the layout's own enumeration (BandKind of the
// printed lists, BandSoort of the pairing's prints), compared with that enumeration directly.
class BandTag {
public:
    constexpr BandTag() = default;
    template <class E>
        requires std::is_enum_v<E>
    constexpr BandTag(E kind) : value_(int(kind))
    {
    }
    template <class E>
        requires std::is_enum_v<E>
    friend constexpr bool operator==(BandTag tag, E kind)
    {
        return tag.value_ == int(kind);
    }
    friend constexpr bool operator==(BandTag, BandTag) = default;
    constexpr int value() const { return value_; }

private:
    int value_ = -1;
};

// A strip of a page, from `top` down `height` layout pixels, and what it shows.
struct PrintBand {
    BandTag kind;
    int top = 0;
    int height = 0;
    int row = -1;   // the row or line of its layout it shows; -1: none
    int group = 0;  // the group it belongs to (a competition)
    int number = 0; // its own number (a game, a board)
    QString text;   // its caption (a competition's name, a sub-group)
};

struct PrintPage {
    std::vector<PrintBand> bands;
    std::vector<PrintElement> elements;
    int lines = 0; // the lines its layout counted on the page, where it limits them

    int count(BandTag kind) const;
};

// A whole print. Sizes in layout pixels at `dpi`; A4 with 10 mm margins leaves 718 x 1047 at 96.
struct PrintDocument {
    QString title; // the PDF's title
    int dpi = 96;
    Orientation orientation = Orientation::Portrait;
    int usableWidth = 718; // the area the elements are placed in, turned for landscape
    int usableHeight = 1047;
    int paperWidth = 794; // the A4 sheet, turned for landscape
    int paperHeight = 1123;
    int margin = 38;       // from the sheet's edge to the usable area in a picture
    double marginMm = 10;  // the margins of the printer's page; 0: placed from the paper's corner
    std::vector<PrintPage> pages;

    int pageCount() const { return int(pages.size()); }
    bool landscape() const { return orientation == Orientation::Landscape; }
};

// The usable area and sheet of A4 at `dpi` with 10 mm margins (38 pixels at 96), turned for landscape.
void setA4(PrintDocument& document, Orientation orientation, int dpi = 96);

// A print font: name (trimmed), size in points (at least 1) and the style bits (1 bold, 2 italic).
QFont printFont(const QString& name, int pointSize, int style);

// The font for the painter's device: a size in points is chosen so that the text is as high in
// layout pixels as those points are at the layout's pixels per inch.
QFont deviceFont(const PrintFont& font, const QPainter& painter, int layoutDpi);

// What a text element came to on the page: the text as drawn (cut with "…" where its element allows),
// its element's box, the room the drawn text takes (beyond the box where the box cut it) and the size of
// its font against the element's. So a test sees whether a title stood whole without reading pixels.
struct DrawnText {
    int element = 0; // its index among the page's elements
    QString text;
    QRect box;
    QRect bounds;
    double scale = 1;

    // Whether the text as the element gave it stands whole inside its box.
    bool wholeIn(const PrintElement& e) const;
};

// Draws page `index` (from 0) with the painter in layout pixels, the origin at the top left of the
// usable area. Every text is drawn without its control characters. A right-aligned text keeps the room
// of its trailing blanks at the right edge (the layouts give a blank there to keep a gap to the next
// column; Qt would align the text as if it were not there). With `drawn`, each text drawn is noted there.
void paintPage(QPainter& painter, const PrintDocument& document, int index, std::vector<DrawnText>* drawn = nullptr);

// A4 in the document's orientation with its margins; a printer whose least margins exceed them keeps
// its own.
void preparePrinter(const PrintDocument& document, QPagedPaintDevice& device);

// Prints pages fromPage to toPage (counted from 1) onto a printer or PDF writer prepared with
// preparePrinter. 0 stands for the first or the last page, as a print dialog leaves a range the user
// did not choose; a range beyond the last page is cut there. False when the range holds no page or the
// device cannot be painted on. A document without margins is placed from the paper's corner, also on
// a printer that keeps margins of its own.
bool print(const PrintDocument& document, QPagedPaintDevice& device, int fromPage = 0, int toPage = 0);

// Pages fromPage to toPage (as print) drawn as a PDF into memory: on the paper and margins of `layout` where one
// is given (a print dialog's choice), else as preparePrinter lays them out. False with the reason in *error.
bool drawPdf(const PrintDocument& document, QByteArray& pdf, const QPageLayout* layout = nullptr, int fromPage = 0,
             int toPage = 0, QString* error = nullptr);

// The pages as a PDF file, drawn into memory (drawPdf) and written whole (SchrijfGeheel): a failure leaves an
// existing file as it was, false with the reason in *error.
bool writePdf(const PrintDocument& document, const QString& file, QString* error = nullptr);

// Page `index` as a picture of the whole sheet at the layout's pixels per inch, white around the
// usable area; a null picture for a page that does not exist. With `drawn`, as paintPage.
QImage pageImage(const PrintDocument& document, int index, std::vector<DrawnText>* drawn = nullptr);

} // namespace club::listkit
