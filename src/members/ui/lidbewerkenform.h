// Editing a club member of the season, stepping through the member list the caller gives; each
// member in the register's session of one member (LidBewerkSessie).
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "bewerkhulp.h"

#include "members/lidbewerken.h"
#include "members/poorten.h"

#include "app/ui/kit/veldbesturing.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class QCalendarWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TCheckListBox;
class TMyComboBox;

// Ends with 8 (competitions and federation data changed), 1 (competitions), 6 (federation data),
// 7 (other data) or 2 (nothing, or cancelled without a save while stepping).
class TWijzigLidForm : public TSessieDialoog {
    Q_OBJECT
public:
    TWijzigLidForm(Programma& p, Diensten& d, std::vector<int> leden, int rij, QWidget* parent = nullptr);
    ~TWijzigLidForm() override;

    QLabel* naamLabel = nullptr; // Label1: the member's name
    TMyComboBox* soortKeuze = nullptr; // MyComboBox1: kind of member
    TMyComboBox* soort2Keuze = nullptr; // MyComboBox2: second kind
    QLabel* datumLabel = nullptr; // Label4: "begin" or "end" of the membership
    QLineEdit* datumVak = nullptr; // Edit1: the date
    QPushButton* kalenderKnop = nullptr; // BitBtn7: calendar
    QCalendarWidget* kalender = nullptr; // MonthCalendar1
    QCheckBox* bondVink = nullptr; // CheckBox1: registered with the federation
    QCheckBox* speeltVink = nullptr; // CheckBox2: plays
    QCheckBox* opgezegdVink = nullptr; // CheckBox3: cancelled
    QLabel* competitiesLabel = nullptr; // Label5
    TCheckListBox* competitieLijst = nullptr; // CheckListBox1: the team competitions
    QPushButton* opslaanKnop = nullptr; // BitBtn1: save and close
    QPushButton* annuleerKnop = nullptr; // BitBtn3: cancel
    QPushButton* spelerKnop = nullptr; // BitBtn4: the person's data
    QPushButton* vorigeKnop = nullptr; // BitBtn5: previous member
    QPushButton* volgendeKnop = nullptr; // BitBtn6: next member
    QPushButton* helpKnop = nullptr; // BitBtn2: help

    using Antwoord = ledenui::StapAntwoord;
    // The question before a step away from a changed member; a message box unless replaced.
    std::function<Antwoord()> StapVraag;

    // The controls over the member's fields, and the date box over the field of his period it shows
    // (the begin of a running period, else the end).
    const Veldbesturing<LidKenmerken>& Kenmerkvelden() const { return *kenmerken_; }
    const Veldbesturing<Periode>& Periodevelden() const { return *periode_; }

    int Lid() const { return lid_; }
    int Rij() const { return rij_; }
    // What the controls hold.
    LidBewerking Bewerking() const;
    const LidBewerkSessie& Sessie() const { return sessie_; }
    bool SlaGegevensOp();
    void Stap(int richting);
    void SlaOpEnSluit();
    void WijzigPersoon();
    SessieSluiter Sluiter() override;
    leden::LedenAfloop Resultaat() const;

private:
    void ToonLid();
    Programma& p_;
    Diensten& d_;
    std::unique_ptr<Veldbesturing<LidKenmerken>> kenmerken_;
    std::unique_ptr<Veldbesturing<Periode>> periode_;
    std::vector<int> leden_;
    std::vector<int> teams_;
    int rij_ = 0;
    int lid_ = 0;
    LidBewerkSessie sessie_;
    bool competitiesGewijzigd_ = false;
    bool externGewijzigd_ = false;
    bool dataGewijzigd_ = false;
    ledenui::StapStand stap_;
    std::set<int> startwaarden_; // competitions whose start values are made again at closing
};

} // namespace club
