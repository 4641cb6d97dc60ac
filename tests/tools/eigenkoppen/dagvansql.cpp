#include "members/tabellen/dagvansql.h" // the members' own SQL: found from the members' rules, refused from the member exchange
