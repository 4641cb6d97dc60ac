// Round-robin schedules: the Berger tables for any even number of places and the fixed five-round
// tables for 7 to 14 players, and which later rounds a schedule writes when its first round is stored.
#pragma once

#include <optional>
#include <vector>

namespace club::pairing {

// One board of a schedule round: places 1..C in the member list, white first.
struct Bord {
    int wit = 0;
    int zwart = 0;
    friend bool operator==(const Bord&, const Bord&) = default;
};

// A schedule for C places (C even; with an odd number of members place C is the empty seat).
struct RondeSchema {
    int C = 0;
    bool vast = false;                     // one of the fixed five-round tables
    std::vector<std::vector<Bord>> rondes; // schedule round 1.. at index 0..
};

// The Berger tables for C places: C - 1 rounds of C / 2 boards. In the second, fourth, ... cycle
// (`omgekeerd`) every board has its colours exchanged.
RondeSchema BergerSchema(int C, bool omgekeerd);

// The fixed five-round table for C places (8, 10, 12 or 14) and the competition's SchemaNr
// (1, 2, 3, any other value the fourth variant; 14 places have one table).
std::optional<RondeSchema> VastSchema(int C, int schemaNr);

// A later round of a schedule as it is stored: its round number and boards.
struct SchemaRonde {
    int ronde = 0;
    std::vector<Bord> borden;
};

struct LatereRonden {
    std::vector<int> leegmaken;       // rounds whose stored lines go first
    std::vector<SchemaRonde> rondes;  // rounds to write, in order
};

// The rounds after `indelingsRonde` that storing the schedule's first round writes. A fixed table
// writes its rounds 2 to 5. The Berger schedule writes every J-th schedule round when the season has
// fewer rounds than a cycle (J = Round((C - 2) / MaxAantalRonden), half to even), alternating colours
// when J is even, and stops at MaxAantalRonden.
LatereRonden BepaalLatereRonden(const RondeSchema& schema, int indelingsRonde, int maxAantalRonden);

} // namespace club::pairing
