// The member view: one member's person data and membership flags, read only. The member list, the
// tournament-player list and the dialog adding players to a competition open it on a row.
#pragma once

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;

namespace club {

struct Programma;
class Diensten;

class TLidgegevensForm : public QDialog {
    Q_OBJECT
public:
    // Lidnummer: the member shown; one that does not exist shows the captions without values.
    TLidgegevensForm(Programma& p, Diensten& d, int Lidnummer, QWidget* parent = nullptr);

    std::vector<QLabel*> Kenmerken; // Label1..Label17: the captions
    std::vector<QLabel*> Waarden;   // Label18..Label34: the values
    QPushButton* sluitKnop = nullptr; // BitBtn1: close
};

} // namespace club
