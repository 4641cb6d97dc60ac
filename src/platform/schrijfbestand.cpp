// The one way a file is written for the user, and what stood in its way when it could not be.
#include "schrijfbestand.h"

#include "folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

QString Systeemwoorden(int fout)
{
    return QString::fromLocal8Bit(std::strerror(fout));
}

// Whether `bestand` may be replaced: not a folder, nor a file that may not be written (which a new file is
// not put over). A link there, wherever it points, is replaced itself.
bool Vervangbaar(const QString& bestand, QString* reden)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(bestand).constData(), &st) != 0)
        return true;
    if (S_ISDIR(st.st_mode)) {
        *reden = QStringLiteral("Cannot write %1: it is a folder").arg(bestand);
        return false;
    }
    if (S_ISREG(st.st_mode) && !IsWritable(bestand)) {
        *reden = QStringLiteral("Existing file %1 is not writable").arg(bestand);
        return false;
    }
    return true;
}

// The new file beside the one it replaces, while it is written; taken away again unless it took its name.
struct NieuwBestand {
    int fd = -1;
    QString pad;
    NieuwBestand() = default;
    NieuwBestand(const NieuwBestand&) = delete;
    NieuwBestand& operator=(const NieuwBestand&) = delete;
    ~NieuwBestand()
    {
        if (fd >= 0)
            ::close(fd);
        if (!pad.isEmpty())
            ::unlink(QFile::encodeName(pad).constData());
    }
};

// Makes the new file beside `bestand`: "." and its name and a random part in the same folder, made by this call
// (never an entry that was there: a file or a link someone planted under that name is not opened, another name
// is tried), readable as `lezers` says.
bool MaakNaastBestand(const QString& bestand, Lezers lezers, NieuwBestand& nieuw, QString* reden)
{
    const QFileInfo doel(bestand);
    // A part of the name only: the random part and the ending must fit in a file name too.
    const QString begin = doel.absolutePath() + QStringLiteral("/.") + doel.fileName().left(120) + QLatin1Char('.');
    const mode_t modus = lezers == Lezers::Gebruiker ? (S_IRUSR | S_IWUSR) : (S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    for (int poging = 0; poging < 50; ++poging) {
        const QString pad = begin + QString::number(QRandomGenerator::system()->generate64(), 36) + QStringLiteral(".nieuw");
        const int fd = ::open(QFile::encodeName(pad).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
        if (fd >= 0) {
            nieuw.fd = fd;
            nieuw.pad = pad;
            return true;
        }
        if (errno != EEXIST) {
            *reden = QStringLiteral("Cannot create %1: %2").arg(pad, Systeemwoorden(errno));
            return false;
        }
    }
    *reden = QStringLiteral("Cannot create a new file beside %1").arg(bestand);
    return false;
}

bool SchrijfIn(NieuwBestand& nieuw, const char* data, qint64 lengte, QString* reden)
{
    while (lengte > 0) {
        const ssize_t n = ::write(nieuw.fd, data, size_t(lengte));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *reden = Systeemwoorden(n < 0 ? errno : ENOSPC);
            return false;
        }
        data += n;
        lengte -= n;
    }
    return true;
}

// Gives the new file its name: forced to the disk first when asked, then renamed over `bestand`, which replaces
// the file or link there (never what a link points to); the folder that holds the new name is forced after.
bool NeemPlaatsIn(NieuwBestand& nieuw, const QString& bestand, NaarSchijf schijf, QString* reden)
{
    if (schijf == NaarSchijf::VoorDeNaam && ::fsync(nieuw.fd) != 0) {
        *reden = Systeemwoorden(errno);
        return false;
    }
    const int fd = std::exchange(nieuw.fd, -1);
    if (::close(fd) != 0) {
        *reden = Systeemwoorden(errno);
        return false;
    }
    if (::rename(QFile::encodeName(nieuw.pad).constData(), QFile::encodeName(bestand).constData()) != 0) {
        *reden = Systeemwoorden(errno);
        return false;
    }
    nieuw.pad.clear();
    if (schijf == NaarSchijf::VoorDeNaam)
        SyncFolder(QFileInfo(bestand).absolutePath());
    return true;
}

} // namespace

bool SchrijfGeheel(const QString& bestand, const QByteArray& inhoud, SchrijfFout* fout, NaarSchijf schijf, Lezers lezers)
{
    QString reden;
    NieuwBestand nieuw;
    if (Vervangbaar(bestand, &reden) && MaakNaastBestand(bestand, lezers, nieuw, &reden)
        && SchrijfIn(nieuw, inhoud.constData(), inhoud.size(), &reden) && NeemPlaatsIn(nieuw, bestand, schijf, &reden))
        return true;
    if (fout)
        *fout = {bestand, reden};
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
    QString reden;
    NieuwBestand nieuw;
    if (!Vervangbaar(destination, &reden) || !MaakNaastBestand(destination, Lezers::Gebruiker, nieuw, &reden))
        return fail(reden);
    QByteArray block(16384, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(block.data(), block.size());
        if (n < 0)
            return fail(QStringLiteral("Cannot read %1: %2").arg(source, in.errorString()));
        if (n == 0)
            break;
        if (!SchrijfIn(nieuw, block.constData(), n, &reden))
            return fail(QStringLiteral("Cannot write %1: %2").arg(destination, reden));
    }
    if (!NeemPlaatsIn(nieuw, destination, NaarSchijf::VoorDeNaam, &reden))
        return fail(QStringLiteral("Cannot write %1: %2").arg(destination, reden));
    return true;
}

} // namespace club
