// The season choice: when a changed start month makes a next year without data today's season, the
// user chooses between moving the current season's data to that year and making a new season.
#pragma once

#include "platform/userinterface.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

namespace club {

struct Programma;
class Diensten;

class TKopieerJaarForm : public QDialog {
    Q_OBJECT
public:
    TKopieerJaarForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    QLabel* vraagLabel = nullptr; // Label1
    QPushButton* verplaatsKnop = nullptr; // BitBtn3: move the data (default)
    QPushButton* nieuwSeizoenKnop = nullptr; // BitBtn2: make a new season
    QWidget* knoppenPaneel = nullptr; // Panel1
    QPushButton* helpKnop = nullptr; // BitBtn1: help

    void Help();
    void NieuwSeizoen();
    void VerplaatsGegevens();

    // Yes: move the data; No: make a new season. No until a button was pressed.
    Answer Antwoord() const { return antwoord_; }

    // The window has no close box and Escape does not close it: only an answer does.
    void reject() override {}

private:
    Diensten& d_;
    Answer antwoord_ = Answer::No;
};

} // namespace club
