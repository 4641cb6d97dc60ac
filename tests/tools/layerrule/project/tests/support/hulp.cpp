/*
 * Supplies the fixed value 1 that the test program exits with.
 */
#include "hulp.h"
int hulp() { return 1; }
