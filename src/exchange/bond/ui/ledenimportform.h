// The federation's member file taken into the register: the file's members on the left, the players to
// import on the right, the season's members the file does not hold below, and the competitions the new
// players join. A view over the import list; the core reads the file and writes everything at once.
#pragma once

#include "exchange/bond/engine/bondsbestanden.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TMyListBox;
class TMyListView;
class TCheckListBox;

class TImportKNSBLedenForm : public QDialog {
    Q_OBJECT
public:
    TImportKNSBLedenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    TMyListBox* MyListBox1 = nullptr;     // the file's members
    TMyListView* MyListView1 = nullptr;   // the players to import
    TMyListView* MyListView2 = nullptr;   // the season's members not in the file
    TCheckListBox* CheckListBox1 = nullptr; // the competitions
    QPushButton* BitBtn1 = nullptr;       // save and close
    QPushButton* BitBtn2 = nullptr;       // help
    QPushButton* BitBtn3 = nullptr;       // cancel
    QPushButton* BitBtn4 = nullptr;       // read file
    QPushButton* BitBtn5 = nullptr;       // add
    QPushButton* BitBtn6 = nullptr;       // remove
    QPushButton* BitBtn7 = nullptr;       // read filter

    // The open dialog, replaceable (tests): an empty answer is a cancel.
    std::function<QString(const QString& start, const QString& filter)> KiesBestand;

    // Reads member file `pad` whole; a refused file is told and leaves the lists empty.
    bool LeesBestand(const QString& pad);
    // Reads filter file `pad`: the import list becomes the members it names.
    bool LeesFilter(const QString& pad);
    // Adds the members chosen on the left; removes the players chosen on the right.
    void VoegToe();
    void Verwijder();
    // Imports the list and closes; false (the dialog stays) after a failure, told.
    bool SlaOp();

    const std::vector<bondsbestand::BondsLid>& ImportLijst() const { return lijst_; }

    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn7Click();
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString Kies();
    void ToonLijst();
    void ToonNietAangemeld();

    Programma& p_;
    Diensten& d_;
    std::optional<bondsbestand::Ledenbestand> bestand_;
    std::vector<bondsbestand::BondsLid> lijst_;
    bool getoond_ = false;
};

} // namespace club
