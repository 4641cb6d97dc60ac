#include "regelhulp.h"

#include "app/state/omgeving.h"
#include "exchange/invarianten/seizoensregels.h"

#include <gtest/gtest.h>

namespace club::test {

bool HoudtElkeRegel(Programma& p, const char* stap, int jaar)
{
    const Omgeving o = Omgeving::Van(p);
    const int seizoen = jaar != 0 ? jaar : p.sel.HuidigJaar;
    const std::vector<invariant::Schending> schendingen = invariant::Schendingen(p.db, invariant::SeizoensRegels(), seizoen);
    for (const invariant::Schending& s : schendingen)
        ADD_FAILURE() << stap << ", season " << seizoen << ": " << s.regel->naam << " [" << s.sleutel.join(u' ').toStdString()
                      << "] " << invariant::Melding(o, s).toStdString() << (s.bron.isEmpty() ? "" : " (") << s.bron.toStdString()
                      << (s.bron.isEmpty() ? "" : ")");
    return schendingen.empty();
}

} // namespace club::test
