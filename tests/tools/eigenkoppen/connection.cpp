#include "platform/db/connection.h" // the data layer's inside, from the schema: refused
