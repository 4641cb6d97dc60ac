// The federation's member file taken into the register: the file's members on the left, the players to
// import on the right, the season's members the file does not hold below, and the competitions the new
// players join. A view over the import's session (bondsbestand::LedenImportSessie): it reads the file and
// writes everything at once; the dialog closes through the kit's SessieSluiter over it.
#pragma once

#include "bondsbestandenui.h"
#include "exchange/bond/bondsimport.h"

#include <vector>

namespace club {

class TMyListBox;
class TMyListView;
class TCheckListBox;

class TImportKNSBLedenForm : public TUitwisselingForm {
public:
    TImportKNSBLedenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    TMyListBox* bestandLijst = nullptr;        // MyListBox1: the file's members
    TMyListView* importLijst = nullptr;        // MyListView1: the players to import
    TMyListView* nietInBestandLijst = nullptr; // MyListView2: the season's members not in the file
    TCheckListBox* competitiesLijst = nullptr; // CheckListBox1: the competitions
    QPushButton* LeesBestandKnop = nullptr; // read the member file (the default until it is read)
    QPushButton* LeesFilterKnop = nullptr;  // read a filter file
    QPushButton* VoegToeKnop = nullptr;     // add the members chosen
    QPushButton* VerwijderKnop = nullptr;   // remove the players chosen

    // Reads member file `pad` whole; a refused file is told and leaves the lists empty.
    bool LeesBestand(const QString& pad);
    // Reads filter file `pad`: the import list becomes the members it names.
    bool LeesFilter(const QString& pad);
    // Adds the members chosen on the left; removes the players chosen on the right.
    void VoegToe();
    void Verwijder();
    // The file and the filter chosen by the user; a second file, or a filter before the file, is refused.
    void LeesBestandIn();
    void LeesFilterIn();
    // Imports the list and tells what it did; false (the dialog stays) after a failure, told.
    bool SlaOp();

    const std::vector<bondsbestand::BondsLid>& ImportLijst() const { return sessie_.Lijst(); }

    SessieSluiter Sluiter() override;

protected:
    void Uitvoeren() override;
    void showEvent(QShowEvent* e) override;

private:
    QString Kies();
    void ToonLijst();
    void ToonNietAangemeld();

    bondsbestand::LedenImportSessie sessie_;
    bool getoond_ = false;
};

} // namespace club
