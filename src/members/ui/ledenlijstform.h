// The member list: the club members of the season by kind, adding and editing members through the
// register's dialogs, the member view, cancelling the memberships of the selected members, and the
// outputs. Recalculations asked for while it is open run once, when it closes.
#pragma once

#include "members/opzeggen.h"
#include "members/poorten.h"
#include "spelerlijstbasis.h"

namespace club {

class TLedenlijstForm : public TPersoonLijstForm {
    Q_OBJECT
public:
    TLedenlijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    void Toevoegen() override;
    void Wijzigen() override;
    void Afvoeren() override;
    void Bekijk(int rij) override;
    // Closing runs the recalculations the changes asked for.
    void reject() override;

    const leden::Herberekening& Herberekeningen() const { return herberekening_; }

protected:
    HelpOnderwerp Help() const override { return HelpOnderwerp::Ledenlijst; }
    leden::EtiketSoort Etiketsoort() const override { return leden::EtiketSoort::Leden; }

private:
    // The modal result of a member dialog: 1 (competitions changed) or 8 (both) ask for the
    // internal recalculation, 6 (federation data changed) or 8 for the external one.
    void Uitslag(leden::LedenAfloop afloop);
    leden::Herberekening herberekening_;
};

} // namespace club
