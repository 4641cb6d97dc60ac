// The lock keys as an X11 display reports them, tried on a virtual X server of the test's own.
#include "program/window/toetsenbord.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

using namespace club;

namespace {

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
        const QByteArray naam = ":" + uit.trimmed();
        display_ = XOpenDisplay(naam.constData());
    }
    ~VirtueelScherm()
    {
        if (display_)
            XCloseDisplay(display_);
        proces_.kill();
        proces_.waitForFinished(5000);
    }
    Display* display() const { return display_; }

private:
    QProcess proces_;
    Display* display_ = nullptr;
};

void Vergrendel(Display* d, unsigned int masker, bool aan)
{
    XkbLockModifiers(d, XkbUseCoreKbd, masker, aan ? masker : 0);
    XSync(d, False);
}

} // namespace

TEST(Toetsenbord, ZonderX11GeenAntwoord)
{
    // The tests run offscreen: the status panels then stay empty.
    EXPECT_FALSE(LeesSlotstanden().has_value());
    EXPECT_FALSE(LeesSlotstanden(nullptr).has_value());
}

TEST(Toetsenbord, SlotenVanEenX11Scherm)
{
    VirtueelScherm scherm;
    if (!scherm.display())
        GTEST_SKIP() << "no virtual X server (Xvfb) available";
    Display* d = scherm.display();

    auto s = LeesSlotstanden(d);
    ASSERT_TRUE(s.has_value());
    EXPECT_FALSE(s->Caps);
    EXPECT_FALSE(s->Num);

    Vergrendel(d, LockMask, true);
    s = LeesSlotstanden(d);
    EXPECT_TRUE(s->Caps);
    EXPECT_FALSE(s->Num);

    // Num Lock is the modifier the keyboard map gives it (Mod2 on every common map).
    const unsigned int num = XkbKeysymToModifiers(d, XStringToKeysym("Num_Lock"));
    ASSERT_NE(num, 0u);
    Vergrendel(d, num, true);
    s = LeesSlotstanden(d);
    EXPECT_TRUE(s->Caps);
    EXPECT_TRUE(s->Num);

    Vergrendel(d, LockMask, false);
    Vergrendel(d, num, false);
    s = LeesSlotstanden(d);
    EXPECT_FALSE(s->Caps);
    EXPECT_FALSE(s->Num);
    EXPECT_FALSE(s->Scroll);
}
