// The database behind the books' pen, for the books' module's own reads and writes (this folder) alone: each write
// notes on the pen what it changed of what its season hands on. This folder's own header (tm_own_headers): no other
// target's include folders hold it, so a file elsewhere that includes it does not build.
#pragma once

#include "boekenpen.h"

namespace club::financien {

struct Pentoegang {
    static db::Database& db(const Boekenpen& pen) { return pen.db(); }
};

} // namespace club::financien
