// The keyboard back to the window that opened a dialog.
#include "dialoogterugkeer.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace club {

namespace {

// What a dialog found when it was shown: the window that opened it and the box that had the focus there.
struct Opener {
    QPointer<QWidget> venster;
    QPointer<QWidget> focus;
};

// The first shown window from `w` up its owners: a dialog's owner may be a dialog that has ended.
QWidget* ZichtbaarVenster(QWidget* w)
{
    while (w && !w->isVisible())
        w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    return w;
}

class Terugkeer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show && e->type() != QEvent::Hide)
            return false;
        auto* dialoog = qobject_cast<QDialog*>(o);
        if (!dialoog || !dialoog->isWindow() || e->spontaneous())
            return false;
        if (e->type() == QEvent::Show)
            Onthoud(dialoog);
        else
            GeefTerug(dialoog);
        return false;
    }

private:
    void Onthoud(QDialog* dialoog)
    {
        if (openers_.contains(dialoog))
            return;
        // The window that opened it: the active one, or else its owner's window (a dialog shown at once
        // after another ended, when no window is active yet).
        QWidget* actief = QApplication::activeWindow();
        QWidget* venster = actief && actief != dialoog ? actief
                           : dialoog->parentWidget()    ? dialoog->parentWidget()->window()
                                                        : nullptr;
        QWidget* focus = QApplication::focusWidget();
        openers_.insert(dialoog, Opener{venster, focus && venster && focus->window() == venster ? focus : nullptr});
        connect(dialoog, &QObject::destroyed, this, [this, dialoog] { openers_.remove(dialoog); });
    }

    void GeefTerug(QDialog* dialoog)
    {
        const Opener opener = openers_.take(dialoog);
        QPointer<QDialog> weg(dialoog);
        // Once the events of the ending are through (a dialog that ends right after the one it opened ends
        // first; the next dialog it opens takes the keyboard itself).
        QTimer::singleShot(0, this, [opener, weg] {
            QWidget* venster = ZichtbaarVenster(opener.venster);
            if (!venster && weg && weg->parentWidget())
                venster = ZichtbaarVenster(weg->parentWidget()->window());
            if (!venster || venster->isMinimized())
                return;
            // Another dialog in front, or a window the user went to himself, keeps the keyboard.
            QWidget* modaal = QApplication::activeModalWidget();
            if (modaal && modaal != venster)
                return;
            QWidget* actief = QApplication::activeWindow();
            if (actief && actief != venster && actief != weg.data())
                return;
            // The box that had the focus, where the window has none now (an owner further up keeps its own).
            if (venster == opener.venster && !venster->focusWidget() && opener.focus && opener.focus->isVisible() && opener.focus->isEnabled())
                opener.focus->setFocus(Qt::ActiveWindowFocusReason);
            if (actief != venster)
                venster->activateWindow();
        });
    }

    QHash<QDialog*, Opener> openers_;
};

} // namespace

void VolgDialoogTerugkeer()
{
    static QPointer<Terugkeer> terugkeer;
    if (terugkeer || !qApp)
        return;
    terugkeer = new Terugkeer(qApp);
    qApp->installEventFilter(terugkeer);
}

} // namespace club
