#include "programmastijl.h"

#include "alttoetsen.h"
#include "dialoogterugkeer.h"

#include <QApplication>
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

void ZetProgrammaStijl()
{
    if (!dynamic_cast<ProgrammaStijl*>(QApplication::style()))
        QApplication::setStyle(new ProgrammaStijl);
    VolgDialoogTerugkeer();
    VangLosseAltLetters();
}

} // namespace club
