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

    QLabel* Label1 = nullptr;       // the result of the check
    QPushButton* BitBtn1 = nullptr; // cancel
    QPushButton* BitBtn2 = nullptr; // help
    QPushButton* BitBtn3 = nullptr; // check the version
    QPushButton* BitBtn4 = nullptr; // download the new version (shown when there is one)

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

private:
    Programma& p_;
    Diensten& d_;
};

} // namespace club
