// Changing a tournament player: the open tournaments he plays in and whether he plays at all, his
// person's data through the register's dialog, and stepping through the rows of the list.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "members/ui/bewerkhulp.h"
#include "tournaments/spelersessie.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TCheckListBox;

// How changing a tournament player ended: something stored (the list recalculates when it closes),
// only the person's data changed (the list shows them again), or nothing.
enum class ToernooispelerAfloop : int { Opgeslagen = 1, Niets = 2, PersoonGewijzigd = 7 };

class TWijzigToernooispelerForm : public TSessieDialoog {
    Q_OBJECT
public:
    // `leden`: the member numbers of the list's rows in screen order; `rij` the row to show first.
    TWijzigToernooispelerForm(Programma& p, Diensten& d, std::vector<int> leden, int rij, QWidget* parent = nullptr);
    ~TWijzigToernooispelerForm() override;

    QLabel* naamLabel = nullptr; // Label1: the player's name
    QCheckBox* speeltVink = nullptr; // CheckBox1: plays in competitions
    TCheckListBox* toernooienLijst = nullptr; // CheckListBox1: the open tournaments
    QPushButton* opslaanKnop = nullptr; // BitBtn1: store and close
    QPushButton* annuleerKnop = nullptr; // BitBtn3: cancel
    QPushButton* helpKnop = nullptr; // BitBtn2: help
    QPushButton* persoonKnop = nullptr; // BitBtn4: the person's data
    QPushButton* vorigeKnop = nullptr; // BitBtn5: previous player
    QPushButton* volgendeKnop = nullptr; // BitBtn6: next player

    int Rij() const { return rij_; }
    const toernooien::ToernooiSpelerSessie& Sessie() const { return *sessie_; }
    // The question before a step away from changed data (tests replace it).
    std::function<ledenui::StapAntwoord()> StapVraag;

    bool Opslaan();
    void SlaOpEnSluitAf();
    void Stap(int richting);
    void Persoonsgegevens();
    SessieSluiter Sluiter() override;

private:
    void ToonSpeler();
    int Uitkomst() const;

    Programma& p_;
    Diensten& d_;
    std::vector<int> leden_;
    int rij_ = 0;
    std::unique_ptr<toernooien::ToernooiSpelerSessie> sessie_;
    ledenui::StapStand stap_;
    bool opgeslagen_ = false;
    bool persoonGewijzigd_ = false;
    bool tonen_ = false; // the controls are being filled: their signals change nothing
    std::set<int> startwaarden_;
};

} // namespace club
