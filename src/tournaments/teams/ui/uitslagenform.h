// The results of the players of two teams that meet in a round, board by board: a view over the
// tournament teams' session of the match.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "app/records/selectie.h"
#include "app/ui/kit/dialooghulp.h"
#include "tournaments/teams/teamspelersuitslagen.h"

#include <QDialog>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
struct StapLijst;
class Diensten;
class TDatumVeld;
class TMyListView;

// Opened by the results entry for one match: `thuis` and `uit` the teams' member numbers; `wedstrijd`
// takes the match result back. Ends Accepted after a save, Rejected otherwise.
class TTeamSpelersUitslagenForm : public TSessieDialoog {
public:
    TTeamSpelersUitslagenForm(Programma& p, Diensten& d, int thuis, int uit, StapLijst* wedstrijd, QWidget* parent = nullptr,
                              const Selectie* selectie = nullptr);
    ~TTeamSpelersUitslagenForm() override;

    TMyListView* borden = nullptr; // MyListView1: the boards
    TMyListView* thuisSpelers = nullptr; // MyListView2: the home team's players
    TMyListView* uitSpelers = nullptr; // MyListView3: the away team's players
    QLabel* thuisLabel = nullptr; // Label1: "Spelers" and the home team
    QLabel* uitLabel = nullptr; // Label3: "Spelers" and the away team
    QLineEdit* rondeVak = nullptr; // Edit2: the round, shown
    TDatumVeld* datum = nullptr;        // Edit1, BitBtn7 and the calendar
    QPushButton* opslaanKnop = nullptr; // BitBtn1: save and close
    QPushButton* annuleerKnop = nullptr; // BitBtn3: cancel
    QPushButton* plaatsThuisKnop = nullptr; // BitBtn4: place the home player
    QPushButton* plaatsUitKnop = nullptr; // BitBtn6: place the away player

    toernooiteams::TeamSpelersSessie& Sessie() { return *sessie_; }
    void Plaats(bool thuis);                       // plaatsThuisKnop, plaatsUitKnop
    void VulUitslag(club::Uitslag u, int score, double bp);// BitBtn8 .. BitBtn14, F1, F2, F3, F9
    void Oneven();                                 // BitBtn12
    void Wissel();                                 // BitBtn15
    void Verwijder();                              // BitBtn5
    // Stores, recalculates the players and hands the match result back; false (told) when nothing was stored.
    bool SlaOp();
    void SlaOpEnSluit();                           // opslaanKnop
    void ToonBorden();
    // Closing without the save button asks before changes go.
    SessieSluiter Sluiter() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The dialog built step by step.
    void MaakSessie(int thuis, int uit, const Selectie* selectie);
    QLayout* BouwLijsten();
    QLayout* BouwDatumRij();
    QLayout* BouwUitslagknoppen(std::vector<std::pair<QPushButton*, QString>>& opschriften);
    QLayout* BouwKnoppenbalk();
    void Verbind();
    void VulSpelers(TMyListView* lijst, const std::vector<toernooiteams::TeamSpeler>& spelers);
    void Volg(TMyListView* lijst, bool thuis);
    Programma& p_;
    Diensten& d_;
    StapLijst* wedstrijd_;
    std::unique_ptr<toernooiteams::TeamSpelersSessie> sessie_;
};

} // namespace club
