#include "competition/standings/engine/berekening.h" // the standings engine's inside, from its core: refused
