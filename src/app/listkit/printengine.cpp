// The print engine: drawing a document's elements with QPainter onto a printer, a PDF writer or a
// picture. Everything is drawn in layout pixels; the device's own resolution only enters through the
// painter's scale and the font sizes, so paper, PDF and pictures show the same page.
#include "printengine.h"

#include "app/records/algemeen.h"
#include "app/records/editie.h"
#include "platform/controlchars.h"
#include "platform/format.h"
#include "platform/schrijfbestand.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace club::listkit {

namespace {

// Sizes at 96 pixels per inch.
constexpr int PrintPortraitWidth = 718;
constexpr int PrintPortraitHeight = 1047;
constexpr int PaperWidth = 794;   // A4, 210 mm
constexpr int PaperHeight = 1123; // A4, 297 mm
constexpr int Margin = 38;        // 10 mm

int printEnginePx(double value96, int dpi)
{
    return int(RoundHalfEven(value96 * dpi / 96.0));
}

PrintFont fontOf(const QString& name, int points, int style)
{
    return PrintFont{name.trimmed(), std::max(1, points), style};
}

// `text` cut after its last word (at a blank or after a hyphen) that leaves room for "…" within `width`,
// with the mark; where even its
// first word does not fit, cut within that word as Qt cuts a text. `text` itself where it fits.
QString elidedAtWord(const QFontMetrics& metrics, const QString& text, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString mark = QStringLiteral("\u2026");
    // A word ends at a blank, or after the hyphen of a double name ("Hoeven-…").
    for (qsizetype i = text.size() - 1; i > 0; --i) {
        if (text[i] != QLatin1Char(' ') && text[i] != QLatin1Char('-'))
            continue;
        const QString part = text.left(text[i] == QLatin1Char('-') ? i + 1 : i).trimmed();
        if (part.size() > 1 && metrics.horizontalAdvance(part + mark) <= width)
            return part + mark;
    }
    return metrics.elidedText(text, Qt::ElideRight, width);
}

// The painter's font made smaller until `text` is no wider than `width`: in steps of a twentieth down to
// `smallest` of its size, or, for a text that must stay whole (`smallest` 0), at once to the size its
// width asks for and then in steps of a fiftieth while it is still too wide. Gives the size reached
// against the font's own.
double fitText(QPainter& painter, const QString& text, int width, double smallest)
{
    QFont f = painter.font();
    const bool pixels = f.pixelSize() > 0;
    const double size = pixels ? f.pixelSize() : f.pointSizeF();
    const auto wide = [&] { return painter.fontMetrics().horizontalAdvance(text) > width; };
    if (!wide())
        return 1.0;
    const auto setFactor = [&](double factor) {
        if (pixels)
            f.setPixelSize(std::max(1, int(size * factor)));
        else
            f.setPointSizeF(std::max(0.01, size * factor));
        painter.setFont(f);
    };
    double factor = 1.0;
    if (smallest <= 0) {
        factor = std::clamp(double(width) / std::max(1, painter.fontMetrics().horizontalAdvance(text)), 0.02, 1.0);
        setFactor(factor);
        while (wide() && factor > 0.02) {
            factor -= 0.02;
            setFactor(factor);
        }
        return factor;
    }
    for (int step = 1; wide(); ++step) {
        const double next = 1.0 - step * 0.05;
        if (next < smallest - 1e-9)
            break;
        factor = next;
        setFactor(factor);
    }
    return factor;
}

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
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

PrintFonts printFonts(const TAlgemeen& a)
{
    PrintFonts f;
    f.list = fontOf(a.PrintLijstFontName, a.LetterGrootte, a.PrintLijstFontStyle);
    f.heading = fontOf(a.PrintLijstKopFontName, a.LetterGrootteKop, a.PrintLijstKopFontStyle);
    f.name = fontOf(a.PrintLijstKopFontName, 2 * ((a.LetterGrootteKop + a.LetterGrootte) / 4), a.PrintLijstKopFontStyle);
    f.small = fontOf(a.PrintLijstFontName, 8, a.PrintLijstFontStyle);
    return f;
}

int PrintPage::count(BandTag kind) const
{
    return int(std::count_if(bands.begin(), bands.end(), [kind](const PrintBand& b) { return b.kind == kind; }));
}

void setA4(PrintDocument& d, Orientation orientation, int dpi)
{
    d.dpi = dpi > 0 ? dpi : 96;
    d.orientation = orientation;
    const bool landscape = orientation == Orientation::Landscape;
    const int shortSide = printEnginePx(PrintPortraitWidth, d.dpi),
              longSide = printEnginePx(PrintPortraitHeight, d.dpi);
    const int paperShort = printEnginePx(PaperWidth, d.dpi), paperLong = printEnginePx(PaperHeight, d.dpi);
    d.usableWidth = landscape ? longSide : shortSide;
    d.usableHeight = landscape ? shortSide : longSide;
    d.paperWidth = landscape ? paperLong : paperShort;
    d.paperHeight = landscape ? paperShort : paperLong;
    d.margin = printEnginePx(Margin, d.dpi);
    d.marginMm = 10;
}

QFont deviceFont(const PrintFont& font, const QPainter& painter, int layoutDpi)
{
    QFont f = printFont(font.name, font.points, font.style);
    if (font.pixels > 0) {
        // Sized in the layout's pixels: the painter's scale alone brings it to the device.
        f.setPixelSize(font.pixels);
        return f;
    }
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : layoutDpi;
    f.setPointSizeF(std::max(1, font.points) * double(layoutDpi) / std::max(1, deviceDpi));
    return f;
}

bool DrawnText::wholeIn(const PrintElement& e) const
{
    // A pixel either way is the rounding of a centred text, not a cut.
    return withoutTrailingBlanks(text) == withoutTrailingBlanks(withoutControls(e.text)) && bounds.left() >= box.left() - 1
        && bounds.left() + bounds.width() <= box.left() + box.width() + 1;
}

void paintPage(QPainter& painter, const PrintDocument& d, int index, std::vector<DrawnText>* drawn)
{
    if (index < 0 || index >= d.pageCount())
        return;
    const QPen line(Qt::black, std::max(1, d.dpi / 96));
    painter.save();
    painter.setPen(line);
    const std::vector<PrintElement>& elements = d.pages[size_t(index)].elements;
    for (size_t i = 0; i < elements.size(); ++i) {
        const PrintElement& e = elements[i];
        switch (e.kind) {
        case PrintElement::Kind::Fill: painter.fillRect(e.box, e.colour); break;
        case PrintElement::Kind::Frame:
            painter.setPen(line);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(e.box.adjusted(0, 0, -1, -1));
            break;
        case PrintElement::Kind::Line:
            painter.setPen(line);
            painter.drawLine(e.box.topLeft(), e.box.bottomRight());
            break;
        case PrintElement::Kind::Picture:
            if (!e.picture.isNull())
                painter.drawImage(e.box, e.picture);
            break;
        case PrintElement::Kind::Text: {
            if (e.text.isEmpty())
                break;
            painter.setPen(QPen(e.colour, line.width()));
            painter.setFont(deviceFont(e.font, painter, d.dpi));
            QString text = withoutControls(e.text);
            QRect box = e.box;
            if (e.flags & Qt::AlignRight) {
                qsizetype blanks = 0;
                while (blanks < text.size() && text[text.size() - 1 - blanks] == QLatin1Char(' '))
                    ++blanks;
                if (blanks > 0 && blanks < text.size()) {
                    box.setRight(box.right() - painter.fontMetrics().horizontalAdvance(text.right(blanks)));
                    text.chop(blanks);
                }
            }
            double scale = 1.0;
            if (e.whole)
                scale = fitText(painter, text, box.width(), 0);
            else if (e.fit)
                scale = fitText(painter, text, box.width(), PrintElement::FitSmallest);
            if (e.elide && !e.whole)
                text = painter.fontMetrics().elidedText(text, Qt::ElideRight, box.width());
            else if (e.elideWords && !e.whole)
                text = elidedAtWord(painter.fontMetrics(), text, box.width());
            QRect bounds;
            painter.drawText(box, e.flags, text, &bounds);
            if (drawn)
                drawn->push_back({int(i), text, box, bounds, scale});
            break;
        }
        }
    }
    painter.restore();
}

void preparePrinter(const PrintDocument& d, QPagedPaintDevice& device)
{
    const auto orientation = d.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QMarginsF margins(d.marginMm, d.marginMm, d.marginMm, d.marginMm);
    const QPageLayout wanted(QPageSize(QPageSize::A4), orientation, margins, QPageLayout::Millimeter);
    if (!device.setPageLayout(wanted)) {
        // A printer whose least margins exceed the document's keeps its own margins.
        device.setPageSize(QPageSize(QPageSize::A4));
        device.setPageOrientation(orientation);
    }
}

bool print(const PrintDocument& d, QPagedPaintDevice& device, int fromPage, int toPage)
{
    const int first = std::max(1, fromPage);
    const int last = toPage > 0 ? std::min(toPage, d.pageCount()) : d.pageCount();
    if (first > last)
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double scale = double(device.logicalDpiX()) / d.dpi;
    // A printer that keeps margins of its own paints from inside them: a document without margins
    // moves back to the paper's corner.
    QPointF origin;
    if (d.marginMm <= 0) {
        const QRectF paper = device.pageLayout().fullRectPixels(device.logicalDpiX());
        const QRectF inside = device.pageLayout().paintRectPixels(device.logicalDpiX());
        origin = paper.topLeft() - inside.topLeft();
    }
    for (int n = first; n <= last; ++n) {
        if (n > first)
            device.newPage();
        painter.save();
        if (d.marginMm <= 0)
            painter.translate(origin);
        painter.scale(scale, scale);
        paintPage(painter, d, n - 1);
        painter.restore();
    }
    return painter.end();
}

bool drawPdf(const PrintDocument& d, QByteArray& pdf, const QPageLayout* layout, int fromPage, int toPage, QString* error)
{
    pdf.clear();
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(withoutControls(d.title));
    writer.setCreator(QString::fromLatin1(ApplicatieTitel));
    if (layout)
        writer.setPageLayout(*layout);
    else
        preparePrinter(d, writer);
    if (print(d, writer, fromPage, toPage))
        return true;
    if (error)
        *error = buffer.errorString();
    return false;
}

bool writePdf(const PrintDocument& d, const QString& file, QString* error)
{
    // Drawn into memory, then written as every file for the user: whole, or not at all.
    QByteArray pdf;
    if (!drawPdf(d, pdf, nullptr, 0, 0, error))
        return false;
    SchrijfFout fout;
    if (!SchrijfGeheel(file, pdf, &fout)) {
        if (error)
            *error = fout.systeem;
        return false;
    }
    return true;
}

QImage pageImage(const PrintDocument& d, int index, std::vector<DrawnText>* drawn)
{
    if (index < 0 || index >= d.pageCount())
        return QImage();
    QImage image(d.paperWidth, d.paperHeight, QImage::Format_RGB32);
    const int dotsPerMeter = int(RoundHalfEven(d.dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(d.margin, d.margin);
    paintPage(painter, d, index, drawn);
    painter.end();
    return image;
}

} // namespace club::listkit
