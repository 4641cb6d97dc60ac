// Reading a file the user names: a regular file only, line by line within the longest line.
#include "leesbestand.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace club {

namespace {

GelezenBestand Onleesbaar(int fout)
{
    GelezenBestand b;
    b.uitkomst = GelezenBestand::Uitkomst::Onleesbaar;
    b.reden = QString::fromLocal8Bit(std::strerror(fout));
    return b;
}

GelezenBestand GeenBestand()
{
    GelezenBestand b;
    b.uitkomst = GelezenBestand::Uitkomst::GeenBestand;
    return b;
}

// Closes the descriptor when the reading ends, in whatever way.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Opens `naam` for reading when it is a regular file, without waiting for a writer: into `d` (still
// without waiting), with its status in `st`; otherwise what it is, in `fout`.
bool OpenGewoonBestand(const QByteArray& naam, Descriptor& d, struct stat& st, GelezenBestand& fout)
{
    if (::stat(naam.constData(), &st) != 0) {
        fout = Onleesbaar(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        fout = GeenBestand();
        return false;
    }
    // Opened without waiting, in case the name was given to a pipe in the meantime; what was opened is
    // looked at once more before it is read.
    d.fd = ::open(naam.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (d.fd < 0 || ::fstat(d.fd, &st) != 0) {
        fout = Onleesbaar(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        fout = GeenBestand();
        return false;
    }
    return true;
}

} // namespace

bool IsLeesbaarGewoonBestand(const QString& pad)
{
    Descriptor d{-1};
    struct stat st {};
    GelezenBestand fout;
    return OpenGewoonBestand(QFile::encodeName(pad), d, st, fout);
}

GelezenBestand LeesGewoonBestand(const QString& pad, qsizetype langsteRegel)
{
    Descriptor d{-1};
    struct stat st {};
    if (GelezenBestand fout; !OpenGewoonBestand(QFile::encodeName(pad), d, st, fout))
        return fout;
    // A regular file: read in the ordinary, blocking way (the check alone never reads).
    if (const int vlaggen = ::fcntl(d.fd, F_GETFL); vlaggen >= 0)
        ::fcntl(d.fd, F_SETFL, vlaggen & ~O_NONBLOCK);

    GelezenBestand b;
    if (st.st_size > 0 && st.st_size < 64 * 1024 * 1024)
        b.inhoud.reserve(qsizetype(st.st_size));
    int regel = 1;
    qsizetype lengte = 0; // of the line being read
    bool naCr = false;    // the byte before was a CR: an LF now ends no further line
    char blok[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(d.fd, blok, sizeof blok);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Onleesbaar(errno);
        }
        if (n == 0)
            break;
        for (ssize_t i = 0; i < n; ++i) {
            const char c = blok[i];
            if (c == '\n') {
                if (!naCr)
                    ++regel;
                naCr = false;
                lengte = 0;
            } else if (c == '\r') {
                ++regel;
                naCr = true;
                lengte = 0;
            } else {
                naCr = false;
                if (++lengte > langsteRegel) {
                    GelezenBestand te;
                    te.uitkomst = GelezenBestand::Uitkomst::RegelTeLang;
                    te.regel = regel;
                    return te;
                }
            }
        }
        b.inhoud.append(blok, qsizetype(n));
    }
    b.uitkomst = GelezenBestand::Uitkomst::Gelezen;
    return b;
}

} // namespace club
