// The pairing lists: the pairing as a fixed-width text list and as an HTML page (written through the list
// kit's HTML writer, htmlpage.h), and the list that helps the competition leader pair a round by hand.
// Each is a function from the pairing and its settings to the lines of the file; the caller writes them
// through the list kit's scratch file and save dialog.
#pragma once

#include "app/records/algemeen.h"
#include "engine/indeling.h"
#include "lijstgegevens.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <unordered_map>

namespace club::pairing {

// The three shown texts of a line: white's name (or the reason white holds), the marker ("-" or "+")
// and black's name or the text of the absence.
struct RegelTekst {
    QString wit;
    QString markering;
    QString zwart;
};
RegelTekst BepaalRegelTekst(const Regel& r, const LijstGegevens& g);

// The pairing of one round as a text list: header, the games numbered, the members without a game,
// a page break every 58 lines.
QStringList IndelingAlsTekst(const Indeling& indeling, const LijstGegevens& g);

// The pairing of one round as an HTML 4.01 page (one line per element as the file holds them): the title
// rows and column headings, the games numbered (the first of every two shaded), then the members without
// a game under their own heading row. Every name and text is escaped. With GeenKopInHTML only the rows. The game numbers take their zeros from `regelsVoorNummers` lines (the
// pairing's own when -1).
QStringList IndelingAlsHtml(const Indeling& indeling, const LijstGegevens& g, const TAlgemeen& a,
                            int regelsVoorNummers = -1);

// The stored schedule of a Swiss round robin from the next round on, one block per round. Members
// without a name (no member, participant or person row) are left out of the lines; `regelsInLijst` is
// the number of lines of the pairing shown, which decides the zeros of the game numbers.
QStringList SchemaAlsTekst(const std::vector<SchemaBlok>& blokken, const LijstGegevens& g, int regelsInLijst);
QStringList SchemaAlsHtml(const std::vector<SchemaBlok>& blokken, const LijstGegevens& g, const TAlgemeen& a,
                          int regelsInLijst);

// Every competition's pairing of one date on one page, in one table, each round with its own title rows
// and its own competition's names, kind of participant and reasons.
QStringList DatumAlsHtml(const std::vector<std::pair<LijstGegevens, SchemaBlok>>& rondes, const TAlgemeen& a,
                         int regelsInLijst);

// The list for pairing by hand: per member up to twelve acceptable opponents from the members below
// (near the bottom: above), each with the colour the member would get.
struct HandLijstGegevens {
    QString Clubnaam;
    QString Label2;   // the pairing heading as the pairing shows it
    QString Label4;   // the competition label
    QString Uitleg;   // the explanation of the mark of members who had a bye or did not play
};
QStringList HandIndelingLijst(const Instellingen& inst, const std::vector<Lid>& leden, const LijstGegevens& g,
                              const HandLijstGegevens& h);

} // namespace club::pairing
