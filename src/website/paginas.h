// What every page of a competition's website shares, and the two pages that tie the site together:
// the file names of the pages, the line below every page, the menu (links to every round's results,
// every round's standings and the lists) and the index (the menu above, the lists below, each in a
// frame of its own). Pure functions of their values, written through the list kit's HTML writer.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

namespace club {
class TAlgemeen;
}

namespace club::website {

// The pages of a site. A player page and a round's pages carry their number: the member, or the
// round counted from the first round shown (1 is StartRonde).
enum class PaginaSoort { Speler, Uitslagen, Indeling, Kruistabel, Scoretabel, Ranglijst, RanglijstRonde, Menu, Index };

// The word a page's file name holds after the site's prefix and its number: only ASCII letters and
// digits and "-" and "_" are kept (a blank becomes "-"), so that every name is a safe file name on
// any system and a link without escapes; `standaard` when nothing is left, so that two pages never
// share a name.
QString VeiligWoord(const QString& woord, const QString& standaard);

// The words of the pages' file names (already made safe with VeiligWoord).
struct PaginaWoorden {
    QString ranglijst = QStringLiteral("Ranglijst");
    QString uitslagen = QStringLiteral("Uitslagen");
    QString indeling = QStringLiteral("Indeling"); // not a table
    QString kruistabel = QStringLiteral("Kruistabel");
    QString scoretabel = QStringLiteral("Scoretabel");
};

// The file name of a page: the prefix ("C1", "C2-3"), then "P" + member, "R" + round + word, the
// word, "Menu" or "Index", and ".htm".
QString Bestandsnaam(const QString& prefix, PaginaSoort soort, int nummer, const PaginaWoorden& w);

// The line below every page: "Gemaakt met Tesmar versie 5560 op 02-09-2024 20:15:00".
QString Voetregel(const QString& gemaaktMet, bool dammen, int versie, const QString& op, const QDateTime& moment);

// Rows of round links in the menu: the rounds shown divided over rows of `perRegel` links (at least
// one link a row, whatever the setting holds).
int MenuRegels(int rondes, int perRegel);

struct MenuInhoud {
    QString prefix;
    PaginaWoorden woorden;
    QString titel;          // the competition's or the cycle's name, and the season
    int rondes = 0;         // rounds shown: EindRonde - StartRonde + 1
    std::vector<bool> rondeMetPagina; // per round shown: whether its results page exists
    bool standPerRonde = false;       // the standings of every round (RanglijstPerRondeOpWebsite)
    std::vector<bool> standMetPagina; // per round shown: whether its standings copy exists
    int perRegel = 10;      // AantalUitslagenRondenPerRegel
    QString rondeLabel;     // "Uitslagen ronde:"
    QString standLabel;     // "Stand na ronde:"
    // The lists: link text and page, in order (standings, cross table, score table, pairing).
    std::vector<std::pair<QString, QString>> lijsten;
    QString voetregel;
};

// The menu page. Its links open their pages in the list frame of the index (prefix + "Lijst"); a
// round whose page does not exist is shown without a link.
QByteArray MenuPagina(const MenuInhoud& m, const TAlgemeen& s);

struct IndexInhoud {
    QString prefix;
    QString titel;
    QString eerstePagina;   // the page the list frame shows first: the standings
    int menuRegels = 0;     // MenuRegels of the menu
    bool standPerRonde = false;
    int ranglijst = 0;      // ranked entries
    int rondes = 0;         // rounds shown
};

// Heights in points of the two frames.
int MenuHoogte(const IndexInhoud& i, const TAlgemeen& s);
int LijstHoogte(const IndexInhoud& i, const TAlgemeen& s);

// The index page: the menu (prefix + "Menu") above the lists (prefix + "Lijst").
QByteArray IndexPagina(const IndexInhoud& i, const TAlgemeen& s);

} // namespace club::website
