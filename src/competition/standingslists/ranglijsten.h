// The standings list and its three relatives (rating, risers and performance-rating lists): the
// rows of the standings table in each list's own order, the columns of the layout the club keeps
// for the list, the heading texts and the list as the list kit writes it (text, HTML, print,
// pictures, CSV). Nothing here shows a window; the dialogs (ui/ranglijstforms.h) call these.
#pragma once

#include "app/listkit/listdescription.h"
#include "app/lists/lijstcellen.h"
#include "app/lists/lijstkolommen.h"
#include "app/lists/lijstomgeving.h"
#include "app/records/competitiecodes.h"
#include "app/state/helponderwerpen.h"
#include "app/texts/tekstsleutel.h"

#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace club::standingslists {

// One list of the family. Everything in which the four differ is a field here.
struct RanglijstSoort {
    int LijstNummer;               // 1 standings, 2 rating, 3 risers, 4 performance rating: the
                                   // layout's SubMenu
    tekst::Plaats Plaats;          // where the list's texts are (its dialog's)
    tekst::Bericht Leeg;           // its message of a list without rows
    QStringView Rangveld;          // the stored rank that orders the list; rows without one are left out
    HelpOnderwerp Help;            // the page the help button opens
    bool Subgroepen;               // ranks per sub-group, with sub-group headings, when the competition has them
    bool Eindstand;                // the final-standings title once every result of the last round is in
    bool AlleenSpelersInTeam;      // team players: only those placed in a team (else every player row)
    bool VoornaamAltijdVerborgen;  // team competition: the first-name column hidden for team players too
    bool RangMinstensVier;         // text file: the rank column trimmed and right-aligned in four characters
    bool LegeRegelNaKoppen;        // text file: an empty line after the column headings
};

// The four lists, by LijstNummer.
std::span<const RanglijstSoort> RanglijstSoorten();
// The list numbered LijstNummer (1 to 4); the standings list for any other number.
const RanglijstSoort& RanglijstSoortVan(int LijstNummer);

// Several cycles, each a competition of its own.
bool PerCyclus(const TGroepgegRij& c);
// The list counts ranks per sub-group and puts a heading before each: the standings list of a
// competition with sub-groups that orders on them (Swiss with one board by sub-group, Alkmaar with
// SorterenOpSubgroep).
bool ToontSubgroepen(const RanglijstSoort& s, const TGroepgegRij& c);
// The first-name column (item 1) is hidden, and the name column widened by its width, while teams are
// shown in a team competition (and for the team players too in the risers and performance lists).
bool VoornaamVerborgen(const RanglijstSoort& s, const TGroepgegRij& c, Rangschikking wie);

// The stored layout of the list for the current competition (the standings list: its kind's layout).
LijstIdentiteit RanglijstIdentiteit(const RanglijstSoort& s, const TGroepgegRij& c);

// The rows of the list for the context's selection: participants with a rank of the list's own
// order, in that order (the standings before the first round in the seeding order when the
// competition starts from the previous season's final standings and existed then). The teams of a
// team competition or its teams' players, as the context's rangschikking says.
std::vector<db::Row> LeesRanglijstRijen(const LijstOmgeving& o, const RanglijstSoort& s);

// True when no result row of the selection's competition up to its round is still without a result
// (counting team rows or team-player rows as the list shows them).
bool AlleUitslagenIngevoerd(const LijstOmgeving& o);

// The words around the list for the context's selection.
struct RanglijstKoppen {
    QString Naam;          // the cycle's own name, else the competition's; empty when both are empty
    bool IsCyclusNaam = false;
    bool Eindstand = false; // the final-standings title is shown
    QString Lijsttitel;    // the list's own title (the HTML document's title)
    QString Titelregel;    // title and name (or the competition word and number)
    QString RondeTekst;    // what follows the title line in the text file's first line
    QString RondeHtml;     // the second title row of the HTML page
    QString RondePrint;    // the round line of the printed page header
    QString Venstertitel;  // the name part of the dialog's caption: name, season
    QString Basisnaam;     // the proposed file name without extension: "C3-2R3Ranglijst"
};
RanglijstKoppen BepaalRanglijstKoppen(const LijstOmgeving& o, const RanglijstSoort& s);

// The list of the competition and round of its context's selection: its columns from the stored
// layout and its rows. It keeps what it read, so the screen, the files and the print show the same
// rows. The selection is the list's own copy: a dialog that steps to another competition, round or
// cycle changes it (Sel()) and reads again.
class Ranglijst {
public:
    Ranglijst(LijstOmgeving o, const RanglijstSoort& s);

    const RanglijstSoort& Soort() const { return soort_; }
    const LijstOmgeving& Om() const { return o_; }
    // A team competition's teams or its teams' players; the columns are made again after a change
    // (MaakKolommen), as their headings say which.
    void ZetRangschikking(Rangschikking wie) { o_.rangschikking = wie; }
    Selectie& Sel() { return o_.kern.sel; }
    const Selectie& Sel() const { return o_.kern.sel; }
    // Builds the columns from the stored layout (the font size and screen density size them) and
    // reads the rows.
    void MaakKolommen(int FontSize, int Dpi);
    // Reads the rows again, keeping the columns. An earlier round's standings are worked out in memory
    // once for the round and kept for the next reading of it.
    void LeesRijen();
    // What the standings rest on changed (an editor stored): the next reading works an earlier round out
    // anew.
    void VergeetStand() { o_.rondeStand.reset(); }

    const LijstKolommen& Kolommen() const { return *kolommen_; }
    bool Subgroepen() const { return subgroepen_; }
    bool VoornaamWeg() const { return voornaamWeg_; }
    int Aantal() const { return rijen_ ? rijen_->Aantal() : 0; }
    int Lidnummer(int rij) const;
    // The cell of layout column `kolom` as the screen shows it.
    QString Cel(int rij, int kolom) const;

    // The list as the kit writes it for `uitvoer`: the text file's rank column is laid out as that
    // file wants it, HTML and print have their own round lines.
    listkit::ListDescription Beschrijving(listkit::Output uitvoer) const;

private:
    LijstOmgeving o_;
    const RanglijstSoort& soort_;
    std::shared_ptr<LijstKolommen> kolommen_;
    std::shared_ptr<const LijstRijen> rijen_;
    bool subgroepen_ = false;
    bool voornaamWeg_ = false;
};

} // namespace club::standingslists
