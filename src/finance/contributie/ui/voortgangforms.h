// The two dialogs of main menu 5 that need no input: the contribution run and the relations' totals.
// Each shows its progress, does its work once it is shown and closes itself.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace club {

class Diensten;
class Programma;

namespace financien {

class TVoortgangForm : public QDialog {
public:
    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

protected:
    TVoortgangForm(Programma& p, QWidget* parent, const QString& naam, int smnu);
    void showEvent(QShowEvent* e) override;
    // The work; true when it was done.
    virtual bool Voer() = 0;
    Programma& p_;

private:
    bool begonnen_ = false;
};

class TProlongerenForm : public TVoortgangForm {
public:
    TProlongerenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    bool Voer() override;
};

class TDCAdminForm : public TVoortgangForm {
public:
    TDCAdminForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    bool Voer() override;
};

} // namespace financien
} // namespace club
