/*
 * Turns the finished page models into output: a paged device, a PDF file, a picture or JPG files.
 * One painting routine draws a page's elements in list order, so later ones cover earlier ones,
 * and each output path calls it after setting the painter's scale or origin. The page layout has
 * to be set on a device before printing starts, since the print loop does not set it; the PDF path
 * shows that order. The picture path keeps the model's pixels one to one, and the JPG path encodes
 * those pictures.
 */
#include "afdrukschilder.h"

#include "app/listkit/jpgpages.h"
#include "app/listkit/listprinter.h"
#include "platform/controlchars.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

namespace club::pairing::afdruk {

namespace {

constexpr int Dpi = 96;
// 10 mm at 96 per inch is 37.8 pixels. With it on both sides a usable area of 718 by 1047 becomes
// a sheet of 794 by 1123.
constexpr int Marge = 38; // 10 mm

// The font for the painter's device, as high in layout pixels as `points` are at 96 pixels per inch.
QFont Lettertype(const Lettertypen& l, Letter letter, bool vet, const QPainter& painter)
{
    QFont f;
    switch (letter) {
    case Letter::Lijst: f = listkit::printFont(l.lijstNaam, l.lijstGrootte, l.lijstStijl); break;
    case Letter::Kop: f = listkit::printFont(l.kopNaam, l.kopGrootte, l.kopStijl); break;
    case Letter::Naam: f = listkit::printFont(l.kopNaam, l.naamGrootte, l.kopStijl); break;
    case Letter::Klein: f = listkit::printFont(l.lijstNaam, l.kleinGrootte, l.lijstStijl); break;
    }
    if (vet)
        f.setBold(true);
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : Dpi;
    // The painter's scale enlarges text as well, so the point size shrinks by the same ratio. At
    // 1200 dpi 10 points become 0.8, which the scale of 12.5 brings back to 10.
    f.setPointSizeF(f.pointSizeF() * double(Dpi) / std::max(1, deviceDpi));
    return f;
}

} // namespace

void SchilderPagina(QPainter& painter, const Afdruk& afdruk, int index)
{
    if (index < 0 || index >= afdruk.AantalPaginas())
        return;
    painter.save();
    for (const Element& e : afdruk.paginas[size_t(index)].elementen) {
        switch (e.soort) {
        case Element::Soort::Vlak: painter.fillRect(e.vak, QColor::fromRgba(e.kleur)); break;
        case Element::Soort::Kader:
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::NoBrush);
            // A one-pixel pen draws the right and bottom edges just outside the rectangle, so one
            // pixel less keeps the frame within its box.
            painter.drawRect(e.vak.adjusted(0, 0, -1, -1));
            break;
        case Element::Soort::Logo:
            if (!afdruk.logo.isNull())
                painter.drawImage(e.vak, afdruk.logo);
            break;
        case Element::Soort::Tekst:
            if (e.tekst.isEmpty())
                break;
            painter.setPen(QColor::fromRgba(e.kleur));
            painter.setFont(Lettertype(afdruk.letters, e.letter, e.vet, painter));
            painter.drawText(e.vak, e.uitlijning | (e.letter == Letter::Klein ? Qt::TextWordWrap : Qt::TextSingleLine),
                             withoutControls(e.tekst));
            break;
        }
    }
    painter.restore();
}

void BereidVoor(const Afdruk& afdruk, QPagedPaintDevice& device)
{
    const auto richting = afdruk.liggend ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QPageLayout gewenst(QPageSize(QPageSize::A4), richting, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    // When the device refuses the layout as a whole, size and orientation are set separately,
    // without the margins.
    if (!device.setPageLayout(gewenst)) {
        device.setPageSize(QPageSize(QPageSize::A4));
        device.setPageOrientation(richting);
    }
}

bool DrukAf(const Afdruk& afdruk, QPagedPaintDevice& device, int fromPage, int toPage)
{
    const int eerste = std::max(1, fromPage);
    // A range past the end is cut: of 5 pages, 3 to 9 prints 3 to 5, while 6 to 0 leaves nothing
    // and returns false.
    const int laatste = toPage > 0 ? std::min(toPage, afdruk.AantalPaginas()) : afdruk.AantalPaginas();
    if (eerste > laatste)
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double schaal = double(device.logicalDpiX()) / Dpi;
    for (int n = eerste; n <= laatste; ++n) {
        // The device already stands on its first page, so a break here for that page would put out
        // a blank sheet.
        if (n > eerste)
            device.newPage();
        // Restored after each page, otherwise the scales would multiply from page to page.
        painter.save();
        painter.scale(schaal, schaal);
        SchilderPagina(painter, afdruk, n - 1);
        painter.restore();
    }
    return painter.end();
}

bool SchrijfPdf(const Afdruk& afdruk, const QString& bestand, QString* fout)
{
    // The target is only replaced at commit, so a failed print leaves an existing file as it was.
    QSaveFile uit(bestand);
    if (!uit.open(QIODevice::WriteOnly)) {
        if (fout)
            *fout = uit.errorString();
        return false;
    }
    {
        // The writer has its own block so that it is gone before the file it writes to is
        // committed.
        QPdfWriter schrijver(&uit);
        schrijver.setTitle(withoutControls(afdruk.titel));
        BereidVoor(afdruk, schrijver);
        if (!DrukAf(afdruk, schrijver)) {
            uit.cancelWriting();
            if (fout)
                *fout = uit.errorString();
            return false;
        }
    }
    if (!uit.commit()) {
        if (fout)
            *fout = uit.errorString();
        return false;
    }
    return true;
}

QImage PaginaAfbeelding(const Afdruk& afdruk, int index)
{
    if (index < 0 || index >= afdruk.AantalPaginas())
        return QImage();
    const int w = afdruk.breedte + 2 * Marge, h = afdruk.hoogte + 2 * Marge;
    QImage beeld(w, h, QImage::Format_RGB32);
    // 96 / 0.0254 is 3779.5, rounded to 3780. This makes the picture report 96 dpi, so the font
    // sizes stay unchanged.
    const int dpm = int(Dpi / 0.0254 + 0.5);
    beeld.setDotsPerMeterX(dpm);
    beeld.setDotsPerMeterY(dpm);
    beeld.fill(Qt::white);
    QPainter painter(&beeld);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(Marge, Marge);
    SchilderPagina(painter, afdruk, index);
    painter.end();
    return beeld;
}

bool SlaOpAlsJpg(const Afdruk& afdruk, const QStringList& bestanden, QString* fout)
{
    for (int i = 0; i < afdruk.AantalPaginas() && i < bestanden.size(); ++i) {
        const QByteArray jpg = listkit::encodeJpeg(PaginaAfbeelding(afdruk, i));
        QSaveFile f(bestanden[i]);
        // Each file is committed by itself: after a failure the earlier pages remain on disk, and
        // the caller gets the name of the failed file.
        if (jpg.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(jpg) != jpg.size() || !f.commit()) {
            if (fout)
                *fout = bestanden[i];
            return false;
        }
    }
    return true;
}

} // namespace club::pairing::afdruk
