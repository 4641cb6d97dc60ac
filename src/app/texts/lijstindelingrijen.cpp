#include "lijstindelingrijen.h"

namespace club::teksttabellen {

std::vector<db::Row> ItemRijenVanHoofdmenu(db::Database& db, int hoofdmenu)
{
    return db.query(QStringLiteral("SELECT * FROM ItemsInLijst WHERE Hoofdmenu = :Hoofdmenu ORDER BY Menu, Submenu, Prog, VolgNr"))
        .bind(QStringLiteral("Hoofdmenu"), hoofdmenu)
        .all();
}

void SchrijfItemRijOver(db::Database& db, const LijstSleutel& lijst, int volgNr, const db::Values& rij)
{
    db.deleteRows(QStringLiteral("ItemsInLijst"), {{QStringLiteral("Hoofdmenu"), lijst.Hoofdmenu},
                                                   {QStringLiteral("Menu"), lijst.Menu},
                                                   {QStringLiteral("Submenu"), lijst.Submenu},
                                                   {QStringLiteral("Prog"), lijst.Prog},
                                                   {QStringLiteral("VolgNr"), volgNr}});
    db.insertRow(QStringLiteral("ItemsInLijst"), rij);
}

} // namespace club::teksttabellen
