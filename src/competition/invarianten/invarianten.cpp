#include "competition/invarianten/invarianten.h"

namespace club::invariant {

Regels CompetitieRegels()
{
    return {};
}

} // namespace club::invariant
