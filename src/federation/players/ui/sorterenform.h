// Recalculating and ranking the federation players: a small window with the step under way and a bar;
// the work starts once it is shown and the window closes when it is done (confirmed), or after a failure
// was told (closed, nothing changed).
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace club {

struct Programma;
class Diensten;

class TExtSpelersSorterenForm : public QDialog {
public:
    TExtSpelersSorterenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    QLabel* stap = nullptr;
    QProgressBar* voortgang = nullptr;

    // Recalculates and ranks; true when it was stored.
    bool Sorteren();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Programma& p_;
    bool begonnen_ = false;
};

} // namespace club
