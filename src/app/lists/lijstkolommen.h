// The columns of the seven configurable lists, built from the layout the user keeps in the list-layout
// tables (Lijsten, LijstItems, ItemsInLijst) and from the column headings of the text table.
//
// A list dialog calls VulListViewColumns, adds one list-view column per entry of KolomKoppen (caption,
// pixel width, alignment, item number as the column's tag) and sets its list view's width with
// LijstViewBreedte. The cells come from LijstRijen (lijstcellen.h).
//
// For the list kit (listkit/listdescription.h) each entry becomes a Column {ItemTekst, AsciiLengte,
// alignmentFrom(Uitlijnen)} and the rows a RowSource over LijstRijen: cell(row, column, output) is
// LijstRijen::LeesListViewItem(row, column, sub-groups shown, output == Output::Html), and
// subgroup(row) is LijstRijen::Subgroep(row).
#pragma once

#include "lijstmaten.h"

#include <QString>
#include <Qt>
#include <vector>

namespace club {

// Which list: its coordinates in the layout and text tables and, within its main menu, the number of
// its dialog.
struct LijstIdentiteit {
    int HoofdMenu = 0;   // 2 persons, 3 competition lists
    int Menu = 0;
    int SubMenu = 0;
    int Prog = 0;        // the kind of standings list for the standings list, else 0
    int LijstNummer = 0; // persons: 1 players, 2 members, 3 tournament players;
                         // competition: 1 standings, 2 rating, 3 risers, 4 performance rating

    static LijstIdentiteit Spelerlijst() { return {2, 2, 1, 0, 1}; }
    static LijstIdentiteit Ledenlijst() { return {2, 5, 1, 0, 2}; }
    static LijstIdentiteit Toernooispelerslijst() { return {2, 6, 1, 0, 3}; }
    // SoortRanglijst: the competition's kind of standings list (BepaalSoortRanglijst, 0..53).
    static LijstIdentiteit Ranglijst(int SoortRanglijst) { return {3, 2, 1, SoortRanglijst, 1}; }
    static LijstIdentiteit Ratinglijst() { return {3, 2, 2, 0, 2}; }
    static LijstIdentiteit Stijgerlijst() { return {3, 2, 3, 0, 3}; }
    static LijstIdentiteit TPRlijst() { return {3, 2, 4, 0, 4}; }

    // One of the seven lists: main menu 2 with dialog 1..3 or main menu 3 with dialog 1..4.
    bool Bekend() const;

    friend bool operator==(const LijstIdentiteit&, const LijstIdentiteit&) = default;
};

// One column.
struct LijstItemRec {
    int VolgNr = 0;                   // item number: what the column shows
    QString ItemTekst;                // heading as shown
    int AsciiLengte = 0;              // width in characters, as stored (old layouts may hold 0 or less)
    int AantalCijfersAchterKomma = 0; // as stored: 0 the competition's default, n from 1 for n - 1 decimals
    int Uitlijnen = 0;                // as stored: 0 left, 1 centred, 2 right (anything else shows left)
    int Aantalcijfers = 0;            // decimals of point columns
    int AantalcijfersPerc = 0;        // decimals of percentage columns
    int AantalcijfersWP = 0;          // decimals of the resistance-points column
    int AantalcijfersSB = 0;          // decimals of the Sonneborn-Berger column
    int Breedte = 0;                  // width on screen in pixels

    friend bool operator==(const LijstItemRec&, const LijstItemRec&) = default;
};

// The columns of the list built last, left to right; as many as the layout shows.
struct LijstKolommen {
    LijstIdentiteit Lijst;
    AantalCijfers Cijfers;              // the competition's defaults the columns were built with
    std::vector<LijstItemRec> Kolommen; // column i is list-view column i, from 0
    int LijstBreedte = 0;               // sum of the pixel widths

    int AantalLijstKolommen() const { return int(Kolommen.size()); }
};

// Builds the columns of `lijst` from its stored layout: the shown items (ItemsInLijst.InLijst) in the
// order of VolgNrInLijst, each headed by its kind-15 text at the list's coordinates in the current
// language. Items above 210 are left out; items 201..210 (the own absence reasons) only when
// AantalAfwRedenen is above 0, and without a heading text they take the reason's description, or are
// left out when the competition has no such reason. In a competition list of a Swiss competition with
// two or more boards per game, the name columns 2 and 23 are headed by the word for the team
// ((0,0,0,1) 140), or for the player ((0,0,0,1) 114) when the context shows the teams' players, on
// screen, in files and on paper alike.
// Width in pixels: round(AsciiLengte × 0.9 × FontSize × Dpi / 96) + round(Dpi × FontSize / 96), a half
// to the even neighbour, and never below 0. Decimals: a stored AantalCijfersAchterKomma n above 0
// gives n - 1 for points, percentages, resistance points and Sonneborn-Berger; 0 gives `cijfers`.
// An unknown list gives no columns.
LijstKolommen VulListViewColumns(const LijstOmgeving& o, const LijstIdentiteit& lijst, int AantalAfwRedenen,
                                 const AantalCijfers& cijfers, int FontSize, int Dpi);

// What a list view needs per column.
struct KolomKop {
    QString Tekst;          // caption
    int Breedte = 0;        // pixels
    Qt::Alignment Uitlijning = Qt::AlignLeft;
    int VolgNr = 0;         // the item number: the column's tag, passed to KolomnamenSpelers
};
std::vector<KolomKop> KolomKoppen(const LijstKolommen& kolommen);

// The width of the list view: the smaller of the screen width minus 25 and the columns' width plus a
// vertical scroll bar plus 4.
int LijstViewBreedte(const LijstKolommen& kolommen, int SchermBreedte, int ScrollBarBreedte);

// The field by which a person list orders its rows when the user sorts on the column of item ItemNr
// (LijstItem::Sorteerveld of the person items, the surname for any other number); the list puts it
// before the surname and the first name in its "Order by".
QString KolomnamenSpelers(int ItemNr);

} // namespace club
