// The club team settings: each club team's captain and its federation team.
#pragma once

#include "federation/teams/clubteams.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TMyComboBox;

class TWijzigClubTeamForm : public QDialog {
    Q_OBJECT
public:
    TWijzigClubTeamForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TWijzigClubTeamForm() override;

    TMyComboBox* MyComboBox1 = nullptr; // captain
    TMyComboBox* MyComboBox2 = nullptr; // club team
    TMyComboBox* MyComboBox3 = nullptr; // federation team
    QLabel* Label7 = nullptr;           // pool
    QLabel* Label5 = nullptr;           // class
    QPushButton* BitBtn4 = nullptr;     // previous club team
    QPushButton* BitBtn5 = nullptr;     // next club team

    bondsteams::ClubteamSessie& Sessie() { return *sessie_; }
    void GaNaar(int team);
    void SlaOpEnSluit(); // BitBtn1
    // Every other way of closing asks before changes go.
    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Toon();
    Programma& p_;
    Diensten& d_;
    std::unique_ptr<bondsteams::ClubteamSessie> sessie_;
};

} // namespace club
