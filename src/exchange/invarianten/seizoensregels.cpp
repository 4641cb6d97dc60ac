/*
 * Joins the four subsystems' rule lists into one, members first and books last, built anew on each
 * call and keeping any duplicates.
 */
#include "exchange/invarianten/seizoensregels.h"

#include "competition/invarianten/invarianten.h"
#include "federation/invarianten/invarianten.h"
#include "finance/invarianten/invarianten.h"
#include "members/invarianten/invarianten.h"

namespace club::invariant {

Regels SeizoensRegels()
{
    Regels alle;
    for (const Regels& r : {LedenRegels(), CompetitieRegels(), BondsRegels(), BoekenRegels()})
        alle.insert(alle.end(), r.begin(), r.end());
    return alle;
}

} // namespace club::invariant
