// Fixed-point money amounts.
#include "currency.h"

#include <cmath>
#include <limits>

namespace club::db {

Currency Currency::fromDouble(double value)
{
    // The double's exact binary value, m * 2^e with m whole, rounded once to ten-thousandths: so
    // 12.34 (stored as 12.339999...) gives 123400, and a half is a true half of the stored value,
    // never one that multiplying by the scale in floating point rounded into being or away.
    if (!std::isfinite(value) || value == 0)
        return {};
    int e = 0;
    const double f = std::frexp(std::fabs(value), &e); // |value| = f * 2^e, 0.5 <= f < 1
    const auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    e -= 53;
    using Breed = unsigned __int128;
    const Breed teller = Breed(m) * Breed(Scale);
    Breed uit = 0;
    constexpr auto grens = Breed(std::numeric_limits<std::int64_t>::max());
    if (e >= 0) {
        // A whole number far beyond any amount: held at the largest one.
        uit = e < 64 && (teller << e) >> e == teller ? teller << e : grens;
    } else if (-e < 128) {
        const int schuif = -e;
        uit = teller >> schuif;
        const Breed rest = teller - (uit << schuif);
        const Breed half = Breed(1) << (schuif - 1);
        if (rest > half || (rest == half && (uit & 1) != 0))
            ++uit; // halves to the even neighbour
    } // else: below a ten-thousandth by far, 0
    if (uit > grens)
        uit = grens;
    const auto units = static_cast<std::int64_t>(uit);
    return Currency{value < 0 ? -units : units};
}

} // namespace club::db
