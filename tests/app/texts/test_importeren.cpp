// Importing the shipped texts and list layouts into an existing database.
#include "app/texts/importeren.h"
#include "app/texts/tekstbestanden.h"
#include "app/texts/teksten.h"
#include "tekstenhulp.h"

#include <gtest/gtest.h>

using namespace club;
using test::testData;

namespace {

// Checks the import of texts and list layouts by running it against a test database filled with
// known rows and comparing the rows, user messages and progress reports afterwards. A table of
// versions first fixes which headings count as new, because the text tests rely on those limits
// when they choose a previous version. The text tests then import over a user's existing texts,
// and the layout tests over empty, complete and incomplete tables. The failure tests take a copy
// of the database content just before the import and require the same content after it, with one
// error message and the busy cursor released.
QString importFixture(const char* naam)
{
    return testData(QStringLiteral("texts/") + QLatin1String(naam));
}

constexpr int ImportNL = TaalNederlands;
constexpr int ImportEN = TaalEngels;
constexpr int Kop = soorttekst::ItemInLijst;

// A user who also shows whether the busy cursor was left on.
struct Gebruiker : test::ScriptedUi {
    // Counts busy(true) as +1 and busy(false) as -1, so 0 after an import means the calls were
    // balanced. A positive value means the cursor was left on, on an error path for instance.
    int bezig = 0;
    void busy(bool on) override { bezig += on ? 1 : -1; }
};

// Returns the Teksten rows of one language as text, so that a before and after comparison shows
// any change in them. The "|" after the number belongs to the prefix: without it language 1 would
// also match 10 and up.
QStringList rijenVanTaal(db::Database& db, int taal)
{
    QStringList rijen;
    for (const QString& r : test::inhoud(db))
        if (r.startsWith(QStringLiteral("Teksten|%1|").arg(taal)))
            rijen << r;
    return rijen;
}

TEST(TextImportVersion, HeadingsNewSinceAVersion)
{
    struct Geval {
        int V, Prog, VolgNr;
        bool nieuw;
    };
    // The cases come mostly in pairs around a limit. Item 110 under Prog 1 is new for a previous
    // version of 5269 but no longer for 5270, so the version that brought a heading does not
    // itself count as older. The last case, item 5 with version 0, shows that a heading outside
    // the table is not new even without a stored version.
    const Geval gevallen[] = {
        {5250, 1, 110, true},  {5269, 1, 110, true},  {5270, 1, 110, false},
        {5279, 1, 111, true},  {5280, 1, 111, false}, {5282, 9, 116, true}, {5283, 9, 116, false},
        {5039, 1, 250, true},  {5040, 1, 250, false}, // "105 or more" has no upper bound
        {5069, 1, 199, true},  {5069, 1, 200, false},
        {5249, 5, 201, true},  {5249, 4, 201, false}, {5250, 5, 201, false},
        {5249, 43, 1, true},   {5250, 43, 1, false},
        {5382, 44, 1, true},   {5382, 52, 1, true},   {5382, 53, 1, true}, {5383, 48, 1, false},
        {5409, 53, 1, true},   {5410, 53, 1, false},
        {5320, 1, 26, true},   {5321, 1, 26, false},
        {5529, 1, 122, true},  {5529, 1, 123, true},  {5530, 1, 123, false},
        {4139, 1, 19, true},   {4140, 1, 19, false},  {5249, 1, 24, true}, {5249, 1, 50, false},
        {5560, 1, 110, false}, {0, 1, 5, false},
    };
    // The inputs are streamed into the failure text because one assertion serves the whole table.
    for (const Geval& g : gevallen)
        EXPECT_EQ(NieuwSindsVersie(g.V, g.Prog, g.VolgNr), g.nieuw) << g.V << " " << g.Prog << " " << g.VolgNr;
    // Without a stored version every heading of the table is new.
    for (int v : {19, 20, 21, 22, 23, 24, 26, 27, 49, 78, 110, 123, 199})
        EXPECT_TRUE(NieuwSindsVersie(0, 1, v)) << v;
    // These programs are tried with a VolgNr of 201, where the cases above use 1 for 43 and up.
    for (int p : {5, 43, 44, 52, 53})
        EXPECT_TRUE(NieuwSindsVersie(0, p, 201)) << p;
}

// Gives each text test its own database with the same starting rows. The member order matters: db
// is a reference into t, so t has to be declared, and thus constructed, before it.
struct TextImport : ::testing::Test {
    test::TekstDb t;
    db::Database& db = t.db;
    Gebruiker ui;
    std::vector<std::pair<int, int>> voortgang;
    // The callback holds this, so it may only be used while the fixture lives. Reports are kept in
    // order, which lets a test check the first and the last.
    Progress volg = [this](int p, int m) { voortgang.emplace_back(p, m); };

    // Each row has a role in the checks. The menu text must be replaced, the 9,9,9,9 message must
    // go, and heading 5 is the user's own. Heading 7 is empty, while item 7 has a full name and a
    // width of 25 against 3 in the layout; the import has to repair both. The English rows play
    // the same parts when English is imported, and must stay as they are when Dutch is.
    void SetUp() override
    {
        t.tekst(ImportNL, 0, 0, 0, 0, soorttekst::Menu, 1, "Oud menu");
        t.tekst(ImportNL, 9, 9, 9, 9, soorttekst::MessageBox, 1, "verouderd");
        t.tekst(ImportNL, 1, 1, 1, 1, Kop, 5, "Mijn kop");
        t.tekst(ImportNL, 1, 1, 1, 1, Kop, 7, "");
        t.tekst(ImportNL, 0, 1, 0, 0, soorttekst::LijstItem, 7, "Naam", "Volledige naam (oud)");
        t.lijstItem(7, 25);
        t.itemInLijst(1, 1, 1, 1, 7, 3);
        t.tekst(ImportEN, 9, 9, 9, 9, soorttekst::MessageBox, 1, "obsolete");
        t.tekst(ImportEN, 0, 0, 0, 0, soorttekst::Menu, 1, "Old menu");
        t.tekst(ImportEN, 1, 1, 1, 1, Kop, 5, "My heading");
    }

    bool importeer(int taal, int versie, const char* bestand = "teksten.xml")
    {
        return ImporteerTeksten(db, importFixture(bestand), taal, versie, ui, volg);
    }
};

TEST_F(TextImport, ReplacesTheLanguageAndKeepsTheUsersHeadings)
{
    // Taken before the import, so the comparison further on covers every English row and not just
    // a few chosen ones.
    const QStringList engels = rijenVanTaal(db, ImportEN);
    ASSERT_TRUE(importeer(ImportNL, 5250));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.bezig, 0);

    EXPECT_EQ(t.leesTekst(ImportNL, 0, 0, 0, 0, soorttekst::Menu, 1), QStringLiteral("&Bestand"));
    EXPECT_EQ(t.leesTekst(ImportNL, 9, 9, 9, 9, soorttekst::MessageBox, 1), QStringLiteral("<none>"));
    EXPECT_EQ(t.leesTekst(ImportNL, 1, 1, 1, 1, Kop, 5), QStringLiteral("Mijn kop"));
    // New since 5250: item 110's heading comes in.
    EXPECT_EQ(t.leesTekst(ImportNL, 1, 1, 1, 1, Kop, 110), QStringLiteral("Nieuw item"));
    // The emptied heading got the item's full name as the table held it, its layout the item's width.
    EXPECT_EQ(t.leesTekst(ImportNL, 1, 1, 1, 1, Kop, 7), QStringLiteral("Volledige naam (oud)"));
    EXPECT_EQ(db.findRow(QStringLiteral("ItemsInLijst"), {{"Hoofdmenu", 1}, {"Menu", 1}, {"Submenu", 1}, {"Prog", 1}, {"VolgNr", 7}})
                  ->getInt(u"AsciiLengte"), 25);
    // Every Dutch text of the file is there; the English texts are untouched.
    EXPECT_EQ(db.count(QStringLiteral("Teksten"), {{"Taal", ImportNL}}), 10);
    EXPECT_EQ(rijenVanTaal(db, ImportEN), engels);

    // Asserted first because front() and back() on an empty vector are undefined behaviour.
    ASSERT_FALSE(voortgang.empty());
    EXPECT_EQ(voortgang.front(), std::make_pair(0, ImportTekstenMaximum));
    EXPECT_EQ(voortgang.back(), std::make_pair(10, ImportTekstenMaximum));
}

TEST_F(TextImport, AHeadingOlderThanThePreviousVersionIsPassedOver)
{
    // 5270 is the first version for which heading 110 is no longer new, so its absence from the
    // table is taken as the user's situation and left so.
    ASSERT_TRUE(importeer(ImportNL, 5270));
    EXPECT_EQ(t.leesTekst(ImportNL, 1, 1, 1, 1, Kop, 110), QStringLiteral("<none>"));
    EXPECT_EQ(t.leesTekst(ImportNL, 1, 1, 1, 1, Kop, 5), QStringLiteral("Mijn kop"));
}

TEST_F(TextImport, WithoutAVersionNewHeadingsComeInAndOwnHeadingsStay)
{
    // Gives heading 7 a text of its own. Left empty, it would be filled with the item's full name
    // and could not show that own headings stay.
    t.db.updateRows(QStringLiteral("Teksten"), {{"Taal", ImportNL}, {"SoortTekstItem", Kop}, {"VolgNr", 7}}, {{"Tekst", "Mijn naam"}});
    ASSERT_TRUE(importeer(ImportNL, 0));
    EXPECT_EQ(t.leesTekst(ImportNL, 1, 1, 1, 1, Kop, 110), QStringLiteral("Nieuw item"));
    EXPECT_EQ(t.leesTekst(ImportNL, 1, 1, 1, 1, Kop, 5), QStringLiteral("Mijn kop"));
    EXPECT_EQ(t.leesTekst(ImportNL, 1, 1, 1, 1, Kop, 7), QStringLiteral("Mijn naam"));
}

TEST_F(TextImport, ALanguageWithoutHeadingsReceivesAllOfThem)
{
    // The literals 1 and 15 have to match ImportNL and Kop. If they did not, the headings would
    // remain and the import would take the ordinary path.
    db.exec(QStringLiteral("DELETE FROM Teksten WHERE Taal = 1 AND SoortTekstItem = 15"));
    // For version 5560 heading 110 is not new, so it can only come in because the language has no
    // headings left. Heading 5 likewise takes the file's text, as there is no "Mijn kop" to keep.
    ASSERT_TRUE(importeer(ImportNL, 5560));
    EXPECT_EQ(t.leesTekst(ImportNL, 1, 1, 1, 1, Kop, 5), QStringLiteral("Naam (bestand)"));
    EXPECT_EQ(t.leesTekst(ImportNL, 1, 1, 1, 1, Kop, 7), QStringLiteral("Naam (lijst)"));
    EXPECT_EQ(t.leesTekst(ImportNL, 1, 1, 1, 1, Kop, 110), QStringLiteral("Nieuw item"));
}

TEST_F(TextImport, TheOtherLanguageImportsFromItsOwnRecords)
{
    const QStringList nederlands = rijenVanTaal(db, ImportNL);
    ASSERT_TRUE(importeer(ImportEN, 5250, "teksten_engels.xml"));
    EXPECT_EQ(rijenVanTaal(db, ImportNL), nederlands);
    EXPECT_EQ(t.leesTekst(ImportEN, 0, 0, 0, 0, soorttekst::Menu, 1), QStringLiteral("&File"));
    EXPECT_EQ(t.leesTekst(ImportEN, 9, 9, 9, 9, soorttekst::MessageBox, 1), QStringLiteral("<none>"));
    EXPECT_EQ(t.leesTekst(ImportEN, 1, 1, 1, 1, Kop, 5), QStringLiteral("My heading"));
    EXPECT_EQ(voortgang.back(), std::make_pair(6, ImportTekstenMaximum));
}

// Every failure: false, one error message, the busy cursor off again, and not one row changed.
struct Mislukt {
    // Also serves as the name of the test case, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    const char* naam;
    // Empty means a path in the test's own database fixture, which does not exist yet when the
    // parameters are built.
    QString bestand;
    int taal;
    // Left empty, the message must hold the path of the file instead.
    QString bericht; // a part the message must hold
    bool weiger = false; // the database refuses a row half-way
};

std::ostream& operator<<(std::ostream& os, const Mislukt& m)
{
    return os << m.naam;
}

// Inherits the rows of TextImport::SetUp, so a failed import has texts of the user to lose.
class TextImportFailure : public TextImport, public ::testing::WithParamInterface<Mislukt> {};

TEST_P(TextImportFailure, ChangesNothingAndTellsTheUser)
{
    const Mislukt& m = GetParam();
    // The Dutch message for a damaged file is in the table; the others fall back to the fixed text.
    t.tekst(ImportNL, 1, 6, 7, 0, soorttekst::MessageBox, 3, "Het tekstbestand is beschadigd (regel %1);Er is niets veranderd.");
    // With version 5250 heading 110 is new and is inserted, which sets off the trigger. In SQLite,
    // RAISE(ABORT) undoes only the failing statement and leaves the transaction open, so the rows
    // are unchanged only if the import itself rolls back its earlier work.
    if (m.weiger)
        db.exec(QStringLiteral("CREATE TEMP TRIGGER weiger BEFORE INSERT ON Teksten WHEN NEW.VolgNr = 110 "
                               "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
    // Taken after the message row and the trigger are in place, so the test's own preparation does
    // not count as a change.
    const QStringList voor = test::inhoud(db);
    const QString bestand = m.bestand.isEmpty() ? t.path(QStringLiteral("Teksten.xml")) : m.bestand;

    EXPECT_FALSE(ImporteerTeksten(db, bestand, m.taal, 5250, ui, volg));

    EXPECT_EQ(test::inhoud(db), voor);
    EXPECT_EQ(ui.bezig, 0);
    // An ASSERT, because the lines below index messages[0].
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
    const QString tekst = ui.messages[0].second;
    EXPECT_TRUE(tekst.contains(m.bericht.isEmpty() ? bestand : m.bericht)) << tekst.toStdString();
}

// The expected parts also show how a message is built: %1 becomes the line number and the ";" of
// the stored Dutch text becomes a line break. Cases without a row in the table expect the fixed
// English wording, even when Dutch is imported.
INSTANTIATE_TEST_SUITE_P(Cases, TextImportFailure, ::testing::Values(
    Mislukt{"MissingFile", {}, ImportNL, {}},
    Mislukt{"NoTextsInTheLanguage", importFixture("teksten_engels.xml"), ImportNL, QStringLiteral("no texts in this language")},
    Mislukt{"Truncated", importFixture("teksten_afgekapt.xml"), ImportNL, QStringLiteral("beschadigd (regel 39)\nEr is niets")},
    Mislukt{"NotANumber", importFixture("teksten_kapot.xml"), ImportNL, QStringLiteral("(regel 30)")},
    Mislukt{"RecordTwice", importFixture("teksten_dubbel.xml"), ImportNL, QStringLiteral("(regel 113)")},
    Mislukt{"TruncatedInEnglish", importFixture("teksten_afgekapt.xml"), ImportEN, QStringLiteral("The text file is damaged (line 39)")},
    Mislukt{"DatabaseRefuses", importFixture("teksten.xml"), ImportNL, QStringLiteral("refused by the test"), true}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(TextImport, TheMissingFileMessageComesFromTheTable)
{
    // Stored under the same key as the damaged-file message but with number 1. The text differs
    // from the fixed wording, so a match proves that the table was used.
    t.tekst(ImportEN, 1, 6, 7, 0, soorttekst::MessageBox, 1, "Missing: %1;Nothing changed.");
    EXPECT_FALSE(importeer(ImportEN, 5250, "bestaat-niet.xml"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].second, QStringLiteral("Missing: %1\nNothing changed.").arg(importFixture("bestaat-niet.xml")));
}

// --- List layouts ------------------------------------------------------------------------------

db::Values importIndeling(int h, int m, int s, int p, int v)
{
    // These five columns together identify a layout. The same values serve as a search condition
    // and as a complete row to insert into Lijsten.
    return {{"Hoofdmenu", h}, {"Menu", m}, {"Submenu", s}, {"Prog", p}, {"VolgNr", v}};
}

// Has no SetUp, so the list tables start empty and each test fills what it needs. There is no
// Dutch message row either, which is why the errors below are expected in English although the
// language is ImportNL.
struct TextListImport : ::testing::Test {
    test::TekstDb t;
    db::Database& db = t.db;
    Gebruiker ui;
    std::vector<std::pair<int, int>> voortgang;
    Progress volg = [this](int p, int m) { voortgang.emplace_back(p, m); };

    int asciiLengte(int h, int m, int s, int p, int v)
    {
        const auto r = db.findRow(QStringLiteral("ItemsInLijst"), importIndeling(h, m, s, p, v));
        // -1 stands for a row that is absent, so one comparison can check both presence and width.
        return r ? r->getInt(u"AsciiLengte") : -1;
    }
    bool importeer(const char* bestand = "lijsten.xml") { return ImporteerLijsten(db, importFixture(bestand), ImportNL, ui, volg); }
};

TEST_F(TextListImport, FillsEmptyTables)
{
    ASSERT_TRUE(importeer());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.bezig, 0);
    EXPECT_EQ(db.count(QStringLiteral("Lijsten")), 2);
    EXPECT_EQ(db.count(QStringLiteral("LijstItems")), 3);
    EXPECT_EQ(db.count(QStringLiteral("ItemsInLijst")), 4);
    EXPECT_EQ(asciiLengte(2, 2, 1, 0, 7), 25);
    // 168 for the lists and items (five records), then half the eight "ItemInLijst" lines.
    const std::vector<std::pair<int, int>> verwacht{{0, 168}, {1, 168}, {2, 168}, {3, 168}, {4, 168}, {5, 168},
                                                    {0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};
    // Compares the whole sequence, so a skipped, repeated or extra report fails too. The count
    // starts again at 0 for the layouts, with a maximum of its own.
    EXPECT_EQ(voortgang, verwacht);
}

TEST_F(TextListImport, ACompleteLayoutTableLosesOnlyTheFixedRows)
{
    // Starts from the file's four layouts. Three are added and 110 is deleted, which makes six;
    // the fixed deletes take two of the added ones, leaving four, as many as in the file.
    VulLijstTabellen(db, importFixture("lijsten.xml"), true);
    db.insertRow(QStringLiteral("Lijsten"), importIndeling(4, 4, 4, 4, 4));
    db.updateRows(QStringLiteral("LijstItems"), {{"ItemNr", 5}}, {{"DefAsciiLengte", 99}});
    db.updateRows(QStringLiteral("ItemsInLijst"), importIndeling(1, 1, 1, 1, 7), {{"AsciiLengte", 40}});
    t.itemInLijst(2, 2, 1, 0, 50, 8);   // removed by key
    t.itemInLijst(5, 1, 1, 11, 3, 8);   // removed by Prog and VolgNr
    t.itemInLijst(5, 1, 1, 11, 2, 8);   // VolgNr 2 is not among them: stays
    db.deleteRows(QStringLiteral("ItemsInLijst"), importIndeling(1, 1, 1, 1, 110));
    // Now the table holds as many layouts as the file after the fixed deletes: it counts as complete.

    ASSERT_TRUE(importeer());

    // Lijsten and LijstItems are brought back to the file's content: the extra list goes and the
    // default width returns from 99 to 20. The width of 40 in the layout is the user's and stays.
    EXPECT_FALSE(db.exists(QStringLiteral("Lijsten"), importIndeling(4, 4, 4, 4, 4)));
    EXPECT_EQ(db.findRow(QStringLiteral("LijstItems"), {{"ItemNr", 5}})->getInt(u"DefAsciiLengte"), 20);
    EXPECT_EQ(asciiLengte(1, 1, 1, 1, 7), 40);
    EXPECT_EQ(asciiLengte(2, 2, 1, 0, 50), -1);
    EXPECT_EQ(asciiLengte(5, 1, 1, 11, 3), -1);
    EXPECT_EQ(asciiLengte(5, 1, 1, 11, 2), 8);
    EXPECT_EQ(asciiLengte(1, 1, 1, 1, 110), -1); // not added: the table counted as complete
    // Three of the file's layouts plus the added row with VolgNr 2.
    EXPECT_EQ(db.count(QStringLiteral("ItemsInLijst")), 4);
}

TEST_F(TextListImport, AnIncompleteLayoutTableReceivesWhatItLacks)
{
    VulLijstTabellen(db, importFixture("lijsten.xml"), true);
    db.updateRows(QStringLiteral("ItemsInLijst"), importIndeling(1, 1, 1, 1, 7), {{"AsciiLengte", 40}});
    // Leaves three layouts against four in the file, so the table counts as incomplete and 110 is
    // added again. The changed width of 40 must survive that.
    db.deleteRows(QStringLiteral("ItemsInLijst"), importIndeling(1, 1, 1, 1, 110));
    ASSERT_TRUE(importeer());
    EXPECT_EQ(asciiLengte(1, 1, 1, 1, 7), 40);
    EXPECT_EQ(asciiLengte(1, 1, 1, 1, 110), 15);
    EXPECT_EQ(db.count(QStringLiteral("ItemsInLijst")), 4);
}

TEST_F(TextListImport, AFileThatCannotBeUsedChangesNothing)
{
    VulLijstTabellen(db, importFixture("lijsten.xml"), true);
    // This row and the next are ones a successful import removes, so they reveal an import that
    // starts deleting before it knows the file is usable.
    db.insertRow(QStringLiteral("Lijsten"), importIndeling(4, 4, 4, 4, 4));
    t.itemInLijst(2, 2, 1, 0, 50, 8);
    const QStringList voor = test::inhoud(db);
    const struct {
        const char* bestand;
        QString bericht;
    } gevallen[] = {
        {"bestaat-niet.xml", importFixture("bestaat-niet.xml")},
        {"lijsten_kapot.xml", QStringLiteral("(line 56)")},
        {"lijsten_zonder_indeling.xml", QStringLiteral("does not hold all list layouts")},
    };
    for (const auto& g : gevallen) {
        // The user object is shared by all cases, so old messages have to go before exactly one
        // can be expected.
        ui.messages.clear();
        EXPECT_FALSE(importeer(g.bestand)) << g.bestand;
        EXPECT_EQ(test::inhoud(db), voor) << g.bestand;
        EXPECT_EQ(ui.bezig, 0);
        ASSERT_EQ(ui.messages.size(), 1u) << g.bestand;
        EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
        EXPECT_TRUE(ui.messages[0].second.contains(g.bericht)) << ui.messages[0].second.toStdString();
    }
}

} // namespace
