// Alt+letters that no shortcut took never reach a box.
#include "alttoetsen.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace club {

namespace {

class LosseAlt : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<const QKeyEvent*>(e);
        const Qt::KeyboardModifiers m = k->modifiers();
        if (!(m & Qt::AltModifier) || (m & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        const bool letter = (k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) || (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9);
        const QString tekst = k->text();
        return letter || (!tekst.isEmpty() && tekst.at(0).isPrint());
    }
};

} // namespace

void VangLosseAltLetters()
{
    static QPointer<LosseAlt> vanger;
    if (vanger || !qApp)
        return;
    vanger = new LosseAlt(qApp);
    qApp->installEventFilter(vanger);
}

} // namespace club
