// The pairing program's document taken into an empty competition of the season: the competition chosen,
// the file chosen, everything stored at once and the competition recalculated.
#pragma once

#include <QDialog>
#include <functional>

class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TCompetitieKeuze;

class TImportSysteemKeizerForm : public QDialog {
    Q_OBJECT
public:
    TImportSysteemKeizerForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    TCompetitieKeuze* MyComboBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // choose the file and import
    QPushButton* BitBtn2 = nullptr; // help
    QPushButton* BitBtn3 = nullptr; // close
    QPushButton* BitBtn4 = nullptr; // previous competition
    QPushButton* BitBtn5 = nullptr; // next competition

    // The open dialog, replaceable (tests): an empty answer is a cancel.
    std::function<QString(const QString& start, const QString& filter)> KiesBestand;

    // Imports file `pad` into the chosen competition; true when it was stored and recalculated.
    bool Importeer(const QString& pad);

    void BitBtn1Click();

private:
    Programma& p_;
    Diensten& d_;
};

} // namespace club
