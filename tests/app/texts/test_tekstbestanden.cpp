// Filling the text and list-layout tables of a new database from the shipped files.
#include "app/texts/tekstbestanden.h"
#include "app/texts/teksten.h"
#include "tekstenhulp.h"

#include <gtest/gtest.h>

using namespace club;
using test::testData;

namespace {

// The name goes through QLatin1String, so a fixture's file name has to stay within Latin-1.
QString fixture(const char* naam)
{
    return testData(QStringLiteral("texts/") + QLatin1String(naam));
}

// Runs f and gives the kind of the BestandFout it throws. The line number is copied out inside the
// catch alone, so when nothing is thrown the caller's variable keeps its starting value. An
// exception of another type is not caught here and fails the test by itself.
BestandFout::Soort foutSoort(const std::function<void()>& f, int* regel = nullptr)
{
    try {
        f();
    } catch (const BestandFout& e) {
        if (regel)
            *regel = e.regel();
        return e.soort();
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so the return below is
    // still reached. Its value is a filler; the test has already failed by then.
    ADD_FAILURE() << "no BestandFout";
    return BestandFout::Soort::Onleesbaar;
}

constexpr int NL = TaalNederlands;
constexpr int EN = TaalEngels;

// Gives the tests below a new database and fills it through VulTekstTabel or VulLijstTabellen. The
// usual course is to prepare rows with the helpers of t, run the fill with update on or off, and
// then look at single rows and row counts, or compare the whole content with a snapshot taken
// before. GoogleTest builds the fixture anew for each test, so no rows pass from one test to the
// next.
struct TextFiles : ::testing::Test {
    test::TekstDb t;
    // Bound to a member of t, so t has to stay declared above it: members are initialised in the
    // order of their declaration.
    db::Database& db = t.db;
};

TEST_F(TextFiles, FillsBothLanguagesOfAnEmptyTable)
{
    VulTekstTabel(db, fixture("teksten.xml"), true);
    EXPECT_EQ(db.count(QStringLiteral("Teksten")), 16);
    EXPECT_EQ(db.count(QStringLiteral("Teksten"), {{"Taal", EN}}), 6);
    TekstTabel teksten(db);
    EXPECT_EQ(teksten.LeesMenuTekst(NL, 0, 0, 0, 0, 1), QStringLiteral("Bestand")); // "&#38;Bestand" in the file
    EXPECT_EQ(teksten.LeesLijstTekst(NL, 2, 2, 1, 0, 1), QStringLiteral("Caf\u00e9 lijst"));
    EXPECT_EQ(teksten.LeesLijstHintTekst(NL, 2, 2, 1, 0, 1), QStringLiteral("Alle caf\u00e9s"));
    EXPECT_EQ(teksten.LeesFormTekst(EN, 1, 6, 7, 0, 0), QStringLiteral("Import of texts"));
    // Read with the general Lees, because the hint is wanted here and not the name in the same
    // row.
    EXPECT_EQ(teksten.Lees(EN, 0, 1, 0, 0, soorttekst::LijstItem, 7).HintTekst, QStringLiteral("Full name"));
}

// Covers the update rule with five rows: headings of kind ItemInLijst belong to the user and
// survive, whether or not the file has them; rows of other kinds are made equal to the file.
TEST_F(TextFiles, UpdateKeepsTheUsersHeadingsAndReplacesEverythingElse)
{
    t.tekst(NL, 1, 1, 1, 1, soorttekst::ItemInLijst, 5, "Mijn kop");        // in the file: kept as it is
    t.tekst(EN, 3, 3, 3, 3, soorttekst::ItemInLijst, 1, "Own heading");     // not in the file: kept
    t.tekst(NL, 0, 0, 0, 1, soorttekst::StatusBar, 4, "oud", "oude hint");  // in the file: overwritten
    t.tekst(NL, 9, 9, 9, 9, soorttekst::MessageBox, 1, "verouderd");       // not in the file: gone
    t.tekst(EN, 0, 1, 0, 0, soorttekst::LijstItem, 7, "Old name", "Old");   // in the file: overwritten

    VulTekstTabel(db, fixture("teksten.xml"), true);

    EXPECT_EQ(t.leesTekst(NL, 1, 1, 1, 1, soorttekst::ItemInLijst, 5), QStringLiteral("Mijn kop"));
    EXPECT_EQ(t.leesTekst(EN, 3, 3, 3, 3, soorttekst::ItemInLijst, 1), QStringLiteral("Own heading"));
    EXPECT_EQ(t.leesTekst(NL, 0, 0, 0, 1, soorttekst::StatusBar, 4), QStringLiteral("een;twee"));
    // The old row had the hint "oude hint". An empty hint now shows that the whole row was
    // replaced and not just its Tekst.
    EXPECT_EQ(TekstTabel(db).Lees(NL, 0, 0, 0, 1, soorttekst::StatusBar, 4).HintTekst, QString());
    EXPECT_EQ(t.leesTekst(NL, 9, 9, 9, 9, soorttekst::MessageBox, 1), QStringLiteral("<none>"));
    EXPECT_EQ(t.leesTekst(EN, 0, 1, 0, 0, soorttekst::LijstItem, 7), QStringLiteral("Name"));
    // The headings the user lacked come from the file.
    EXPECT_EQ(t.leesTekst(NL, 1, 1, 1, 1, soorttekst::ItemInLijst, 110), QStringLiteral("Nieuw item"));
    // The 16 rows of the file plus the user's heading at 3,3,3,3. The other heading and the two
    // overwritten rows share their key with a row of the file, and the message at 9,9,9,9 is gone.
    EXPECT_EQ(db.count(QStringLiteral("Teksten")), 17);
}

TEST_F(TextFiles, WithoutUpdateOnlyMissingTextsAreAdded)
{
    t.tekst(NL, 0, 0, 0, 1, soorttekst::StatusBar, 4, "oud");
    t.tekst(NL, 9, 9, 9, 9, soorttekst::MessageBox, 1, "verouderd");
    VulTekstTabel(db, fixture("teksten.xml"), false);
    EXPECT_EQ(t.leesTekst(NL, 0, 0, 0, 1, soorttekst::StatusBar, 4), QStringLiteral("oud"));
    EXPECT_EQ(t.leesTekst(NL, 9, 9, 9, 9, soorttekst::MessageBox, 1), QStringLiteral("verouderd"));
    // Again 16 + 1, but here the extra row is the outdated message, which stays because nothing is
    // deleted without update.
    EXPECT_EQ(db.count(QStringLiteral("Teksten")), 17);
}

TEST_F(TextFiles, AFileThatCannotBeUsedChangesNothing)
{
    // With a usable file an update would overwrite this row and delete the next one, so any write
    // made before the file is refused shows up in the comparison with voor.
    t.tekst(NL, 0, 0, 0, 1, soorttekst::StatusBar, 4, "oud");
    t.tekst(NL, 9, 9, 9, 9, soorttekst::MessageBox, 1, "verouderd");
    const QStringList voor = test::inhoud(db);
    // A root element without a single text: readable, yet it must be refused, as an update from it
    // would otherwise leave the user without texts.
    const QString leeg = test::schrijf(t.dir, QStringLiteral("leeg.xml"), "<?xml?>\n<Teksten>\n</Teksten>\n");

    struct Geval {
        QString bestand;
        BestandFout::Soort soort;
        int regel;
    };
    // The line is 0 where the fault belongs to the file as a whole, and the line of the damage
    // where reading stopped at one.
    const Geval gevallen[] = {
        {t.path(QStringLiteral("Teksten.xml")), BestandFout::Soort::Onleesbaar, 0},
        {fixture("teksten_afgekapt.xml"), BestandFout::Soort::Beschadigd, 39},
        {fixture("teksten_kapot.xml"), BestandFout::Soort::Beschadigd, 30},
        {leeg, BestandFout::Soort::GeenGegevens, 0},
    };
    for (const Geval& g : gevallen) {
        // Starts at -1 so that an expected 0 has to come from the exception and cannot be a
        // leftover.
        int regel = -1;
        EXPECT_EQ(foutSoort([&] { VulTekstTabel(db, g.bestand, true); }, &regel), g.soort) << g.bestand.toStdString();
        EXPECT_EQ(regel, g.regel) << g.bestand.toStdString();
        EXPECT_EQ(test::inhoud(db), voor) << g.bestand.toStdString();
    }
}

TEST_F(TextFiles, ADatabaseErrorHalfWayUndoesTheDeletes)
{
    t.tekst(NL, 9, 9, 9, 9, soorttekst::MessageBox, 1, "verouderd");
    const QStringList voor = test::inhoud(db);
    // Stops the fill at the heading with number 110, which the file contains. RAISE(ABORT) undoes
    // just the refused INSERT, not the statements before it, so the old message can only be back
    // if the fill runs in one transaction that is rolled back.
    db.exec(QStringLiteral("CREATE TEMP TRIGGER weiger BEFORE INSERT ON Teksten WHEN NEW.VolgNr = 110 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(VulTekstTabel(db, fixture("teksten.xml"), true), db::DbError);
    EXPECT_EQ(test::inhoud(db), voor);
}

// --- List layouts ------------------------------------------------------------------------------

db::Values indeling(int h, int m, int s, int p, int v)
{
    // The key columns that Lijsten and ItemsInLijst have in common. In ItemsInLijst the last one,
    // VolgNr, holds the number of the item: the row made by itemInLijst(1, 1, 1, 1, 999, 5) is
    // found with indeling(1, 1, 1, 1, 999).
    return {{"Hoofdmenu", h}, {"Menu", m}, {"Submenu", s}, {"Prog", p}, {"VolgNr", v}};
}

TEST_F(TextFiles, FillsTheListTablesOfAnEmptyDatabase)
{
    VulLijstTabellen(db, fixture("lijsten.xml"), true);
    EXPECT_EQ(db.count(QStringLiteral("Lijsten")), 2);
    EXPECT_EQ(db.count(QStringLiteral("LijstItems")), 3);
    EXPECT_EQ(db.count(QStringLiteral("ItemsInLijst")), 4);
    const auto item = db.findRow(QStringLiteral("LijstItems"), {{"ItemNr", 7}});
    // ASSERT and not EXPECT, because the lines after it dereference the row.
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->getBool(u"CijfersAchterKomma"));
    EXPECT_EQ(item->getInt(u"DefAsciiLengte"), 25);
    const auto r = db.findRow(QStringLiteral("ItemsInLijst"), indeling(1, 1, 1, 1, 7));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->getBool(u"InLijst")); // "TRUE": letter case free
    EXPECT_TRUE(r->getBool(u"Verplicht"));
    EXPECT_EQ(r->getInt(u"Uitlijnen"), 1);
    EXPECT_EQ(r->getInt(u"AsciiLengte"), 25);
    EXPECT_EQ(r->getInt(u"VolgNrInLijst"), 2);
    EXPECT_EQ(r->getInt(u"AantalCijfersAchterKomma"), 2);
}

TEST_F(TextFiles, UpdateReplacesListsAndItemsAndKeepsTheUsersLayouts)
{
    VulLijstTabellen(db, fixture("lijsten.xml"), true);
    // This list is not in the file, so the second fill has to remove it.
    db.insertRow(QStringLiteral("Lijsten"), indeling(4, 4, 4, 4, 4));
    db.updateRows(QStringLiteral("LijstItems"), {{"ItemNr", 5}}, {{"DefAsciiLengte", 99}});
    // The file gives 25 for this width. The user's 40 must survive, unlike the 99 set on the item
    // above, which goes back to the 20 of the file.
    db.updateRows(QStringLiteral("ItemsInLijst"), indeling(1, 1, 1, 1, 7), {{"AsciiLengte", 40}});
    t.lijstItem(999, 5);
    t.itemInLijst(1, 1, 1, 1, 999, 5); // its item is not in the file: goes
    t.itemInLijst(3, 1, 1, 0, 5, 12);  // the user's own layout of an existing item: stays

    VulLijstTabellen(db, fixture("lijsten.xml"), true);

    EXPECT_FALSE(db.exists(QStringLiteral("Lijsten"), indeling(4, 4, 4, 4, 4)));
    EXPECT_EQ(db.count(QStringLiteral("LijstItems")), 3);
    EXPECT_EQ(db.findRow(QStringLiteral("LijstItems"), {{"ItemNr", 5}})->getInt(u"DefAsciiLengte"), 20);
    EXPECT_EQ(db.findRow(QStringLiteral("ItemsInLijst"), indeling(1, 1, 1, 1, 7))->getInt(u"AsciiLengte"), 40);
    EXPECT_FALSE(db.exists(QStringLiteral("ItemsInLijst"), indeling(1, 1, 1, 1, 999)));
    EXPECT_TRUE(db.exists(QStringLiteral("ItemsInLijst"), indeling(3, 1, 1, 0, 5)));
    // The four layouts of the file plus the user's own one at 3,1,1,0. The layout of item 999 went
    // together with its item.
    EXPECT_EQ(db.count(QStringLiteral("ItemsInLijst")), 5);
}

TEST_F(TextFiles, WithoutUpdateCompleteTablesStayAsTheyAre)
{
    // The changes that follow differ from the file on purpose (99 against 20, 40 against 25, and
    // an item 999 it lacks), so a fill that touched existing rows would be noticed.
    VulLijstTabellen(db, fixture("lijsten.xml"), true);
    db.updateRows(QStringLiteral("LijstItems"), {{"ItemNr", 5}}, {{"DefAsciiLengte", 99}});
    db.updateRows(QStringLiteral("ItemsInLijst"), indeling(1, 1, 1, 1, 7), {{"AsciiLengte", 40}});
    t.lijstItem(999, 5);
    t.itemInLijst(1, 1, 1, 1, 999, 5);
    const QStringList voor = test::inhoud(db);
    VulLijstTabellen(db, fixture("lijsten.xml"), false);
    EXPECT_EQ(test::inhoud(db), voor);

    // What the tables lack is added.
    db.deleteRows(QStringLiteral("ItemsInLijst"), indeling(2, 2, 1, 0, 7));
    db.deleteRows(QStringLiteral("Lijsten"), indeling(1, 1, 1, 1, 1));
    VulLijstTabellen(db, fixture("lijsten.xml"), false);
    EXPECT_EQ(test::inhoud(db), voor);
}

TEST_F(TextFiles, AListFileThatCannotBeUsedChangesNothing)
{
    VulLijstTabellen(db, fixture("lijsten.xml"), true);
    // An update that got through would drop this list, so its presence afterwards shows that
    // nothing was deleted before the file was refused.
    db.insertRow(QStringLiteral("Lijsten"), indeling(4, 4, 4, 4, 4));
    const QStringList voor = test::inhoud(db);
    struct Geval {
        QString bestand;
        BestandFout::Soort soort;
        int regel;
    };
    const Geval gevallen[] = {
        {t.path(QStringLiteral("Lijsten.xml")), BestandFout::Soort::Onleesbaar, 0},
        {fixture("lijsten_kapot.xml"), BestandFout::Soort::Beschadigd, 56},
        {fixture("lijsten_zonder_indeling.xml"), BestandFout::Soort::GeenGegevens, 0},
    };
    for (const Geval& g : gevallen) {
        int regel = -1;
        EXPECT_EQ(foutSoort([&] { VulLijstTabellen(db, g.bestand, true); }, &regel), g.soort) << g.bestand.toStdString();
        EXPECT_EQ(regel, g.regel) << g.bestand.toStdString();
        EXPECT_EQ(test::inhoud(db), voor) << g.bestand.toStdString();
    }
}

TEST_F(TextFiles, AListGivenTwiceIsADamagedFile)
{
    const QStringList voor = test::inhoud(db);
    // Both lists have the key 1,1,1,1,1. Items and Indeling are filled as well, so that the file
    // is not refused for lack of data instead.
    const QString dubbel = test::schrijf(t.dir, QStringLiteral("dubbel.xml"),
        "<LijstBestand>\n<Lijsten>\n"
        "<Lijst>\n<A>1</A>\n<A>1</A>\n<A>1</A>\n<A>1</A>\n<A>1</A>\n</Lijst>\n"
        "<Lijst>\n<A>1</A>\n<A>1</A>\n<A>1</A>\n<A>1</A>\n<A>1</A>\n</Lijst>\n"
        "</Lijsten>\n<Items>\n<LijstItem>\n<A>1</A>\n<A>True</A>\n<A>3</A>\n</LijstItem>\n</Items>\n"
        "<Indeling>\n<ItemInLijst>\n<A>1</A>\n<A>1</A>\n<A>1</A>\n<A>1</A>\n<A>1</A>\n<A>True</A>\n<A>False</A>\n"
        "<A>0</A>\n<A>10</A>\n<A>1</A>\n<A>0</A>\n</ItemInLijst>\n</Indeling>\n</LijstBestand>\n");
    int regel = 0;
    EXPECT_EQ(foutSoort([&] { VulLijstTabellen(db, dubbel, true); }, &regel), BestandFout::Soort::Beschadigd);
    EXPECT_EQ(regel, 10);
    EXPECT_EQ(test::inhoud(db), voor);
}

} // namespace
