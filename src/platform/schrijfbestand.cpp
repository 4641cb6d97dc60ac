// The one way a file is written for the user, and what stood in its way when it could not be.
#include "schrijfbestand.h"

#include "folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

namespace club {

Beletsel WatBeletSchrijven(const QString& bestand)
{
    const QFileInfo f(bestand);
    if (f.isDir())
        return {SchrijfBeletsel::IsMap, f.absoluteFilePath()};
    const QString map = f.absolutePath();
    // The nearest part of the folder's path that is there: a file there means no folder below it can
    // be, a folder there that the folder is missing.
    QString deel = map;
    while (!QFileInfo::exists(deel)) {
        const QString boven = QFileInfo(deel).absolutePath();
        if (boven == deel)
            break;
        deel = boven;
    }
    const QFileInfo bestaand(deel);
    if (bestaand.exists() && !bestaand.isDir())
        return {SchrijfBeletsel::GeenMap, QDir::cleanPath(deel)};
    if (deel != map || !bestaand.exists())
        return {SchrijfBeletsel::MapBestaatNiet, QDir::cleanPath(map)};
    if (f.exists() && !IsWritable(bestand))
        return {SchrijfBeletsel::AlleenLezen, f.absoluteFilePath()};
    if (!IsWritable(map))
        return {SchrijfBeletsel::GeenSchrijfrecht, QDir::cleanPath(map)};
    return {};
}

namespace {

// Under a name of its own first, then renamed over the file: the folder holds the old file or the new one, never
// half of one; the new one is not forced to the disk on its own.
bool SchrijfGeheelLater(const QString& bestand, const QByteArray& inhoud, SchrijfFout* fout)
{
    // A file that may not be written is not replaced, as a save file refuses it.
    if (const QFileInfo bestaand(bestand); bestaand.exists() && !bestaand.isDir() && !IsWritable(bestand)) {
        if (fout)
            *fout = {bestand, QStringLiteral("Existing file %1 is not writable").arg(bestand)};
        return false;
    }
    const QString nieuw = bestand + QStringLiteral(".nieuw");
    QFile f(nieuw);
    const bool geschreven = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhoud) == inhoud.size() && f.flush();
    const QString reden = f.errorString();
    f.close();
    std::error_code fc;
    if (geschreven)
        std::filesystem::rename(std::filesystem::path(nieuw.toStdU16String()), std::filesystem::path(bestand.toStdU16String()), fc);
    if (geschreven && !fc)
        return true;
    QFile::remove(nieuw);
    if (fout)
        *fout = {bestand, geschreven ? QString::fromStdString(fc.message()) : reden};
    return false;
}

} // namespace

bool SchrijfGeheel(const QString& bestand, const QByteArray& inhoud, SchrijfFout* fout, NaarSchijf schijf)
{
    if (schijf == NaarSchijf::Later)
        return SchrijfGeheelLater(bestand, inhoud, fout);
    QSaveFile f(bestand);
    if (f.open(QIODevice::WriteOnly) && f.write(inhoud) == inhoud.size() && f.commit())
        return true;
    if (fout)
        *fout = {bestand, f.errorString()};
    f.cancelWriting();
    return false;
}

bool DoCopyFile(const QString& source, const QString& destination, QString* error)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (SameFile(source, destination))
        return fail(QStringLiteral("Source and destination are the same file: %1").arg(source));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Cannot open %1 for reading: %2").arg(source, in.errorString()));
    if (QFileInfo(destination).isDir())
        return fail(QStringLiteral("Cannot write %1: it is a folder").arg(destination));
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("Cannot create %1: %2").arg(destination, out.errorString()));
    QByteArray block(16384, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(block.data(), block.size());
        if (n < 0) {
            out.cancelWriting();
            return fail(QStringLiteral("Cannot read %1: %2").arg(source, in.errorString()));
        }
        if (n == 0)
            break;
        if (out.write(block.constData(), n) != n) {
            out.cancelWriting();
            return fail(QStringLiteral("Cannot write %1: %2").arg(destination, out.errorString()));
        }
    }
    if (!out.commit())
        return fail(QStringLiteral("Cannot write %1: %2").arg(destination, out.errorString()));
    return true;
}

} // namespace club
