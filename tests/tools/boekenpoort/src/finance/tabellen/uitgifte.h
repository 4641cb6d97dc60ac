// Planted: a header of the books' module that hands the database behind the pen to whoever includes it.
#pragma once

#include "pentoegang.h"

namespace club::financien {

inline db::Database& BoekenDatabase(const Boekenpen& pen) // fout: penuitgifte
{
    return Pentoegang::db(pen); // fout: penuitgifte
}

} // namespace club::financien
