/*
 * Puts the group passed in straight into the selection reached through p_.
 */
#include "app/state/programma.h"

void TKitHulp::Kies(int groep) {
    p_.sel.HuidigeGroep = groep;
}
