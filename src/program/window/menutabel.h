// The main window's menu tree as one table: every entry with its text coordinates, its name, its
// Dutch design caption and what choosing it does. The window, the tool bar, the caption pass and
// the tests all read this one table, so an item cannot be added in one place and forgotten in another.
#pragma once

#include <QString>
#include <span>

namespace club {

// What an entry does when chosen.
enum class MenuActie {
    Hoofdmenu,     // a main menu of the menu bar
    Submenu,       // opens a sub-menu
    Scheiding,     // a separator (it still counts as a position)
    Dialoog,       // opens the dialog named in `dialoog`, when its subsystem has registered it
    Boekingen,     // the sub-menu of day books, filled at run time
    Clubgegevens,  // the application's own dialogs and actions
    Teksten,
    SluitAf,
    Inhoud,
    Info,
    Versie,
    Lijstenindeling, // the list-layout editor; its dialog comes from the registry
    Sorteren,        // recalculates every competition through the recalculation dialog
};

struct MenuRegel {
    int Hmnu;            // main menu 1..5, 7
    int Mnu;             // position within the main menu, 0 for the main menu itself
    int Smnu;            // position within the sub-menu, 0 for the item itself
    const char* naam;    // objectName, as the menu design names the item
    const char* caption; // Dutch design caption
    MenuActie actie;
    const char* dialoog = nullptr; // the dialog class opened (Dialoog, Lijstenindeling, Sorteren)
    int tag = 0;                   // what the opener passes on (the list-layout editor's menu)
};

// The whole tree in design order: a main menu, then its items, each item followed by its sub-items.
std::span<const MenuRegel> MenuTabel();

// The entry with this name, or nullptr.
const MenuRegel* ZoekMenuRegel(const QString& naam);

// The tool buttons: SpeedButton1..20, each standing for one menu entry.
struct Werkbalkknop {
    int nummer;            // 1..20: name "SpeedButton" + nummer, hint text (0,0,0,0) kind 16 number nummer
    const char* menuitem;  // the menu entry whose handler it calls
    const char* hint;      // Dutch design hint (empty for SpeedButton13)
};
std::span<const Werkbalkknop> Werkbalk();

// Names of the main menus in the menu bar, in order.
inline constexpr const char* HoofdmenuNamen[] = {"Bestand1", "Leden1", "Intern1", "Extern1", "Financieel1", "Help1"};

} // namespace club
