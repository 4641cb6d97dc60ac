// Recalculating and ranking the federation players: the kit's progress dialog with the step under way;
// the work starts once it is shown and the window closes when it is done (confirmed), or after a failure
// was told (closed, nothing changed).
#pragma once

#include "app/ui/kit/voortgangform.h"

namespace club {

struct Programma;
class Diensten;

class TExtSpelersSorterenForm : public TVoortgangForm {
public:
    TExtSpelersSorterenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    // Recalculates and ranks; true when it was stored.
    bool Werk(const Progress& voortgang) override;

private:
    Programma& p_;
};

} // namespace club
