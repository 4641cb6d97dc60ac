// Ranking the federation teams: the kit's progress dialog, which ranks every poule of the season as
// soon as it is shown, and closes itself.
#pragma once

#include "app/ui/kit/voortgangform.h"

namespace club {

struct Programma;
class Diensten;

class TTeamsSorterenForm : public TVoortgangForm {
public:
    TTeamsSorterenForm(Programma& p, Diensten& d, QWidget* parent);

protected:
    // Ranks the teams; true when the standings were stored.
    bool Werk(const Progress& voortgang) override;

private:
    Programma& p_;
};

} // namespace club
