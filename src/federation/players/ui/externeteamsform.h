// The federation teams of one member (Tag: the member): the team he is registered for at the federation
// and the team the club has him play for, edited on a session of the two boxes. Stored when both are
// good; closing with changes asks first.
#pragma once

#include "app/ui/kit/sluitvraag.h"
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

class TWijzigExtSpelerForm : public TSessieDialoog {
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
    // The two boxes as fields.
    const Veldbesturing<bond::ExterneTeams>& Velden() const { return *velden_; }
    // The session, holding the boxes as typed once they were taken (a store or the close question).
    const RijSessie<bond::ExterneTeams>& Sessie() const { return *sessie_; }
    SessieSluiter Sluiter() override;

private:
    // The boxes into the session; then its store, the federation team's box chosen on a refusal.
    bool Opslaan();
    Programma& p_;
    std::unique_ptr<Veldbesturing<bond::ExterneTeams>> velden_;
    std::unique_ptr<RijSessie<bond::ExterneTeams>> sessie_;
};

} // namespace club
