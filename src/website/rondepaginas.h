// The website's pages of one member and of the coming rounds: a member's page with a line per round
// (date, opponent, colour, result, points, in a Swiss competition resistance and Sonneborn-Berger
// points, rating, the external opponent's rating when shown), a line per round still to come with
// its date and any absence announced for it, and the totals as the competition's system counts
// them; and the pairing page with a table per round it announces. Pure functions of their values,
// written through the list kit's HTML writer.
#pragma once

#include "competition/pairing/tabellen/indeling.h"
#include "app/texts/tekstsleutel.h"
#include "competition/roundlists/rondelijnen.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace club {
class TAlgemeen;
}

namespace club::website {

// ---- A member's page ------------------------------------------------------------------------------

struct SpelerPaginaInvoer {
    QString documentTitel;  // the round overview's name
    QStringList koppen;     // Ronde, Datum, Tegenstander, Kleur, Score, Punten, WP, SB, Rating, Rating ext.
    int StartRonde = 1;     // the rounds shown: numbered from 1 on the page
    int EindRonde = 0;
    int HuidigeRonde = 0;   // the round the standings were calculated for (the start values' phase-out)
    bool toekomst = true;   // the rounds after the last entered one follow (not for an earlier cycle)
    std::map<int, int> afwezig; // the member's announced absences: round -> reason code
    std::function<QString(tekst::Bericht)> woord; // words of the shared pool (tekst::Woorden)
    // The page of a member, to which an opponent links; empty: no link.
    std::function<QString(int Lidnummer)> link;
    QString voetregel;
};

// The columns of the member pages of a competition: round, date, opponent, colour, result, points,
// WP and SB (Swiss), rating, the external opponent's rating (when the lines show it).
int SpelerKolommen(const roundlists::RondeLijnen& lijnen);

// The page of member `lid`. A member without a standings row gets the page's head and headings and
// no lines (his lines have nothing to show until the standings are calculated).
QByteArray SpelerPagina(const roundlists::RondeLijnen& lijnen, int lid, const SpelerPaginaInvoer& in, const TAlgemeen& s);

// ---- The pairing page -----------------------------------------------------------------------------

// The rounds the pairing page announces, given the competition's settings and the round the site
// shows: the round after the last entered one when it is paired (a Swiss competition paired by a
// round-robin schedule: every round still to come); none when the competition's last round has been
// reached, when the site shows an earlier, finished cycle, or when no pairing is stored beyond the
// last entered round.
std::vector<int> IndelingsRondes(const TGroepgegRij& c, int HuidigeRonde, int HuidigeCyclus);

struct IndelingsRonde {
    int ronde = 0;
    QDate datum; // invalid when the round has no dated row
    std::vector<IndelingRij> rijen; // by kind of game and line number
};

struct IndelingPaginaInvoer {
    QString titel;          // "Indeling" or "Voorlopige indeling"
    int StartRonde = 1;     // rounds are numbered from it
    QDate vandaag;          // a round's date is shown from today on
    bool schema = false;    // a round-robin schedule: number, white and black only
    std::function<QString(tekst::Bericht)> woord; // words of the shared pool (tekst::Woorden)
    QString puntenKop;      // the points column's heading
    std::function<QString(int Lidnummer)> link;
    QString voetregel;
};

// The pairing page: per round its title row (with the round's date from today on), the games
// numbered, then the members who do not play under their own heading row (only the byes unless the
// settings list every absence). Rounds without lines get no table; the page is left empty (no
// bytes) when no round has one.
QByteArray IndelingPagina(const roundlists::RondeLijnen& lijnen, const std::vector<IndelingsRonde>& rondes,
                          const IndelingPaginaInvoer& in, const TAlgemeen& s);

} // namespace club::website
