/*
 * Stores and fetches the layouts of the configurable lists and their column headings. A
 * LijstSleutel runs through nearly all of it: sleutelVan turns it into four named values, which
 * bindSleutel binds to a query and the writing functions extend with an item number to point at
 * one row. That item number links the tables: it is VolgNr in ItemsInLijst, ItemNr in LijstItems
 * and VolgNr again in the heading's row in Teksten. Nothing is kept between calls and no
 * transaction is opened here, so a caller that needs several writes to succeed together must
 * arrange that itself.
 */
#include "teksttabellen.h"
#include "teksten.h"

namespace club::teksttabellen {

namespace {

const QString Teksten = QStringLiteral("Teksten");
// The suffix keeps this name apart from the function ItemsInLijst further down.
const QString ItemsInLijstTabel = QStringLiteral("ItemsInLijst");

// The names serve twice, as column names in updates and lookups and as parameter names in
// bindSleutel. The placeholders in the queries must therefore be spelled exactly like this.
db::Values sleutelVan(const LijstSleutel& l)
{
    return {{QStringLiteral("Hoofdmenu"), l.Hoofdmenu},
            {QStringLiteral("Menu"), l.Menu},
            {QStringLiteral("Submenu"), l.Submenu},
            {QStringLiteral("Prog"), l.Prog}};
}

// A heading belongs to one list: the same item can be headed differently in another list or
// language.
db::Values kolomTekstSleutel(int taal, const LijstSleutel& l, int itemNr)
{
    return {{QStringLiteral("Taal"), taal},
            {QStringLiteral("Hoofdmenu"), l.Hoofdmenu},
            {QStringLiteral("Menu"), l.Menu},
            {QStringLiteral("Submenu"), l.Submenu},
            {QStringLiteral("Prog"), l.Prog},
            {QStringLiteral("SoortTekstItem"), soorttekst::ItemInLijst},
            {QStringLiteral("VolgNr"), itemNr}};
}

// The alias ItemNr is what leesItem asks for. CijfersAchterKomma comes from LijstItems because it
// is a property of the item itself, while the other columns can differ from list to list.
const QString ItemVelden = QStringLiteral(
    "ItemsInLijst.VolgNr AS ItemNr, ItemsInLijst.InLijst, ItemsInLijst.Verplicht, ItemsInLijst.Uitlijnen, "
    "ItemsInLijst.AsciiLengte, ItemsInLijst.VolgNrInLijst, ItemsInLijst.AantalCijfersAchterKomma, "
    "LijstItems.CijfersAchterKomma");

// An item without a row in LijstItems drops out through this join. The spaces at both ends matter,
// since the callers paste a column list before it and a further "AND" or "ORDER BY" behind it.
const QString ItemsVanLijst = QStringLiteral(
    " FROM ItemsInLijst, LijstItems WHERE ItemsInLijst.VolgNr = LijstItems.ItemNr "
    "AND ItemsInLijst.Hoofdmenu = :Hoofdmenu AND ItemsInLijst.Menu = :Menu AND ItemsInLijst.Submenu = :Submenu "
    "AND ItemsInLijst.Prog = :Prog ");

// Needs every column of ItemVelden in the row. Naam stays empty.
ItemRij leesItem(const db::Row& r)
{
    ItemRij it;
    it.ItemNr = r.getInt(u"ItemNr");
    it.VolgNrInLijst = r.getInt(u"VolgNrInLijst");
    it.Uitlijnen = r.getInt(u"Uitlijnen");
    it.AsciiLengte = r.getInt(u"AsciiLengte");
    it.AantalCijfersAchterKomma = r.getInt(u"AantalCijfersAchterKomma");
    it.CijfersAchterKomma = r.getBool(u"CijfersAchterKomma");
    it.InLijst = r.getBool(u"InLijst");
    it.Verplicht = r.getBool(u"Verplicht");
    return it;
}

void bindSleutel(db::Query& q, const LijstSleutel& l)
{
    for (const auto& [n, v] : sleutelVan(l))
        q.bind(n, v);
}

} // namespace

std::vector<LijstSleutel> LijstenVanHoofdmenu(db::Database& db, int hoofdmenu)
{
    // A list can have several rows in Lijsten, told apart by VolgNr. Taking only number 1 returns
    // each list once.
    db::Query q = db.query(QStringLiteral("SELECT Menu, Submenu, Prog FROM Lijsten WHERE Hoofdmenu = :DefHoofdMenu "
                                          "AND VolgNr = 1 ORDER BY Menu, Submenu, Prog"));
    q.bind(QStringLiteral("DefHoofdMenu"), hoofdmenu);
    std::vector<LijstSleutel> lijsten;
    for (const db::Row& r : q.all())
        lijsten.push_back({hoofdmenu, r.getInt(u"Menu"), r.getInt(u"Submenu"), r.getInt(u"Prog")});
    return lijsten;
}

bool LijstBestaat(db::Database& db, const LijstSleutel& lijst)
{
    db::Values v = sleutelVan(lijst);
    // The same row that LijstenVanHoofdmenu looks for, so the two agree on which lists exist.
    v.emplace_back(QStringLiteral("VolgNr"), 1);
    return db.exists(QStringLiteral("Lijsten"), v);
}

std::vector<ItemRij> ItemsInLijst(db::Database& db, const LijstSleutel& lijst)
{
    // The item number settles ties: items 4 and 9 that both have VolgNrInLijst 3 come out as 4,
    // then 9.
    db::Query q = db.query(QStringLiteral("SELECT ") + ItemVelden + ItemsVanLijst
                           + QStringLiteral("AND ItemsInLijst.InLijst = 1 "
                                            "ORDER BY ItemsInLijst.VolgNrInLijst, ItemsInLijst.VolgNr"));
    bindSleutel(q, lijst);
    std::vector<ItemRij> items;
    for (const db::Row& r : q.all())
        items.push_back(leesItem(r));
    return items;
}

// Reads ItemsInLijst without the join, so unlike the function ItemsInLijst it also returns an item
// that LijstItems does not describe.
std::vector<ItemRij> KolomItems(db::Database& db, const LijstSleutel& lijst)
{
    db::Query q = db.query(QStringLiteral(
        "Select VolgNr, AsciiLengte, Uitlijnen, AantalCijfersAchterKomma From ItemsInLijst "
        "Where HoofdMenu = :Hoofdmenu and Menu = :Menu and SubMenu = :Submenu and Prog = :Prog and InLijst <> 0 "
        "Order by VolgNrInLijst, VolgNr"));
    bindSleutel(q, lijst);
    std::vector<ItemRij> items;
    for (const db::Row& r : q.all()) {
        ItemRij it;
        it.ItemNr = r.getInt(u"VolgNr");
        it.AsciiLengte = r.getInt(u"AsciiLengte");
        it.Uitlijnen = r.getInt(u"Uitlijnen");
        it.AantalCijfersAchterKomma = r.getInt(u"AantalCijfersAchterKomma");
        // Follows from the condition of the query. VolgNrInLijst keeps its default of 0, so these
        // rows must not be handed to SchrijfItem, which would write that 0 over the stored
        // position.
        it.InLijst = true;
        items.push_back(std::move(it));
    }
    return items;
}

std::vector<ItemRij> ItemsBuitenLijstMetNaam(db::Database& db, const LijstSleutel& lijst, int taal, int tot)
{
    // The name is the text of kind 14 at place (0, 1, 0, 0), shared by all lists, not the heading
    // in this list. The upper bound is exclusive: with `tot` 100, item 99 is the last that can
    // appear. The query sets no order, so a caller that needs one has to sort.
    db::Query q = db.query(
        QStringLiteral("SELECT Teksten.Tekst AS Naam, ") + ItemVelden
        + QStringLiteral(" FROM ItemsInLijst, LijstItems, Teksten WHERE ItemsInLijst.VolgNr = LijstItems.ItemNr "
                         "AND ItemsInLijst.InLijst = 0 "
                         "AND ItemsInLijst.Hoofdmenu = :Hoofdmenu AND ItemsInLijst.Menu = :Menu "
                         "AND ItemsInLijst.Submenu = :Submenu AND ItemsInLijst.Prog = :Prog "
                         "AND Teksten.Taal = :Taal AND Teksten.Hoofdmenu = 0 AND Teksten.Menu = 1 "
                         "AND Teksten.Submenu = 0 AND Teksten.Prog = 0 AND Teksten.SoortTekstItem = 14 "
                         "AND Teksten.VolgNr = ItemsInLijst.VolgNr AND LijstItems.ItemNr < :Tot"));
    bindSleutel(q, lijst);
    q.bind(QStringLiteral("Taal"), taal);
    q.bind(QStringLiteral("Tot"), tot);
    std::vector<ItemRij> items;
    for (const db::Row& r : q.all()) {
        ItemRij it = leesItem(r);
        it.Naam = r.getString(u"Naam");
        items.push_back(std::move(it));
    }
    return items;
}

std::vector<ItemRij> ItemsBuitenLijstBoven(db::Database& db, const LijstSleutel& lijst, int boven)
{
    // The bound is exclusive here too: `boven` 0 leaves item 0 out, -1 lets it in.
    db::Query q = db.query(QStringLiteral("SELECT ") + ItemVelden + ItemsVanLijst
                           + QStringLiteral("AND ItemsInLijst.InLijst = 0 AND LijstItems.ItemNr > :Boven"));
    bindSleutel(q, lijst);
    q.bind(QStringLiteral("Boven"), boven);
    std::vector<ItemRij> items;
    for (const db::Row& r : q.all())
        items.push_back(leesItem(r));
    return items;
}

// Verplicht and CijfersAchterKomma are not written, so a change to them in `item` is not stored.
bool SchrijfItem(db::Database& db, const LijstSleutel& lijst, const ItemRij& item)
{
    db::Values waar = sleutelVan(lijst);
    waar.emplace_back(QStringLiteral("VolgNr"), item.ItemNr);
    return db.updateRows(ItemsInLijstTabel, waar,
                         {{QStringLiteral("InLijst"), item.InLijst},
                          {QStringLiteral("VolgNrInLijst"), item.VolgNrInLijst},
                          {QStringLiteral("AsciiLengte"), item.AsciiLengte},
                          {QStringLiteral("Uitlijnen"), item.Uitlijnen},
                          {QStringLiteral("AantalCijfersAchterKomma"), item.AantalCijfersAchterKomma}})
        != 0;
}

std::vector<db::Row> ItemRijen(db::Database& db, const LijstSleutel& lijst)
{
    // The bound of -1 applies only to items the list does not show; a shown item is returned
    // whatever its number. These rows have the item number under VolgNr, since the ItemNr alias is
    // not used.
    db::Query q = db.query(QStringLiteral("SELECT ItemsInLijst.*") + ItemsVanLijst
                           + QStringLiteral("AND (ItemsInLijst.InLijst = 1 OR (ItemsInLijst.InLijst = 0 AND LijstItems.ItemNr > -1)) "
                                            "ORDER BY ItemsInLijst.VolgNr"));
    bindSleutel(q, lijst);
    return q.all();
}

// The number of changed rows is not passed on, so a caller that must know whether the item exists
// should use SchrijfItem.
void WijzigItem(db::Database& db, const LijstSleutel& lijst, int itemNr, const db::Values& kolommen)
{
    db::Values waar = sleutelVan(lijst);
    waar.emplace_back(QStringLiteral("VolgNr"), itemNr);
    db.updateRows(ItemsInLijstTabel, waar, kolommen);
}

// No value means there is no row; a heading that is present but blank comes back as an empty
// string.
std::optional<QString> KolomTekst(db::Database& db, int taal, const LijstSleutel& lijst, int itemNr)
{
    if (const auto r = KolomTekstRij(db, taal, lijst, itemNr))
        return r->getString(u"Tekst");
    return std::nullopt;
}

std::optional<db::Row> KolomTekstRij(db::Database& db, int taal, const LijstSleutel& lijst, int itemNr)
{
    return db.findRow(Teksten, kolomTekstSleutel(taal, lijst, itemNr));
}

void WijzigKolomTekst(db::Database& db, int taal, const LijstSleutel& lijst, int itemNr, const db::Values& kolommen)
{
    db.updateRows(Teksten, kolomTekstSleutel(taal, lijst, itemNr), kolommen);
}

void SchrijfKolomTekst(db::Database& db, int taal, const LijstSleutel& lijst, int itemNr, const QString& tekst)
{
    const db::Values sleutel = kolomTekstSleutel(taal, lijst, itemNr);
    // An existing row keeps its HintTekst; only a new row gets an empty one.
    if (db.exists(Teksten, sleutel)) {
        db.updateRows(Teksten, sleutel, {{QStringLiteral("Tekst"), tekst}});
        return;
    }
    db::Values w = sleutel;
    w.emplace_back(QStringLiteral("Tekst"), tekst);
    w.emplace_back(QStringLiteral("HintTekst"), QString());
    db.insertRow(Teksten, w);
}

int AantalTekstenVanTaal(db::Database& db, int taal)
{
    // Headings are left out because SchrijfKolomTekst can add them one at a time. A language with
    // nothing but headings therefore counts as 0.
    return db.scalar(QStringLiteral("SELECT count(*) FROM Teksten WHERE Taal = :Taal AND SoortTekstItem <> :Kop"),
                     {{QStringLiteral("Taal"), taal}, {QStringLiteral("Kop"), soorttekst::ItemInLijst}})
        .toInt();
}

bool HeeftTekstTabel(db::Database& db)
{
    return db.hasTable(Teksten);
}

} // namespace club::teksttabellen
