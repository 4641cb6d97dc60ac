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
    // Each quick proof that holds where its rule's query finds a breach would let a breach through unseen.
    invariant::Voorcontrole voor(p.db, seizoen);
    for (const invariant::Invariant* r : invariant::SeizoensRegels()) {
        if (!r->houdt || !r->houdt(voor))
            continue;
        invariant::Invariant kaal = *r;
        kaal.houdt = nullptr;
        if (!invariant::Schendingen(p.db, {&kaal}, seizoen).empty())
            ADD_FAILURE() << stap << ", season " << seizoen << ": the quick proof of " << r->naam << " holds where its query finds a breach";
    }
    return schendingen.empty();
}

} // namespace club::test
