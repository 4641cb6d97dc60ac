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

// Whether the indicator called `naam` is lit; false when the keyboard has no such indicator.
bool Lampje(Display* d, const char* naam)
{
    const Atom atom = XInternAtom(d, naam, True);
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
    Display* d = X11Display();
    if (!d)
        return std::nullopt;
    char keys[32] = {};
    XQueryKeymap(d, keys);
    Slotstanden s;
    s.Scroll = Lampje(d, "Scroll Lock") && !Ingedrukt(d, keys, XK_Scroll_Lock);
    s.Caps = Lampje(d, "Caps Lock") && !Ingedrukt(d, keys, XK_Caps_Lock);
    s.Num = Lampje(d, "Num Lock") && !Ingedrukt(d, keys, XK_Num_Lock);
    return s;
}

} // namespace club
