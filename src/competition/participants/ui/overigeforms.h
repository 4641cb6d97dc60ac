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

    TMyListView* ledenLijst = nullptr;   // MyListView1
    TMyComboBox* soortKeuze = nullptr;   // MyComboBox1: kind of members
    QLineEdit* competitieVak = nullptr;  // Edit1
    QPushButton* sluitKnop = nullptr;    // BitBtn1
    QPushButton* helpKnop = nullptr;     // BitBtn2
    QPushButton* voegToeKnop = nullptr;  // BitBtn3
    QPushButton* nieuwLidKnop = nullptr; // BitBtn4
    QPushButton* tekstKnop = nullptr;    // BitBtn5

    void Vul();
    void VoegToe();
    void NieuwLid();
    void Sluit();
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

    TCompetitieKeuze* vanKeuze = nullptr;    // MyComboBox1: the competition copied from
    TCompetitieKeuze* naarKeuze = nullptr;   // MyComboBox2: the competition whose start ratings are set
    TRadioGroup* bronKeuze = nullptr;        // RadioGroup1: which rating is copied
    QPushButton* kopieerKnop = nullptr;      // BitBtn1
    QPushButton* helpKnop = nullptr;         // BitBtn2
    QPushButton* annuleerKnop = nullptr;     // BitBtn3
    QPushButton* vorigeVanKnop = nullptr;    // BitBtn4
    QPushButton* volgendeVanKnop = nullptr;  // BitBtn5
    QPushButton* vorigeNaarKnop = nullptr;   // BitBtn6
    QPushButton* volgendeNaarKnop = nullptr; // BitBtn7

    int Van() const { return van_; }
    int Naar() const { return naar_; }
    void ZetVan(int groep);
    void ZetNaar(int groep);
    void Kopieer();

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
