// The printed pairing outputs as documents of the list kit's print engine (app/listkit/printengine.h):
// the pairing list (one round, or every competition paired on one date), the pairing cards (four a
// page), the team match forms and the overview of forbidden pairings. Each model takes the pairing as
// it is in memory, decides the bands, lines and page breaks and places every text and line on its page
// in pixels at 96 per inch; the engine draws them onto a printer, a PDF file, a picture or JPG files.
// Nothing here reads or writes the database.
#pragma once

#include "app/listkit/printengine.h"
#include "app/records/algemeen.h"
#include "app/records/competitiegeg.h"
#include "engine/indeling.h"
#include "lijstgegevens.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace club::pairing::afdruk {

// The usable A4 page at 96 pixels per inch (10 mm margins).
constexpr int PaginaBreedte = 718;
constexpr int PaginaHoogte = 1047;

// A print, its pages, their bands and what is drawn on them: the engine's own.
using Afdruk = listkit::PrintDocument;
using Pagina = listkit::PrintPage;
using Band = listkit::PrintBand;
using Element = listkit::PrintElement;

// The kinds of the bands of a page, so that page breaks and line counts can be read without a painter
// (Band::kind). A band's row is the line of its competition's pairing (the overview: the row), its
// number the game or board number, its group the competition and its text a competition's name.
enum class BandSoort {
    Paginakop,
    Kolomkoppen,
    Competitiekop, // date print and overview of all competitions: the competition's name
    Afwezigenkop,  // the absence block's heading
    Partij,        // a game or an external game: two lines
    Afwezig,       // a member without a game: one line
    Kaart,         // a pairing card
    Formulier,     // a team match form
    Rij            // a row of the overview of forbidden pairings: two lines
};

// The page header of the pairing list, the match forms and the overview: the club's name (under the logo), the print date, the words
// before the page number and the date.
struct Kop {
    QString clubnaam;  // ClubnaamKort, or the edition's name when that is empty
    QString datum;     // the print date as text
    QString blad;      // "Blad:"
    QString datumWoord; // "Datum:"
    QImage logo;
};

// Report-label text n of a print's text coordinates.
using Labels = std::function<QString(int)>;

// ---- Pairing list -----------------------------------------------------------------------------------

// One competition's round as the list prints it: its list data (names, reasons and words of that
// competition), its settings and its lines as the pairing shows them.
struct Ronde {
    LijstGegevens g;
    TGroepgegRij groep;
    std::vector<Regel> regels;
};

struct IndelingAfdrukInvoer {
    // One round: the list of that round. Two or more: the date print, each competition in turn.
    std::vector<Ronde> rondes;
    QDate datum;        // the date of a date print
    Labels label;       // report-label texts of the pairing list
    TAlgemeen a;
    Kop kop;
};

// The pairing method as the subtitle names it, from the competition's settings, or empty.
QString MethodeTekst(const TGroepgegRij& groep, int ronde, const Labels& label);

// The games and external games first, in list order, then the members without a game; with
// AlleenPartijenPrinten only the games are printed.
Afdruk IndelingAfdruk(const IndelingAfdrukInvoer& in);

// The most lines a list page holds: AantalRegels, but no more than the detail bands that fit below the
// header and the column headings (counted in lines, two to a band).
int Regellimiet(int AantalRegels, int hoogte, int kop, int kolomkoppen, int detail);

// ---- Pairing cards ----------------------------------------------------------------------------------

struct KaartenInvoer {
    Ronde ronde;
    Labels label;     // report-label texts of the cards; text 9 is the report's title
    TAlgemeen a;
    Kop kop;
};
constexpr int KaartenPerPagina = 4;
// One card per game, four a page, numbered by board.
Afdruk KaartenAfdruk(const KaartenInvoer& in);

// ---- Team match forms --------------------------------------------------------------------------------

struct FormulierenInvoer {
    Ronde ronde;
    QString clubnaam; // the club's full name, at the top of every form
    Labels label;
    TAlgemeen a;
    Kop kop;
};
// The height of a form with n boards: every board a row of 30 pixels. Forms with more boards than fit
// one page get narrower board rows, so every board has its row.
int BordAfstand(int borden);
int FormulierHoogte(int borden);
// One form per match (a game line between two teams).
Afdruk FormulierenAfdruk(const FormulierenInvoer& in);

// ---- Forbidden pairings overview ----------------------------------------------------------------------

struct VerbodenRij {
    int groep = 0;
    QString spelerVoornaam, spelerNaam; // first name with prefix (empty for a team), surname or team name
    QString tegenVoornaam, tegenNaam;
};
struct VerbodenAfdrukInvoer {
    std::vector<VerbodenRij> rijen; // ordered by competition
    bool alleCompetities = false;
    std::function<QString(int)> competitieNaam; // the name of competition n
    QString titel, subtitel;
    QString kolomSpeler, kolomTegenspeler;
    bool teams = false;
    int BreedteVoornaam = 16, BreedteNaam = 25, BreedteSpelersnaam = 30;
    TAlgemeen a;
    Kop kop;
};
// Every pair takes two lines; a competition that starts on a page (also right after a page break) gets
// its heading.
Afdruk VerbodenAfdruk(const VerbodenAfdrukInvoer& in);

} // namespace club::pairing::afdruk
