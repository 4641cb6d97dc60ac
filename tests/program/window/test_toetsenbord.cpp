// The lock keys as an X11 display reports them, tried on a virtual X server of the test's own.

#include "program/window/toetsenbord.h"

#include <gtest/gtest.h>

// Last, with X11's headers: their macros (None, Bool, Status) clash with names in Qt's and gtest's.
#include "virtueelscherm.h"
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

using namespace club;
using club::test::VirtueelScherm;

namespace {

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
