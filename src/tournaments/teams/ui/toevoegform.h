// Entering competition teams in the season as tournament teams, each in the team competitions ticked.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "app/records/selectie.h"
#include "app/state/rijsessie.h"
#include "app/ui/kit/dialooghulp.h"
#include "competition/participants/omgeving.h"
#include "competition/participants/teams.h"
#include "tournaments/teams/toernooiteams.h"


#include <QDialog>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TMyListView;

// Ends as the port toernooien::TeamsToevoegen says: Toegevoegd when a team was added, Geannuleerd
// otherwise (also when the season has no team competition: it says so and closes itself).
class TToernooiTeamsToevoegenForm : public TSessieDialoog {
public:
    TToernooiTeamsToevoegenForm(Programma& p, Diensten& d, QWidget* parent = nullptr, const Selectie* selectie = nullptr);

    TMyListView* nieuweTeams = nullptr; // MyListView1: the teams not yet in the season
    QLabel* naamLabel = nullptr; // Label1: the chosen team's name
    QCheckBox* speeltVink = nullptr; // CheckBox1: plays in one or more competitions
    QListWidget* competitieLijst = nullptr; // CheckListBox1: the team competitions
    QPushButton* sluitKnop = nullptr; // BitBtn1: close
    QPushButton* helpKnop = nullptr; // BitBtn2: help
    QPushButton* voegToeKnop = nullptr; // BitBtn3: add the chosen team
    QPushButton* nieuwTeamKnop = nullptr; // BitBtn4: a new competition team

    // The boxes beside the list: plays in competitions, and the competitions ticked.
    struct Vakken {
        bool speelt = false;
        std::vector<int> competities;
        friend bool operator==(const Vakken&, const Vakken&) = default;
    };
    Vakken LeesVakken() const;

    // The season has a team competition to enter teams in.
    bool HeeftCompetities() const { return !competities_.empty(); }
    // voegToeKnop: enters the chosen team with the boxes; false when refused (told).
    bool VoegToe();
    void NieuwTeam();      // nieuwTeamKnop
    void KiesTeam();       // the chosen row of the list
    void VulLijst();
    // The competitions ticked.
    std::vector<int> Gekozen() const;
    int Toegevoegd() const { return toegevoegd_; }
    // Every way of closing asks first when boxes were set for the chosen team and it was not added,
    // and ends with whether a team was added.
    SessieSluiter Sluiter() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Vink(int item); // the board count rule on a tick
    void SpeeltGeklikt();
    Programma& p_;
    Diensten& d_;
    DeelnemersOmgeving om_;
    Formberichten bericht_{om_.kern};
    InvoerSessie<Vakken> sessie_;
    std::vector<int> competities_;
    std::vector<teams::TeamRij> teams_;
    teams::TeamRij gekozen_;
    std::optional<toernooiteams::Toevoeging> toevoeging_; // what the last add did
    int rij_ = 0;
    int toegevoegd_ = 0;
    bool gemeld_ = false;
};

} // namespace club
