// A dialog's sizes as its form gives them, in pixels of a screen of 96 dots per inch, made pixels of
// the screen the dialog is shown on: `const Schaal S(*this);` once, then `S(120)` wherever a width,
// height, margin or spacing is set.
#pragma once

#include <QWidget>

namespace club {

class Schaal {
public:
    explicit Schaal(const QWidget& w) : factor_(w.logicalDpiX() / 96.0) {}

    // `px` pixels at 96 dpi, rounded to whole pixels of the widget's screen.
    int operator()(int px) const { return qRound(px * factor_); }
    // The other way: `schermPx` pixels of the widget's screen as pixels at 96 dpi.
    int Terug(int schermPx) const { return qRound(schermPx / factor_); }

private:
    double factor_;
};

} // namespace club
