// The captions of the main window's menu tree in the current language, and the help pages of the
// edition and language.
//
// The main window builds its menu bar from its menu table, in design order, separators included
// (a separator is a position of its own: the text table counts it). The positions are then read
// back from the bar with MenuPosities, or built by hand, and the walk puts the stored captions on them.
#pragma once

#include "app/records/editie.h"
#include "app/texts/tekstrijen.h"

#include <QString>
#include <vector>

class QAction;
class QMenuBar;
class QWidget;

namespace club {

struct Programma;

// An item under a main-menu entry (a separator is an item too) with its sub-items, in order,
// separators included; `subitems` is empty for an item without a sub-menu.
struct MenuItemPositie {
    QAction* actie = nullptr;
    std::vector<QAction*> subitems;
};

// A main-menu entry: its number (1 to 5 for the first five entries, 7 for the help menu), the action
// that carries its caption in the bar (QMenu::menuAction()) and its items in order.
struct MenuPositie {
    int HoofdMenu = 0;
    QAction* actie = nullptr;
    std::vector<MenuItemPositie> items;
};

// The positions of a menu bar: its entries that open a menu, in order, numbered by `nummers`
// ({1, 2, 3, 4, 5, 7} for the main window); the items and sub-items are the menus' actions in
// order, separators and hidden actions included. Entries beyond `nummers` are left out.
std::vector<MenuPositie> MenuPosities(const QMenuBar& bar, const std::vector<int>& nummers);

// Puts the captions of `regels` (kind-0 rows of one language) on the positions. Per entry, in order:
// the row (HoofdMenu, 0, 0) captions the entry; then the items from 1 take the rows (HoofdMenu, Menu, 0)
// as long as the numbering continues, each item's sub-items from 1 likewise the rows (HoofdMenu,
// Menu, SubMenu). At the first gap in the numbering of a level, that item and the later ones of the
// level keep their captions and the rows of the level that remain are passed over; rows naming a
// position the menu does not have are passed over too. The "&" marks stay. Returns the number of
// captions set.
int ZetMenuTeksten(std::vector<MenuTekstRegel> regels, const std::vector<MenuPositie>& menu);

// The folder of the help pages of the edition in language `Taal` (1 Dutch, 2 English):
// <programmaMap>help/<tesmar|dorvalen>/<nl|en>/, ending in "/". For another language
// `HelpBestand` keeps its value and the answer is false.
bool KiesHelpBestand(const QString& programmaMap, TProgramma editie, int Taal, QString& HelpBestand);

// The menu pass of the current language: the help folder (KiesHelpBestand), the captions of `menu`
// (ZetMenuTeksten with the rows of LeesMenuTekstRegels) and then the main window's own texts (the form
// pass at (0,0,0,0) on `hoofdvenster`). Without a language (HuidigeTaal 0) the help folder and the
// captions stay as they are.
void LeesMenu(Programma& p, const std::vector<MenuPositie>& menu, QWidget* hoofdvenster, QString& HelpBestand);

} // namespace club
