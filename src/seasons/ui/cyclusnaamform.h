// The names of the cycles of the current competition: edited in the list, written together.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace club {

struct Programma;
class Diensten;
class TMyListView;

class TCyclusnaamForm : public QDialog {
    Q_OBJECT
public:
    TCyclusnaamForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    TMyListView* MyListView1 = nullptr; // cycle number, name
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;         // the name of the chosen cycle
    QWidget* Panel1 = nullptr;
    QPushButton* BitBtn2 = nullptr;     // help
    QPushButton* BitBtn1 = nullptr;     // save and close (Accepted)
    QPushButton* BitBtn3 = nullptr;     // close without saving

    // Writes the name of every cycle; a failure is reported and the dialog stays open.
    void BitBtn1Click();

private:
    Programma& p_;
    Diensten& d_;
};

} // namespace club
