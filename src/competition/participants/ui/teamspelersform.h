// The players of one team in the current competition (Tag: the team's member number), with its
// outputs, and the dialog that adds players to the team.
#pragma once

#include "competition/participants/omgeving.h"
#include "competition/participants/teamspelers.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TMyComboBox;
class TMyListView;
class LijstUitvoer;

class TCompetitieTeamSpelersForm : public QDialog {
    Q_OBJECT
public:
    // `selectie`: the competition of the dialog that opens it; none: the program's current one.
    TCompetitieTeamSpelersForm(Programma& p, Diensten& d, int Tag, QWidget* parent = nullptr, const Selectie* selectie = nullptr);
    ~TCompetitieTeamSpelersForm() override;

    TMyListView* spelersLijst = nullptr;  // MyListView1
    QPushButton* sluitKnop = nullptr;     // BitBtn1
    QPushButton* helpKnop = nullptr;      // BitBtn2
    QPushButton* voegToeKnop = nullptr;   // BitBtn3: add players
    QPushButton* verwijderKnop = nullptr; // BitBtn4: remove players (also a double click)
    QPushButton* tekstKnop = nullptr;     // BitBtn5
    QPushButton* printKnop = nullptr;     // BitBtn6
    QPushButton* jpgKnop = nullptr;       // BitBtn7
    QPushButton* htmlKnop = nullptr;      // BitBtn8

    void VoegSpelersToe();
    void VerwijderSpelers();
    bool MaakTekstbestand();
    bool MaakHTMLbestand();
    bool PrintLijst();
    bool SlaOpAlsJPG();
    void VulListBox();
    // Closes; after an addition the competition is recalculated with its team players first.
    void reject() override;

    const std::vector<teamspelers::SpelerRij>& Rijen() const { return rijen_; }
    listkit::ListDescription Beschrijving() const;
    LijstUitvoer& Uitvoer() { return *uitvoer_; }
    const QString& Titel() const { return titel_; }

    // The add dialog as shown (tests replace it).
    std::function<bool(int team)> ToonToevoegen;

private:
    int HuidigeRij() const;
    Programma& p_;
    DeelnemersOmgeving om_; // with the selection of the competition it shows
    Diensten& d_;
    int team_;
    std::vector<teamspelers::SpelerRij> rijen_;
    int huidig_ = 0;
    bool toegevoegd_ = false;
    QString titel_;
    std::unique_ptr<LijstUitvoer> uitvoer_;
};

class TTeamSpelersToevoegenForm : public QDialog {
    Q_OBJECT
public:
    TTeamSpelersToevoegenForm(Programma& p, Diensten& d, int Tag, QWidget* parent = nullptr, const Selectie* selectie = nullptr);

    QLabel* ledenLabel = nullptr;       // Label1
    QLabel* soortLabel = nullptr;       // Label2
    TMyListView* ledenLijst = nullptr;  // MyListView1
    TMyComboBox* soortKeuze = nullptr;  // MyComboBox1: kind of members
    QPushButton* sluitKnop = nullptr;   // BitBtn1
    QPushButton* helpKnop = nullptr;    // BitBtn2
    QPushButton* voegToeKnop = nullptr; // BitBtn3

    void VulListBox();
    void VoegGekozenToe();
    bool Toegevoegd() const { return toegevoegd_; }

private:
    Programma& p_;
    DeelnemersOmgeving om_; // with the selection of the competition it shows
    Diensten& d_;
    int team_;
    std::vector<teamspelers::SpelerRij> rijen_;
    int huidig_ = 0;
    bool toegevoegd_ = false;
    QString basis_;
};

} // namespace club
