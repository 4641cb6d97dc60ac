// The pairing program's document of one Keizer competition: the competition chosen, the file handed to
// the save-and-send dialog. The export changes nothing in the database.
#pragma once

#include <QDialog>
#include <functional>

class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TCompetitieKeuze;

class TExportSysteemKeizerForm : public QDialog {
    Q_OBJECT
public:
    TExportSysteemKeizerForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    TCompetitieKeuze* MyComboBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // export
    QPushButton* BitBtn2 = nullptr; // help
    QPushButton* BitBtn3 = nullptr; // close
    QPushButton* BitBtn4 = nullptr; // previous competition
    QPushButton* BitBtn5 = nullptr; // next competition

    // Hands the scratch file to the save-and-send dialog under the proposed name. Replaceable (tests).
    std::function<bool(const QString& bron, const QString& doel)> Overdragen;

    // Writes the chosen competition's document and hands it over; false when it is no Keizer
    // competition (told) or the file could not be written.
    bool Exporteer();

    void BitBtn1Click();

private:
    Programma& p_;
    Diensten& d_;
};

} // namespace club
