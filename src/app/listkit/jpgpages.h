// The printed pages of a list or any other print as JPG pictures, compressed with libjpeg, and the
// names they get.
// The save dialog and the memory of the chosen folder belong to the list dialog: it proposes
// proposedJpgName, asks the user, updates FilePath with changedFilePath and saves with
// saveJpgPages(jpgFileNames(...)).
#pragma once

#include "platform/schrijfbestand.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace club::listkit {

class ListPrinter;
struct PrintDocument;

// The quality libjpeg uses by default.
inline constexpr int DefaultJpegQuality = 75;

// A picture as JPEG bytes (baseline, RGB); empty when the picture is null or libjpeg fails.
QByteArray encodeJpeg(const QImage& image, int quality = DefaultJpegQuality);

// The name proposed in the save dialog: the list's base name, "1" when there is more than one page,
// ".jpg".
QString proposedJpgName(const QString& baseName, int pageCount);

// The files the pages are saved as, one per page: the chosen name without its extension (from the
// last "." of the file name itself; a "." in a folder does not count), without a final "1" when
// there is more than one page, then the page number when there is more than one page, and ".jpg".
QStringList jpgFileNames(const QString& chosen, int pageCount);

// The folder (ending in "/") that FilePath must become because the user saved elsewhere, or nothing
// when the chosen file lies in FilePath.
std::optional<QString> changedFilePath(const QString& chosen, const QString& FilePath);

// Renders every page of a print into its own file (files: one name per page), as pageImage draws
// it. Stops at the first file that cannot be written, with that file and the system's words in
// *failure. Every print's JPG pages are written through this.
bool saveJpgPages(const PrintDocument& document, const QStringList& files, SchrijfFout* failure = nullptr,
                  int quality = DefaultJpegQuality);
bool saveJpgPages(const ListPrinter& printer, const QStringList& files, SchrijfFout* failure = nullptr,
                  int quality = DefaultJpegQuality);

} // namespace club::listkit
