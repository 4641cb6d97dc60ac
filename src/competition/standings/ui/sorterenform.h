// The recalculation dialog: recalculates one competition (its Tag) with a progress bar once it is
// shown, and closes. A failure is reported and the earlier standings stay. It works on the selection
// it is given (the round to recalculate up to), else on a copy of the program's; the program's
// selection is never changed. A team competition's teams are recalculated, or its teams' players.
#pragma once

#include "app/ui/kit/voortgangform.h"
#include "competition/standings/herberekening.h"

namespace club {

struct Programma;

class TSorterenForm : public TVoortgangForm {
public:
    TSorterenForm(Programma& p, int Groep, QWidget* parent = nullptr, const Selectie* selectie = nullptr,
                  Rangschikking wie = Rangschikking::Teams);

protected:
    bool Werk(const Progress& voortgang) override;

private:
    Programma& p_;
    int groep_;
    Selectie sel_;
    Rangschikking wie_;
};

} // namespace club
