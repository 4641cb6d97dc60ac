// A virtual X server of a test's own (Xvfb), for what only a real X11 display shows.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <utility>
#include <vector>

#include <X11/Xlib.h>

namespace club::test {

// A virtual X server on a display number it chooses itself.
class VirtueelScherm {
public:
    VirtueelScherm()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        proces_.setProgram(xvfb);
        // -displayfd 1: the server writes the display number it took to its standard output.
        proces_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("640x480x24")});
        proces_.start();
        if (!proces_.waitForStarted(5000))
            return;
        QByteArray uit;
        while (!uit.contains('\n') && proces_.waitForReadyRead(5000))
            uit += proces_.readAllStandardOutput();
        naam_ = ":" + uit.trimmed();
        display_ = XOpenDisplay(naam_.constData());
        if (!display_)
            naam_.clear();
    }
    ~VirtueelScherm()
    {
        if (display_)
            XCloseDisplay(display_);
        proces_.kill();
        proces_.waitForFinished(5000);
    }
    Display* display() const { return display_; }
    // The display's name (":5"), for a program started on it; empty when the server did not start.
    QByteArray naam() const { return naam_; }

private:
    QProcess proces_;
    QByteArray naam_;
    Display* display_ = nullptr;
};

// The top-level windows of display `d` that carry a title (_NET_WM_NAME), with it, from the bottom of
// the stack to the top.
inline std::vector<std::pair<::Window, QString>> TopVensters(Display* d)
{
    std::vector<std::pair<::Window, QString>> vensters;
    ::Window wortel = 0, ouder = 0;
    ::Window* kinderen = nullptr;
    unsigned int aantal = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &wortel, &ouder, &kinderen, &aantal))
        return vensters;
    const Atom naam = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    for (unsigned int i = 0; i < aantal; ++i) {
        Atom soort = 0;
        int formaat = 0;
        unsigned long lengte = 0, rest = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, kinderen[i], naam, 0, 1024, False, utf8, &soort, &formaat, &lengte, &rest, &data) == Success
            && data) {
            vensters.emplace_back(kinderen[i], QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(lengte)));
            XFree(data);
        }
    }
    if (kinderen)
        XFree(kinderen);
    return vensters;
}

} // namespace club::test
