// Making persons of the register club members of the season.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "members/lidtoevoegen.h"

#include "app/state/rijsessie.h"
#include "app/ui/kit/veldbesturing.h"
#include "members/ui/persoonkeuze.h"

#include <QDialog>
#include <memory>
#include <set>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
struct Selectie;
class Diensten;
class TCheckListBox;
class TMyComboBox;
class TMyListView;

// Ends with 8 (competitions and federation data changed), 1 (competitions), 6 (federation data),
// 7 (a new person registered) or 2 (none of these).
class TLedenToevoegenForm : public TSessieDialoog {
    Q_OBJECT
public:
    // `selectie`: the selection of the dialog that opens it (a list of another competition than the
    // program's); its competition is ticked at the start. None: the program's.
    TLedenToevoegenForm(Programma& p, Diensten& d, QWidget* parent = nullptr, const Selectie* selectie = nullptr);
    ~TLedenToevoegenForm() override;

    TMyListView* personenLijst = nullptr; // MyListView1: the persons, multi-select
    TMyComboBox* leeftijdKeuze = nullptr; // MyComboBox2: filter: all, seniors, juniors
    QLabel* naamLabel = nullptr; // Label1: the chosen person's name
    TMyComboBox* soortKeuze = nullptr; // MyComboBox1: kind of member
    TMyComboBox* soort2Keuze = nullptr; // MyComboBox3: second kind
    QLineEdit* beginVak = nullptr; // Edit1: begin date of the membership
    QCheckBox* bondVink = nullptr; // CheckBox1: registered with the federation
    QCheckBox* speeltVink = nullptr; // CheckBox2: plays in competitions
    TCheckListBox* competitieLijst = nullptr; // CheckListBox1: the team competitions
    QPushButton* voegToeKnop = nullptr; // BitBtn3: add the chosen persons
    QPushButton* nieuwePersoonKnop = nullptr; // BitBtn4: register a new person
    QPushButton* sluitKnop = nullptr; // BitBtn1: close
    QPushButton* helpKnop = nullptr; // BitBtn2: help

    // The controls over the member's fields and over his period's begin date.
    const Veldbesturing<LidKenmerken>& Kenmerkvelden() const { return *kenmerken_; }
    const Veldbesturing<Periode>& Periodevelden() const { return *periode_; }

    // The boxes beside the list as they stand.
    LedenToevoegenVakken Vakken() const;
    const InvoerSessie<LedenToevoegenVakken>& Sessie() const { return sessie_; }

    void VulLijst();
    void KiesPersoon();
    // Makes the chosen persons members with the boxes, then opens what follows for them; false when
    // refused (told). The add button closes the dialog after it.
    bool VoegToe();
    void NieuwePersoon();
    // Closes after an add, reporting what was done.
    void SluitAf();
    leden::LedenAfloop Resultaat() const;
    // Persons chosen in the list other than the dialog chose itself (the first at the opening, a new
    // person just registered), not yet added.
    bool PersonenGekozen() const;
    // The close button, Escape and the close box: a box changed or persons chosen and not added ask
    // first; the dialog reports what was done.
    SessieSluiter Sluiter() override;

private:
    PersoonKeuze keuze_;
    Programma& p_;
    Diensten& d_;
    InvoerSessie<LedenToevoegenVakken> sessie_;
    LedenToevoegenUitkomst uitkomst_; // what the last add did
    std::unique_ptr<Veldbesturing<LidKenmerken>> kenmerken_;
    std::unique_ptr<Veldbesturing<Periode>> periode_;
    std::vector<int> teams_;
    std::vector<int> getoond_; // the persons the dialog chose itself
    int voorgevinkt_ = 0; // the competition ticked at the start and when plays is ticked again
    QString titel_;
    bool competitiesGewijzigd_ = false;
    bool externGewijzigd_ = false;
    bool nieuwePersoon_ = false;
    std::set<int> startwaarden_; // competitions whose start values are made again at closing
};

} // namespace club
