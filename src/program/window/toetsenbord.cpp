// Lock key states through the X keyboard extension.
#include "toetsenbord.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace club {

namespace {

Display* X11Display()
{
#if QT_CONFIG(xcb)
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return x11->display();
#endif
    return nullptr;
}

// The names of the three indicators, asked of the display once: the timer reads them three times a
// second.
struct Namen {
    Display* display = nullptr;
    Atom scroll = None, caps = None, num = None;
};

const Namen& IndicatorNamen(Display* d)
{
    static Namen namen;
    if (namen.display != d) {
        namen.display = d;
        namen.scroll = XInternAtom(d, "Scroll Lock", True);
        namen.caps = XInternAtom(d, "Caps Lock", True);
        namen.num = XInternAtom(d, "Num Lock", True);
    }
    return namen;
}

// Whether the indicator `atom` is lit; false when the keyboard has no such indicator.
bool Lampje(Display* d, Atom atom)
{
    if (atom == None)
        return false;
    Bool aan = False;
    if (!XkbGetNamedIndicator(d, atom, nullptr, &aan, nullptr, nullptr))
        return false;
    return aan;
}

bool Ingedrukt(Display* d, const char keys[32], KeySym sym)
{
    const KeyCode code = XKeysymToKeycode(d, sym);
    return code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0;
}

} // namespace

std::optional<Slotstanden> LeesSlotstanden()
{
    return LeesSlotstanden(X11Display());
}

std::optional<Slotstanden> LeesSlotstanden(Display* d)
{
    if (!d)
        return std::nullopt;
    char keys[32] = {};
    XQueryKeymap(d, keys);
    const Namen& n = IndicatorNamen(d);
    Slotstanden s;
    s.Scroll = Lampje(d, n.scroll) && !Ingedrukt(d, keys, XK_Scroll_Lock);
    s.Caps = Lampje(d, n.caps) && !Ingedrukt(d, keys, XK_Caps_Lock);
    s.Num = Lampje(d, n.num) && !Ingedrukt(d, keys, XK_Num_Lock);
    return s;
}

} // namespace club
