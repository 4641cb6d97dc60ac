// The club team settings: each club team's captain and its federation team.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "federation/teams/clubteams.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TMyComboBox;

class TWijzigClubTeamForm : public TSessieDialoog {
    Q_OBJECT
public:
    TWijzigClubTeamForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TWijzigClubTeamForm() override;

    TMyComboBox* aanvoerderKeuze = nullptr; // MyComboBox1: captain
    TMyComboBox* clubteamKeuze = nullptr; // MyComboBox2: club team
    TMyComboBox* bondsteamKeuze = nullptr; // MyComboBox3: federation team
    QLabel* pouleLabel = nullptr; // Label7: pool
    QLabel* klasseLabel = nullptr; // Label5: class
    QPushButton* vorigeKnop = nullptr; // BitBtn4: previous club team
    QPushButton* volgendeKnop = nullptr; // BitBtn5: next club team

    bondsteams::ClubteamSessie& Sessie() { return *sessie_; }
    // The previous or next club team (buttons, F5 and F6): only with a federation team chosen.
    void GaNaar(int team);
    // Club team `team` as chosen in the list: the changes of the one shown are asked about first.
    void NaarTeam(int team);
    void SlaOpEnSluit(); // BitBtn1
    // Every other way of closing asks before changes go.
    SessieSluiter Sluiter() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Toon();
    Programma& p_;
    Diensten& d_;
    std::unique_ptr<bondsteams::ClubteamSessie> sessie_;
};

} // namespace club
