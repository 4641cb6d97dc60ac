// Making persons of the register tournament players of the season and entering them in the open
// tournaments.
#pragma once

#include "app/records/selectie.h"
#include "members/ui/persoonkeuze.h"
#include "tournaments/poorten.h"

#include <QDialog>
#include <set>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TCheckListBox;
class TMyComboBox;
class TMyListView;

// Ends as Toegevoegd when a player was added, else Geannuleerd (also when the season has no open
// tournament: the dialog then says so and closes by itself).
class TToernooiSpelersToevoegenForm : public QDialog {
    Q_OBJECT
public:
    // `selectie`: the selection of the dialog that opens it; its competition is ticked at the start.
    TToernooiSpelersToevoegenForm(Programma& p, Diensten& d, QWidget* parent = nullptr, const Selectie* selectie = nullptr);

    TMyComboBox* MyComboBox2 = nullptr;     // all, seniors, juniors
    TMyListView* MyListView1 = nullptr;     // the persons, multi-select
    QLabel* Label1 = nullptr;               // the chosen person's name
    QCheckBox* CheckBox1 = nullptr;         // plays in competitions
    TCheckListBox* CheckListBox1 = nullptr; // the open tournaments
    QPushButton* BitBtn3 = nullptr;         // add the chosen persons
    QPushButton* BitBtn4 = nullptr;         // register a new person
    QPushButton* BitBtn2 = nullptr;         // help
    QPushButton* BitBtn1 = nullptr;         // close

    bool GeenToernooi() const { return toernooien_.empty(); }
    void VulLijst();
    void KiesPersoon();
    bool VoegToe();
    void NieuwePersoon();
    void SluitAf();
    void reject() override { SluitAf(); }

private:
    Programma& p_;
    Diensten& d_;
    PersoonKeuze keuze_;
    Selectie sel_; // the competition ticked at the start is its current one
    std::vector<int> toernooien_;
    bool toegevoegd_ = false;
    std::set<int> startwaarden_;
};

} // namespace club
