// The printed pages as JPG pictures: each page drawn into a picture of the sheet by the print engine
// and compressed with libjpeg.
#include "jpgpages.h"

#include "listprinter.h"
#include "platform/folders.h"

#include <QDir>
#include <QFileInfo>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>

namespace club::listkit {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the encoder, which then gives up.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void silent(j_common_ptr) {}

// The encoder's state lives outside the stack frame that longjmp returns to, so its values are
// defined after a jump.
struct Encoder {
    jpeg_compress_struct cinfo{};
    ErrorManager error{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    ~Encoder() { std::free(buffer); }
};

} // namespace

QByteArray encodeJpeg(const QImage& image, int quality)
{
    if (image.isNull())
        return QByteArray();
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    auto enc = std::make_unique<Encoder>();
    enc->cinfo.err = jpeg_std_error(&enc->error.pub);
    enc->error.pub.error_exit = errorExit;
    enc->error.pub.output_message = silent;
    if (setjmp(enc->error.jump)) {
        jpeg_destroy_compress(&enc->cinfo);
        return QByteArray();
    }
    jpeg_create_compress(&enc->cinfo);
    jpeg_mem_dest(&enc->cinfo, &enc->buffer, &enc->size);
    enc->cinfo.image_width = JDIMENSION(rgb.width());
    enc->cinfo.image_height = JDIMENSION(rgb.height());
    enc->cinfo.input_components = 3;
    enc->cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&enc->cinfo);
    jpeg_set_quality(&enc->cinfo, quality, TRUE);
    // The picture's resolution in dots per inch, so that it prints at the size of the page.
    enc->cinfo.density_unit = 1;
    enc->cinfo.X_density = UINT16(qRound(rgb.dotsPerMeterX() * 0.0254));
    enc->cinfo.Y_density = UINT16(qRound(rgb.dotsPerMeterY() * 0.0254));
    jpeg_start_compress(&enc->cinfo, TRUE);
    while (enc->cinfo.next_scanline < enc->cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(rgb.constScanLine(int(enc->cinfo.next_scanline)));
        jpeg_write_scanlines(&enc->cinfo, &row, 1);
    }
    jpeg_finish_compress(&enc->cinfo);
    QByteArray out(reinterpret_cast<const char*>(enc->buffer), qsizetype(enc->size));
    jpeg_destroy_compress(&enc->cinfo);
    return out;
}

QString proposedJpgName(const QString& baseName, int pageCount)
{
    return baseName + (pageCount > 1 ? QStringLiteral("1") : QString()) + QStringLiteral(".jpg");
}

QStringList jpgFileNames(const QString& chosen, int pageCount)
{
    QStringList files;
    if (pageCount < 1)
        return files;
    QString base = chosen;
    const qsizetype dot = chosen.lastIndexOf(QLatin1Char('.'));
    if (dot > chosen.lastIndexOf(QLatin1Char('/')))
        base.truncate(dot);
    if (pageCount == 1) {
        files << base + QStringLiteral(".jpg");
        return files;
    }
    if (base.endsWith(QLatin1Char('1')))
        base.chop(1);
    for (int n = 1; n <= pageCount; ++n)
        files << base + QString::number(n) + QStringLiteral(".jpg");
    return files;
}

std::optional<QString> changedFilePath(const QString& chosen, const QString& FilePath)
{
    const QString folder = WithSlash(QFileInfo(chosen).absolutePath());
    if (!FilePath.isEmpty()
        && (QDir::cleanPath(folder) == QDir::cleanPath(FilePath) || SameFile(folder, FilePath)))
        return std::nullopt;
    return folder;
}

bool saveJpgPages(const PrintDocument& document, const QStringList& files, SchrijfFout* failure, int quality)
{
    if (files.size() != document.pageCount()) {
        if (failure)
            *failure = {QString(), QStringLiteral("%1 file names for %2 pages").arg(files.size()).arg(document.pageCount())};
        return false;
    }
    for (int n = 0; n < document.pageCount(); ++n) {
        const QByteArray jpeg = encodeJpeg(pageImage(document, n), quality);
        if (jpeg.isEmpty()) {
            if (failure)
                *failure = {files[n], QStringLiteral("The picture could not be compressed")};
            return false;
        }
        if (!SchrijfGeheel(files[n], jpeg, failure))
            return false;
    }
    return true;
}

bool saveJpgPages(const ListPrinter& printer, const QStringList& files, SchrijfFout* failure, int quality)
{
    return saveJpgPages(printer.document(), files, failure, quality);
}

} // namespace club::listkit
