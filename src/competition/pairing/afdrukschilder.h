// Drawing the pages of a pairing print (afdrukmodellen.h) with QPainter: onto a printer or PDF writer
// (any QPagedPaintDevice) or into a picture. Everything is drawn in the model's pixels at 96 per inch;
// the device's resolution only enters through the painter's scale and the font sizes.
#pragma once

#include "afdrukmodellen.h"

#include <QImage>
#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace club::pairing::afdruk {

// Draws page `index` (from 0), the origin at the top left of the usable area.
void SchilderPagina(QPainter& painter, const Afdruk& afdruk, int index);

// A4, the print's orientation, 10 mm margins.
void BereidVoor(const Afdruk& afdruk, QPagedPaintDevice& device);

// Pages fromPage..toPage (counted from 1; 0 for the first or the last). False when the range holds no
// page or the device cannot be painted on.
bool DrukAf(const Afdruk& afdruk, QPagedPaintDevice& device, int fromPage = 0, int toPage = 0);

// The pages as a PDF file; on failure false with the reason in *fout.
bool SchrijfPdf(const Afdruk& afdruk, const QString& bestand, QString* fout = nullptr);

// Page `index` as a picture of the whole A4 sheet at 96 pixels per inch, white around the usable area.
QImage PaginaAfbeelding(const Afdruk& afdruk, int index);

// Every page as a JPG file, one name per page. Stops at the first file that cannot be written.
bool SlaOpAlsJpg(const Afdruk& afdruk, const QStringList& bestanden, QString* fout = nullptr);

} // namespace club::pairing::afdruk
