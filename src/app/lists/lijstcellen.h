// The cell texts of the seven configurable lists: one text per column for the current row of the
// list's own query. The screen, the text file, the HTML file, the printed page and the website pages
// all take their cells from here, so they agree.
//
// The row is a db::Row of the list's query: the person lists join Spelers (and Leden), the competition
// lists Afgelint, LedenGrp, Leden and Spelers (or CompetitieTeams for the teams of a team
// competition). A field the row lacks gives an empty cell.
#pragma once

#include "lijstkolommen.h"
#include "platform/db/row.h"

#include <QString>

namespace club {

// One cell. Html false: Tekst is plain text, which an HTML writer must escape. Html true: Tekst is
// finished HTML (its words already escaped, blanks written "&nbsp;") and goes into the page as it
// stands. Only a cell asked for with Html (LeesListViewItem) is ever finished HTML, and then only
// when it holds such blanks: the names with their prefix (items 1 and 23), the kind of member (21),
// the sub-group (68) and the dash of a percentage without games (60, 65, 66).
struct LijstCel {
    QString Tekst;
    bool Html = false;

    // The cell as HTML, whatever its kind.
    QString AlsHtml() const { return Html ? Tekst : Tekst.toHtmlEscaped(); }

    friend bool operator==(const LijstCel&, const LijstCel&) = default;
};

// The cells of one list. Keep one instance per walk over the rows: ranks counted per sub-group run on
// from row to row and start again at every row of rank 1, so the rows must come in rank order with
// each sub-group's rows together.
class LijstCellen {
public:
    // The columns of the list, as VulListViewColumns built them; the competition is the current one
    // (HuidigeCompetitie). Both must outlive the instance.
    LijstCellen(Programma& p, const LijstKolommen& kolommen);

    // The text of column ItemGeg (from 0) for `rij`. PrintSubgroepen makes the rank column count
    // from 1 within each sub-group; Html asks for HTML blanks in the cells named at LijstCel. A column
    // outside the list, or an item without meaning, gives an empty cell.
    LijstCel LeesListViewItem(const db::Row& rij, int ItemGeg, bool PrintSubgroepen, bool Html);

    // The same for an item number, with the column's settings of `kolom`.
    LijstCel Cel(const db::Row& rij, const LijstItemRec& kolom, bool PrintSubgroepen, bool Html);

private:
    QString Persoon(const db::Row& rij, const LijstItemRec& kolom, bool Html, bool& isHtml) const;
    QString Competitie(const db::Row& rij, const LijstItemRec& kolom, bool PrintSubgroepen, bool Html, bool& isHtml);
    QString Lidmaatschap(const db::Row& rij) const;

    Programma& p_;
    const LijstKolommen& kolommen_;
    const TGroepgegRij& comp_;
    QString VorigeSubgroep;
    int SubgroepRangCorrectie = 0;
};

} // namespace club
