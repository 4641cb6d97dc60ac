// The competition players list: the participants of the current competition, from where they are
// changed, added, taken out and looked at, and the list's outputs. Leaving a competition whose
// participants changed recalculates it.
#pragma once

#include "competition/participants/omgeving.h"

#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialooghulp.h"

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

    TMyListView* MyListView1 = nullptr;
    TCompetitieKeuze* MyComboBox1 = nullptr; // the competitions
    QLineEdit* Edit1 = nullptr;         // the kind of competition
    QLabel* Label4 = nullptr;           // the number of rows
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn7, *BitBtn8, *BitBtn9, *BitBtn10,
        *BitBtn11, *BitBtn12, *BitBtn13, *BitBtn14, *BitBtn15;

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
    Formberichten bericht_{p_, {participants::spelerslijst::Hmnu, participants::spelerslijst::Mnu, participants::spelerslijst::Smnu,
                                participants::spelerslijst::Prog}};
    DeelnemersOmgeving om_; // with the list's own selection: the competition it shows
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
