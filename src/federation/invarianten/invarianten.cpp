#include "federation/invarianten/invarianten.h"

namespace club::invariant {

Regels BondsRegels()
{
    return {};
}

} // namespace club::invariant
