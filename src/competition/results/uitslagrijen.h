// The result rows of a round (table RndUitsl): the kinds of game and absence, the board points
// each kind earns, and the rows one result line gives. Every writer of result rows asks these
// functions, so a kind of result is stored the same way whoever stores it.
#pragma once

#include "app/records/competitiecodes.h"
#include "app/records/competitiegeg.h"

#include <QString>
#include <vector>

namespace club {

// The kinds of game and result are the game kinds of app/records/competitiecodes.h; a line of the
// results entry that still waits for its black player has this kind of its own.
constexpr int WedstrijdWachtOpZwart = -1;

// Boards per game: AantalBordenPerpartij in a team competition, 1 otherwise.
int AantalBorden(const TGroepgegRij& c);

// The result on a line, as its text reads: seen from white, also on an external line whose club
// member plays black. A board-point result of a team competition carries its score and board points
// on the line.
enum class Uitslag {
    Geen,
    Winst,
    Remise,
    Verlies,
    WinstAfgebroken,
    RemiseAfgebroken,
    VerliesAfgebroken,
    WinstRegl,
    VerliesRegl,
    NulNulRegl,
    Bordpunten,
};
bool IsAfgebroken(Uitslag u);
bool IsReglementair(Uitslag u);
// White's half points of a result (2, 1 or 0); `score` for a board-point result.
int ScoreVan(Uitslag u, int score);
// The same result seen from black: a win becomes a loss, a draw stays; the default results and
// board-point results are kept (their side is given by the line's kind and score).
Uitslag Gespiegeld(Uitslag u);

// One line of the results entry: a game, an external game or an absence.
struct UitslagRegel {
    int Witspeler = 0;   // white; the absent member; the club member of an external game on white
    int ZwartSpeler = 0; // black; 0 on an absence line; the opponent side of an external game
    int Wedstrijd = 0;   // the game kind, EigenRedenCode(RedenNr), or WedstrijdWachtOpZwart
    Uitslag uitslag = Uitslag::Geen;
    int Score = 0;          // white's half points; the club member's own on an external line
    double Bordpunten = 0;  // white's board points (the member's on an absence line)
    int RatingTegenstander = 0;
    int VorigeRonde = 0;    // latest earlier round in which the two players met
    QString Vorigekleur;    // white's colour in that round
    QString Reden;          // what the line shows in place of the opponent

    // The club member of an external line: white when white is a member number, else black.
    int ExternLid() const { return IsLidnummer(Witspeler) ? Witspeler : ZwartSpeler; }
    bool HeeftZwart() const { return IsLidnummer(ZwartSpeler); }

    friend bool operator==(const UitslagRegel&, const UitslagRegel&) = default;
};

// One row of RndUitsl as the results entry writes it (the fields the recalculation fills are left out).
struct RndUitslRij {
    int Lidnummer = 0;
    int LidnummerTegenstander = 0;
    int WedstrijdType = 0;
    int Score = 0;
    QString Kleur = QStringLiteral("W");
    bool Afgebroken = false;
    bool GeenUitslag = false;
    double BordPunten = 0;
    int RatingTegenstander = 0;
    int Nr = 0;

    friend bool operator==(const RndUitslRij&, const RndUitslRij&) = default;
};

// Board points of a bye (3), an exemption (4) or a win by default (5), with or without opponent,
// under the competition's scoring system; 0 for every other kind and whenever BordpuntenInclOneven
// is clear (one rule for the three kinds and every scoring system):
//   Swiss team competition: a default win all boards, a bye or exemption `opRegel` (the board
//     points chosen on the line, at most all boards);
//   Swiss: 1 when the kind's points reach three quarters of a win, ½ above a quarter, else 0;
//   Keizer and Alkmaar: 1 for a factor of 5 and up, ½ for 3 or 4, else 0;
//   Beunder: 0.
double BordpuntenZonderPartij(const TGroepgegRij& c, int soort, double opRegel = 0);

// Board points a new bye, exemption or default-win line starts with in the results entry: the
// rule above with the Swiss threshold form also in a team competition, counted over all boards.
double BordpuntenStartwaarde(const TGroepgegRij& c, int soort);

// The rows a line gives, with sequence number `nr`: two for a game (white "W", black "Z", each the
// other's opponent), one for an external game (the club member's), one for an absence (the member's,
// "W", opponent 0), none for a line waiting for its black player or of kind 8 or 9. Game rows:
// white holds the line's score, black 2 minus it; board points Score/2 and 1 minus that, the chosen
// board points and the rest of the boards in a team competition, 0 for both under Beunder.
std::vector<RndUitslRij> RijenVanRegel(const TGroepgegRij& c, const UitslagRegel& regel, int nr);

// Whether a line gives rows at all.
bool WordtOpgeslagen(const UitslagRegel& regel);

// The order in which a round's lines are stored (line indexes): games, then default results with
// an opponent, then kinds 1 to 7 in turn, then own reasons; lines that give no rows are left out.
// The position in this order plus one is the line's sequence number, so games come first in lists.
std::vector<int> OpslagVolgorde(const std::vector<UitslagRegel>& regels);

} // namespace club
