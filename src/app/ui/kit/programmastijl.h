// The program's style: the desktop's own, with one difference. A box that has the focus shows it from
// the moment it has it, as the style draws a focus after a Tab: a dialog that opens with the focus in
// a drop-down box shows where typing goes before any key is pressed. The styles draw that mark only
// after the keyboard moved the focus; the program's boxes (drop-down boxes, editable or not, text and
// number fields, tick boxes, lists) always draw it, a list also round the whole list (its chosen row's colour
// hides the mark on the row). Buttons keep the style's own way.
#pragma once

#include <QProxyStyle>

namespace club {

class ProgrammaStijl : public QProxyStyle {
public:
    // Over the desktop's default style.
    ProgrammaStijl();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* optie, QPainter* p, const QWidget* w = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* optie, QPainter* p, const QWidget* w = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* optie, QPainter* p,
                            const QWidget* w = nullptr) const override;
    void polish(QWidget* w) override;
    void unpolish(QWidget* w) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// Gives the application the program's style, and the keyboard back to the window that opened a dialog
// when it ends (dialoogterugkeer.h), and swallows an Alt+letter no control answers to (alttoetsen.h); the program, its test programs and its picture programs call it
// once, after the application object is made and before its first window.
void ZetProgrammaStijl();

} // namespace club
