// The small season dialogs of the main menu: switching the current season (TVeranderJaarForm),
// deleting a season (TJaarVerwijderForm) and choosing the default competition
// (TVeranderGroepForm). Each chooses one entry of a list with a previous and a next button.
#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QWidget;

namespace club {

struct Programma;
class Diensten;
class TMyComboBox;

// The common frame: a group with the previous button, the choice and the next button; a panel with
// help, the action and cancel.
class TKeuzeForm : public QDialog {
    Q_OBJECT
public:
    QGroupBox* keuzeGroep = nullptr; // GroupBox1
    QPushButton* vorigeKnop = nullptr; // BitBtn4
    TMyComboBox* keuze = nullptr; // MyComboBox1
    QPushButton* volgendeKnop = nullptr; // BitBtn5
    QWidget* knoppenPaneel = nullptr; // Panel1
    QPushButton* helpKnop = nullptr; // BitBtn2
    QPushButton* actieKnop = nullptr; // BitBtn1
    QPushButton* annuleerKnop = nullptr; // BitBtn3

    // Moves the choice one entry up the list (-1) or down (+1); the list's ends stop it (the
    // entries are the seasons or competitions that exist, so no step lands on a missing one).
    void Stap(int richting);

protected:
    // `omlaag`: the step through the list that the next button takes (+1 down, -1 up: the seasons
    // stand newest first, so the next year lies up).
    TKeuzeForm(Programma& p, Diensten& d, QWidget* parent, Qt::Key vorige, Qt::Key volgende, int omlaag);
    void keyPressEvent(QKeyEvent* e) override;

    Programma& p_;
    Diensten& d_;

private:
    Qt::Key vorige_, volgende_;
};

class TVeranderJaarForm : public TKeuzeForm {
    Q_OBJECT
public:
    TVeranderJaarForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    // Loads the chosen season and makes it current; a refusal keeps the dialog open.
    void LaadSeizoen();
};

class TJaarVerwijderForm : public TKeuzeForm {
    Q_OBJECT
public:
    TJaarVerwijderForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    // Deletes the chosen season after the question; the current season stays current.
    void VerwijderGekozenSeizoen();
};

class TVeranderGroepForm : public TKeuzeForm {
    Q_OBJECT
public:
    TVeranderGroepForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    // Makes the chosen competition the default and the current one.
    void KiesCompetitie();
};

} // namespace club
