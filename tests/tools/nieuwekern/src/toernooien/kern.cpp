// A core file on its context alone.
#include "kern.h"
#include "app/state/omgeving.h"
// app/state/programma.h, named in a comment
