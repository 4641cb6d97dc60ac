// What the stored data of the books: booking documents and lines, the payment agenda, relations may never hold.
#pragma once

#include "app/state/invarianten.h"

namespace club::invariant {

Regels BoekenRegels();

} // namespace club::invariant
