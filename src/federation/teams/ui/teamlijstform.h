// The federation teams: the teams list with its outputs, the change dialog (stepping through the list
// that opened it) and the dialog that adds teams to a pool.
#pragma once

#include "app/ui/kit/veldbesturing.h"
#include "federation/teams/bondsteams.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TMyComboBox;
class TMyListView;
class LijstUitvoer;

class TTeamLijstForm : public QDialog {
    Q_OBJECT
public:
    TTeamLijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TTeamLijstForm() override;

    TMyListView* MyListView1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // close
    QPushButton* BitBtn2 = nullptr; // help
    QPushButton* BitBtn3 = nullptr; // add
    QPushButton* BitBtn4 = nullptr; // change (also a double click)
    QPushButton* BitBtn5 = nullptr; // delete (also the Delete key)
    QPushButton* BitBtn6 = nullptr; // text file
    QPushButton* BitBtn7 = nullptr; // print
    QPushButton* BitBtn8 = nullptr; // JPG pictures

    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    bool MaakTekstbestand();
    bool PrintLijst();
    bool SlaOpAlsJPG();

    // Refills the list, keeping the current row.
    void VulListBox();
    const std::vector<bondsteams::BondsteamRij>& Rijen() const { return rijen_; }
    listkit::ListDescription Beschrijving() const;
    LijstUitvoer& Uitvoer() { return *uitvoer_; }
    // The row the editor shows; the editor moves it when it steps.
    int HuidigeRij() const;
    void ZetHuidigeRij(int rij);
    // Closing after a team was added, changed or deleted ranks the federation teams again.
    void reject() override;

private:
    bool LeegGemeld();
    Programma& p_;
    Diensten& d_;
    std::vector<bondsteams::BondsteamRij> rijen_;
    int huidig_ = 0;
    QString titel_;
    std::unique_ptr<LijstUitvoer> uitvoer_;
    bool gewijzigd_ = false; // a team was added, changed or deleted

public:
    bool TeamsGewijzigd() const { return gewijzigd_; }
};

// Changes one team: Tag -1 for the current row of `lijst` (with stepping), else that team alone.
class TTeamWijzigenForm : public QDialog {
    Q_OBJECT
public:
    TTeamWijzigenForm(Programma& p, Diensten& d, int Tag, TTeamLijstForm* lijst, QWidget* parent = nullptr);

    // The controls, each with its form name as its object name.
    QLineEdit* NaamVak = nullptr;        // Edit1
    QLineEdit* StrafVak = nullptr;       // Edit2
    QPushButton* VorigeKnop = nullptr;   // BitBtn4: the previous team of the list
    QPushButton* VolgendeKnop = nullptr; // BitBtn5: the next team of the list

    int Team() const { return team_; }
    // The editor's controls by the fields of the team.
    const Veldbesturing<bondsteams::BondsteamRij>& Velden() const { return *velden_; }
    bool GegevensGewijzigd() const;
    bool SlaGegevensOp();
    void SlaOpEnSluit(); // BitBtn1
    void Stap(int richting);
    // Closing by any other way (BitBtn3, Escape, the close box) asks before changes go; Rejected, or
    // Accepted when a team was saved.
    void reject() override;

private:
    void LeesTeam();
    bondsteams::BondsteamInvoer Invoer() const;
    Programma& p_;
    Diensten& d_;
    TTeamLijstForm* lijst_;
    std::unique_ptr<Veldbesturing<bondsteams::BondsteamRij>> velden_;
    int team_ = 0;
    bondsteams::BondsteamRij opgeslagen_;
    bool bewaard_ = false; // a team was saved while stepping
};

// Adds teams to a pool, starting on the current club team's pool; Accepted when at least one was added.
class TTeamToevoegenForm : public QDialog {
    Q_OBJECT
public:
    TTeamToevoegenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    QLineEdit* NaamVak = nullptr;   // Edit1
    QLineEdit* StrafVak = nullptr;  // Edit2
    TMyComboBox* MyComboBox1 = nullptr; // the pool
    TMyListView* MyListView1 = nullptr; // the pool's teams

    int Poule() const { return poule_; }
    void ZetPoule(int poule);

    void VoegToe(); // BitBtn3
    // Closing (BitBtn1, Escape, the close box) asks about a team filled in and not added.
    void reject() override;
    int Toegevoegd() const { return toegevoegd_; }
    const Veldbesturing<bondsteams::BondsteamRij>& Velden() const { return *velden_; }

private:
    bondsteams::BondsteamInvoer Invoer() const;
    Programma& p_;
    Diensten& d_;
    std::unique_ptr<Veldbesturing<bondsteams::BondsteamRij>> velden_;
    int toegevoegd_ = 0;
    int poule_ = 0;
    QLineEdit* klasse_ = nullptr;
    QPushButton* vorige_ = nullptr;
    QPushButton* volgende_ = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

} // namespace club
