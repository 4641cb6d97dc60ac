// Folders of the program and safe file copies.
#include "folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace club {

namespace {

QString& programFolderOverride()
{
    static QString folder;
    return folder;
}

QString executableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object (tests, tools) the kernel still knows the executable.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

// The real path of a path whose last parts need not exist: the real path of the longest part
// that exists, followed by the rest.
QString realPath(const QString& path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList rest;
    while (!QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0) {
            rest.prepend(existing.mid(slash + 1));
            existing = QStringLiteral("/");
            break;
        }
        rest.prepend(existing.mid(slash + 1));
        existing.truncate(slash);
    }
    QString real = QFileInfo(existing).canonicalFilePath();
    if (real.isEmpty())
        real = existing;
    for (const QString& part : rest)
        real += (real.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + part;
    return QDir::cleanPath(real);
}

} // namespace

QString DocumentenMap()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? ProgrammaMap() : WithSlash(docs);
}

QString ProgrammaMap()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    const QString exe = executableFolder();
    const QString share = QDir::cleanPath(exe + QStringLiteral("/../share/tesmar"));
    return WithSlash(QFileInfo(share).isDir() ? share : exe);
}

void SetProgrammaMap(const QString& folder)
{
    programFolderOverride() = WithSlash(folder);
}

QString WithSlash(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

bool DriveBestaat(const QString& folder, bool create)
{
    // Relative paths would depend on the working folder of the moment; resource paths (":/")
    // are not folders on disk.
    if (!folder.startsWith(QLatin1Char('/')))
        return false;
    const QString path = QDir::cleanPath(folder);
    const QFileInfo info(path);
    if (info.exists())
        return info.isDir();
    if (create)
        return QDir().mkpath(path);
    // Creatable when the nearest part that exists is a folder we may write in.
    QString parent = path;
    while (!QFileInfo::exists(parent)) {
        const qsizetype slash = parent.lastIndexOf(QLatin1Char('/'));
        parent = slash <= 0 ? QStringLiteral("/") : parent.left(slash);
    }
    const QFileInfo p(parent);
    return p.isDir() && p.isWritable() && p.isExecutable();
}

bool SameFile(const QString& a, const QString& b)
{
    struct stat sa {}, sb {};
    const QByteArray fa = QFile::encodeName(a), fb = QFile::encodeName(b);
    if (::stat(fa.constData(), &sa) == 0 && ::stat(fb.constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return realPath(a) == realPath(b);
}

bool CreatePrivateFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

namespace {

bool syncPath(const QByteArray& path, int flags)
{
    const int fd = ::open(path.constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool SyncToDisk(const QString& path)
{
    return syncPath(QFile::encodeName(path), O_RDONLY);
}

bool SyncFolder(const QString& folder)
{
    return syncPath(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY);
}

bool ReplaceDurably(const QString& from, const QString& to, QString* error)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
    if (!syncPath(f, O_RDONLY))
        return fail(QStringLiteral("Cannot write %1 to disk: %2").arg(from, QString::fromLocal8Bit(std::strerror(errno))));
    if (std::rename(f.constData(), t.constData()) != 0)
        return fail(QStringLiteral("Cannot rename %1 to %2: %3").arg(from, to, QString::fromLocal8Bit(std::strerror(errno))));
    // The new name itself lives in the folder. A folder that cannot be synced (some network file
    // systems refuse) still holds the complete file.
    SyncFolder(QFileInfo(to).absolutePath());
    return true;
}

void KeepPrivate(const QString& path)
{
    struct stat st {};
    const QByteArray p = QFile::encodeName(path);
    if (::stat(p.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return;
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return;
    const mode_t wanted = st.st_mode & ~(S_IRGRP | S_IROTH | S_IXGRP | S_IXOTH) & 07777;
    if (wanted != (st.st_mode & 07777))
        ::chmod(p.constData(), wanted);
}

bool IsWritable(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

} // namespace club
