// The two dialogs of main menu 5 that need no input: the contribution run and the relations' totals.
// Each is the kit's progress dialog: it does its work once it is shown and closes itself.
#pragma once

#include "app/ui/kit/voortgangform.h"

namespace club {

class Diensten;
class Programma;

namespace financien {

class TProlongerenForm : public TVoortgangForm {
public:
    TProlongerenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    bool Werk(const Progress& voortgang) override;

private:
    Programma& p_;
};

class TDCAdminForm : public TVoortgangForm {
public:
    TDCAdminForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    bool Werk(const Progress& voortgang) override;

private:
    Programma& p_;
};

} // namespace financien
} // namespace club
