/*
 * Reads stored list layouts together with their column headings and writes single layout rows and
 * headings back, each by its full list key. The functions keep no state and open no transaction,
 * so a caller that needs several writes to succeed or fail together has to provide one.
 */
#include "lijstindelingrijen.h"
#include "teksten.h"

namespace club::teksttabellen {

std::vector<db::Row> ItemRijenMetKopVanHoofdmenu(db::Database& db, int hoofdmenu, int taal, const std::vector<int>& progs)
{
    // The conditions on Teksten belong in the join: in the WHERE part they would drop the layout
    // rows that have no heading. The ifnull calls let a layout row with an empty Submenu find the
    // heading stored under submenu 0.
    return db.query(QStringLiteral("SELECT ItemsInLijst.*, Teksten.Tekst AS Kop FROM ItemsInLijst LEFT JOIN Teksten "
                                   "ON Teksten.Taal = :Taal AND Teksten.Hoofdmenu = ifnull(ItemsInLijst.Hoofdmenu, 0) "
                                   "AND Teksten.Menu = ifnull(ItemsInLijst.Menu, 0) AND Teksten.Submenu = ifnull(ItemsInLijst.Submenu, 0) "
                                   "AND Teksten.Prog = ifnull(ItemsInLijst.Prog, 0) AND Teksten.SoortTekstItem = :Soort "
                                   "AND Teksten.VolgNr = ifnull(ItemsInLijst.VolgNr, 0) "
                                   "WHERE ItemsInLijst.Hoofdmenu = :Hoofdmenu AND ifnull(ItemsInLijst.Prog, 0) IN ")
                    + db::inList(progs)
                    + QStringLiteral(" ORDER BY ItemsInLijst.Menu, ItemsInLijst.Submenu, ItemsInLijst.Prog, ItemsInLijst.VolgNr"))
        .bind(QStringLiteral("Taal"), taal)
        .bind(QStringLiteral("Soort"), soorttekst::ItemInLijst)
        .bind(QStringLiteral("Hoofdmenu"), hoofdmenu)
        .all();
}

// Deletes and then inserts, so it also works when there is no row yet. `rij` must carry the same
// key as `lijst` and `volgNr`, or one row is removed and another written.
void SchrijfItemRijOver(db::Database& db, const LijstSleutel& lijst, int volgNr, const db::Values& rij)
{
    db.deleteRows(QStringLiteral("ItemsInLijst"), {{QStringLiteral("Hoofdmenu"), lijst.Hoofdmenu},
                                                   {QStringLiteral("Menu"), lijst.Menu},
                                                   {QStringLiteral("Submenu"), lijst.Submenu},
                                                   {QStringLiteral("Prog"), lijst.Prog},
                                                   {QStringLiteral("VolgNr"), volgNr}});
    db.insertRow(QStringLiteral("ItemsInLijst"), rij);
}

void WerkItemRijBij(db::Database& db, const db::Values& sleutel, const db::Values& kolommen)
{
    // Columns not named in `kolommen` keep their values, unlike in SchrijfItemRijOver, which
    // replaces the whole row.
    db.updateRows(QStringLiteral("ItemsInLijst"), sleutel, kolommen);
}

void VervangKolomTekst(db::Database& db, int taal, const LijstSleutel& lijst, int itemNr, const QString& tekst)
{
    // An update without an insert: where no heading row matches the key, nothing is written.
    db.updateRows(QStringLiteral("Teksten"),
                  {{QStringLiteral("Taal"), taal},
                   {QStringLiteral("Hoofdmenu"), lijst.Hoofdmenu},
                   {QStringLiteral("Menu"), lijst.Menu},
                   {QStringLiteral("Submenu"), lijst.Submenu},
                   {QStringLiteral("Prog"), lijst.Prog},
                   {QStringLiteral("SoortTekstItem"), soorttekst::ItemInLijst},
                   {QStringLiteral("VolgNr"), itemNr}},
                  {{QStringLiteral("Tekst"), tekst}});
}

} // namespace club::teksttabellen
