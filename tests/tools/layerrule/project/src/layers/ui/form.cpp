/*
 * Returns the low layer's value unchanged, so Form() gives 1.
 */
#include "layers/low/low.h"
#include "layers/high/high.h"
#include "formrijen.inc"
int Form() { return Low(); }
