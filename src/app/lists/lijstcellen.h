// The cell texts of the seven configurable lists: one text per column for a row of the list's own
// query. The screen, the text file, the HTML file, the printed page and the website pages all take
// their cells from here, so they agree. What each item shows is in the item tables (lijstitems.h).
//
// A row is a db::Row of the list's query: the person lists join Spelers (and Leden), the competition
// lists Afgelint, LedenGrp, Leden and Spelers (or CompetitieTeams for the teams of a team
// competition). A field the row lacks gives an empty cell.
//
// Every text is plain text, as the list kit takes it (listkit/listdescription.h): an HTML writer
// escapes it. Asked for with Html, a blank that must survive in HTML is U+00A0 (NO-BREAK SPACE),
// which the kit's htmlEscape writes as "&nbsp;": between the parts of a name (items 1, 23), before
// the second kind of member (21), around the sub-group (68), and the two blanks before the dash of a
// percentage without games (60, 65, 66). The dashes of items 111 and 113 keep plain blanks.
#pragma once

#include "lijstitems.h"
#include "lijstkolommen.h"
#include "platform/db/row.h"

#include <QString>
#include <vector>

namespace club {

// The cells of one list, one row at a time.
class LijstCellen {
public:
    // The columns as VulListViewColumns built them; the competition is the current one
    // (HuidigeCompetitie). Both must outlive the instance.
    LijstCellen(LijstOmgeving o, const LijstKolommen& kolommen);

    // The text of column ItemGeg (from 0) for `rij`. With PrintSubgroepen the rank column (item 50)
    // shows the stored rank minus SubgroepRangCorrectie (see LijstRijen, which works it out per
    // sub-group). A column outside the list, or an item without meaning, gives an empty text.
    QString LeesListViewItem(const db::Row& rij, int ItemGeg, bool PrintSubgroepen, bool Html,
                             int SubgroepRangCorrectie = 0) const;

    // The same for a column given by its settings.
    QString Cel(const db::Row& rij, const LijstItemRec& kolom, bool PrintSubgroepen, bool Html,
                int SubgroepRangCorrectie = 0) const;

    // The stored rank of the list's order (by LijstNummer: RangNummerIntern, RatingRangNummer,
    // StijgerRangNummer or TPRRangNummer; 0 for a person list).
    int Rang(const db::Row& rij) const { return LijstRang(rij, kolommen_.Lijst); }

private:
    LijstOmgeving o_;
    const LijstKolommen& kolommen_;
    const TGroepgegRij& comp_;
};

// The rows of one list with their cells, in list order. Every cell answers the same whatever was
// asked before, so a print preview may paint its pages in any order.
//
// Ranks per sub-group (PrintSubgroepen) run over the rows in their order: a row of rank 1 starts
// the count again in its sub-group, and every row whose sub-group ("SubGroep") differs from the
// previous row's starts a new count. The rows must therefore come in rank order with each
// sub-group's rows together; stored ranks 1..6 in sub-groups A (1-3) and B (4-6) read 1, 2, 3, 1, 2, 3.
class LijstRijen {
public:
    LijstRijen(LijstOmgeving o, const LijstKolommen& kolommen, std::vector<db::Row> rijen);

    int Aantal() const { return int(rijen_.size()); }
    const db::Row& Rij(int rij) const { return rijen_.at(size_t(rij)); }
    // The row's sub-group letter ("SubGroep"), for lists printed per sub-group.
    QString Subgroep(int rij) const;

    QString LeesListViewItem(int rij, int ItemGeg, bool PrintSubgroepen, bool Html) const;

private:
    LijstCellen cellen_;
    std::vector<db::Row> rijen_;
    std::vector<int> correcties_; // per row: subtracted from its rank when counted per sub-group
};

} // namespace club
