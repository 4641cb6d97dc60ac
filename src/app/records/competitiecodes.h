// The competition's words: the codes that the settings, pairing and result rows store, by name;
// the absence-reason numbers and how they are stored; the ranges of member numbers; and the
// predicates on a competition's settings row. Every subsystem says these things in these words,
// and only here are they numbers. The stored numbers never change.
//
// A stored code compares equal to its name (`c.PuntenSysteem == PuntenSysteem::Keizer`); a switch
// turns the stored number into the name first (`switch (PuntenSysteem(c.PuntenSysteem))`), and a
// write stores `int(name)`.
#pragma once

#include "competitiegeg.h"

namespace club {

// ---- Codes of a competition's settings (table Groepgeg) ----------------------------------------

// The scoring system (PuntenSysteem).
enum class PuntenSysteem : int {
    Zwitsers = 0,
    Keizer = 1,
    Alkmaar = 2,
    Beunder = 3, // draughts only
};

// Whether a stored number is one of the scoring systems.
constexpr bool IsBekendPuntenSysteem(int code) { return code >= int(PuntenSysteem::Zwitsers) && code <= int(PuntenSysteem::Beunder); }

// ---- A stored code and its name -------------------------------------------------------------------

constexpr bool operator==(int code, PuntenSysteem s) { return code == static_cast<int>(s); }

} // namespace club
