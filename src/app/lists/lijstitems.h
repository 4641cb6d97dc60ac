// The items of the configurable lists: what each item number shows, from which field, and in which
// form. One table per kind of row (persons, competition participants); the cell texts and the sort
// order of the person lists both walk the same table, so an item added to a table is known to both.
//
// Adding an item is one line in its table (lijstitems.cpp): its number, the field it shows and the
// function that writes it. A plain field takes one of the common forms (Tekst, Plat, Telling, Punten
// ...); an item that combines fields gets its own small function beside the table.
#pragma once

#include "lijstkolommen.h"
#include "platform/db/row.h"

#include <QString>
#include <QStringView>
#include <span>

namespace club {

// The blank that HTML keeps.
inline constexpr QChar HtmlBlank = QChar(0x00A0);

// What a cell's text depends on besides its row.
struct CelOmgeving {
    const LijstOmgeving& o;        // words, format settings, edition; the membership periods
    const TGroepgegRij& comp;      // the competition the list shows
    const LijstKolommen& kolommen; // the list (whose rank the rank column shows) and its default widths
    const LijstItemRec& kolom;     // the column: its decimals and width
    bool Html;                     // a blank that must survive in HTML is written as HtmlBlank
    int RangCorrectie = 0;         // subtracted from the rank when the list counts per sub-group
};

// Writes the cell of one item for one row; `veld` is the item's own field (LijstItem::Veld).
using CelTekst = QString (*)(const CelOmgeving& c, const db::Row& r, QStringView veld);

// One item of a list layout.
struct LijstItem {
    int VolgNr;            // the item number of the layouts (LijstItems, ItemsInLijst)
    QStringView Veld;      // the field the cell shows or is looked up by (empty when it combines several)
    CelTekst Tekst;
    QStringView Sorteer{}; // the "Order by" field of a person list when it is not Veld

    // The field a person list orders on when the user sorts on this item's column: Sorteer, else
    // Veld, else the surname.
    QString Sorteerveld() const;
};

// Persons (items 1 to 49): the person, member and tournament-player lists, and the name columns of
// the competition lists.
std::span<const LijstItem> PersoonItems();
// Participants of a competition (items from 50): the standings, rating, risers and performance lists.
std::span<const LijstItem> CompetitieItems();
// The entry of item `VolgNr` in `items`, or nullptr.
const LijstItem* ZoekItem(std::span<const LijstItem> items, int VolgNr);

// The stored rank in the order of `lijst` (RangNummerIntern, RatingRangNummer, StijgerRangNummer or
// TPRRangNummer by LijstNummer; 0 for a person list).
int LijstRang(const db::Row& r, const LijstIdentiteit& lijst);

// Fields by name; a field the row lacks reads as empty, so a list whose query leaves a field out
// shows an empty cell instead of failing.
QString VeldTekst(const db::Row& r, QStringView veld);

} // namespace club
