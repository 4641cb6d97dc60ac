// Amounts written in tests: Euro(12) is twelve euros, Euro(12.5) twelve euros and fifty cents.
#pragma once

#include "platform/db/currency.h"

#include <cmath>
#include <concepts>

namespace club::test {

template <std::integral T>
db::Currency Euro(T heel)
{
    return db::Currency::fromWhole(heel);
}

inline db::Currency Euro(double euro)
{
    return db::Currency::fromUnits(std::llround(euro * 10000));
}

} // namespace club::test
