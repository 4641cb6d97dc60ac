// What the stored data of the member register: persons, members, membership periods may never hold.
#pragma once

#include "app/state/invarianten.h"

namespace club::invariant {

Regels LedenRegels();

} // namespace club::invariant
