#include "regelhulp.h"

#include "app/state/omgeving.h"
#include "exchange/invarianten/seizoensregels.h"

#include <gtest/gtest.h>

namespace club::test {

bool HoudtElkeRegel(Programma& p, const char* stap, int jaar)
{
    const Omgeving o = Omgeving::Van(p);
    const int seizoen = jaar != 0 ? jaar : p.sel.HuidigJaar;
    // Each rule by its query alone; where it has a quick proof, that proof may not say the season holds a rule
    // whose query finds a breach.
    const invariant::Regels regels = invariant::SeizoensRegels();
    bool houdt = true;
    for (const invariant::Invariant* r : regels) {
        invariant::Invariant kaal = *r;
        kaal.houdt = nullptr;
        const std::vector<invariant::Schending> schendingen = invariant::Schendingen(p.db, {&kaal}, seizoen);
        for (const invariant::Schending& s : schendingen)
            ADD_FAILURE() << stap << ", season " << seizoen << ": " << r->naam << " [" << s.sleutel.join(u' ').toStdString() << "] "
                          << invariant::Melding(o, s).toStdString() << (s.bron.isEmpty() ? "" : " (") << s.bron.toStdString()
                          << (s.bron.isEmpty() ? "" : ")");
        if (!schendingen.empty() && r->houdt) {
            invariant::Voorcontrole v(p.db, seizoen);
            if (r->houdt(v))
                ADD_FAILURE() << stap << ", season " << seizoen << ": the quick proof of " << r->naam << " holds where its query finds a breach";
        }
        houdt = houdt && schendingen.empty();
    }
    return houdt;
}

} // namespace club::test
