// Drawing the pages of a printed list. Everything is drawn in layout pixels; the device's own
// resolution only enters through the painter's scale and the font sizes, so paper, PDF and
// pictures show the same page.
#include "listprinter.h"

#include "app/records/algemeen.h"
#include "app/records/editie.h"
#include "app/texts/teksten.h"
#include "platform/controlchars.h"
#include "platform/format.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace club::listkit {

namespace {

constexpr QRgb Shade = 0xFFEFEFEF; // the second, fourth, ... row of a page
constexpr int FirstColumn = 7;

int flagsOf(Alignment align)
{
    switch (align) {
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Centre: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// The font for the painter's device: its point size chosen so that the text is as high in layout
// pixels as `points` are at the layout's pixels per inch.
QFont deviceFont(const QString& name, int points, int style, const QPainter& painter, int layoutDpi)
{
    QFont f = printFont(name, points, style);
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : layoutDpi;
    f.setPointSizeF(std::max(1, points) * double(layoutDpi) / std::max(1, deviceDpi));
    return f;
}

} // namespace

QFont printFont(const QString& name, int pointSize, int style)
{
    QFont f(name.trimmed());
    f.setPointSize(std::max(1, pointSize));
    f.setBold(style & 1);
    f.setItalic(style & 2);
    return f;
}

ReportLabels reportLabels(const TekstTabel& texts, int Taal, int Hmnu, int Mnu, int Smnu, int Prog)
{
    ReportLabels labels;
    labels.page = texts.LeesQRLabelTekst(Taal, Hmnu, Mnu, Smnu, Prog, 1);
    labels.date = texts.LeesQRLabelTekst(Taal, Hmnu, Mnu, Smnu, Prog, 2);
    labels.subgroup = texts.LeesQRLabelTekst(Taal, Hmnu, Mnu, Smnu, Prog, 4);
    return labels;
}

ListPrinter::ListPrinter(ListDescription list, const TAlgemeen& settings, PageHeader header, int dpi)
    : list_(rowsFor(list, Output::Print)), header_(std::move(header))
{
    layout_ = makePrintLayout(list_, settings, dpi);
    listFontName_ = settings.PrintLijstFontName;
    listFontSize_ = settings.LetterGrootte;
    listFontStyle_ = settings.PrintLijstFontStyle;
    titleFontName_ = settings.PrintLijstKopFontName;
    titleFontSize_ = settings.LetterGrootteKop;
    titleFontStyle_ = settings.PrintLijstKopFontStyle;
}

void ListPrinter::paintPage(QPainter& painter, int index) const
{
    if (index < 0 || index >= pageCount())
        return;
    const Page& page = layout_.pages[size_t(index)];
    const PrintLayout& L = layout_;
    const int W = L.usableWidth;
    const int x0 = int(RoundHalfEven(FirstColumn * L.dpi / 96.0));
    const int right = std::max(L.columnsRight(), x0);
    const QFont listFont = deviceFont(listFontName_, listFontSize_, listFontStyle_, painter, L.dpi);
    const QFont smallFont = deviceFont(listFontName_, int(0.8 * std::max(1, listFontSize_)), listFontStyle_, painter, L.dpi);
    const QFont titleFont = deviceFont(titleFontName_, titleFontSize_, titleFontStyle_, painter, L.dpi);
    const int single = Qt::TextSingleLine | Qt::AlignVCenter;

    painter.save();
    painter.setPen(QPen(Qt::black, std::max(1, L.dpi / 96)));
    painter.setFont(listFont);

    // Every text of the page is drawn here, without its control characters.
    auto draw = [&](const QRect& rect, int flags, const QString& text) {
        painter.drawText(rect, flags, withoutControls(text));
    };
    auto drawColumns = [&](int top, int height, auto&& textOf) {
        for (const PrintedColumn& col : L.columns)
            draw(QRect(col.left, top, col.width, height), single | flagsOf(col.align), textOf(col.column));
    };

    for (const Band& band : page.bands) {
        const QRect rect(0, band.top, W, band.height);
        switch (band.kind) {
        case BandKind::PageHeader: {
            const int titleLine = L.heights.titleLine;
            if (!header_.logo.isNull()) {
                const QSize box(2 * titleLine, titleLine);
                const QSize size = header_.logo.size().scaled(box, Qt::KeepAspectRatio);
                painter.drawImage(QRect(QPoint(x0, band.top), size), header_.logo);
            }
            painter.setFont(titleFont);
            draw(QRect(0, band.top, W, titleLine), single | Qt::AlignHCenter, list_.title);
            painter.setFont(listFont);
            const QString pageText = list_.labels.page.isEmpty()
                ? QString::number(page.number)
                : list_.labels.page + QLatin1Char(' ') + QString::number(page.number);
            draw(QRect(0, band.top, W, L.heights.row), single | Qt::AlignRight, pageText);
            const QRect last(0, band.top + titleLine, W, band.height - titleLine);
            draw(last.adjusted(x0, 0, 0, 0), single | Qt::AlignLeft, header_.clubName);
            draw(last, single | Qt::AlignHCenter, list_.subtitle);
            const QString dateText = list_.labels.date.isEmpty()
                ? header_.date
                : list_.labels.date + QLatin1Char(' ') + header_.date;
            draw(last, single | Qt::AlignRight, dateText);
            break;
        }
        case BandKind::SubgroupHeading:
            if (band.lineAbove)
                painter.drawLine(x0, band.top, right, band.top);
            draw(rect.adjusted(x0, 0, 0, 0), single | Qt::AlignLeft,
                             list_.labels.subgroup + QLatin1Char(' ') + band.subgroup);
            break;
        case BandKind::ColumnHeadings:
            drawColumns(band.top, band.height, [&](int k) { return list_.columns[size_t(k)].heading; });
            break;
        case BandKind::Row:
            painter.fillRect(rect, band.shaded ? QColor::fromRgb(Shade) : QColor(Qt::white));
            for (const PrintedColumn& col : L.columns)
                paintCell(painter, QRect(col.left, band.top, col.width, band.height), col, band.row,
                          list_.rows->printCell(band.row, col.column), listFont, smallFont);
            if (band.lineBelow)
                painter.drawLine(x0, band.top + band.height - 1, right, band.top + band.height - 1);
            break;
        case BandKind::Spacing:
            break;
        case BandKind::Legend: {
            const LegendLayout& g = L.legend;
            painter.setFont(deviceFont(listFontName_, g.fontSize, listFontStyle_, painter, L.dpi));
            painter.drawRect(QRect(x0, band.top, std::max(g.right, right) - x0, band.height - 1));
            for (const LegendItem& item : g.items) {
                const LegendEntry& entry = list_.legend[size_t(item.entry)];
                const QRect swatch(item.left, band.top + item.top + (g.line - g.swatch) / 2, g.swatch, g.swatch);
                painter.fillRect(swatch, entry.colour);
                painter.drawRect(swatch.adjusted(0, 0, -1, -1));
                painter.drawText(QRect(swatch.right() + 1 + g.gap, band.top + item.top, item.textWidth + g.gap, g.line),
                                 single | Qt::AlignLeft | Qt::TextDontClip, withoutControls(entry.text));
            }
            painter.setFont(listFont);
            break;
        }
        }
    }
    painter.restore();
}

void ListPrinter::paintCell(QPainter& painter, const QRect& cell, const PrintedColumn& col, int row, const PrintCell& pc,
                            const QFont& listFont, const QFont& smallFont) const
{
    const int single = Qt::TextSingleLine | Qt::AlignVCenter;
    if (pc.background.isValid())
        painter.fillRect(cell, pc.background);
    painter.setFont(pc.smaller ? smallFont : listFont);
    if (pc.halves) {
        // The split stands in the middle; a half's background covers its side of the cell.
        const int middle = cell.left() + int(RoundHalfEven(cell.width() / 2.0 + 0.1));
        const QRect left(cell.left(), cell.top(), middle - cell.left(), cell.height());
        const QRect right(middle, cell.top(), cell.left() + cell.width() - middle, cell.height());
        if (pc.halves->first.background.isValid())
            painter.fillRect(left, pc.halves->first.background);
        if (pc.halves->second.background.isValid())
            painter.fillRect(right, pc.halves->second.background);
        painter.drawText(left, single | Qt::AlignHCenter, withoutControls(pc.halves->first.text));
        painter.drawText(right, single | Qt::AlignHCenter, withoutControls(pc.halves->second.text));
        painter.drawLine(middle, cell.top(), middle, cell.top() + cell.height() - 1);
    } else {
        painter.drawText(cell, single | flagsOf(pc.align.value_or(col.align)),
                         withoutControls(pc.text ? *pc.text : list_.rows->cell(row, col.column, Output::Print)));
    }
    if (pc.framed) {
        // Framed neighbours share their lines: each cell draws its own on the edges it shares.
        const int r = cell.left() + cell.width(), b = cell.top() + cell.height();
        painter.drawLine(cell.left(), cell.top(), r, cell.top());
        painter.drawLine(cell.left(), cell.top(), cell.left(), b);
        painter.drawLine(r, cell.top(), r, b);
        painter.drawLine(cell.left(), b, r, b);
    }
    painter.setFont(listFont);
}

void ListPrinter::preparePrinter(QPagedPaintDevice& device) const
{
    const auto orientation =
        layout_.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QPageLayout wanted(QPageSize(QPageSize::A4), orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    if (!device.setPageLayout(wanted)) {
        // A printer whose least margins exceed 10 mm keeps its own margins.
        device.setPageSize(QPageSize(QPageSize::A4));
        device.setPageOrientation(orientation);
    }
}

bool ListPrinter::print(QPagedPaintDevice& device, int fromPage, int toPage) const
{
    const int first = std::max(1, fromPage);
    const int last = toPage > 0 ? std::min(toPage, pageCount()) : pageCount();
    if (first > last)
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double scale = double(device.logicalDpiX()) / layout_.dpi;
    for (int n = first; n <= last; ++n) {
        if (n > first)
            device.newPage();
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, n - 1);
        painter.restore();
    }
    return painter.end();
}

bool ListPrinter::writePdf(const QString& file, QString* error) const
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        if (error)
            *error = out.errorString();
        return false;
    }
    {
        QPdfWriter writer(&out);
        writer.setTitle(withoutControls(list_.title));
        writer.setCreator(QString::fromLatin1(ApplicatieTitel));
        preparePrinter(writer);
        if (!print(writer)) {
            out.cancelWriting();
            if (error)
                *error = out.errorString();
            return false;
        }
    }
    if (!out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

QImage ListPrinter::pageImage(int index) const
{
    if (index < 0 || index >= pageCount())
        return QImage();
    QImage image(layout_.paperWidth, layout_.paperHeight, QImage::Format_RGB32);
    const int dotsPerMeter = int(RoundHalfEven(layout_.dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(layout_.margin, layout_.margin);
    paintPage(painter, index);
    painter.end();
    return image;
}

} // namespace club::listkit
