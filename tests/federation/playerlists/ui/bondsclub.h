// A season of a started program with federation players: two club teams, five members with their
// federation teams and stored standings (one with a name full of markup), games per team, and
// adjourned boards and boards without result.
#pragma once

namespace club {
struct Programma;
}

namespace club::test {

void VulBondsClub(Programma& p);

} // namespace club::test
