/*
 * Passes the value of hulp() on as the program's exit code.
 */
#include "hulp.h"
int main() { return hulp(); }
