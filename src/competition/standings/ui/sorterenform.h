// The recalculation dialog: shows itself, recalculates one competition (its Tag) on the first tick
// of its timer with a progress bar, and closes. A failure is reported and the earlier standings stay.
// It works on the selection it is given (the round to recalculate up to), else on a copy of the
// program's; the program's selection is never changed.
#pragma once

#include "competition/standings/herberekening.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;
class QWidget;

namespace club {

struct Programma;

class TSorterenForm : public QDialog {
    Q_OBJECT
public:
    TSorterenForm(Programma& p, int Groep, QWidget* parent = nullptr, const Selectie* selectie = nullptr);

    QWidget* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // The one tick: the whole recalculation, then the dialog closes (Accepted when it succeeded).
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Programma& p_;
    int groep_;
    Selectie sel_;
};

} // namespace club
