// The smaller dialogs of the participants: a participant's overview, adding members to a
// competition and copying ratings.
#pragma once

#include "app/records/selectie.h"

#include "app/ui/kit/competitiekeuze.h"

#include "competition/participants/deelnemerbeheer.h"
#include "competition/participants/overzicht.h"
#include "app/listkit/listdescription.h"

#include <QDialog>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class LijstUitvoer;
class TMyComboBox;
class TMyListView;
class TRadioGroup;

// A participant's settings and standings figures in the current competition, read only.
class TIntSpelergegevensForm : public QDialog {
    Q_OBJECT
public:
    // `selectie`: the competition of the dialog that opens it; none: the program's current one.
    TIntSpelergegevensForm(Programma& p, Diensten& d, int lid, QWidget* parent = nullptr, const Selectie* selectie = nullptr);
    // The value shown beside each caption.
    QLabel* Waarde(int veld) const { return waarden_[size_t(veld)]; }
    QLabel* Kop(int veld) const { return koppen_[size_t(veld)]; }
    const participants::Overzicht& Gegevens() const { return o_; }

private:
    std::vector<QLabel*> koppen_, waarden_;
    participants::Overzicht o_;
};

// The members who may join the current competition; the chosen ones pass through the participant
// editor, which makes their rows. Result 1 when a member was added (or made), else 2.
class TToevoegenAanGroepForm : public QDialog {
    Q_OBJECT
public:
    // `selectie`: the competition of the dialog that opens it; none: the program's current one.
    TToevoegenAanGroepForm(Programma& p, Diensten& d, QWidget* parent = nullptr, const Selectie* selectie = nullptr);
    ~TToevoegenAanGroepForm() override;

    TMyListView* MyListView1 = nullptr;
    TMyComboBox* MyComboBox1 = nullptr; // kind of members
    QLineEdit* Edit1 = nullptr;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5;

    void Vul();
    void VoegToe();    // BitBtn3
    void NieuwLid();   // BitBtn4
    void Sluit();      // BitBtn1
    bool MaakTekstbestand();
    listkit::ListDescription Beschrijving() const;
    void reject() override { Sluit(); }

private:
    QString Titel() const;

    Programma& p_;
    Selectie sel_; // the competition members are added to
    Diensten& d_;
    std::vector<participants::Kandidaat> kandidaten_;
    std::unique_ptr<LijstUitvoer> uitvoer_;
    bool vragen_ = true;
    bool toegevoegd_ = false;
    bool startwaarden_ = false;
    int onthouden_ = 0;
};

// Copies a rating of every player into the start rating of the same member in another competition,
// then recalculates.
class TCopyRatingForm : public QDialog {
    Q_OBJECT
public:
    TCopyRatingForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    TCompetitieKeuze *MyComboBox1, *MyComboBox2;
    TRadioGroup* RadioGroup1 = nullptr;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn7;

    int Van() const { return van_; }
    int Naar() const { return naar_; }
    void ZetVan(int groep);
    void ZetNaar(int groep);
    void Kopieer(); // BitBtn1

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Bron();

    Programma& p_;
    Diensten& d_;
    QLabel* vanKop_ = nullptr; // Label1: the source competition's heading
    int van_ = 1, naar_ = 1;
};

} // namespace club
