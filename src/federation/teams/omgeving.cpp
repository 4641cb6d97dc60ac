/*
 * Looks up pool settings and the current pool so that an out-of-range number never indexes outside
 * the array.
 */
#include "omgeving.h"

#include <algorithm>

namespace club {

const TPoulegegRij& BondsteamsOmgeving::Poule(int poule) const
{
    static const TPoulegegRij leeg;
    return poule >= 1 && poule <= TPoulegeg::MaxPoules ? poules.Gegevens[poule] : leeg;
}

int BondsteamsOmgeving::HuidigePoule() const
{
    const int aantal = std::clamp(jaar.AantalPoules, 0, TPoulegeg::MaxPoules);
    // Without this return the clamp below would get an upper bound under its lower one.
    if (aantal == 0)
        return 0;
    return std::clamp(kern.sel.HuidigePoule, 1, aantal);
}

} // namespace club
