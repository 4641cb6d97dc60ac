/*
 * Builds on the lower layer: Low() gives 1, so High() gives 2.
 */
#include "high.h"
int High() { return Low() + 1; }
