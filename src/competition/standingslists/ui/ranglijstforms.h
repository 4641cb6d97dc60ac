// The standings list and its three relatives: the standings table of a competition after a chosen
// round, in the list's own order, with the columns the club chose for it. The user steps through
// competitions, rounds and cycles (an earlier round's standings are worked out in memory and never
// stored: the standings table keeps those of the last entered round), switches
// between the teams and the team players of a team competition, opens a participant's data or
// rounds, changes the columns (right click on a heading) and writes the list as text, HTML, print
// or pictures.
#pragma once

#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/navigatietoetsen.h"

#include "competition/standingslists/ranglijsten.h"

#include "app/records/selectie.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QTreeWidgetItem;

namespace club {

struct Programma;
class Diensten;
class TMyComboBox;
class TMyListView;
class LijstUitvoer;

// The family. The row's member number is the data (Qt::UserRole) of its first column, for the
// participant editor and the round pop-up, which read the list of the dialog in front.
class TRanglijstBasisForm : public QDialog {
    Q_OBJECT
public:
    ~TRanglijstBasisForm() override;

    TMyListView* ranglijst = nullptr;              // MyListView1
    TCompetitieKeuze* competitieKeuze = nullptr;   // MyComboBox1: competition
    TMyComboBox* rondeKeuze = nullptr;             // MyComboBox2: round, counted from the cycle's first round
    TMyComboBox* cyclusKeuze = nullptr;            // MyComboBox3: cycle
    QLabel* competitieLabel = nullptr;             // Label1
    QLabel* rondeLabel = nullptr;                  // Label2
    QLabel* cyclusLabel = nullptr;                 // Label3
    QPushButton* sluitKnop = nullptr;              // BitBtn1
    QPushButton* helpKnop = nullptr;               // BitBtn2
    QPushButton* deelnemerKnop = nullptr;          // BitBtn3: participant's data
    QPushButton* tekstKnop = nullptr;              // BitBtn4
    QPushButton* htmlKnop = nullptr;               // BitBtn5
    QPushButton* printKnop = nullptr;              // BitBtn6
    QPushButton* jpgKnop = nullptr;                // BitBtn7
    QPushButton* vorigeCompetitieKnop = nullptr;   // BitBtn8: previous competition (F5)
    QPushButton* volgendeCompetitieKnop = nullptr; // BitBtn9: next competition (F6)
    QPushButton* vorigeRondeKnop = nullptr;        // BitBtn10: previous round (F7)
    QPushButton* volgendeRondeKnop = nullptr;      // BitBtn11: next round (F8)
    QPushButton* vorigeCyclusKnop = nullptr;       // BitBtn12: previous cycle
    QPushButton* volgendeCyclusKnop = nullptr;     // BitBtn13: next cycle
    QPushButton* teamsKnop = nullptr;              // BitBtn14: teams or team players
    CompetitieStap competitieStap;                 // BitBtn8, BitBtn9, F5 and F6

    // Navigation; a step beyond the first or last does nothing.
    // Another number than 1 to the number of competitions is refused with message 2.
    void KiesCompetitie(int groep);
    void VorigeRonde();
    void VolgendeRonde();
    // A round of the box, counted from the shown cycle's first round (0: before the first round).
    void KiesRonde(int ronde);
    void VorigeCyclus();
    void VolgendeCyclus();
    // Only cycles that have begun; another number is refused with message 2.
    void KiesCyclus(int cyclus);
    // Teams or team players of a team competition.
    void WisselTeams();

    // The participant editor on the current row (double click, Enter, BitBtn3).
    void WijzigSpeler();
    // The rounds of the participant of row `rij` (right mouse button on a row).
    void RondeGegevens(int rij);
    // The layout editor of the list (right click on a column heading); the columns are built again.
    void WijzigIndeling();

    bool MaakTekstbestand();
    bool MaakHTMLbestand();
    bool PrintLijst();
    bool SlaOpAlsJPG();

    const standingslists::Ranglijst& Lijst() const { return *lijst_; }
    // The dialog's own copy of the selection: the competition, round and cycle it shows. The
    // program's current selection stays as it was.
    const Selectie& Sel() const;
    LijstUitvoer& Uitvoer() { return *uitvoer_; }
    int GekozenRij() const { return gekozenRij_; }

protected:
    TRanglijstBasisForm(Programma& p, Diensten& d, int LijstNummer, QWidget* parent);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void VulListBox();
    void MaakColumns();
    void VulCombos();
    void OnthoudRij();
    Selectie& Kopie(); // Sel(), to change
    const TGroepgegRij& Comp() const;
    bool Toets(QKeyEvent* k);

    Programma& p_;
    Diensten& d_;
    const standingslists::RanglijstSoort& soort_;
    std::unique_ptr<standingslists::Ranglijst> lijst_;
    std::unique_ptr<LijstUitvoer> uitvoer_;
    QString basistitel_;
    int gekozenRij_ = 0;
    bool kolommenOpnieuw_ = true;
    bool bezig_ = false;
};

class TRanglijstForm : public TRanglijstBasisForm {
    Q_OBJECT
public:
    TRanglijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
};

class TRatinglijstForm : public TRanglijstBasisForm {
    Q_OBJECT
public:
    TRatinglijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
};

class TStijgerlijstForm : public TRanglijstBasisForm {
    Q_OBJECT
public:
    TStijgerlijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
};

class TTPRlijstForm : public TRanglijstBasisForm {
    Q_OBJECT
public:
    TTPRlijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
};

} // namespace club
