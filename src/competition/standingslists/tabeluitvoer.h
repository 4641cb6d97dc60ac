// The cross table and the score table as lists of the list kit (text file, CSV, print, pictures)
// and as HTML pages of their own, written through the kit's HTML writer (htmlpage.h), whose cells
// carry the colours the plain kit page has no place for: the colour of a pair's first game in the
// cross table, the kind of every round in the score table with its legend. Every text on the pages
// is escaped.
#pragma once

#include "tabelcellen.h"

#include "app/listkit/listdescription.h"
#include "app/listkit/pagelayout.h"

#include <QByteArray>
#include <array>
#include <functional>
#include <optional>

namespace club {
class TAlgemeen;
}

namespace club::standingslists {

// What a table's outputs say around the cells; the dialog fills it from the text table.
struct TabelKop {
    QString titel;     // the whole title line: list name, competition or cycle, rounds, season
    // On paper the title line in two: the list and the competition or cycle in the title, the rest
    // (cycle number, rounds, season) on the subtitle line. Empty: the whole line is the printed title.
    QString printTitel, printOndertitel;
    QString lijstNaam; // the list's own name: the HTML document's title
    bool team = false; // rows are teams: no first-name column
    bool perc = false; // the points column shows the percentage
    QString puntenKop = QStringLiteral("Punten"); // caption of the points column
    // Captions of the number, first-name and name columns, in the chosen language.
    QString nrKop = QStringLiteral("Nr"), voornaamKop = QStringLiteral("Voornaam"), naamKop = QStringLiteral("Naam");
    int BreedteVoornaam = 9;
    int BreedteNaam = 9;
    int BreedteSpelersnaam = 19;
    // The longest first name (with its prefix) and surname in characters, whatever the screen gives the
    // columns above: the printed name columns take the room of the sheet up to them. 0: as above.
    int LangsteVoornaam = 0, LangsteNaam = 0;
    QString basisnaam; // proposed file name without extension
    listkit::ReportLabels labels;
    // On a website: the address of a member's own page, to which the names on the HTML page link
    // (none without it), and a line below the tables.
    std::function<QString(int Lidnummer)> link;
    QString voetregel;
};

// The points column's text of a row: its percentage or its points; empty without standings row.
QString WaardeTekst(const TabelSpeler& s, const TabelKop& kop, const CelOpmaak& opmaak);

// ---- Print models ----------------------------------------------------------------------------------

// Why a table cannot be printed.
enum class PrintBezwaar { Geen, TeBreed, TeVeelKolommen };

// The arithmetic of a printed table, decided once and used both for the check before printing and
// for the printed columns, so that what the check lets through always fits on the page.
struct TabelPrintModel {
    int u = 0;             // character width in pixels: Round(0.8 x LetterGrootte) at 96 pixels per inch
    int kolomBreedte = 0;  // width of one opponent or round column
    int kolommen = 0;      // opponent or round columns
    int vasteBreedte = 0;  // everything left of the first opponent or round column
    int breedte = 0;       // the whole table
    listkit::Orientation orientatie = listkit::Orientation::Portrait;
    PrintBezwaar bezwaar = PrintBezwaar::Geen;
    // Printed widths of the fixed columns: number, first name (0 for teams), name, points, value.
    std::array<int, 5> vast{};
};

constexpr int MaxPrintKolommen = 50;

// The cross table: opponent columns u x (BreedtePunten - 1) wide after 30u of fixed columns;
// landscape when that is wider than the portrait page; refused when wider than a landscape page
// or with more than 50 opponents.
TabelPrintModel KruistabelPrintModel(int spelers, int LetterGrootte, const TabelKop& kop, int BreedtePunten);

// The score table: round columns of BreedtePunten - 2 characters (Swiss), - 1 (Alkmaar) or
// BreedtePunten (others) after 28u + 8 pixels of fixed columns; the same orientation and refusals.
TabelPrintModel ScoretabelPrintModel(int rondes, int LetterGrootte, const TabelKop& kop, int BreedtePunten,
                                     int PuntenSysteem, bool waardeKolom);

// ---- Cross table -----------------------------------------------------------------------------------

// The cross table as a list: "Nr", first name (players), name, points or percentage, 1..n. The
// printed columns follow `model`; on paper every opponent cell is framed and opaque: the diagonal
// grey (its "X" left out), the colour of the pair's first game (silver for black, else white) when
// every pair met at most once or the cell holds only the first of two games, white otherwise; a
// text of two or more characters in a smaller font (not with two games a pair); a cell of two games
// split in halves ("2|0": both scores with a line between; "2|": the score left, the right half
// covered in white).
listkit::ListDescription KruistabelLijst(const Kruistabel& t, const std::vector<TabelSpeler>& spelers,
                                         const TabelKop& kop, const CelOpmaak& opmaak, const TabelPrintModel& model);

// The HTML page. A cell shows the colour of the pair's first game (black on silver) when every
// pair met at most once or the cell holds two games' scores, and the competition has had fewer
// rounds than there are rows (a round robin still under way).
QByteArray KruistabelHtml(const Kruistabel& t, const std::vector<TabelSpeler>& spelers, const TabelKop& kop,
                          const CelOpmaak& opmaak, const TAlgemeen& s, int LaatstIngevoerdeRonde);

// ---- Score table -----------------------------------------------------------------------------------

struct ScoretabelKop {
    TabelKop kop;
    QString waardeKop;   // caption of the value column; empty: no value column
    QString rondeKop;    // the round heading above the round columns
    QString cyclusRegel; // the cycle line ("Cyclus 2"); empty when no cycle is named
    int StartRonde = 1;
    bool rondeInCyclus = false; // round captions count from the cycle's first round
    bool perSubgroep = false;
    QString subgroepWoord;      // word before a sub-group letter
    int PuntenSysteem = 0;
    double FactorNietGespRonden = 0;
    // The legend: title, then white, black, federation game, bye, absence, won by default,
    // exempted, lost by default, no result yet, own reasons, not played.
    std::array<QString, 12> legenda;
    bool eigenRedenen = false; // the competition has absence reasons of its own (RedenNr below 10000)
};

// The not-played value of a round without row: Keizer StartWaarde x factor / 6, Alkmaar
// StartWaarde + 4 x (factor - 3); no value in other systems.
std::optional<double> NietGespeeldWaarde(int PuntenSysteem, int StartWaarde, double FactorNietGespRonden);

// The score table as a list. On paper every round cell is framed, centred and coloured by its kind
// (PrintKleur), a round without row shows the not-played value and a round without result its points
// in advance (Keizer and Alkmaar; `startWaarden` as for the HTML page), and a legend of nine colours
// follows the rows (the own reasons' colour only when the competition has reasons of its own).
listkit::ListDescription ScoretabelLijst(const Scoretabel& t, const std::vector<TabelSpeler>& spelers,
                                         const ScoretabelKop& kop, const CelOpmaak& opmaak,
                                         const TabelPrintModel& model, const std::vector<int>& startWaarden = {});

// The printed colour of a round cell's kind.
QColor PrintKleur(RondeSoort soort);

// `startWaarden` holds each row's StartWaarde (for the not-played value); may be empty.
QByteArray ScoretabelHtml(const Scoretabel& t, const std::vector<TabelSpeler>& spelers, const ScoretabelKop& kop,
                          const CelOpmaak& opmaak, const TAlgemeen& s, const std::vector<int>& startWaarden);

// Rank numbers as the table shows them: 1, 2, 3 ..., counted again from 1 at each new sub-group.
std::vector<int> TabelNummers(const std::vector<TabelSpeler>& spelers, bool perSubgroep);

} // namespace club::standingslists
