// The close box's request, caught before the toolkit drops it.
#include "sluitknop.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace club {

bool IsSluitVerzoek(const void* xcbGebeurtenis, quint32 venster, const SluitVerzoekNamen& namen)
{
    const auto* g = static_cast<const xcb_generic_event_t*>(xcbGebeurtenis);
    // The high bit marks an event another client sent, as the window manager does.
    if ((g->response_type & 0x7f) != XCB_CLIENT_MESSAGE || venster == 0 || namen.protocollen == 0)
        return false;
    const auto* m = static_cast<const xcb_client_message_event_t*>(xcbGebeurtenis);
    return m->window == venster && m->format == 32 && m->type == namen.protocollen
        && m->data.data32[0] == namen.verwijder;
}

SluitKnopFilter::SluitKnopFilter(QWidget* venster, std::function<void()> verzoek, SluitVerzoekNamen namen)
    : venster_(venster), verzoek_(std::move(verzoek)), namen_(namen)
{
}

std::unique_ptr<SluitKnopFilter> SluitKnopFilter::VoorDitScherm(QWidget* venster, std::function<void()> verzoek)
{
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return nullptr;
    const SluitVerzoekNamen namen{quint32(XInternAtom(x11->display(), "WM_PROTOCOLS", False)),
                                  quint32(XInternAtom(x11->display(), "WM_DELETE_WINDOW", False))};
    auto filter = std::make_unique<SluitKnopFilter>(venster, std::move(verzoek), namen);
    qApp->installNativeEventFilter(filter.get());
    return filter;
#else
    return nullptr;
#endif
}

bool SluitKnopFilter::nativeEventFilter(const QByteArray& soort, void* bericht, qintptr*)
{
    if (soort != "xcb_generic_event_t" || !venster_->testAttribute(Qt::WA_WState_Created))
        return false;
    if (!IsSluitVerzoek(bericht, quint32(venster_->winId()), namen_))
        return false;
    if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget())
        return false;
    // Not from inside the window system's event: closing a dialog may ask a question first.
    QTimer::singleShot(0, venster_, verzoek_);
    return true;
}

} // namespace club
