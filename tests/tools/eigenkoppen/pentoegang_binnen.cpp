#include "finance/tabellen/pentoegang.h" // read with the books' module's own include folders: found
