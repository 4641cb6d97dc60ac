// What stood in the way of a file the program writes for the user.
#include "schrijfbestand.h"

#include "folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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

bool SchrijfGeheel(const QString& bestand, const QByteArray& inhoud, SchrijfFout* fout)
{
    QSaveFile f(bestand);
    if (f.open(QIODevice::WriteOnly) && f.write(inhoud) == inhoud.size() && f.commit())
        return true;
    if (fout)
        *fout = {bestand, f.errorString()};
    f.cancelWriting();
    return false;
}

} // namespace club
