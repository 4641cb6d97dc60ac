// The federation files' dialogs: their context from the program's state.
#pragma once

#include "exchange/bond/bondsomgeving.h"

namespace club {

struct Programma;

namespace bondsbestand {
BondsOmgeving BondsVan(Programma& p);
} // namespace bondsbestand

} // namespace club
