// The two editions of the program and the names and numbers that follow from them.
#pragma once

#include <QString>

namespace club {

// The edition, fixed by each program's main: Tesmar for chess clubs, Dorvalen for draughts clubs.
enum class TProgramma { Schaken, Dammen };

// Version 5.5 with sub-version 6.
inline constexpr int Versienummer = 55;
inline constexpr int SubVersienummer = 6;
// The text version this program ships: 5560.
inline constexpr int ProgrammaTekstVersie = Versienummer * 100 + SubVersienummer * 10;
// The database version this program works on.
inline constexpr int VereisteDatabaseVersie = 118;
// The title both editions share; a running copy of either edition holds it.
inline constexpr const char* ApplicatieTitel = "Tesmar 5.5";

inline QString EditieNaam(TProgramma p)
{
    return p == TProgramma::Dammen ? QStringLiteral("Dorvalen") : QStringLiteral("Tesmar");
}

// The database file in the database folder.
inline QString DatabaseBestandsnaam(TProgramma p)
{
    return EditieNaam(p) + QStringLiteral(".sqlite");
}

} // namespace club
