// Exact fixed-point money amounts, as the books and the contributions store them.
#pragma once

#include <QMetaType>
#include <QString>
#include <compare>
#include <cstdint>

namespace club::db {

// An amount in ten-thousandths of the currency unit. Never held as floating point, so that
// sums of bookings stay exact.
struct Currency {
    static constexpr std::int64_t Scale = 10000;
    std::int64_t units = 0;

    static constexpr Currency fromUnits(std::int64_t u) { return Currency{u}; }
    static constexpr Currency fromWhole(std::int64_t whole) { return Currency{whole * Scale}; }
    // The double's exact value rounded to the nearest ten-thousandth, halves to the even neighbour
    // (12.34, stored as 12.339999..., gives 123400). Not a number gives 0; a value beyond the
    // largest amount gives the largest amount.
    static Currency fromDouble(double value);

    double toDouble() const { return double(units) / double(Scale); }

    friend constexpr auto operator<=>(const Currency&, const Currency&) = default;
    friend constexpr Currency operator+(Currency a, Currency b) { return Currency{a.units + b.units}; }
    friend constexpr Currency operator-(Currency a, Currency b) { return Currency{a.units - b.units}; }
    constexpr Currency& operator+=(Currency b) { units += b.units; return *this; }
    constexpr Currency& operator-=(Currency b) { units -= b.units; return *this; }
};

} // namespace club::db

Q_DECLARE_METATYPE(club::db::Currency)
