// The item tables: every item a layout can hold has exactly one entry, in the table of the rows it
// shows, and every field an entry names is one the list's query gives.
#include "app/lists/lijstitems.h"
#include "lijsthulp.h"

#include <QFile>
#include <map>
#include <set>

using namespace club;

namespace {

// The items of resources/lists/items.tsv with the kinds of list that offer them.
std::map<int, QStringList> GeleverdeItems()
{
    std::map<int, QStringList> items;
    QFile f(QStringLiteral(TM_RESOURCES "/lists/items.tsv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!f.atEnd()) {
        const QString regel = QString::fromUtf8(f.readLine()).trimmed();
        if (regel.isEmpty() || regel.startsWith(QLatin1Char('#')))
            continue;
        const QStringList velden = regel.split(QLatin1Char('\t'));
        EXPECT_EQ(velden.size(), 5) << regel.toStdString();
        items[velden[0].toInt()] = velden.value(4).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return items;
}

std::set<QString> Velden(const db::Row& r)
{
    std::set<QString> v;
    for (int i = 0; i < r.count(); ++i)
        v.insert(r.name(i).toLower());
    return v;
}

} // namespace

TEST(LijstItems, EveryShippedItemHasOneEntryInTheTableOfItsRows)
{
    const std::map<int, QStringList> geleverd = GeleverdeItems();
    ASSERT_GT(geleverd.size(), 100u);
    std::map<int, int> entries; // item -> entries in both tables
    for (const auto& tabel : {PersoonItems(), CompetitieItems()})
        for (const LijstItem& i : tabel) {
            ++entries[i.VolgNr];
            EXPECT_TRUE(i.Tekst) << i.VolgNr;
            EXPECT_TRUE(geleverd.count(i.VolgNr)) << "item " << i.VolgNr << " is no item of the layouts";
        }
    for (const auto& [nr, aantal] : entries)
        EXPECT_EQ(aantal, 1) << "item " << nr << " has " << aantal << " entries";

    for (const auto& [nr, lijsten] : geleverd) {
        // Items that a person list offers show the person; the others only exist in competition lists.
        const bool persoon = lijsten.contains(QStringLiteral("spelers")) || lijsten.contains(QStringLiteral("leden"));
        EXPECT_TRUE(ZoekItem(persoon ? PersoonItems() : CompetitieItems(), nr)) << "item " << nr;
    }
}

struct LijstItemVelden : test::LijstTest {};

TEST_F(LijstItemVelden, EveryFieldATableNamesIsOneTheListsQueryGives)
{
    // A misspelt field shows an empty column without a word, so the names are checked against the
    // queries' own rows.
    speler(7, QStringLiteral("Jan"), QStringLiteral("van"), QStringLiteral("Dijk"));
    lid(101, 7);
    deelnemer(101);
    stand(101, {{"RangNummerIntern", 1}});
    const std::vector<db::Row> leden = ledenlijst();
    const std::vector<db::Row> stand = ranglijst();
    ASSERT_EQ(leden.size(), 1u);
    ASSERT_EQ(stand.size(), 1u);
    const std::set<QString> persoonVelden = Velden(leden[0]);
    const std::set<QString> standVelden = Velden(stand[0]);
    const std::pair<std::span<const LijstItem>, const std::set<QString>*> tabellen[] = {
        {PersoonItems(), &persoonVelden}, {CompetitieItems(), &standVelden}};
    for (const auto& [items, velden] : tabellen)
        for (const LijstItem& i : items) {
            if (!i.Veld.isEmpty()) {
                EXPECT_TRUE(velden->count(i.Veld.toString().toLower())) << "item " << i.VolgNr;
            }
        }

    // A person list orders on the sort field of any item: a field of the joined tables, never an
    // unknown or ambiguous name (the sort fields resolve against the tables when the select does not
    // name them).
    for (const LijstItem& i : PersoonItems()) {
        const QString sql = QStringLiteral("Select s.Naam, s.Voornaam, l.Lidnummer From Spelers s, Leden l "
                                           "Where l.Spelernummer = s.Spelernummer Order by %1, Naam, Voornaam")
                                .arg(i.Sorteerveld());
        EXPECT_NO_THROW(p.db.query(sql).all()) << "item " << i.VolgNr << ": " << sql.toStdString();
    }
}
