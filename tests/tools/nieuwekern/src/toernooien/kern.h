// A new subsystem's core that reaches for the whole program state (read, never built).
#pragma once
#include "app/state/programma.h"

inline void Zet(Programma* programma_, int jaar) {
    programma_->sel.HuidigJaar = jaar;
}
