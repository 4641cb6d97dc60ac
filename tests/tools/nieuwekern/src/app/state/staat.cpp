/*
 * Writes straight into the caller's program state, setting HuidigeRonde to 1.
 */
#include "programma.h"

void Staat(Programma& p) {
    p.sel.HuidigeRonde = 1;
}
