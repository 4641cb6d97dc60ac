// Making persons of the register tournament players of the season and entering them in the open
// tournaments.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "app/records/selectie.h"
#include "app/state/rijsessie.h"
#include "members/ui/persoonkeuze.h"
#include "tournaments/poorten.h"
#include "tournaments/toernooispelers.h"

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
class TToernooiSpelersToevoegenForm : public TSessieDialoog {
    Q_OBJECT
public:
    // `selectie`: the selection of the dialog that opens it; its competition is ticked at the start.
    TToernooiSpelersToevoegenForm(Programma& p, Diensten& d, QWidget* parent = nullptr, const Selectie* selectie = nullptr);

    TMyComboBox* soortKeuze = nullptr;        // MyComboBox2: all, seniors, juniors
    TMyListView* personenLijst = nullptr;     // MyListView1: the persons, multi-select
    QLabel* naamLabel = nullptr;              // Label1: the chosen person's name
    QCheckBox* speeltVink = nullptr;          // CheckBox1: plays in competitions
    TCheckListBox* toernooienLijst = nullptr; // CheckListBox1: the open tournaments
    QPushButton* voegToeKnop = nullptr;       // BitBtn3: add the chosen persons
    QPushButton* nieuwePersoonKnop = nullptr; // BitBtn4: register a new person
    QPushButton* helpKnop = nullptr;          // BitBtn2
    QPushButton* sluitKnop = nullptr;         // BitBtn1

    // The boxes beside the list: plays in competitions, and the open tournaments ticked.
    struct Vakken {
        bool speelt = true;
        std::vector<int> toernooien;
        friend bool operator==(const Vakken&, const Vakken&) = default;
    };
    Vakken LeesVakken() const;

    bool GeenToernooi() const { return toernooien_.empty(); }
    void VulLijst();
    void KiesPersoon();
    // Makes the chosen persons tournament players with the boxes; the dialog stays open for more.
    // False when refused (told).
    bool VoegToe();
    void NieuwePersoon();
    // Persons chosen in the list other than the dialog chose itself (the first at a filling, a new
    // person just registered), not yet added.
    bool PersonenGekozen() const;
    // The close button, Escape and the close box: boxes set or persons chosen and not added ask first.
    SessieSluiter Sluiter() override;

private:
    Programma& p_;
    Diensten& d_;
    InvoerSessie<Vakken> sessie_;
    toernooien::ToernooiSpelersUitkomst uitkomst_; // what the last add did
    PersoonKeuze keuze_;
    Selectie sel_; // the competition ticked at the start is its current one
    std::vector<int> toernooien_;
    std::vector<int> getoond_; // the persons the dialog chose itself
    bool toegevoegd_ = false;
    std::set<int> startwaarden_;
};

} // namespace club
