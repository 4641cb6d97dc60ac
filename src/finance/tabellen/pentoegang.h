// The database behind the books' pen, for the books' module's own reads and writes (this folder) alone: each write
// notes on the pen what it changed of what its season hands on. No file outside this folder includes this header
// (test_broncontrole, test_boekenpoort).
#pragma once

#include "boekenpen.h"

namespace club::financien {

struct Pentoegang {
    static db::Database& db(const Boekenpen& pen) { return pen.db(); }
};

} // namespace club::financien
