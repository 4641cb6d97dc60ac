// Address labels: which persons of a list get one, what they say, and where each lands on an A4
// sheet of labels laid out from the label settings (labels across, top and left margin and label
// height in millimetres, font size). The arithmetic is plain code; EtiketPrinter makes the sheets a
// document of the list kit's print engine, which paints them onto a printer, a PDF writer or a picture.
#pragma once

#include "ledenomgeving.h"
#include "app/listkit/printengine.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace club::leden {

// What a calling list hands over (the label form's Tag).
enum class EtiketSoort {
    Personen = 1,        // the player list: every selected person
    Leden = 2,           // the member list: selected club members of the season, not cancelled
    Toernooispelers = 3, // the tournament-player list: selected tournament players of the season
};

// The sheet in pixels at `dpi`, the origin at the paper's top left corner.
struct EtiketMaten {
    int dpi = 96;
    int paginaBreedte = 0;  // A4: 210 mm
    int paginaHoogte = 0;   // A4: 297 mm
    int kolommen = 1;       // AantalKolommen, at least 1
    int bovenmarge = 0;     // AantalMMBovenmarge
    int linkermarge = 0;    // AantalMMLinkermarge
    int kolomBreedte = 0;   // the width right of the left margin, shared by the columns
    int hoogte = 0;         // H = round(dpi / 25.4 x AantalMMHoogte), at least one text line
    int rijenPerPagina = 0; // labels down a page, at least 1
    int inspringen = 0;     // left offset of the text inside a label: 3 mm
    int regelHoogte = 0;    // trunc(dpi x F x 1.6 / 96)
    int regelTop[3] = {};   // name trunc(H/8), address trunc(3H/8 - F/2), place trunc(5H/8 - F)
    int perPagina() const { return kolommen * rijenPerPagina; }
};

// From the label settings; a column count, height or font size below 1 counts as 1.
EtiketMaten BerekenEtiketMaten(const TAlgemeen& a, int dpi = 96);

// Where label `index` (from 0) lands: its page (from 0) and its rectangle on that page. Labels fill
// a row left to right, then the next row down.
struct EtiketPlek {
    int pagina = 0;
    QRect rechthoek;
};
EtiketPlek PlekVanEtiket(const EtiketMaten& m, int index);
int AantalPaginas(const EtiketMaten& m, int aantalEtiketten);

struct EtiketTekst {
    QString naam;   // first name, prefix, surname
    QString adres;
    QString plaats; // postcode, two blanks, place in capitals

    friend bool operator==(const EtiketTekst&, const EtiketTekst&) = default;
};
EtiketTekst TekstVanEtiket(const db::Row& persoon);

// A selected row of the calling list: its person, and the member number it shows (member and
// tournament-player lists).
struct GekozenRij {
    int Spelernummer = 0;
    int Lidnummer = 0;
};
// The labels of the selected rows in list order: persons that no longer exist get none; for the
// member list only club members of the current season that did not cancel, for the tournament-player
// list only tournament players of the season.
std::vector<EtiketTekst> KiesEtiketten(const LedenOmgeving& o, EtiketSoort soort, const std::vector<GekozenRij>& gekozen);

class EtiketPrinter {
public:
    EtiketPrinter(std::vector<EtiketTekst> etiketten, const TAlgemeen& a, int dpi = 96);

    const EtiketMaten& maten() const { return maten_; }
    int pageCount() const { return document_.pageCount(); }
    const std::vector<EtiketTekst>& etiketten() const { return etiketten_; }
    // The sheets as the print engine draws them: A4 portrait without margins, the labels placed from
    // the paper's edge, each line cut with "…" where it would pass its label.
    const listkit::PrintDocument& document() const { return document_; }

    // Page `index` in layout pixels, origin at the paper's corner.
    void paintPage(QPainter& painter, int index) const { listkit::paintPage(painter, document_, index); }
    // A4 portrait without margins: the labels are placed from the paper's edge.
    void preparePrinter(QPagedPaintDevice& device) const { listkit::preparePrinter(document_, device); }
    // Pages fromPage..toPage (from 1; 0 the first or last). False when nothing can be printed.
    bool print(QPagedPaintDevice& device, int fromPage = 0, int toPage = 0) const
    {
        return listkit::print(document_, device, fromPage, toPage);
    }
    // A page as a picture of the whole sheet.
    QImage pageImage(int index) const { return listkit::pageImage(document_, index); }

private:
    std::vector<EtiketTekst> etiketten_;
    EtiketMaten maten_;
    listkit::PrintDocument document_;
};

} // namespace club::leden
