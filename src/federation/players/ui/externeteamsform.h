// The federation teams of one member (Tag: the member): the team he is registered for at the federation
// and the team the club has him play for. Stored when both are good; closing with changes asks first.
#pragma once

#include "app/ui/kit/veldbesturing.h"
#include "federation/players/externeteams.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;

class TWijzigExtSpelerForm : public QDialog {
public:
    TWijzigExtSpelerForm(Programma& p, Diensten& d, QWidget* parent, int lidnummer);

    QLabel* naam = nullptr;          // the member's name
    QLineEdit* teamBond = nullptr;   // registered at the federation
    QLineEdit* teamClub = nullptr;   // his own team
    QPushButton* helpKnop = nullptr;
    QPushButton* opslaanKnop = nullptr;
    QPushButton* annuleerKnop = nullptr;

    // Stores the teams and closes (confirmed); a refusal is told and the dialog stays open.
    void SlaOpEnSluitAf();
    bool Gewijzigd() const;
    // The two boxes as fields.
    const Veldbesturing<bond::ExterneTeams>& Velden() const { return *velden_; }
    void reject() override;

private:
    VeldInvoer<bond::ExterneTeams> Invoer() const;
    bool Opslaan();
    Programma& p_;
    int lid_;
    std::unique_ptr<Veldbesturing<bond::ExterneTeams>> velden_;
    VeldInvoer<bond::ExterneTeams> bijOpenen_;
};

} // namespace club
