// Editing a club member of the season, stepping through the member list the caller gives.
#pragma once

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
class TWijzigLidForm : public QDialog {
    Q_OBJECT
public:
    TWijzigLidForm(Programma& p, Diensten& d, std::vector<int> leden, int rij, QWidget* parent = nullptr);
    ~TWijzigLidForm() override;

    QLabel* Label1 = nullptr;               // the member's name
    TMyComboBox* MyComboBox1 = nullptr;     // kind of member
    TMyComboBox* MyComboBox2 = nullptr;     // second kind
    QLabel* Label4 = nullptr;               // "begin" or "end" of the membership
    QLineEdit* Edit1 = nullptr;             // the date
    QPushButton* BitBtn7 = nullptr;         // calendar
    QCalendarWidget* MonthCalendar1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;         // registered with the federation
    QCheckBox* CheckBox2 = nullptr;         // plays
    QCheckBox* CheckBox3 = nullptr;         // cancelled
    QLabel* Label5 = nullptr;
    TCheckListBox* CheckListBox1 = nullptr; // the team competitions
    QPushButton* BitBtn1 = nullptr;         // save and close
    QPushButton* BitBtn3 = nullptr;         // cancel
    QPushButton* BitBtn4 = nullptr;         // the person's data
    QPushButton* BitBtn5 = nullptr;         // previous member
    QPushButton* BitBtn6 = nullptr;         // next member
    QPushButton* BitBtn2 = nullptr;         // help

    using Antwoord = ledenui::StapAntwoord;
    // The question before a step away from a changed member; a message box unless replaced.
    std::function<Antwoord()> StapVraag;

    // The controls over the member's fields, and the date box over the field of his period it shows
    // (the begin of a running period, else the end).
    const Veldbesturing<LidKenmerken>& Kenmerkvelden() const { return *kenmerken_; }
    const Veldbesturing<Periode>& Periodevelden() const { return *periode_; }

    int Lid() const { return lid_; }
    int Rij() const { return rij_; }
    LidBewerking Bewerking() const;
    bool GegevensGewijzigd() const;
    bool SlaGegevensOp();
    void Stap(int richting);
    void BitBtn1Click();
    void BitBtn4Click();
    void reject() override;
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
    std::optional<LidWeergave> weergave_;
    bool competitiesGewijzigd_ = false;
    bool externGewijzigd_ = false;
    bool dataGewijzigd_ = false;
    ledenui::StapStand stap_;
    std::set<int> startwaarden_; // competitions whose start values are made again at closing
};

} // namespace club
