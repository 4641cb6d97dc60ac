// The version dialog: asks the maker's server for the newest version and offers its download.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace club {

struct Programma;
class Diensten;

class TVersieForm : public QDialog {
    Q_OBJECT
public:
    TVersieForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    QLabel* uitkomstLabel = nullptr; // Label1: the result of the check
    QPushButton* annuleerKnop = nullptr; // BitBtn1: cancel
    QPushButton* helpKnop = nullptr; // BitBtn2: help
    QPushButton* controleerKnop = nullptr; // BitBtn3: check the version
    QPushButton* downloadKnop = nullptr; // BitBtn4: download the new version (shown when there is one)

    void Annuleer();
    void Help();
    void Controleer();
    void Download();

private:
    Programma& p_;
    Diensten& d_;
};

} // namespace club
