#include "members/invarianten/invarianten.h"

namespace club::invariant {

Regels LedenRegels()
{
    return {};
}

} // namespace club::invariant
