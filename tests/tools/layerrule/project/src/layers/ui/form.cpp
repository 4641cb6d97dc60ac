#include "layers/low/low.h"
#include "layers/high/high.h"
int Form() { return Low(); }
