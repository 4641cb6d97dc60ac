// The player list: the persons of the register (the current players of the season, their seniors
// or juniors, or everybody), adding and editing persons through the register's dialogs, retiring or
// removing the selected persons, and the outputs.
#pragma once

#include "spelerlijstbasis.h"

namespace club {

class TSpelerlijstForm : public TPersoonLijstForm {
    Q_OBJECT
public:
    TSpelerlijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    void Toevoegen() override;
    void Wijzigen() override;
    void Afvoeren() override;
    void Bekijk(int rij) override;

protected:
    HelpOnderwerp Help() const override { return HelpOnderwerp::Spelerslijst; }
    leden::EtiketSoort Etiketsoort() const override { return leden::EtiketSoort::Personen; }
};

} // namespace club
