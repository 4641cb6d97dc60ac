#include "finance/tabellen/pentoegang.h" // read with the member register's include folders: refused
