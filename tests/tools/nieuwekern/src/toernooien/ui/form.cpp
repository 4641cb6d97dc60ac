// The new subsystem's dialog: it may read the state, but never move its selection.
#include "app/state/programma.h"

void TToernooiForm::Sluit() {
    p_.sel = sel_;
}
