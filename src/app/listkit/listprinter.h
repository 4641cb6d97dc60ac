// The printed list: the pages that pagelayout.h decided, as a document of the print engine
// (printengine.h) whose elements place every text, shading, line and picture of each band. Serves
// printing and the print preview (whose printer the dialogs of src/app/ui/lists hand to print), PDF
// and the JPG pages. The kit itself knows no printer: the engine paints on QPagedPaintDevice, so it
// stays free of widgets.
#pragma once

#include "app/texts/tekstsleutel.h"
#include "listdescription.h"
#include "pagelayout.h"
#include "printengine.h"

#include <QDate>
#include <QImage>
#include <QString>

class QPainter;
class QRect;
class QPagedPaintDevice;

namespace club {
class TAlgemeen;
class TekstTabel;
}

namespace club::listkit {

// What the page header shows besides the list's own title lines. The caller fills it from the
// installation (PaginaKop in src/app/lists/paginakop.h); the kit itself knows no program state.
struct PageHeader {
    QImage logo;      // the club logo; a null picture leaves its place empty
    QString clubName; // ClubnaamKort, or the edition's name when that is empty
    QString date;     // the print date as text
};

// The width a text takes on paper, in layout pixels: measured in its print font at `dpi`; without fonts
// at hand (a job without a window system) by the layouts' measure of a character. None for an empty text.
int printedWidth(const QString& text, const PrintFont& font, int dpi);

// A heading line of a page header (a title, a subtitle): `text` centred on `line` where that keeps a gap
// of `gap` to what ends at `leftEnd` (a logo, the club's name) and what begins at `rightStart` (the page
// number, the date), else in the room between them; never cut (PrintElement::whole), smaller where that
// room is too narrow. The printed lists' headers and the pairing prints' headers place their titles so.
PrintElement headerLine(const QRect& line, int leftEnd, int rightStart, const QString& text, const PrintFont& font, int dpi, int gap);

// A list's report-label texts 1, 2 and 4 (kind 17) at its place.
ReportLabels reportLabels(const TekstTabel& texts, int Taal, tekst::Plaats plaats);

class ListPrinter {
public:
    // Lays the list's printed rows (rowsFor) out at once (makePrintLayout) and places what every band
    // shows on its page.
    ListPrinter(ListDescription list, const TAlgemeen& settings, PageHeader header, int dpi = 96);

    const PrintLayout& layout() const { return layout_; }
    // The pages as the print engine draws them: the layout's bands and their elements.
    const PrintDocument& document() const { return document_; }
    int pageCount() const { return layout_.pageCount(); }
    const ListDescription& list() const { return list_; }

    // Draws page `index` (from 0) with the painter in layout pixels, the origin at the top left of
    // the usable area. Font sizes are set for the painter's device.
    void paintPage(QPainter& painter, int index) const { listkit::paintPage(painter, document_, index); }

    // A4, the layout's orientation, 10 mm margins.
    void preparePrinter(QPagedPaintDevice& device) const { listkit::preparePrinter(document_, device); }
    // Prints pages fromPage to toPage (counted from 1) onto a printer or PDF writer prepared with
    // preparePrinter. 0 stands for the first or the last page, as a print dialog leaves a range the
    // user did not choose; a range beyond the last page is cut there. False when the range holds no
    // page or the device cannot be painted on.
    bool print(QPagedPaintDevice& device, int fromPage = 0, int toPage = 0) const
    {
        return listkit::print(document_, device, fromPage, toPage);
    }
    // The pages as a PDF file. On failure false with the reason in *error.
    bool writePdf(const QString& file, QString* error = nullptr) const { return listkit::writePdf(document_, file, error); }
    // Page `index` as a picture of the whole sheet at the layout's pixels per inch (794 x 1123 at
    // 96, turned for landscape), white around the usable area.
    QImage pageImage(int index) const { return listkit::pageImage(document_, index); }

private:
    void compose(const TAlgemeen& settings);
    // The box of a text in a column, keeping half a character free before the next column where the
    // text would reach it: a left-aligned text, and a right-aligned one without a blank of its own.
    QRect withGap(const QRect& box, Alignment align, const QString& text) const;
    // The same for a heading; a centred one keeps half of it on both sides.
    QRect headingBox(const QRect& box, Alignment align, const QString& text) const;
    // One cell of a row: its background, its text or its two halves, its frame.
    void composeCell(std::vector<PrintElement>& out, const QRect& cell, const PrintedColumn& col, int row,
                     const PrintCell& pc, const PrintFont& listFont, const PrintFont& smallFont) const;

    ListDescription list_;
    PrintLayout layout_;
    PageHeader header_;
    PrintDocument document_;
};

} // namespace club::listkit
