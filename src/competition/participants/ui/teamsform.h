// The competition teams: the teams list with its outputs, the team editor (stepping through the list
// that opened it) and the dialog that adds teams, on the kit's register list and row editor.
#pragma once

#include "app/ui/kit/registerlijst.h"
#include "app/ui/kit/rijformen.h"
#include "competition/participants/teams.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class LijstUitvoer;
class TMyComboBox;

class TCompetitieTeamsForm : public TRegisterLijst {
    Q_OBJECT
public:
    TCompetitieTeamsForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TCompetitieTeamsForm() override;

    TMyComboBox* SoortKeuze = nullptr;        // MyComboBox1: kind of teams
    QLabel* SoortLabel = nullptr;             // Label1
    QPushButton* ToernooiteamsKnop = nullptr; // BitBtn10: the tournament teams of the season

    const std::vector<teams::TeamRij>& Teams() const { return rijen_; }
    listkit::ListDescription Beschrijving() const override;
    LijstUitvoer& Uitvoer() { return *uitvoer_; }

protected:
    void VulRijen() override;
    bool VoegToe() override;
    bool Wijzig(int nummer) override;
    void Verwijder() override;

private:
    LijstUitvoer* uitvoer_ = nullptr;
    std::vector<teams::TeamRij> rijen_;
};

// Changes one team: Tag -1 for the current row of `lijst` (with stepping), else that team alone.
class TCompTeamWijzigenForm : public TRijWijzigForm<teams::TeamRij> {
    Q_OBJECT
public:
    TCompTeamWijzigenForm(Programma& p, Diensten& d, int Tag, TCompetitieTeamsForm* lijst, QWidget* parent = nullptr);

    QLineEdit* NaamVak = nullptr;       // Edit1
    QLineEdit* BordenVak = nullptr;     // Edit2
    QCheckBox* AfgevoerdVink = nullptr; // CheckBox1

    int Team() const { return Nummer(); }

protected:
    std::optional<teams::TeamRij> LeesRij(int nummer) const override;
    bool Gewijzigd(const teams::TeamRij& opgeslagen, const teams::TeamInvoer& in) const override;
    bool Bewaar(int nummer, const teams::TeamInvoer& in) override;
    QString Sluitvraag() const override;
};

// Adds teams; Accepted when at least one was added.
class TCompTeamtoevoegenForm : public TRijToevoegForm<teams::TeamRij> {
    Q_OBJECT
public:
    TCompTeamtoevoegenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    QLineEdit* NaamVak = nullptr;   // Edit1
    QLineEdit* BordenVak = nullptr; // Edit2

    // Adds the team the boxes hold; true when added (the name box then empty for the next).
    bool VoegToe() override;

protected:
    bool Ingevuld() const override;
    QString Sluitvraag() const override;

private:
    teams::TeamInvoer getoond_; // the boxes as opened, or as the last add left them
};

} // namespace club
