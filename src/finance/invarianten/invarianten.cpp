#include "finance/invarianten/invarianten.h"

namespace club::invariant {

Regels BoekenRegels()
{
    return {};
}

} // namespace club::invariant
