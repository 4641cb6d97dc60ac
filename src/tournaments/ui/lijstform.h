// The tournament player list: the tournament players of the season with the columns of the stored
// layout, adding, changing and removing them, the member view, and the outputs. The competitions
// touched while it is open are recalculated once, when it closes.
#pragma once

#include "members/opzeggen.h"
#include "members/ui/spelerlijstbasis.h"

namespace club {

class TToernooiSpelerslijstForm : public TPersoonLijstForm {
    Q_OBJECT
public:
    TToernooiSpelerslijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    void Toevoegen() override;
    void Wijzigen() override;
    void Afvoeren() override;
    void Bekijk(int rij) override;
    void reject() override;

    const leden::Herberekening& Herberekeningen() const { return herberekening_; }

protected:
    HelpOnderwerp Help() const override { return HelpOnderwerp::ToernooiSpelersLijst; }
    leden::EtiketSoort Etiketsoort() const override { return leden::EtiketSoort::Toernooispelers; }

private:
    leden::Herberekening herberekening_;
};

} // namespace club
