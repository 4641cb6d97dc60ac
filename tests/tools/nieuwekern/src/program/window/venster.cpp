// The top: it owns the state and moves its selection.
#include "app/state/programma.h"

void Top(Programma& p) {
    p.sel.HuidigeRonde = 2;
}
