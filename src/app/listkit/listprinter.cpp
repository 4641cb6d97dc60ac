// Drawing the pages of a printed list. Everything is drawn in layout pixels; the device's own
// resolution only enters through the painter's scale and the font sizes, so paper, PDF and
// pictures show the same page.
#include "listprinter.h"

#include "app/records/algemeen.h"
#include "app/records/editie.h"
#include "app/texts/teksten.h"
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
    const QFont titleFont = deviceFont(titleFontName_, titleFontSize_, titleFontStyle_, painter, L.dpi);
    const int single = Qt::TextSingleLine | Qt::AlignVCenter;

    painter.save();
    painter.setPen(QPen(Qt::black, std::max(1, L.dpi / 96)));
    painter.setFont(listFont);

    auto drawColumns = [&](int top, int height, auto&& textOf) {
        for (const PrintedColumn& col : L.columns)
            painter.drawText(QRect(col.left, top, col.width, height), single | flagsOf(col.align), textOf(col.column));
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
            painter.drawText(QRect(0, band.top, W, titleLine), single | Qt::AlignHCenter, list_.title);
            painter.setFont(listFont);
            const QString pageText = list_.labels.page.isEmpty()
                ? QString::number(page.number)
                : list_.labels.page + QLatin1Char(' ') + QString::number(page.number);
            painter.drawText(QRect(0, band.top, W, L.heights.row), single | Qt::AlignRight, pageText);
            const QRect last(0, band.top + titleLine, W, band.height - titleLine);
            painter.drawText(last.adjusted(x0, 0, 0, 0), single | Qt::AlignLeft, header_.clubName);
            painter.drawText(last, single | Qt::AlignHCenter, list_.subtitle);
            const QString dateText = list_.labels.date.isEmpty()
                ? header_.date
                : list_.labels.date + QLatin1Char(' ') + header_.date;
            painter.drawText(last, single | Qt::AlignRight, dateText);
            break;
        }
        case BandKind::SubgroupHeading:
            if (band.lineAbove)
                painter.drawLine(x0, band.top, right, band.top);
            painter.drawText(rect.adjusted(x0, 0, 0, 0), single | Qt::AlignLeft,
                             list_.labels.subgroup + QLatin1Char(' ') + band.subgroup);
            break;
        case BandKind::ColumnHeadings:
            drawColumns(band.top, band.height, [&](int k) { return list_.columns[size_t(k)].heading; });
            break;
        case BandKind::Row:
            painter.fillRect(rect, band.shaded ? QColor::fromRgb(Shade) : QColor(Qt::white));
            drawColumns(band.top, band.height, [&](int k) { return list_.rows->cell(band.row, k, Output::Print); });
            if (band.lineBelow)
                painter.drawLine(x0, band.top + band.height - 1, right, band.top + band.height - 1);
            break;
        case BandKind::Spacing:
            break;
        }
    }
    painter.restore();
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
        writer.setTitle(list_.title);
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
