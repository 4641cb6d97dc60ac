// The lock file: flock on a file that is never shared with a lock of another kind.
#include "lockfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace club {

namespace {

// The holder's lines: user, host, process id, program.
QByteArray Tekst(const LockHolder& h)
{
    return (QStringList{h.user, h.host, QString::number(h.pid), h.program}.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

LockHolder LeesHouder(int fd)
{
    QByteArray inhoud;
    char buffer[512];
    off_t positie = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, positie);
        if (n <= 0 || inhoud.size() > 4096)
            break;
        inhoud.append(buffer, n);
        positie += n;
    }
    const QStringList regels = QString::fromUtf8(inhoud).split(QLatin1Char('\n'));
    LockHolder h;
    h.user = regels.value(0).trimmed();
    h.host = regels.value(1).trimmed();
    h.pid = regels.value(2).trimmed().toLongLong();
    h.program = regels.value(3).trimmed();
    return h;
}

// Whether the descriptor still is the file under `pad`: a holder that ended removed it (and a new
// one may have been made) between our open and our lock.
bool NogDezelfde(int fd, const QByteArray& pad)
{
    struct stat open {}, opPad {};
    return ::fstat(fd, &open) == 0 && ::lstat(pad.constData(), &opPad) == 0 && open.st_dev == opPad.st_dev
        && open.st_ino == opPad.st_ino;
}

// The locks in the database file: two bytes just below those SQLite locks (from 0x40000000), on the open file
// description (OFD locks), so that they neither meet SQLite's locks nor go when SQLite closes a descriptor of
// its own. The holder's byte is held alone by the one copy that may write; the byte of the open file is shared by
// every copy that has it open, and taken alone by the holder only when none other has.
constexpr off_t HouderByte = 0x40000000 - 2;
constexpr off_t OpenByte = 0x40000000 - 1;

bool OfdSlot(int fd, short soort, off_t byte, bool wacht)
{
    struct flock f {};
    f.l_type = soort;
    f.l_whence = SEEK_SET;
    f.l_start = byte;
    f.l_len = 1;
    for (;;) {
        if (::fcntl(fd, wacht ? F_OFD_SETLKW : F_OFD_SETLK, &f) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

} // namespace

LockHolder LockHolder::self(const QString& program)
{
    LockHolder h;
    if (const passwd* pw = ::getpwuid(::geteuid()))
        h.user = QString::fromLocal8Bit(pw->pw_name);
    if (h.user.isEmpty())
        h.user = qEnvironmentVariable("USER");
    h.host = QSysInfo::machineHostName();
    h.pid = ::getpid();
    h.program = program;
    return h;
}

LockFile::LockFile(QString path, QString guarded) : path_(std::move(path)), guarded_(std::move(guarded)) {}

LockFile::~LockFile()
{
    unlock();
}

QString LockFile::besideFile(const QString& file)
{
    QFileInfo f(file);
    if (f.isSymLink() && !f.canonicalFilePath().isEmpty())
        f = QFileInfo(f.canonicalFilePath());
    return f.absolutePath() + QStringLiteral("/.") + f.fileName() + QStringLiteral(".lock");
}

LockFile::Result LockFile::lockGuarded(bool alleenKijken)
{
    if (guard_ >= 0 || guarded_.isEmpty())
        return Result::Locked;
    const QByteArray pad = QFile::encodeName(guarded_);
    int fd = alleenKijken ? -1 : ::open(pad.constData(), O_RDWR | O_CLOEXEC);
    const bool schrijfbaar = fd >= 0;
    if (fd < 0)
        fd = ::open(pad.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Result::Unavailable; // not made yet, or not ours to open: the lock file alone holds
    if (!alleenKijken && !OfdSlot(fd, F_WRLCK, HouderByte, false)) {
        const bool gehouden = errno == EAGAIN || errno == EACCES;
        ::close(fd);
        return gehouden ? Result::HeldElsewhere : Result::Unavailable;
    }
    if (!OfdSlot(fd, F_RDLCK, OpenByte, true)) {
        ::close(fd);
        return Result::Unavailable;
    }
    guard_ = fd;
    guardWritable_ = schrijfbaar;
    return Result::Locked;
}

LockFile::Result LockFile::watch()
{
    return lockGuarded(true);
}

bool LockFile::alone()
{
    if (guard_ < 0)
        return true;
    return guardWritable_ && OfdSlot(guard_, F_WRLCK, OpenByte, false);
}

LockFile::Result LockFile::tryLock(const LockHolder& self)
{
    if (fd_ >= 0) {
        // The guarded file made since: locked now. Another copy that took it meanwhile is left to it.
        if (lockGuarded(false) == Result::HeldElsewhere) {
            unlock();
            return Result::HeldElsewhere;
        }
        return Result::Locked;
    }
    holder_ = LockHolder{};
    const QByteArray pad = QFile::encodeName(path_);
    // A few rounds at most: each one that fails lost a race with a holder that just ended.
    for (int ronde = 0; ronde < 5; ++ronde) {
        int fd = ::open(pad.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == ELOOP) {
            // A link under the lock's name is no lock, but a way to make us write elsewhere: the link goes (never
            // what it points to), and the lock is made anew.
            if (::unlink(pad.constData()) != 0)
                return Result::Unavailable;
            continue;
        }
        if (fd < 0) {
            // A file another user made and we may not write: it still tells whether it is held.
            fd = ::open(pad.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0)
                return Result::Unavailable;
            if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
                const bool gehouden = errno == EWOULDBLOCK;
                if (gehouden)
                    holder_ = LeesHouder(fd);
                ::close(fd);
                return gehouden ? Result::HeldElsewhere : Result::Unavailable;
            }
            // Nobody holds it: it is left behind. Removed while our shared lock keeps any other
            // copy from taking it meanwhile, then made anew as ours.
            const bool weg = ::unlink(pad.constData()) == 0;
            ::close(fd);
            if (!weg)
                return Result::Unavailable;
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool gehouden = errno == EWOULDBLOCK;
            if (gehouden)
                holder_ = LeesHouder(fd);
            ::close(fd);
            return gehouden ? Result::HeldElsewhere : Result::Unavailable;
        }
        if (!NogDezelfde(fd, pad)) {
            ::close(fd);
            continue;
        }
        // A holder whose name cannot be written holds all the same; a refused copy then hears of
        // "another copy" without a name.
        const QByteArray tekst = Tekst(self);
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t n = ::pwrite(fd, tekst.constData(), size_t(tekst.size()), 0);
        }
        fd_ = fd;
        // The database itself: a copy that reached it by another name holds it there.
        if (lockGuarded(false) == Result::HeldElsewhere) {
            unlock();
            return Result::HeldElsewhere;
        }
        return Result::Locked;
    }
    return Result::Unavailable;
}

void LockFile::unlock()
{
    if (guard_ >= 0) {
        ::close(guard_);
        guard_ = -1;
    }
    if (fd_ < 0)
        return;
    // Removed while still held, so that a copy waiting on this file finds it gone and makes its own.
    ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
    fd_ = -1;
}

} // namespace club
