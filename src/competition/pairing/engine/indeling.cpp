// The pairing's values: which members stand in it, board numbers, the cycle of the round.
#include "indeling.h"

#include "competition/woorden/cycli.h"

namespace club::pairing {

bool Indeling::Ingedeeld(int lidnummer) const
{
    if (lidnummer == 0)
        return false;
    for (const Regel& r : regels)
        if (r.Witspeler == lidnummer || r.ZwartSpeler == lidnummer)
            return true;
    return false;
}

std::vector<int> Indeling::Bordnummers() const
{
    std::vector<int> nummers;
    nummers.reserve(regels.size());
    int bord = 0;
    for (const Regel& r : regels)
        nummers.push_back(r.Wedstrijd == WedstrijdType::Partij ? ++bord : 0);
    return nummers;
}

int Instellingen::HuidigeCyclus() const
{
    return Cyclus(groep.MaxAantalRonden, groep.AantalCycli, IndelingsRonde);
}

} // namespace club::pairing
