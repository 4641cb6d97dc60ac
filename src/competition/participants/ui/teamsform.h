// The competition teams: the teams list with its outputs, the team editor (stepping through the list
// that opened it) and the dialog that adds teams.
#pragma once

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

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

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

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr; // name
    QLineEdit* Edit2 = nullptr; // boards
    QCheckBox* CheckBox1 = nullptr; // retired
    QPushButton* BitBtn1 = nullptr; // save and close
    QPushButton* BitBtn2 = nullptr; // help
    QPushButton* BitBtn3 = nullptr; // close without saving
    QPushButton* BitBtn4 = nullptr; // previous team
    QPushButton* BitBtn5 = nullptr; // next team

    int Team() const { return team_; }
    bool GegevensGewijzigd() const;
    bool SlaGegevensOp();
    void BitBtn1Click();
    void Stap(int richting);
    // Closing by any other way asks before changes go; Rejected, or Accepted when a team was saved.
    void reject() override;

private:
    void LeesTeam();
    teams::TeamInvoer Invoer() const;
    Programma& p_;
    Diensten& d_;
    TCompetitieTeamsForm* lijst_;
    int team_ = 0;
    teams::TeamRij opgeslagen_;
    bool bewaard_ = false; // a team was saved while stepping
};

// Adds teams; Accepted when at least one was added.
class TCompTeamtoevoegenForm : public QDialog {
    Q_OBJECT
public:
    TCompTeamtoevoegenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* BitBtn1 = nullptr; // close
    QPushButton* BitBtn2 = nullptr; // help
    QPushButton* BitBtn3 = nullptr; // add

    void BitBtn3Click();
    void reject() override;
    int Toegevoegd() const { return toegevoegd_; }

private:
    Programma& p_;
    Diensten& d_;
    int toegevoegd_ = 0;
};

} // namespace club
