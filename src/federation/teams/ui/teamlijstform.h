// The federation teams: the teams list with its outputs, the change dialog (stepping through the list
// that opened it) and the dialog that adds teams to a pool, on the kit's register list and row editor.
#pragma once

#include "app/ui/kit/registerlijst.h"
#include "app/ui/kit/rijformen.h"
#include "federation/teams/bondsteams.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class LijstUitvoer;
class TMyComboBox;
class TMyListView;

class TTeamLijstForm : public TRegisterLijst {
    Q_OBJECT
public:
    TTeamLijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TTeamLijstForm() override;

    const std::vector<bondsteams::BondsteamRij>& Teams() const { return rijen_; }
    listkit::ListDescription Beschrijving() const override;
    LijstUitvoer& Uitvoer() { return *uitvoer_; }
    // Closing after a team was added, changed or deleted ranks the federation teams again.
    void reject() override;
    bool TeamsGewijzigd() const { return gewijzigd_; }

protected:
    void VulRijen() override;
    bool VoegToe() override;
    bool Wijzig(int nummer) override;
    void Verwijder() override;

private:
    LijstUitvoer* uitvoer_ = nullptr;
    std::vector<bondsteams::BondsteamRij> rijen_;
    bool gewijzigd_ = false; // a team was added, changed or deleted
};

// Changes one team: Tag -1 for the current row of `lijst` (with stepping), else that team alone.
class TTeamWijzigenForm : public TRijWijzigForm<bondsteams::BondsteamRij> {
    Q_OBJECT
public:
    TTeamWijzigenForm(Programma& p, Diensten& d, int Tag, TTeamLijstForm* lijst, QWidget* parent = nullptr);

    QLineEdit* NaamVak = nullptr;  // Edit1
    QLineEdit* StrafVak = nullptr; // Edit2

    int Team() const { return Nummer(); }

protected:
    std::optional<bondsteams::BondsteamRij> LeesRij(int nummer) const override;
    bool Gewijzigd(const bondsteams::BondsteamRij& opgeslagen, const bondsteams::BondsteamInvoer& in) const override;
    bool Bewaar(int nummer, const bondsteams::BondsteamInvoer& in) override;
    QString Sluitvraag() const override;
};

// Adds teams to a pool, starting on the current club team's pool; Accepted when at least one was added.
class TTeamToevoegenForm : public TRijToevoegForm<bondsteams::BondsteamRij> {
    Q_OBJECT
public:
    TTeamToevoegenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    QLineEdit* NaamVak = nullptr;   // Edit1
    QLineEdit* StrafVak = nullptr;  // Edit2
    TMyComboBox* pouleKeuze = nullptr; // MyComboBox1: the pool
    TMyListView* poulelijst = nullptr; // MyListView1: the pool's teams

    int Poule() const { return poule_; }
    void ZetPoule(int poule);

    // Adds the team the boxes hold to the pool; true when added (the boxes then empty for the next).
    bool VoegToe() override;

protected:
    bool Ingevuld() const override;
    QString Sluitvraag() const override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int poule_ = 0;
    QLineEdit* klasse_ = nullptr;
    QPushButton* vorige_ = nullptr;
    QPushButton* volgende_ = nullptr;
};

} // namespace club
