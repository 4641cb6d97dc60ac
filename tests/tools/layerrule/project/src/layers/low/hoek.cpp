// The same reach upward spelled in angle brackets, which the compiler finds under src/ as well.
#include <layers/high/high.h>
int Hoek() { return High(); }
