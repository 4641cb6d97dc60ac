/*
 * Supplies the fixed value 1 that High() and Form() build on.
 */
#include "low.h"
#include "layers/high/high.h"
int Low() { return 1; }
