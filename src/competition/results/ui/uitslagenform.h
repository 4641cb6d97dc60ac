// The results entry dialog: the members of the competition on the left, the round's games,
// absences and external games on the right, one result line per row. A view over the session of
// the round (UitslagenSessie) and its line model: every command calls one session or model
// operation and shows the lines again. Browsing rounds writes nothing; a round, its date and its
// description are written when it is stored, and Cancel offers to put back every round stored
// since the dialog opened.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/navigatietoetsen.h"
#include "app/ui/kit/veldbesturing.h"

#include "competition/results/uitslagensessie.h"

#include <QDialog>
#include <memory>
#include <utility>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class QKeyEvent;

namespace club {

class Diensten;
class TDatumVeld;
class TMyComboBox;
class TMyListView;

class TUitslagenForm : public TSessieDialoog {
    Q_OBJECT
public:
    TUitslagenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TUitslagenForm() override;

    const RegelModel& Model() const { return sessie_->Model(); }
    // The dialog's own selection: the competition, round and cycle it shows. The program's stays as
    // the user chose it.
    const Selectie& Sel() const { return sel_; }
    bool SorterenNodig() const { return sorterenNodig_; }

    // The commands, as the buttons and keys call them (tests call them too).
    void Selecteer();
    void Resultaat(Uitslag u);
    void Bordpunten(int item);
    void Absentie(int soort);
    void OverigeReden();
    void Wissel();
    // The earlier games of the pair on line `regel` (marked "+").
    void EerdereOntmoetingen(int regel);
    void Verwijder();
    bool SlaOp();
    void SlaOpEnSluit();
    void Annuleer();
    void NaarRonde(int ronde);
    void NaarCompetitie(int groep);
    // Another cycle of a competition played per cycle: its rounds from the first, the round shown the
    // last of the cycle or the next to enter.
    void NaarCyclus(int cyclus);
    // "Afgezegd" for every member not selected so far (Shift or Ctrl on the button).
    void AfgezegdOmgekeerd();
    void Kopieer();
    // The board results of the players of the chosen team match (BitBtn36, a right click on the lines).
    void Teamspelers();
    void Uitvoer(int soort); // 0 text, 1 HTML, 2 print, 3 JPG

    // The controls the tests and the pictures reach; each keeps its form name as its object name, by
    // which the text table knows it.
    TMyListView* LedenLijst = nullptr;           // MyListView1: the members
    TMyListView* RegelLijst = nullptr;           // MyListView2: the round's lines
    TCompetitieKeuze* CompetitieKeuze = nullptr; // MyComboBox1
    TMyComboBox* RondeKeuze = nullptr;           // MyComboBox2
    TMyComboBox* OverigeRedenen = nullptr;       // MyComboBox3: the competition's other reasons
    TMyComboBox* BordpuntenKeuze = nullptr;      // MyComboBox4: board points of a team competition
    TMyComboBox* CyclusKeuze = nullptr;          // MyComboBox5
    QLineEdit* DatumVak = nullptr;               // Edit1: the round's date
    QLineEdit* RatingVak = nullptr;              // Edit2: the external opponent's rating
    QLineEdit* OmschrijvingVak = nullptr;        // Edit3: the round's description
    QLabel* NieuweRonde = nullptr;               // Label7: "Nieuwe ronde!"
    // The round's date and description boxes by the round's fields.
    const Veldbesturing<RondeGegevens>& Velden() const { return *velden_; }

protected:
    SessieSluiter Sluiter() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void Toetsdruk(QKeyEvent* e) override;

private:
    // The dialog built in steps: the competition, round, cycle, date and description row; the two
    // lists; the result buttons; the absences; the commands; the round's boxes; the choosers' links.
    void Bouw();
    QGridLayout* BouwKop();
    QGridLayout* BouwLijsten();
    QGridLayout* BouwUitslagknoppen();
    QGridLayout* BouwAfwezigheden();
    QGridLayout* BouwOpdrachten();
    void BouwVelden();
    void KoppelKeuzes();
    void Vul();
    void ToonRegels();
    void KleurLeden();
    void ZetKnoppen();
    QString UitslagKnopTekst(Uitslag u, const UitslagTeksten& t) const;
    void ZetCycli();
    bool VraagOpslaan(); // false: stay (Cancel, or a refused check)
    bool DatumUitVeld();
    // The date (where it reads) and the description as typed go into the round, as leaving their
    // boxes takes them: before the question on closing or moving on.
    void NeemKopOver();
    // The description as typed.
    QString Omschrijving() const;
    void VolgLid();
    // Function key F`toets` (1 to 9) as the lists take it; F9 only in the results (`resultaten`). False for a key
    // it does not take.
    bool FunctieToets(int toets, bool resultaten);

    Programma& p_;
    Diensten& d_;
    std::unique_ptr<UitslagenSessie> sessie_;
    Selectie& sel_; // the session's copy of the selection
    bool sorterenNodig_ = false;
    bool bezig_ = false;
    TDatumVeld* datum_ = nullptr;
    std::unique_ptr<Veldbesturing<RondeGegevens>> velden_;
    std::vector<std::pair<Uitslag, QPushButton*>> uitslagKnoppen_;
    QPushButton *vorigeCompetitieKnop_ = nullptr, *volgendeCompetitieKnop_ = nullptr;
    CompetitieStap competitieStap_; // the two buttons, F5 and F6
    QPushButton *vorigeRondeKnop_ = nullptr, *volgendeRondeKnop_ = nullptr;
    QPushButton *vorigeCyclusKnop_ = nullptr, *volgendeCyclusKnop_ = nullptr;
    QPushButton* afgezegdKnop_ = nullptr;
    QPushButton* externKnop_ = nullptr;
    QPushButton* kopieerKnop_ = nullptr;
    QPushButton* teamspelersKnop_ = nullptr;
    QLabel* cyclusLabel_ = nullptr;
    QLabel* bordpuntenLabel_ = nullptr;
    QLabel* ratingLabel_ = nullptr;
};

} // namespace club
