// The tournament report for the federation's rating office: a competition, its range of rounds and the
// report's header fields; the file leaves through the save-and-send dialog, and only then are the
// sequence numbers and the last round reported stored.
#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TCompetitieKeuze;
class TMyComboBox;

class TExportKNSBRatingForm : public QDialog {
    Q_OBJECT
public:
    TExportKNSBRatingForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    TCompetitieKeuze* MyComboBox1 = nullptr; // the competition
    TMyComboBox* MyComboBox2 = nullptr;      // the first round
    TMyComboBox* MyComboBox3 = nullptr;      // the last round
    QLineEdit* Edit1 = nullptr;              // tournament
    QLineEdit* Edit2 = nullptr;              // sending club
    QLineEdit* Edit3 = nullptr;              // place
    QLineEdit* Edit4 = nullptr;              // time control
    QLineEdit* Edit5 = nullptr;              // sender
    QLineEdit* Edit6 = nullptr;              // e-mail
    QPushButton* BitBtn1 = nullptr;          // save and close
    QPushButton* BitBtn2 = nullptr;          // help
    QPushButton* BitBtn3 = nullptr;          // cancel

    // Hands the scratch file to the save-and-send dialog under the proposed name; true when it left the
    // program (saved, e-mailed or uploaded). Replaceable (tests).
    std::function<bool(const QString& bron, const QString& doel)> Overdragen;

    // Chooses competition `groep`: its rounds to report and its name.
    void KiesCompetitie(int groep);
    // Makes the report and hands it over; true when it left the program and was recorded.
    bool Verstuur();

    void BitBtn1Click();

private:
    void VulRonden(int van, int tm, int laatste);

    Programma& p_;
    Diensten& d_;
};

} // namespace club
