// Planted: the whole carry, which the carry by difference is held to, called on the program's path.
#include "finance/tabellen/jaarovergang.h"

namespace club {

void HerbouwOvergangen(financien::Boekenpen& pen, int jaar, const financien::LedenOvergang& leden)
{
    financien::DraagHeelDoor(pen, jaar, leden); // fout: heledoordracht
}

} // namespace club
