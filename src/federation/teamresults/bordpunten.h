// The board points of a team match: how a result is kept (numbers; the text is for display only), how
// it is written, and the score keys of the results entry that move it.
#pragma once

#include "app/records/jaargeg.h"

#include <QString>

namespace club::teamuitslag {

enum class Soort { Geen, Afgebroken, Score };

// A match's result: no result, adjourned, or the board points of the home and the away team.
struct Uitslag {
    Soort soort = Soort::Geen;
    double thuis = 0;
    double uit = 0;

    friend bool operator==(const Uitslag&, const Uitslag&) = default;
};

// Whether board points carry a decimal: any of the season's game values is not whole.
bool BordpuntenDecimaal(const TJaargeg& j);
// Whether the away team's keys are of use: unless the draw lies halfway between win and loss, the
// away team's points do not follow from the home team's.
bool UitKeuzeNodig(const TJaargeg& j);
// One value right-aligned in width 2, or 4 with one decimal after the program's decimal separator
// `scheiding`, as the team lists write it.
QString Waarde(double v, bool decimaal, QChar scheiding);
// The result as the match list shows it: empty, the adjourned mark, or " 5 - 3" (" 4,5 - 3,5").
QString Tekst(const Uitslag& u, bool decimaal, QChar scheiding, const QString& afgebrokenTeken);
// The match score from a side's board points: 2 won, 1 drawn, 0 lost.
int Score(double eigen, double tegen);

enum class Toets { ThuisOmlaag, ThuisOmhoog, UitOmlaag, UitOmhoog, Afgebroken, GeenUitslag };

// The board values of a poule: boards per team and a game's points won, drawn, lost.
struct Bordwaarden {
    int borden = 0;
    double winst = 1;
    double remise = 0.5;
    double verlies = 0;
    bool afbrekenToegestaan = true;
};

// The result after a score key. The home keys move the home value by one draw step and set the away
// value to what the boards leave; the away keys move the away value alone. A key at the end of its
// range changes nothing. Without adjourning, the adjourn key makes the match drawn.
Uitslag NaToets(const Uitslag& u, Toets t, const Bordwaarden& b);

} // namespace club::teamuitslag
