// The tournament teams of the season: the list with its outputs, and the dialog that changes the
// competitions of a team (stepping through the list that opened it).
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "app/state/diensten.h"
#include "app/ui/kit/dialooghulp.h"
#include "competition/participants/omgeving.h"
#include "tournaments/teams/toernooiteams.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class LijstUitvoer;
class TMyListView;

class TToernooiTeamslijstForm : public QDialog {
public:
    TToernooiTeamslijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TToernooiTeamslijstForm() override;

    TMyListView* teams = nullptr; // MyListView1
    QPushButton* voegToeKnop = nullptr; // BitBtn3: add teams
    QPushButton* wijzigKnop = nullptr; // BitBtn4: change the team (also Enter and a double click)
    QPushButton* verwijderKnop = nullptr; // BitBtn5: remove the chosen teams (also the Delete key)

    void VoegToe();   // voegToeKnop
    void Wijzig();    // wijzigKnop
    void Verwijder(); // verwijderKnop
    void VulLijst();
    const std::vector<toernooiteams::LijstRij>& Rijen() const { return rijen_; }
    // The list as shown, for the files; `afdruk`: as printed, in name order without the first season.
    listkit::ListDescription Beschrijving(bool afdruk = false) const;
    LijstUitvoer& Uitvoer() { return *uitvoer_; }
    // Closing recalculates the competitions whose teams changed.
    void reject() override;

private:
    bool LeegGemeld();
    void ZetRij(int rij);
    Programma& p_;
    Diensten& d_;
    DeelnemersOmgeving om_;
    Formberichten bericht_{om_.kern};
    std::vector<toernooiteams::LijstRij> rijen_;
    int rij_ = 0;
    QString titel_;
    bool herberekenen_ = false;
    std::unique_ptr<LijstUitvoer> uitvoer_;
};

// Changes the competitions of one tournament team: the rows of `lijst` (member numbers), starting at its row,
// a view over the team's ToernooiTeamSessie. Ends Accepted when anything was saved.
class TWijzigToernooiTeamForm : public TSessieDialoog {
public:
    TWijzigToernooiTeamForm(Programma& p, Diensten& d, StapLijst& lijst, QWidget* parent = nullptr);
    ~TWijzigToernooiTeamForm() override;

    QLabel* naamLabel = nullptr; // Label1: the team's name
    QCheckBox* speeltVink = nullptr; // CheckBox1: plays in one or more competitions
    QListWidget* competitieLijst = nullptr; // CheckListBox1: the team competitions
    QPushButton* teamgegevensKnop = nullptr; // BitBtn4: the team's own data
    QPushButton* vorigeKnop = nullptr; // BitBtn5: previous team
    QPushButton* volgendeKnop = nullptr; // BitBtn6: next team

    // The ticks as shown.
    toernooiteams::TeamKeuze Keuze() const;
    const toernooiteams::ToernooiTeamSessie& Sessie() const { return *sessie_; }
    bool SlaOp();
    void SlaOpEnSluit(); // BitBtn1
    void Stap(int richting);
    void TeamGegevens(); // teamgegevensKnop
    SessieSluiter Sluiter() override;
    bool Opgeslagen() const { return opgeslagen_; }

private:
    void Toon();
    void Vink(int item);
    // The ticks go into the session.
    void NeemKeuzeOver();
    Programma& p_;
    Diensten& d_;
    StapLijst& lijst_;
    DeelnemersOmgeving om_;
    Formberichten bericht_{om_.kern};
    std::unique_ptr<toernooiteams::ToernooiTeamSessie> sessie_;
    std::vector<int> competities_;
    bool opgeslagen_ = false;
};

} // namespace club
