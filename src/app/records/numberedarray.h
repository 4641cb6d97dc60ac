// A fixed array numbered from 1, as competitions, poules and teams are numbered everywhere.
#pragma once

#include <array>
#include <cstddef>

namespace club {

// Entries 1..N. An index outside that range throws std::out_of_range instead of reaching
// memory that belongs to something else.
template <class T, int N>
class NumberedArray {
public:
    static constexpr int Capacity = N;

    T& operator[](int nr) { return items_.at(slot(nr)); }
    const T& operator[](int nr) const { return items_.at(slot(nr)); }
    static constexpr bool inRange(int nr) { return nr >= 1 && nr <= N; }

    friend bool operator==(const NumberedArray&, const NumberedArray&) = default;

private:
    // 0 and negative numbers map past the end, so at() refuses them as well.
    static constexpr std::size_t slot(int nr) { return nr >= 1 ? std::size_t(nr - 1) : std::size_t(N); }
    std::array<T, N> items_{};
};

} // namespace club
