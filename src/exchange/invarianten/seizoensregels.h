// Every rule of what a season's stored data may never hold, of the members, the internal competitions, the
// federation competition and the books together.
#pragma once

#include "app/state/invarianten.h"

namespace club::invariant {

Regels SeizoensRegels();

} // namespace club::invariant
