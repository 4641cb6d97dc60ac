// Fixed-point money amounts.
#include "currency.h"

#include <cmath>

namespace club::db {

Currency Currency::fromDouble(double value)
{
    // nearbyint rounds halves to even in the default rounding mode.
    return Currency{static_cast<std::int64_t>(std::nearbyint(value * double(Scale)))};
}

} // namespace club::db
