// The main window's close box while a dialog is open over it. The window system's request to close a
// window that a modal dialog blocks never reaches that window: the toolkit drops it, and the close
// box would do nothing without a word. On X11 this filter catches the request itself and hands it to
// the window, which closes what is open (asking where changes would go) and then itself.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QtGlobal>

#include <functional>
#include <memory>

class QWidget;

namespace club {

// The names (atoms) under which X11 sends the request to close a window.
struct SluitVerzoekNamen {
    quint32 protocollen = 0; // WM_PROTOCOLS
    quint32 verwijder = 0;   // WM_DELETE_WINDOW
};

// Whether the X11 event `xcbGebeurtenis` (an xcb_generic_event_t) asks to close window `venster`.
bool IsSluitVerzoek(const void* xcbGebeurtenis, quint32 venster, const SluitVerzoekNamen& namen);

class SluitKnopFilter : public QAbstractNativeEventFilter {
public:
    // `venster`: the window whose close box counts; `verzoek` runs (from the event loop) when that
    // close box is pressed while a menu or a modal window is open. Without a modal window the close
    // reaches the window as always.
    SluitKnopFilter(QWidget* venster, std::function<void()> verzoek, SluitVerzoekNamen namen);

    // The filter for the display the program runs on, installed on the application; none where the
    // display is not X11 (offscreen, Wayland).
    static std::unique_ptr<SluitKnopFilter> VoorDitScherm(QWidget* venster, std::function<void()> verzoek);

    bool nativeEventFilter(const QByteArray& soort, void* bericht, qintptr* uitkomst) override;

private:
    QWidget* venster_;
    std::function<void()> verzoek_;
    SluitVerzoekNamen namen_;
};

} // namespace club
