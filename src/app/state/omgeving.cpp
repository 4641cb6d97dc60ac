// The context of a core operation from the program state.
#include "omgeving.h"

#include "programma.h"

namespace club {

Omgeving Omgeving::Van(Programma& p)
{
    return Omgeving{p.db, p.ui, p.teksten, p.sel, p.SoortApplicatie, p.Formaatinstellingen, p.Vandaag};
}

} // namespace club
