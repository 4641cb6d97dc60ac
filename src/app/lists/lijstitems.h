// The items of the configurable lists: what each item number shows, from which field, and in which
// form. One table per kind of row (persons, competition participants); the cell texts and the sort
// order of the person lists both walk the same table, so an item added to a table is known to both.
//
// Adding an item is one line in its table (lijstitems.cpp): its number, the field it shows and the
// function that writes it. A plain field takes one of the common forms (Tekst, Plat, Telling, Punten
// ...); an item that combines fields gets its own small function beside the table. An item that code
// outside the tables asks for has its number named below, and its line in the table says it by that
// name.
#pragma once

#include "lijstkolommen.h"
#include "platform/db/row.h"

#include <QString>
#include <QStringView>
#include <span>

namespace club {

// The item numbers of the list layouts that code outside the tables names.
namespace lijstitem {
// Persons: the first name with the surname prefix, the surname, ..., the initials (the parts of a
// name, 1 to 5), and the whole name.
constexpr int Voornaam = 1;
constexpr int Naam = 2;
constexpr int LaatsteNaamdeel = 5;
constexpr int VolledigeNaam = 23;
// Participants of a competition: the rank in the list's own order.
constexpr int Rang = 50;
// Item 200 + n is the competition's own absence reason n (1 to 10).
constexpr int AfwRedenOffset = 200;
constexpr int EersteAfwReden = AfwRedenOffset + 1;
constexpr int LaatsteAfwReden = AfwRedenOffset + 10;

// Whether an item shows a name or a part of one.
constexpr bool IsNaamItem(int nr) { return (nr >= Voornaam && nr <= LaatsteNaamdeel) || nr == VolledigeNaam; }
// Whether an item's column always has a heading: the items 1 to 10 (the name, address and telephone
// columns).
constexpr bool HeeftVasteKop(int nr) { return nr >= Voornaam && nr <= 10; }
// Whether an item stands for one of the competition's own absence reasons.
constexpr bool IsAfwRedenItem(int nr) { return nr >= EersteAfwReden && nr <= LaatsteAfwReden; }
} // namespace lijstitem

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
