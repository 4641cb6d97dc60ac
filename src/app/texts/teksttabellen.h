// The text tables' reads and writes for the other subsystems: the stored layouts of the configurable
// lists (which lists a main menu has: Lijsten; which items a list shows and how: ItemsInLijst with
// LijstItems; the column headings in Teksten), and whether a database holds the texts at all.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <optional>
#include <vector>

namespace club::teksttabellen {

// Where a list lives in the menus.
struct LijstSleutel {
    int Hoofdmenu = 0;
    int Menu = 0;
    int Submenu = 0;
    int Prog = 0;
};

// One item of a list's layout.
struct ItemRij {
    int ItemNr = 0;
    int VolgNrInLijst = 0;
    int Uitlijnen = 0;
    int AsciiLengte = 0;
    int AantalCijfersAchterKomma = 0;
    bool InLijst = false;
    bool Verplicht = false;
    bool CijfersAchterKomma = false;
    QString Naam; // filled by ItemsBuitenLijstMetNaam only
};

// The lists of main menu `hoofdmenu` (their first rows), ordered by Menu, Submenu and Prog.
std::vector<LijstSleutel> LijstenVanHoofdmenu(db::Database& db, int hoofdmenu);

// Whether the list has a layout of its own.
bool LijstBestaat(db::Database& db, const LijstSleutel& lijst);

// The items the list shows, in their order in the list.
std::vector<ItemRij> ItemsInLijst(db::Database& db, const LijstSleutel& lijst);

// The columns of a printed or shown list: the items with InLijst set, in their order in the list (only
// ItemNr, AsciiLengte, Uitlijnen and AantalCijfersAchterKomma are read).
std::vector<ItemRij> KolomItems(db::Database& db, const LijstSleutel& lijst);

// The items the list does not show whose number lies below `tot`, with their names in language `taal`
// (an item without a name is left out).
std::vector<ItemRij> ItemsBuitenLijstMetNaam(db::Database& db, const LijstSleutel& lijst, int taal, int tot);

// The items the list does not show whose number lies above `boven` (the absence reasons), unnamed.
std::vector<ItemRij> ItemsBuitenLijstBoven(db::Database& db, const LijstSleutel& lijst, int boven);

// Writes an item's place and format; false when the list has no such item.
bool SchrijfItem(db::Database& db, const LijstSleutel& lijst, const ItemRij& item);

// The items of the list as their rows hold them (every column of ItemsInLijst): those it shows and those it does not
// (ItemsInLijst and ItemsBuitenLijstBoven of -1 together), by number. For the member document, whose description names
// the columns it carries.
std::vector<db::Row> ItemRijen(db::Database& db, const LijstSleutel& lijst);
// These columns of item `itemNr` of the list get these values; nothing is written when none is given.
void WijzigItem(db::Database& db, const LijstSleutel& lijst, int itemNr, const db::Values& kolommen);

// The column heading of an item in language `taal`, if it has a row.
std::optional<QString> KolomTekst(db::Database& db, int taal, const LijstSleutel& lijst, int itemNr);
// The same heading's row, every column; and these columns of it get these values (nothing is written when none is
// given, nor where the item has no heading in that language).
std::optional<db::Row> KolomTekstRij(db::Database& db, int taal, const LijstSleutel& lijst, int itemNr);
void WijzigKolomTekst(db::Database& db, int taal, const LijstSleutel& lijst, int itemNr, const db::Values& kolommen);

// Writes the column heading of an item, adding its row when it has none.
void SchrijfKolomTekst(db::Database& db, int taal, const LijstSleutel& lijst, int itemNr, const QString& tekst);

// The number of rows of language `taal` in the text table other than the lists' column headings (kind 15): the
// rows an import of the language's texts writes whole (none: they were never read in).
int AantalTekstenVanTaal(db::Database& db, int taal);

// Whether the database has the text table (a database of this program has it from its creation on).
bool HeeftTekstTabel(db::Database& db);

} // namespace club::teksttabellen
