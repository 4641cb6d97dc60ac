#include "finance/tabellen/boekenpen.h" // what the books' module hands out: found from the member register
