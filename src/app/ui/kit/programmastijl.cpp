#include "programmastijl.h"

#include "alttoetsen.h"
#include "dialoogterugkeer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QStyleOption>
#include <QToolButton>

namespace club {

namespace {

// Whether the style is to draw the focus `optie` has on `w` as after a Tab: a box has it and the
// keyboard did not give it (then the style shows it by itself).
bool FocusAlsNaTab(const QStyleOption* optie, const QWidget* w)
{
    if (!optie || !w || !(optie->state & QStyle::State_HasFocus) || (optie->state & QStyle::State_KeyboardFocusChange))
        return false;
    return !qobject_cast<const QPushButton*>(w) && !qobject_cast<const QToolButton*>(w);
}

// Draws through `teken` a copy of `optie` that says the keyboard gave the focus, when `optie` is one of
// the kinds `Opties` (each a kind of its own, so the copy is the whole option); false when it is none.
template <class... Opties, class Teken>
bool MetFocusmarkering(const QStyleOption* optie, const Teken& teken)
{
    const auto als = [&]<class Optie>(Optie*) {
        const auto* eigen = qstyleoption_cast<const Optie*>(optie);
        if (!eigen)
            return false;
        Optie kopie(*eigen);
        kopie.state |= QStyle::State_KeyboardFocusChange;
        teken(&kopie);
        return true;
    };
    return (als(static_cast<Opties*>(nullptr)) || ...);
}

} // namespace

ProgrammaStijl::ProgrammaStijl() = default;

void ProgrammaStijl::drawPrimitive(PrimitiveElement element, const QStyleOption* optie, QPainter* p, const QWidget* w) const
{
    if (FocusAlsNaTab(optie, w)
        && MetFocusmarkering<QStyleOptionFocusRect, QStyleOptionFrame, QStyleOptionButton, QStyleOptionViewItem>(
            optie, [&](const QStyleOption* o) { QProxyStyle::drawPrimitive(element, o, p, w); }))
        return;
    QProxyStyle::drawPrimitive(element, optie, p, w);
}

void ProgrammaStijl::drawControl(ControlElement element, const QStyleOption* optie, QPainter* p, const QWidget* w) const
{
    // A list with the focus shows it around the whole list: the style's mark on the current row vanishes in the
    // colour of a chosen row, and the program's rows are chosen where they are current.
    if (element == CE_ShapedFrame && optie && qobject_cast<const QAbstractItemView*>(w) && w->hasFocus()) {
        QProxyStyle::drawControl(element, optie, p, w);
        p->save();
        // On the frame itself: the list's rows cover what lies within it.
        p->setPen(QPen(optie->palette.color(QPalette::Active, QPalette::Highlight), 1));
        p->setBrush(Qt::NoBrush);
        p->drawRect(optie->rect.adjusted(0, 0, -1, -1));
        p->restore();
        return;
    }
    if (FocusAlsNaTab(optie, w)
        && MetFocusmarkering<QStyleOptionButton, QStyleOptionViewItem, QStyleOptionComboBox>(
            optie, [&](const QStyleOption* o) { QProxyStyle::drawControl(element, o, p, w); }))
        return;
    QProxyStyle::drawControl(element, optie, p, w);
}

void ProgrammaStijl::drawComplexControl(ComplexControl control, const QStyleOptionComplex* optie, QPainter* p, const QWidget* w) const
{
    if (FocusAlsNaTab(optie, w)
        && MetFocusmarkering<QStyleOptionComboBox, QStyleOptionSpinBox>(optie, [&](const QStyleOption* o) {
               QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(o), p, w);
           }))
        return;
    QProxyStyle::drawComplexControl(control, optie, p, w);
}

void ProgrammaStijl::polish(QWidget* w)
{
    QProxyStyle::polish(w);
    // The list's frame is drawn again as the focus comes and goes.
    if (qobject_cast<QAbstractItemView*>(w))
        w->installEventFilter(this);
}

void ProgrammaStijl::unpolish(QWidget* w)
{
    if (qobject_cast<QAbstractItemView*>(w))
        w->removeEventFilter(this);
    QProxyStyle::unpolish(w);
}

bool ProgrammaStijl::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
        if (auto* w = qobject_cast<QWidget*>(o))
            w->update();
    return QProxyStyle::eventFilter(o, e);
}

void ZetProgrammaStijl()
{
    if (!dynamic_cast<ProgrammaStijl*>(QApplication::style()))
        QApplication::setStyle(new ProgrammaStijl);
    VolgDialoogTerugkeer();
    VangLosseAltLetters();
}

} // namespace club
