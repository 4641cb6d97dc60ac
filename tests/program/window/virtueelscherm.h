// A virtual X server of a test's own (Xvfb), for what only a real X11 display shows.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>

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

} // namespace club::test
