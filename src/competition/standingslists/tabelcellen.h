// The cells of the cross table and of the score table, worked out once from rows in memory: the
// ranked participants in table order and the competition's result rows. Nothing here reads the
// database or a window, so a table of 200 players over 35 rounds is one pass over its rows, and every
// rule below is tested on small hand-made tables.
#pragma once

#include "competition/standings/engine/stand.h"
#include "platform/format.h"

#include <QString>
#include <set>
#include <vector>

namespace club::standingslists {

// How numbers are written in both tables.
struct CelOpmaak {
    bool MetBordpunten = false; // the cells show board points instead of points
    int CijfersPunten = 0;      // decimals of a points text
    int BreedtePunten = 4;      // significant digits of a points text
    FormatSettings fmt;
};

// Board points: a whole number as itself, a half as "½" below 1 and as the whole part and "½"
// above it (2.5 reads "2½").
QString BordpuntenTekst(double b);

// Points in fixed notation with the competition's decimals ("4.5", "12").
QString PuntenTekst(double punten, const CelOpmaak& opmaak);

// A percentage: fixed notation, three significant digits.
QString PercentageTekst(double percentage, const CelOpmaak& opmaak);

// Trimmed and filled with blanks in front to at least two characters, so that a single digit
// stands under the right-hand digit of a two-digit cell.
QString TweeTekens(const QString& tekst);

// One row of either table: a ranked participant, in table order.
struct TabelSpeler {
    int Lidnummer = 0;
    QString Voornaam;   // with the prefix after a blank; empty for a team
    QString Naam;       // surname or team name
    QString Subgroep;
    bool Speelt = true; // still plays in the competition
    double BeginPunten = 0;
    bool HeeftStand = false; // has a standings row
    double TotaalPunten = 0;
    double Percentage = 0;
    QString Waarde;     // the score table's value column (barrier points, start value), as shown
};

struct KruistabelInvoer {
    std::vector<TabelSpeler> spelers;          // the rows, in table order
    std::vector<standings::Uitslag> uitslagen; // result rows of the competition (any order, any rounds)
    std::set<int> gestopt; // participants of the competition who stopped playing (LedenGrp.Speelt off)
    int StartRonde = 1;
    int EindRonde = 0;
    bool InclVoorlopig = false; // RangNummerInclVoorlopig: provisional results count
    bool Dammen = false;
    CelOpmaak opmaak;
};

struct Kruistabel {
    int n = 0;
    // cellen[i][j]: the result of row i against column j; the diagonal cellen[i][i] holds what row i
    // earned without a table opponent, or " X".
    std::vector<std::vector<QString>> cellen;
    // The colour ('W' or 'Z') of the first counted game of row i against column j; a null character
    // when the pair has no counted game.
    std::vector<std::vector<QChar>> kleur;
    bool EenPartijPerPaar = false;  // no pair has met more than once
    bool TweePartijenPerPaar = false; // draughts, and some pair has met twice: cells read "2|0"

    const QString& cel(int i, int j) const { return cellen[size_t(i)][size_t(j)]; }
};

// The whole cross table.
//
// A pair cell sums the games and default results (kinds 0, 5 and 6) of row i against column j in
// the round range; a provisional result counts only with InclVoorlopig; a pair paired once with no
// result yet reads " ."; a default result as the last one read adds "R". In the two-games mode the
// cell holds each game's score ("2|", "2|0").
//
// The diagonal sums the rows without a table opponent: byes, absences and other rows without an
// opponent, and results against players who stopped, unless that result already stands in a pair
// cell (a default result against a stopped player who is still a row of the table): every result
// counts in one place only. Without board points the start points are added.
Kruistabel BouwKruistabel(const KruistabelInvoer& invoer);

// ---- Score table ----------------------------------------------------------------------------------

// The kind of a round cell, which the HTML file and the print show as a colour.
enum class RondeSoort {
    Geen,          // no row for the round
    GeenUitslag,   // paired, no result yet
    Wit,           // a game with white
    Zwart,         // a game with black
    Extern,        // a federation game
    Afgezegd,      // announced absence
    Oneven,        // bye
    Vrijgesteld,   // exempted
    ReglementairGewonnen, // won by default
    ReglementairVerloren, // lost by default
    EigenReden,    // one of the competition's own absence reasons
    Overig         // anything else (a row that counts nowhere, a reason that no longer exists)
};

struct ScoreCel {
    QString tekst;
    RondeSoort soort = RondeSoort::Geen;
    double punten = 0; // the row's points, also of a row without result (a Keizer value in advance)
};

struct ScoretabelInvoer {
    std::vector<TabelSpeler> spelers;
    std::vector<standings::Uitslag> uitslagen;
    std::set<int> redenen; // numbers of the competition's own absence reasons that exist
    int StartRonde = 1;
    int EindRonde = 0;
    bool InclVoorlopig = false; // a provisional game with black shows as black only when it counts
    CelOpmaak opmaak;
};

struct Scoretabel {
    int rondes = 0;                           // EindRonde - StartRonde + 1, at least 0
    std::vector<std::vector<ScoreCel>> cellen; // [row][round - StartRonde]
};

// One cell per row and round: the round's first row in key order (the lower kind when a round has
// two); empty without a row or without a result; else its board points or points.
Scoretabel BouwScoretabel(const ScoretabelInvoer& invoer);

} // namespace club::standingslists
