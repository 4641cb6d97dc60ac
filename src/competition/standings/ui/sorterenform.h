// The recalculation dialog: shows itself, recalculates one competition (its Tag) on the first tick
// of its timer with a progress bar, and closes. A failure is reported and the earlier standings stay.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QTimer;
class QWidget;

namespace club {

struct Programma;

class TSorterenForm : public QDialog {
    Q_OBJECT
public:
    TSorterenForm(Programma& p, int Groep, QWidget* parent = nullptr);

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
};

// Recalculates competition Groep when its flag is set, without a window (the start-up and tests):
// true when it succeeded or there was nothing to do; a failure is reported through the program's
// UserInterface. Sets p.sel.HuidigeRonde to the round the standings describe.
bool SorteerCompetitieKern(Programma& p, int Groep, const std::function<void(int, int)>& voortgang = {});

// The standings of the current competition recalculated to describe round `ronde`, which stays the
// current round (the lists that look back at an earlier round or cycle).
void HerberekenTotRonde(Programma& p, int ronde);

} // namespace club
