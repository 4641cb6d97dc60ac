// The competition teams: the teams list with its outputs, the team editor (stepping through the list
// that opened it) and the dialog that adds teams.
#pragma once

#include "app/ui/kit/veldbesturing.h"
#include "competition/participants/teams.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TMyComboBox;
class TMyListView;
class LijstUitvoer;

class TCompetitieTeamsForm : public QDialog {
    Q_OBJECT
public:
    TCompetitieTeamsForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TCompetitieTeamsForm() override;

    TMyListView* MyListView1 = nullptr;
    TMyComboBox* MyComboBox1 = nullptr; // kind of teams
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // close
    QPushButton* BitBtn2 = nullptr; // help
    QPushButton* BitBtn3 = nullptr; // add
    QPushButton* BitBtn4 = nullptr; // change (also a double click)
    QPushButton* BitBtn5 = nullptr; // delete (also the Delete key)
    QPushButton* BitBtn6 = nullptr; // text file
    QPushButton* BitBtn7 = nullptr; // print
    QPushButton* BitBtn8 = nullptr; // JPG pictures
    QPushButton* BitBtn9 = nullptr; // HTML file
    QPushButton* BitBtn10 = nullptr; // the tournament teams of the season

    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    bool MaakTekstbestand();
    bool MaakHTMLbestand();
    bool PrintLijst();
    bool SlaOpAlsJPG();

    // Refills the list, keeping the current row.
    void VulListBox();
    const std::vector<teams::TeamRij>& Rijen() const { return rijen_; }
    listkit::ListDescription Beschrijving() const;
    LijstUitvoer& Uitvoer() { return *uitvoer_; }
    // The row the editor shows; the editor moves it when it steps.
    int HuidigeRij() const;
    void ZetHuidigeRij(int rij);

private:
    bool LeegGemeld();
    Programma& p_;
    Diensten& d_;
    std::vector<teams::TeamRij> rijen_;
    int huidig_ = 0;
    QString titel_;
    std::unique_ptr<LijstUitvoer> uitvoer_;
};

// Changes one team: Tag -1 for the current row of `lijst` (with stepping), else that team alone.
class TCompTeamWijzigenForm : public QDialog {
    Q_OBJECT
public:
    TCompTeamWijzigenForm(Programma& p, Diensten& d, int Tag, TCompetitieTeamsForm* lijst, QWidget* parent = nullptr);

    // The controls, each with its form name as its object name.
    QLineEdit* NaamVak = nullptr;        // Edit1
    QLineEdit* BordenVak = nullptr;      // Edit2
    QCheckBox* AfgevoerdVink = nullptr;  // CheckBox1
    QPushButton* VorigeKnop = nullptr;   // BitBtn4: the previous team of the list
    QPushButton* VolgendeKnop = nullptr; // BitBtn5: the next team of the list

    int Team() const { return team_; }
    // The editor's controls by the fields of the team.
    const Veldbesturing<teams::TeamRij>& Velden() const { return *velden_; }
    bool GegevensGewijzigd() const;
    bool SlaGegevensOp();
    void SlaOpEnSluit(); // BitBtn1
    void Stap(int richting);
    // Closing by any other way (BitBtn3, Escape, the close box) asks before changes go; Rejected, or
    // Accepted when a team was saved.
    void reject() override;

private:
    void LeesTeam();
    teams::TeamInvoer Invoer() const;
    Programma& p_;
    Diensten& d_;
    TCompetitieTeamsForm* lijst_;
    std::unique_ptr<Veldbesturing<teams::TeamRij>> velden_;
    int team_ = 0;
    teams::TeamRij opgeslagen_;
    bool bewaard_ = false; // a team was saved while stepping
};

// Adds teams; Accepted when at least one was added.
class TCompTeamtoevoegenForm : public QDialog {
    Q_OBJECT
public:
    TCompTeamtoevoegenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    QLineEdit* NaamVak = nullptr;   // Edit1
    QLineEdit* BordenVak = nullptr; // Edit2

    void VoegToe(); // BitBtn3
    // Closing (BitBtn1, Escape, the close box) asks about a team filled in and not added.
    void reject() override;
    int Toegevoegd() const { return toegevoegd_; }
    const Veldbesturing<teams::TeamRij>& Velden() const { return *velden_; }

private:
    teams::TeamInvoer Invoer() const;
    Programma& p_;
    Diensten& d_;
    std::unique_ptr<Veldbesturing<teams::TeamRij>> velden_;
    int toegevoegd_ = 0;
};

} // namespace club
