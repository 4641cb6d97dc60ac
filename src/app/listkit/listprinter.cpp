// The printed list as a document of the print engine: what each band of the layout shows, placed in
// layout pixels.
#include "listprinter.h"

#include "app/records/algemeen.h"
#include "app/texts/teksten.h"
#include "platform/format.h"


#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace club::listkit {

namespace {

constexpr QRgb Shade = 0xFFEFEFEF; // the second, fourth, ... row of a page
constexpr int PrinterFirstColumn = 7;
constexpr int Single = Qt::TextSingleLine | Qt::AlignVCenter;

int flagsOf(Alignment align)
{
    switch (align) {
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Centre: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// The elements of one page, added in the order they are drawn.
struct Elements {
    std::vector<PrintElement>& out;

    void text(const QRect& box, int flags, const QString& text, const PrintFont& font)
    {
        PrintElement e;
        e.box = box;
        e.flags = flags;
        e.text = text;
        e.font = font;
        out.push_back(std::move(e));
    }
    void fill(const QRect& box, const QColor& colour)
    {
        PrintElement e;
        e.kind = PrintElement::Kind::Fill;
        e.box = box;
        e.colour = colour;
        out.push_back(std::move(e));
    }
    void frame(const QRect& box)
    {
        PrintElement e;
        e.kind = PrintElement::Kind::Frame;
        e.box = box;
        out.push_back(std::move(e));
    }
    void line(int x1, int y1, int x2, int y2)
    {
        PrintElement e;
        e.kind = PrintElement::Kind::Line;
        e.box = QRect(QPoint(x1, y1), QPoint(x2, y2));
        out.push_back(std::move(e));
    }
    void picture(const QRect& box, const QImage& picture)
    {
        PrintElement e;
        e.kind = PrintElement::Kind::Picture;
        e.box = box;
        e.picture = picture;
        out.push_back(std::move(e));
    }
};

} // namespace

// The width a text takes on paper, in layout pixels: measured in its print font at the layout's pixels
// per inch; without fonts at hand (a job without a window system) by the layouts' measure of a
// character, 0.8 x the font's size at 96 pixels per inch, with a tenth more for bold. None for an
// empty text.
int printedWidth(const QString& text, const PrintFont& font, int dpi)
{
    if (text.isEmpty())
        return 0;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QImage sheet(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = qRound(dpi / 0.0254);
        sheet.setDotsPerMeterX(dotsPerMetre);
        sheet.setDotsPerMeterY(dotsPerMetre);
        QFont f = printFont(font.name, font.points, font.style);
        if (font.pixels > 0)
            f.setPixelSize(font.pixels);
        return int(std::ceil(QFontMetricsF(f, &sheet).horizontalAdvance(text)));
    }
    const double size = font.pixels > 0 ? font.pixels * 72.0 / 96.0 : font.points;
    return int(std::ceil(text.size() * 0.8 * size * ((font.style & 1) ? 1.1 : 1.0) * dpi / 96.0));
}

namespace {

// The box of a centred text `width` wide on the line `line`, beside what stands left of `leftEnd` and
// right of `rightStart`: centred on the line when it fits there with `gap` to both, else the room
// between them (off the middle), as wide as the line allows.
QRect centredBetween(const QRect& line, int leftEnd, int rightStart, int width, int gap)
{
    const int left = leftEnd > line.left() ? leftEnd + gap : line.left();
    const int right = rightStart < line.left() + line.width() ? rightStart - gap : line.left() + line.width();
    const int middle = line.left() + line.width() / 2;
    const int half = std::max(0, std::min(middle - left, right - middle));
    if (width <= 2 * half)
        return QRect(middle - half, line.top(), 2 * half, line.height());
    return QRect(left, line.top(), std::max(0, right - left), line.height());
}

} // namespace

PrintElement headerLine(const QRect& line, int leftEnd, int rightStart, const QString& text, const PrintFont& font, int dpi, int gap)
{
    PrintElement e;
    e.box = centredBetween(line, leftEnd, rightStart, printedWidth(text, font, dpi), gap);
    e.flags = Single | Qt::AlignHCenter;
    e.text = text;
    e.font = font;
    e.whole = true;
    return e;
}

ReportLabels reportLabels(const TekstTabel& texts, int Taal, tekst::Plaats plaats)
{
    const auto label = [&](int nr) { return texts.LeesQRLabelTekst(Taal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), nr); };
    ReportLabels labels;
    labels.page = label(1);
    labels.date = label(2);
    labels.subgroup = label(4);
    return labels;
}

ListPrinter::ListPrinter(ListDescription list, const TAlgemeen& settings, PageHeader header, int dpi)
    : list_(rowsFor(list, Output::Print)), header_(std::move(header))
{
    layout_ = makePrintLayout(list_, settings, dpi);
    compose(settings);
}

void ListPrinter::compose(const TAlgemeen& settings)
{
    const PrintLayout& L = layout_;
    PrintDocument& d = document_;
    d.title = list_.title;
    d.dpi = L.dpi;
    d.orientation = L.orientation;
    d.usableWidth = L.usableWidth;
    d.usableHeight = L.usableHeight;
    d.paperWidth = L.paperWidth;
    d.paperHeight = L.paperHeight;
    d.margin = L.margin;
    d.marginMm = 10;

    const PrintFonts fonts = printFonts(settings);
    const PrintFont& listFont = fonts.list;
    const PrintFont smallFont{listFont.name, int(0.8 * listFont.points), listFont.style};
    const PrintFont& titleFont = fonts.heading;
    const int W = L.usableWidth;
    const int x0 = int(RoundHalfEven(PrinterFirstColumn * L.dpi / 96.0));
    const int right = std::max(L.columnsRight(), x0);

    for (const Page& page : L.pages) {
        PrintPage& out = d.pages.emplace_back();
        Elements e{out.elements};
        for (const Band& band : page.bands) {
            out.bands.push_back({band.kind, band.top, band.height, band.row, 0, 0, band.subgroup});
            const QRect rect(0, band.top, W, band.height);
            switch (band.kind) {
            case BandKind::PageHeader: {
                const int titleLine = L.heights.titleLine;
                int logoRight = 0;
                if (!header_.logo.isNull()) {
                    const QSize box(2 * titleLine, titleLine);
                    const QRect logo(QPoint(x0, band.top), header_.logo.size().scaled(box, Qt::KeepAspectRatio));
                    e.picture(logo, header_.logo);
                    logoRight = logo.left() + logo.width();
                }
                const QString pageText = list_.labels.page.isEmpty()
                    ? QString::number(page.number)
                    : list_.labels.page + QLatin1Char(' ') + QString::number(page.number);
                // The title stands between the logo and the page number, the subtitle between the club's
                // name and the date: centred on the page where that leaves it room, else in the room
                // between them, and smaller where it must be to stay whole.
                const int gap = int(RoundHalfEven(L.charWidth));
                e.out.push_back(headerLine(QRect(0, band.top, W, titleLine), logoRight, W - printedWidth(pageText, listFont, L.dpi),
                                           list_.title, titleFont, L.dpi, gap));
                e.text(QRect(0, band.top, W, L.heights.row), Single | Qt::AlignRight, pageText, listFont);
                const QRect last(0, band.top + titleLine, W, band.height - titleLine);
                const QString dateText = list_.labels.date.isEmpty() ? header_.date
                                                                     : list_.labels.date + QLatin1Char(' ') + header_.date;
                e.text(last.adjusted(x0, 0, 0, 0), Single | Qt::AlignLeft, header_.clubName, listFont);
                e.out.push_back(headerLine(last, header_.clubName.isEmpty() ? 0 : x0 + printedWidth(header_.clubName, listFont, L.dpi),
                                           W - printedWidth(dateText, listFont, L.dpi), list_.subtitle, listFont, L.dpi, gap));
                e.text(last, Single | Qt::AlignRight, dateText, listFont);
                break;
            }
            case BandKind::SubgroupHeading:
                if (band.lineAbove)
                    e.line(x0, band.top, right, band.top);
                e.text(rect.adjusted(x0, 0, 0, 0), Single | Qt::AlignLeft, list_.labels.subgroup + QLatin1Char(' ') + band.subgroup,
                       listFont);
                break;
            case BandKind::ColumnHeadings:
                for (const PrintedColumn& col : L.columns) {
                    // A heading keeps a gap to the next one, as its cells do.
                    const QString& heading = list_.columns[size_t(col.column)].heading;
                    e.text(headingBox(QRect(col.left, band.top, col.width, band.height), col.align, heading), Single | flagsOf(col.align),
                           heading, listFont);
                    e.out.back().fit = true;
                    e.out.back().elideWords = true;
                }
                if (list_.print.ruleUnderHeadings)
                    e.line(x0, band.top + band.height - 1, right, band.top + band.height - 1);
                break;
            case BandKind::Row:
                // The shade ends with the last column, as the line under the last row does.
                e.fill(QRect(0, band.top, right, band.height), band.shaded ? QColor::fromRgb(Shade) : QColor(Qt::white));
                for (size_t k = 0; k < L.columns.size(); ++k) {
                    const PrintedColumn& col = L.columns[k];
                    const PrintCell pc = list_.rows->printCell(band.row, col.column);
                    const size_t last = std::min(L.columns.size() - 1, k + size_t(std::max(1, pc.span)) - 1);
                    const int width = L.columns[last].left + L.columns[last].width - col.left;
                    composeCell(e.out, QRect(col.left, band.top, width, band.height), col, band.row, pc, listFont, smallFont);
                    k = last;
                }
                if (band.lineAbove)
                    e.line(x0, band.top, right, band.top);
                if (band.lineBelow)
                    e.line(x0, band.top + band.height - 1, right, band.top + band.height - 1);
                break;
            case BandKind::Spacing: break;
            case BandKind::Legend: {
                const LegendLayout& g = L.legend;
                e.frame(QRect(x0, band.top, std::max(g.right, right) - x0 + 1, band.height));
                for (const LegendItem& item : g.items) {
                    const LegendEntry& entry = list_.legend[size_t(item.entry)];
                    const QRect swatch(item.left, band.top + item.top + (g.line - g.swatch) / 2, g.swatch, g.swatch);
                    e.fill(swatch, entry.colour);
                    e.frame(swatch);
                    e.text(QRect(swatch.right() + 1 + g.gap, band.top + item.top, item.textWidth + g.gap, g.line),
                           Single | Qt::AlignLeft | Qt::TextDontClip, entry.text, fonts.small);
                }
                break;
            }
            }
        }
    }
}

QRect ListPrinter::withGap(const QRect& box, Alignment align, const QString& text) const
{
    const int gap = std::max(1, int(RoundHalfEven(layout_.charWidth / 2)));
    if (align == Alignment::Centre)
        return box;
    // A right-aligned text that ends in a blank has its gap already (the engine keeps its room).
    const bool eigen = align == Alignment::Left || !text.endsWith(QLatin1Char(' '));
    return eigen ? box.adjusted(0, 0, -gap, 0) : box;
}

QRect ListPrinter::headingBox(const QRect& box, Alignment align, const QString& text) const
{
    // A centred heading (a number column's "Nr") keeps half the gap on both sides.
    if (align != Alignment::Centre)
        return withGap(box, align, text);
    const int half = std::max(1, int(RoundHalfEven(layout_.charWidth / 4)));
    return box.adjusted(half, 0, -half, 0);
}

void ListPrinter::composeCell(std::vector<PrintElement>& out, const QRect& cell, const PrintedColumn& col, int row,
                              const PrintCell& pc, const PrintFont& listFont, const PrintFont& smallFont) const
{
    Elements e{out};
    if (pc.background.isValid())
        e.fill(cell, pc.background);
    const PrintFont& font = pc.smaller ? smallFont : listFont;
    // A framed cell's text stands inside its lines.
    const QRect inside = pc.framed ? cell.adjusted(1, 0, -1, 0) : cell;
    if (pc.halves) {
        // The split stands in the middle; a half's background covers its side of the cell.
        const int middle = cell.left() + int(RoundHalfEven(cell.width() / 2.0 + 0.1));
        const QRect left(cell.left(), cell.top(), middle - cell.left(), cell.height());
        const QRect right(middle, cell.top(), cell.left() + cell.width() - middle, cell.height());
        if (pc.halves->first.background.isValid())
            e.fill(left, pc.halves->first.background);
        if (pc.halves->second.background.isValid())
            e.fill(right, pc.halves->second.background);
        e.text(left, Single | Qt::AlignHCenter, pc.halves->first.text, font);
        e.out.back().fit = true;
        e.text(right, Single | Qt::AlignHCenter, pc.halves->second.text, font);
        e.out.back().fit = true;
        e.line(middle, cell.top(), middle, cell.top() + cell.height() - 1);
    } else {
        const Alignment align = pc.align.value_or(col.align);
        const QString text = pc.text ? *pc.text : list_.rows->cell(row, col.column, Output::Print);
        e.text(withGap(inside, align, text), Single | flagsOf(align), text, font);
        if (align == Alignment::Left)
            // A name or a description wider than its column is cut at a word with a mark, in the list's
            // one letter size.
            e.out.back().elideWords = true;
        else
            e.out.back().fit = true;
    }
    if (pc.framed) {
        // Framed neighbours share their lines: each cell draws its own on the edges it shares.
        const int r = cell.left() + cell.width(), b = cell.top() + cell.height();
        e.line(cell.left(), cell.top(), r, cell.top());
        e.line(cell.left(), cell.top(), cell.left(), b);
        e.line(r, cell.top(), r, b);
        e.line(cell.left(), b, r, b);
    }
}

} // namespace club::listkit
