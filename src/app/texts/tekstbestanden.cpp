// Filling a new database's text and list-layout tables from the files of the program folder.
#include "tekstbestanden.h"

#include "tagreader.h"
#include "tekstrecords.h"
#include "teksten.h"

#include <array>
#include <set>

namespace club {

using namespace tekstrecords;

namespace {
using Sleutel = std::array<int, 7>; // the key of a text, in the order of the table
}

void VulTekstTabel(db::Database& db, const QString& bestand, bool Update)
{
    // The whole file is read and checked before the table is touched: a damaged file must not leave
    // the program without its words.
    const std::vector<TekstItem> items = LeesTekstItems(LeesTagBestand(bestand), bestand);
    if (items.empty())
        throw BestandFout(BestandFout::Soort::GeenGegevens, QStringLiteral("The file %1 holds no texts").arg(bestand));

    db::Transaction t(db);
    if (Update)
        db.exec(QStringLiteral("DELETE FROM Teksten WHERE SoortTekstItem <> :Soort"),
                {{QStringLiteral("Soort"), soorttekst::ItemInLijst}});
    // The keys present, read once: a locate per record would cost more than the insert itself.
    std::set<Sleutel> aanwezig;
    {
        db::Query q = db.query(QStringLiteral("SELECT Taal, Hoofdmenu, Menu, Submenu, Prog, SoortTekstItem, VolgNr FROM Teksten"));
        while (q.next()) {
            const db::Row r = q.row();
            Sleutel k{};
            for (int i = 0; i < 7; ++i)
                k[size_t(i)] = r.value(i).toInt();
            aanwezig.insert(k);
        }
    }
    for (const TekstItem& item : items) {
        const Sleutel k{item.Taal, item.HoofdMenu, item.Menu, item.SubMenu, item.Prog, item.SoortTekstItem, item.VolgNr};
        if (aanwezig.insert(k).second)
            db.insertRow(QStringLiteral("Teksten"), item.waarden());
        else if (Update && item.SoortTekstItem != soorttekst::ItemInLijst)
            db.updateRows(QStringLiteral("Teksten"), item.sleutel(),
                          {{QStringLiteral("Tekst"), item.Tekst}, {QStringLiteral("HintTekst"), item.HintTekst}});
    }
    t.commit();
}

void VulLijstTabellen(db::Database& db, const QString& bestand, bool Update)
{
    const LijstBestand l = LeesLijstBestand(LeesTagBestand(bestand), bestand);

    db::Transaction t(db);
    if (Update)
        db.exec(QStringLiteral("DELETE FROM Lijsten"));
    for (const Lijst& r : l.lijsten)
        if (Update || !db.exists(QStringLiteral("Lijsten"), r.sleutel()))
            VoegToe(db, QStringLiteral("Lijsten"), r.sleutel(), bestand, r.regel);

    if (Update)
        db.exec(QStringLiteral("DELETE FROM LijstItems"));
    for (const LijstItem& r : l.items)
        if (Update || !db.exists(QStringLiteral("LijstItems"), r.sleutel()))
            VoegToe(db, QStringLiteral("LijstItems"), r.waarden(), bestand, r.regel);

    // The layouts are the user's choices per list: only layouts of items that no longer exist go,
    // and only layouts the table lacks are added.
    if (Update)
        db.exec(QStringLiteral("DELETE FROM ItemsInLijst "
                               "WHERE NOT EXISTS (SELECT 1 FROM LijstItems WHERE ItemNr = ItemsInLijst.VolgNr)"));
    for (const ItemInLijst& r : l.itemsInLijst)
        if (!db.exists(QStringLiteral("ItemsInLijst"), r.sleutel()))
            db.insertRow(QStringLiteral("ItemsInLijst"), r.waarden());
    t.commit();
}

} // namespace club
