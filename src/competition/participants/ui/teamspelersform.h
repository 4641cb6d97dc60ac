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

    TMyListView* MyListView1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // close
    QPushButton* BitBtn2 = nullptr; // help
    QPushButton* BitBtn3 = nullptr; // add players
    QPushButton* BitBtn4 = nullptr; // remove players (also a double click)
    QPushButton* BitBtn5 = nullptr; // text file
    QPushButton* BitBtn6 = nullptr; // print
    QPushButton* BitBtn7 = nullptr; // JPG pictures
    QPushButton* BitBtn8 = nullptr; // HTML file

    void BitBtn3Click();
    void BitBtn4Click();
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

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    TMyListView* MyListView1 = nullptr;
    TMyComboBox* MyComboBox1 = nullptr; // kind of members
    QPushButton* BitBtn1 = nullptr;     // close
    QPushButton* BitBtn2 = nullptr;     // help
    QPushButton* BitBtn3 = nullptr;     // add

    void VulListBox();
    void BitBtn3Click();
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
