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

    QLabel* Label1 = nullptr;
    QPushButton* BitBtn3 = nullptr; // move the data (default)
    QPushButton* BitBtn2 = nullptr; // make a new season
    QWidget* Panel1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // help

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

    // Yes: move the data; No: make a new season. No until a button was pressed.
    Answer Antwoord() const { return antwoord_; }

    // The window has no close box and Escape does not close it: only an answer does.
    void reject() override {}

private:
    Diensten& d_;
    Answer antwoord_ = Answer::No;
};

} // namespace club
