// The competition players list: the participants of the current competition, from where they are
// changed, added, taken out and looked at, and the list's outputs. Leaving a competition whose
// participants changed recalculates it.
#pragma once

#include "competition/participants/omgeving.h"

#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/navigatietoetsen.h"

#include "competition/participants/spelerslijst.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

class Diensten;
class LijstUitvoer;
class TMyComboBox;
class TMyListView;

class TIntSpelerWijzigenForm : public QDialog {
    Q_OBJECT
public:
    TIntSpelerWijzigenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    // The list's own selection: the competition it shows. The program's current one stays.
    const Selectie& Sel() const { return om_.kern.sel; }
    ~TIntSpelerWijzigenForm() override;

    TMyListView* spelersLijst = nullptr;           // MyListView1
    TCompetitieKeuze* competitieKeuze = nullptr;   // MyComboBox1: the competitions
    QLineEdit* soortVak = nullptr;                 // Edit1: the kind of competition
    QLabel* aantalLabel = nullptr;                 // Label4: the number of rows
    QPushButton* sluitKnop = nullptr;              // BitBtn1
    QPushButton* helpKnop = nullptr;               // BitBtn2
    QPushButton* wijzigKnop = nullptr;             // BitBtn3
    QPushButton* voegToeKnop = nullptr;            // BitBtn4
    QPushButton* verwijderKnop = nullptr;          // BitBtn5
    QPushButton* tekstKnop = nullptr;              // BitBtn6
    QPushButton* htmlKnop = nullptr;               // BitBtn7
    QPushButton* printKnop = nullptr;              // BitBtn8
    QPushButton* jpgKnop = nullptr;                // BitBtn9
    QPushButton* vorigeCompetitieKnop = nullptr;   // BitBtn10
    QPushButton* volgendeCompetitieKnop = nullptr; // BitBtn11
    QPushButton* teamspelersKnop = nullptr;        // BitBtn12: a team competition's
    QPushButton* voegTeamToeKnop = nullptr;        // BitBtn13: add, change and remove in a team competition
    QPushButton* wijzigTeamKnop = nullptr;         // BitBtn14
    QPushButton* verwijderTeamKnop = nullptr;      // BitBtn15
    CompetitieStap competitieStap;                 // BitBtn10, BitBtn11, F5 and F6

    const participants::SpelersLijst& Lijst() const { return lijst_; }
    // The list as the kit writes it, in the order shown.
    listkit::ListDescription Beschrijving() const;
    LijstUitvoer& Uitvoer() { return *uitvoer_; }

    void Vul();
    void Wijzig();
    void Toevoegen();
    void Verwijder();
    void Teamspelers();
    void Overzicht();
    void KiesCompetitie(int groep);
    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void VerlaatCompetitie();
    void Knoppen();
    int GekozenRij();

    Programma& p_;
    DeelnemersOmgeving om_; // with the list's own selection: the competition it shows
    Formberichten bericht_{om_.kern};
    Diensten& d_;
    participants::SpelersLijst lijst_;
    std::unique_ptr<LijstUitvoer> uitvoer_;
    int onthouden_ = 0;
    bool herberekenen_ = false;
    bool startwaarden_ = false;
    bool zoekOpnieuw_ = true;
    bool vullen_ = false;
    int bv_ = 9, bn_ = 12, bs_ = 20;
};

} // namespace club
