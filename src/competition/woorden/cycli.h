// The cycle arithmetic of an internal competition on plain values: how long a cycle is, which cycle
// a round belongs to and where a cycle begins and ends. The round helpers on a competition's settings
// (competition/ronden.h) and the pairing engine both ask it, so a cycle is one thing everywhere.
#pragma once

namespace club {

// n / d rounded half to even (d > 0), exactly, without going through a floating-point quotient.
constexpr int DeelHalfNaarEven(int n, int d)
{
    int q = n / d;
    int r = n % d;
    if (r < 0) { // floor division
        --q;
        r += d;
    }
    if (2 * r > d || (2 * r == d && q % 2 != 0))
        ++q;
    return q;
}

// The length of a cycle: maxAantalRonden / aantalCycli rounded half to even, 0 without cycles.
constexpr int CyclusLengte(int maxAantalRonden, int aantalCycli)
{
    return aantalCycli <= 0 ? 0 : DeelHalfNaarEven(maxAantalRonden, aantalCycli);
}

// The cycle of a round: 1 without cycles or for round 0, never above aantalCycli.
constexpr int Cyclus(int maxAantalRonden, int aantalCycli, int ronde)
{
    const int per = CyclusLengte(maxAantalRonden, aantalCycli);
    if (per <= 0 || ronde <= 0)
        return 1;
    const int c = (ronde - 1) / per + 1;
    return c < aantalCycli ? c : aantalCycli;
}

// The first round of a cycle (1 without cycles).
constexpr int EersteRondeVanCyclus(int maxAantalRonden, int aantalCycli, int cyclus)
{
    const int per = CyclusLengte(maxAantalRonden, aantalCycli);
    return per <= 0 || cyclus <= 1 ? 1 : (cyclus - 1) * per + 1;
}

// The last round of a cycle: the last cycle ends at maxAantalRonden; 1 without cycles.
constexpr int LaatsteRondeVanCyclus(int maxAantalRonden, int aantalCycli, int cyclus)
{
    const int per = CyclusLengte(maxAantalRonden, aantalCycli);
    if (per <= 0)
        return 1;
    return cyclus < aantalCycli ? EersteRondeVanCyclus(maxAantalRonden, aantalCycli, cyclus) + per - 1 : maxAantalRonden;
}

} // namespace club
