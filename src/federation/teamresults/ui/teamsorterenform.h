// Ranking the federation teams: a small dialog with a progress bar that ranks every poule of the season
// as soon as it is shown, and closes itself.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace club {

struct Programma;
class Diensten;

class TTeamsSorterenForm : public QDialog {
public:
    TTeamsSorterenForm(Programma& p, Diensten& d, QWidget* parent);

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // Ranks the teams; the dialog ends Accepted when the standings were stored.
    bool Sorteren();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Programma& p_;
    bool gestart_ = false;
};

} // namespace club
