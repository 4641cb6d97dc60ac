// The dialogs of what is stored beforehand for the pairing of a member: the members he may never be
// paired with (TVerbodenIndForm), the rounds he will not play with their reasons (TAfwRondenForm), and
// the overview of every forbidden pair of the season with its outputs (TVerbodenIndLijstForm).
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "app/records/selectie.h"

#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/navigatietoetsen.h"

#include "competition/pairing/registratiesessies.h"

#include <QDialog>
#include <map>
#include <memory>
#include <set>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TCheckListBox;
class TMyComboBox;
class TMyListView;
class LijstUitvoer;
class AfdrukUitvoer;

namespace listkit {
struct ListDescription;
struct PrintDocument;
}

// The forbidden pairings of one member (Tag) in the current competition: every other participant with a
// tick, a view over the member's VerbodenSessie. "Sluit af" stores them, in every competition of the
// season when the user says so.
class TVerbodenIndForm : public TSessieDialoog {
    Q_OBJECT
public:
    // `selectie`: the competition of the dialog that opens it; none: the program's current one.
    TVerbodenIndForm(Programma& p, Diensten& d, QWidget* parent, int Tag, const Selectie* selectie = nullptr);

    ~TVerbodenIndForm() override;

    int Groep() const;

    QLineEdit* naamVak = nullptr;             // Edit1: the member's name
    QLineEdit* competitieVak = nullptr;       // Edit2
    TCheckListBox* kandidatenLijst = nullptr; // CheckListBox1
    QPushButton* opslaanKnop = nullptr;       // BitBtn1: store and close
    QPushButton* helpKnop = nullptr;          // BitBtn2
    QPushButton* annuleerKnop = nullptr;      // BitBtn3

    // The candidates' member numbers in the order of the list.
    const std::vector<pairing::Kandidaat>& Kandidaten() const;
    const pairing::VerbodenSessie& Sessie() const { return *sessie_; }
    // Stores (asking about the other competitions when the season has more than one) and closes.
    bool Opslaan();
    SessieSluiter Sluiter() override;

private:
    // The ticks of the list into the session.
    void NeemVinkenOver();
    Programma& p_;
    Diensten& d_;
    std::unique_ptr<pairing::VerbodenSessie> sessie_;
};

// The announced absences of one member (Tag) in the current competition: one row per round after the
// last entered one, ticked with the reason chosen above, a view over the member's AfwezigheidSessie. The
// reason's code is kept with its row.
class TAfwRondenForm : public TSessieDialoog {
    Q_OBJECT
public:
    // `selectie`: the competition of the dialog that opens it; none: the program's current one.
    TAfwRondenForm(Programma& p, Diensten& d, QWidget* parent, int Tag, const Selectie* selectie = nullptr);
    ~TAfwRondenForm() override;

    TMyComboBox* redenKeuze = nullptr;    // MyComboBox1: the reasons, their codes in the item data
    TCheckListBox* rondenLijst = nullptr; // CheckListBox1
    QCheckBox* alleRondenVink = nullptr;  // CheckBox1: tick or untick every round
    QLineEdit* naamVak = nullptr;         // Edit1
    QLineEdit* competitieVak = nullptr;   // Edit2
    QPushButton* opslaanKnop = nullptr;   // BitBtn1: store and close
    QPushButton* helpKnop = nullptr;      // BitBtn2
    QPushButton* annuleerKnop = nullptr;  // BitBtn3

    // Round -> code of the ticked rows (0: ticked without a reason).
    std::map<int, int> Aangevinkt() const;
    const pairing::AfwezigheidSessie& Sessie() const { return *sessie_; }
    // Selects the reason with this code; false when none has it.
    bool KiesReden(int code);
    // Ticks or unticks the row of a round, with the chosen reason.
    void VinkRonde(int ronde, bool aan);
    bool Opslaan();
    SessieSluiter Sluiter() override;

private:
    void ZetRij(int rij);
    QString RijTekst(int rij) const;
    Programma& p_;
    Diensten& d_;
    std::unique_ptr<pairing::AfwezigheidSessie> sessie_;
    bool vullen_ = true;
};

// The forbidden pairs of one competition or of all (competition 0), with the text file, the print and
// the JPG pages, and the member's own dialog from a row.
class TVerbodenIndLijstForm : public QDialog {
    Q_OBJECT
public:
    TVerbodenIndLijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TVerbodenIndLijstForm() override;

    TMyListView* parenLijst = nullptr;             // MyListView1
    TCompetitieKeuze* competitieKeuze = nullptr;   // MyComboBox1
    QPushButton* sluitKnop = nullptr;              // BitBtn1
    QPushButton* helpKnop = nullptr;               // BitBtn2
    QPushButton* tekstKnop = nullptr;              // BitBtn3: text file
    QPushButton* printKnop = nullptr;              // BitBtn4
    QPushButton* jpgKnop = nullptr;                // BitBtn5: JPG pages
    QPushButton* vorigeCompetitieKnop = nullptr;   // BitBtn6 (F5)
    QPushButton* volgendeCompetitieKnop = nullptr; // BitBtn7 (F6)
    QPushButton* vorigeCyclusKnop = nullptr;       // BitBtn8 (F7)
    QPushButton* volgendeCyclusKnop = nullptr;     // BitBtn9 (F8)
    TMyComboBox* cyclusKeuze = nullptr;            // MyComboBox2: the cycles that have begun
    QLabel* cyclusLabel = nullptr;                 // Label2: "Cyclus:"
    QPushButton* wijzigKnop = nullptr;             // BitBtn10: edit the row's forbidden pairings
    CompetitieStap competitieStap;                 // BitBtn6, BitBtn7, F5 and F6: "all" too

    int Groep() const { return groep_; }
    // The list's own selection: the competition and cycle it shows. The one it closes on becomes the
    // program's current selection.
    const Selectie& Sel() const { return sel_; }
    const std::vector<pairing::VerbodenPaarRij>& Rijen() const { return rijen_; }
    void KiesCompetitie(int groep);
    // The cycle of a competition played per cycle: only its caption changes, the pairs are the same.
    void KiesCyclus(int cyclus);
    void VorigeCyclus();
    void VolgendeCyclus();
    // Opens the forbidden pairings of the selected row's member in its competition.
    void Wijzig();
    bool MaakTekstbestand();
    bool PrintLijst();
    bool SlaOpAlsJPG();

    listkit::ListDescription Beschrijving() const;
    listkit::PrintDocument Afdruk() const;
    LijstUitvoer& Uitvoer() { return *uitvoer_; }
    AfdrukUitvoer& Afdrukken() { return *afdrukken_; }
    // How the member's dialog is shown (modal by default); replaceable in tests.
    std::function<void(TVerbodenIndForm&)> ToonLidDialoog;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Vul();
    void VulCycli();
    bool Leeg();
    QString NaamDeel() const;
    QString Basisnaam() const;
    Programma& p_;
    Diensten& d_;
    Selectie sel_;
    int groep_ = 0;
    bool teams_ = false;
    int bv_ = 16, bn_ = 25, bs_ = 30;
    QString basistitel_;
    std::vector<pairing::VerbodenPaarRij> rijen_;
    std::unique_ptr<LijstUitvoer> uitvoer_;
    std::unique_ptr<AfdrukUitvoer> afdrukken_;
};

} // namespace club
