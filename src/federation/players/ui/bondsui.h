// The federation players' context from the program state.
#pragma once

#include "federation/players/bondsomgeving.h"

namespace club {
struct Programma;
}

namespace club::bond {

BondsSpelersOmgeving BondsSpelersVan(Programma& p);

} // namespace club::bond
