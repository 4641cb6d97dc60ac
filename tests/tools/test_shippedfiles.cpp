// The shipped Teksten.xml and Lijsten.xml of this build, read as the program reads them: every layout
// row belongs to a list and an item, every list and column has its words, and the count the start-up
// compares with is the file's.
#include "shippedtexts.h"
#include "tagfilereader.h"

#include <QDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_shippedfiles {

using resgen::test::readLines;
using resgen::test::readRecords;

namespace {

using ListKey = std::tuple<int, int, int, int>;
using TextKey = std::tuple<int, int, int, int, int, int, int>; // Taal, coordinates, kind, number

// One ItemInLijst record without its four list coordinates, which form the key in Layouts::rows.
// The members stand in the order of the file's fields from the fifth on, because shippedLayouts
// fills them by position; a swap of two ints would still compile and mix up the values.
struct Row {
    int item;
    bool inLijst;
    bool verplicht;
    int uitlijnen;
    int asciiLengte;
    int volgNrInLijst;
    int decimals;
};

// The key is the first seven fields of a record, the value its last two. The counter records also
// counts records that never reach rows, and duplicates holds malformed records as well as repeated
// keys.
struct Texts {
    std::map<TextKey, std::pair<QString, QString>> rows;
    int records = 0;
    bool ascii = false;
    QStringList duplicates;

    // Gives a null pointer when there is no such text, which callers must tell apart from a text
    // that is there but empty. The pointer stays valid because shippedTexts keeps its map for the
    // whole run.
    const std::pair<QString, QString>* find(int taal, ListKey list, int soort, int nr) const
    {
        const auto [h, m, s, p] = list;
        const auto it = rows.find({taal, h, m, s, p, soort, nr});
        return it == rows.end() ? nullptr : &it->second;
    }
};

// The three maps are filled from separate record kinds and are not matched while reading: rows may
// hold a list that lists lacks, or an item that items lacks. The tests compare them in both
// directions.
struct Layouts {
    std::map<ListKey, int> lists; // VolgNr
    std::map<int, std::pair<bool, int>> items; // CijfersAchterKomma, DefAsciiLengte
    std::map<ListKey, std::vector<Row>> rows;
    bool ascii = false;
    QStringList faults;
};

// TM_DATA_DIR must be a string literal from the build, as QStringLiteral takes nothing else.
QString dataFile(const char* name)
{
    return QDir(QStringLiteral(TM_DATA_DIR)).filePath(QLatin1String(name));
}

// Accepts only the exact spellings True and False. Another value, such as "true", "1" or an empty
// field, is noted in faults and read as false, so that loading goes on and one run reports every
// bad value.
bool yesNo(const QString& value, QStringList& faults)
{
    if (value == QLatin1String("True"))
        return true;
    if (value != QLatin1String("False"))
        faults << QStringLiteral("yes/no value \"%1\"").arg(value);
    return false;
}

const Texts& shippedTexts()
{
    // Read once, at the first call, and shared by the tests that follow. Problems are collected
    // instead of checked here, so that they fail in the test about the texts and not in whichever
    // test happens to ask first.
    static const Texts texts = [] {
        Texts t;
        const QStringList lines = readLines(dataFile("Teksten.xml"), &t.ascii);
        for (const auto& r : readRecords(lines, QStringLiteral("TekstItem"))) {
            ++t.records;
            // Comes before the indexing below, which reaches field 8. The record has been counted
            // already, so a malformed one still takes part in the comparison with ShippedTextRows.
            if (r.values.size() != 9) {
                t.duplicates << QStringLiteral("record with %1 fields").arg(r.values.size());
                continue;
            }
            // QString::toInt gives 0 for a field that is no number, so a damaged key field is not
            // noticed here; it lands under a key with 0 in that place.
            const TextKey key{r.values[0].toInt(), r.values[1].toInt(), r.values[2].toInt(), r.values[3].toInt(),
                              r.values[4].toInt(), r.values[5].toInt(), r.values[6].toInt()};
            // With a repeated key emplace keeps the first text and drops the later one; only the
            // seven key fields are reported.
            if (!t.rows.emplace(key, std::make_pair(r.values[7], r.values[8])).second)
                t.duplicates << r.values.mid(0, 7).join(QLatin1Char(','));
        }
        return t;
    }();
    return texts;
}

const Layouts& shippedLayouts()
{
    static const Layouts layouts = [] {
        Layouts l;
        const QStringList lines = readLines(dataFile("Lijsten.xml"), &l.ascii);
        for (const auto& r : readRecords(lines, QStringLiteral("Lijst"))) {
            // The key is built before the number of fields is known, hence value(), which gives an
            // empty string past the end where the index operator would not be allowed.
            const ListKey key{r.values.value(0).toInt(), r.values.value(1).toInt(), r.values.value(2).toInt(), r.values.value(3).toInt()};
            // The size test must stay first: it keeps r.values[4] from being reached in a short
            // record. A second Lijst with the same four coordinates is a fault too.
            if (r.values.size() != 5 || !l.lists.emplace(key, r.values[4].toInt()).second)
                l.faults << QStringLiteral("Lijst %1").arg(r.values.join(QLatin1Char(',')));
        }
        for (const auto& r : readRecords(lines, QStringLiteral("LijstItem"))) {
            // The same order of tests as above. A bad yes/no value adds a fault of its own, next
            // to the one for a repeated item number.
            if (r.values.size() != 3
                || !l.items.emplace(r.values[0].toInt(), std::make_pair(yesNo(r.values[1], l.faults), r.values[2].toInt())).second)
                l.faults << QStringLiteral("LijstItem %1").arg(r.values.join(QLatin1Char(',')));
        }
        // The rows go into vectors, which accept repeats, so this set of list and item finds them.
        // With 2,2,1,0,7 twice in the file there is one fault, and both rows still go into the
        // layout.
        std::set<std::tuple<int, int, int, int, int>> keys;
        for (const auto& r : readRecords(lines, QStringLiteral("ItemInLijst"))) {
            const QStringList& v = r.values;
            if (v.size() != 11) {
                l.faults << QStringLiteral("ItemInLijst with %1 fields").arg(v.size());
                continue;
            }
            const ListKey list{v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt()};
            if (!keys.emplace(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt(), v[4].toInt()).second)
                l.faults << QStringLiteral("ItemInLijst key %1 twice").arg(v.mid(0, 5).join(QLatin1Char(',')));
            l.rows[list].push_back({v[4].toInt(), yesNo(v[5], l.faults), yesNo(v[6], l.faults), v[7].toInt(), v[8].toInt(), v[9].toInt(),
                                    v[10].toInt()});
        }
        return l;
    }();
    return layouts;
}

QString name(const ListKey& key)
{
    const auto [h, m, s, p] = key;
    return QStringLiteral("(%1,%2,%3,%4)").arg(h).arg(m).arg(s).arg(p);
}

} // namespace

TEST(ShippedFiles, TextsArePlainAsciiWithUniqueKeysAndTheCountTheStartUpComparesWith)
{
    const Texts& texts = shippedTexts();
    EXPECT_TRUE(texts.ascii);
    EXPECT_TRUE(texts.duplicates.isEmpty()) << texts.duplicates.join(QLatin1Char(' ')).toStdString();
    // Compares the compiled constant with the number of records, not with the number of distinct
    // keys, so adding or removing a TekstItem requires the constant to change along with it.
    EXPECT_EQ(texts.records, ShippedTextRows);
    // Without this a file that yields no records and a constant of 0 would agree.
    EXPECT_GT(ShippedTextRows, 0);

    // Both languages hold the same keys.
    std::set<TextKey> dutch, english;
    // The language is set to 0 in a copy of the key to make the two sets comparable:
    // (1,2,2,1,0,13,1) and (2,2,2,1,0,13,1) both become (0,2,2,1,0,13,1). A language other than 1
    // ends up in english, which the check at the end of the loop reports.
    for (const auto& [key, value] : texts.rows) {
        auto k = key;
        std::get<0>(k) = 0;
        (std::get<0>(key) == 1 ? dutch : english).insert(k);
        EXPECT_TRUE(std::get<0>(key) == 1 || std::get<0>(key) == 2);
    }
    EXPECT_EQ(dutch, english);
    // The texts of one language the start counts: every one but the lists' column headings (kind 15).
    EXPECT_EQ(std::count_if(dutch.begin(), dutch.end(), [](const TextKey& k) { return std::get<5>(k) != 15; }),
              ShippedLanguageTextRows);
}

TEST(ShippedFiles, EveryLayoutRowBelongsToAListAndAnItemAndEveryListIsWhole)
{
    const Layouts& l = shippedLayouts();
    EXPECT_TRUE(l.ascii);
    EXPECT_TRUE(l.faults.isEmpty()) << l.faults.join(QLatin1Char('\n')).toStdString();
    // Stops here, since without lists the loops below would have little or nothing to check and
    // could pass.
    ASSERT_FALSE(l.lists.empty());

    std::map<int, int> listsPerMenu;
    for (const auto& [key, volgNr] : l.lists) {
        EXPECT_EQ(volgNr, 1) << name(key).toStdString();
        ++listsPerMenu[std::get<0>(key)];
        EXPECT_TRUE(l.rows.contains(key)) << name(key).toStdString() << " has no layout";
    }
    for (const auto& [menu, count] : listsPerMenu)
        EXPECT_LE(count, 100) << "main menu " << menu << ": the layout editor holds 100 lists";

    for (const auto& [key, rows] : l.rows) {
        const std::string list = name(key).toStdString();
        EXPECT_TRUE(l.lists.contains(key)) << list << " has layout rows but no Lijst";
        EXPECT_LE(rows.size(), 100u) << list << ": the layout editors hold 100 items";
        std::vector<int> shown, hidden;
        for (const Row& row : rows) {
            const auto item = l.items.find(row.item);
            // Has to be an ASSERT: item is dereferenced a few lines down, and for an unknown
            // number it is the end iterator.
            ASSERT_NE(item, l.items.end()) << list << " item " << row.item << " is not a LijstItem";
            EXPECT_LE(row.item, 210) << list;
            EXPECT_GE(row.uitlijnen, 0) << list << " item " << row.item;
            EXPECT_LE(row.uitlijnen, 2) << list << " item " << row.item;
            EXPECT_GT(row.asciiLengte, 0) << list << " item " << row.item;
            EXPECT_TRUE(row.decimals == 0 || item->second.first) << list << " item " << row.item << " has decimals but cannot";
            EXPECT_TRUE(row.inLijst || !row.verplicht) << list << " item " << row.item << " is mandatory but not shown";
            (row.inLijst ? shown : hidden).push_back(row.volgNrInLijst);
        }
        EXPECT_FALSE(shown.empty()) << list << " shows no column";
        // Positions run 1, 2, 3 ... among the shown items and among the others.
        for (auto* positions : {&shown, &hidden}) {
            // After sorting, index i must hold i + 1. Positions 1, 2, 2 fail at index 2, where 3
            // is expected, and 1, 3 fail at index 1, so both repeats and gaps are found. An empty
            // hidden group passes.
            std::sort(positions->begin(), positions->end());
            for (size_t i = 0; i < positions->size(); ++i)
                EXPECT_EQ((*positions)[i], int(i) + 1) << list;
        }
    }
}

TEST(ShippedFiles, TheSevenListsAndEveryKindOfStandingsHaveALayout)
{
    const Layouts& l = shippedLayouts();
    // Six fixed lists, to which the loop adds the kinds 0 to 53 of (3,2,1,kind), 54 in number: 60
    // in all.
    std::vector<ListKey> expected = {{2, 2, 1, 0}, {2, 5, 1, 0}, {2, 6, 1, 0}, {3, 2, 2, 0}, {3, 2, 3, 0}, {3, 2, 4, 0}};
    for (int kind = 0; kind <= 53; ++kind)
        expected.push_back({3, 2, 1, kind});
    for (const ListKey& key : expected)
        EXPECT_TRUE(l.rows.contains(key)) << name(key).toStdString();
    // The loop only shows that none of the 60 is absent; the equal size shows that there is no
    // list beyond them. A new list therefore has to be added to expected too.
    EXPECT_EQ(l.lists.size(), expected.size());
}

TEST(ShippedFiles, EveryListItemAndColumnHasItsWordsInBothLanguages)
{
    const Layouts& l = shippedLayouts();
    const Texts& texts = shippedTexts();
    for (int taal : {1, 2}) {
        for (const auto& [key, volgNr] : l.lists) {
            const auto* title = texts.find(taal, key, 13, 1);
            EXPECT_TRUE(title && !title->first.isEmpty()) << name(key).toStdString() << " has no name in language " << taal;
        }
        for (const auto& [nr, item] : l.items) {
            // Item names do not belong to one list: they stand under the fixed coordinates
            // (0,1,0,0) with kind 14 and the item number, while a column heading has the list's
            // own coordinates and kind 15.
            const auto* itemName = texts.find(taal, {0, 1, 0, 0}, 14, nr);
            if (nr > 200) {
                EXPECT_EQ(itemName, nullptr) << "item " << nr << ": the absence reason's description is its name";
            } else {
                EXPECT_TRUE(itemName && !itemName->first.isEmpty()) << "item " << nr << " has no name in language " << taal;
            }
        }
        for (const auto& [key, rows] : l.rows) {
            for (const Row& row : rows) {
                const auto* heading = texts.find(taal, key, 15, row.item);
                const std::string where = name(key).toStdString() + " item " + std::to_string(row.item);
                if (row.item > 200) {
                    EXPECT_EQ(heading, nullptr) << where << ": a heading would hide the absence reason's description";
                    continue;
                }
                ASSERT_NE(heading, nullptr) << where << " has no heading in language " << taal;
                EXPECT_FALSE(heading->first.isEmpty()) << where;
                if (row.inLijst) {
                    // The heading must fit the column's width in characters. Only shown columns
                    // are held to this; a hidden one may have a longer heading.
                    EXPECT_LE(heading->first.size(), row.asciiLengte) << where << " heading \"" << heading->first.toStdString() << "\"";
                }
            }
        }
    }
}

} // namespace test_shippedfiles
