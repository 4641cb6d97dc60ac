// The federation's rating list taken into the register: the competitions whose start ratings follow it
// (all ticked), the choice to empty those start ratings first, and the file. The core reads the file
// whole and writes everything at once.
#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TCheckListBox;

class TImportKNSBRatingForm : public QDialog {
    Q_OBJECT
public:
    TImportKNSBRatingForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    TCheckListBox* CheckListBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // choose the file, import and close
    QPushButton* BitBtn2 = nullptr; // help
    QPushButton* BitBtn3 = nullptr; // cancel

    // The open dialog, replaceable (tests): an empty answer is a cancel.
    std::function<QString(const QString& start, const QString& filter)> KiesBestand;

    // Reads file `pad` whole, asks, and stores its ratings; true when they were stored.
    bool Importeer(const QString& pad);

    void BitBtn1Click();

private:
    Programma& p_;
    Diensten& d_;
};

} // namespace club
