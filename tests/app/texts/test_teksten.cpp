// The look-ups of the text table.
#include "app/texts/teksten.h"
#include "tekstenhulp.h"
#include "proefsleutels.h"

#include <gtest/gtest.h>

using namespace club;

namespace {

// The place of the texts this test writes.
constexpr tekst::Plaats Proef = test::ProefPlaats(2, 3, 1, 0);

// Holds a table of known texts and the TekstTabel that reads them. SetUp writes the same ten keys
// in Dutch and in English, with words that differ, so a look-up that ignores the language gives a
// wrong answer. The tests then read through the functions per kind, through the general Lees,
// through a remembering table and backwards through Vertaal. Several texts contain ";" or "&"
// because the kinds treat these characters differently.
struct TextLookups : ::testing::Test {
    test::TekstDb t;
    // Works on the database inside t, so t must be declared first and is destroyed last.
    TekstTabel teksten{t.db};

    void SetUp() override
    {
        // One dialog (2,3,1,0) with texts of several kinds, in both languages.
        for (int taal : {TaalNederlands, TaalEngels}) {
            const bool nl = taal == TaalNederlands;
            t.tekst(taal, 2, 3, 1, 0, soorttekst::MessageBox, 1, nl ? "Eerste regel;tweede regel" : "First line;second line");
            t.tekst(taal, 2, 3, 1, 0, soorttekst::MessageBox, 2, nl ? "Zonder puntkomma" : "No semicolon");
            t.tekst(taal, 2, 3, 1, 0, soorttekst::StatusBar, 1, nl ? "Bezig;even geduld" : "Busy;please wait");
            t.tekst(taal, 2, 3, 1, 0, soorttekst::Label, 4, nl ? "Naam;en voornaam" : "Name;and first name", "hint");
            t.tekst(taal, 2, 3, 1, 0, soorttekst::Lijst, 1, nl ? "Ledenlijst;A-Z" : "Members;A-Z", nl ? "Alle leden" : "All members");
            t.tekst(taal, 2, 3, 1, 0, soorttekst::Form, 1, nl ? "&Leden && spelers" : "&Members && players");
            t.tekst(taal, 2, 3, 1, 0, soorttekst::QRLabel, 2, nl ? "Datum;" : "Date;");
            // This row and the next lie outside the dialog: the menu caption at 2,0,0,0 and the
            // list item at 0,1,0,0. Look-ups of these two kinds need those coordinates.
            t.tekst(taal, 2, 0, 0, 0, soorttekst::Menu, 1, nl ? "&Leden" : "&Members");
            t.tekst(taal, 0, 1, 0, 0, soorttekst::LijstItem, 7, nl ? "Naam;" : "Name;", nl ? "Volledige naam" : "Full name");
            t.tekst(taal, 2, 3, 1, 0, soorttekst::ItemInLijst, 7, nl ? "Mijn&kop" : "My&heading");
        }
    }
};

TEST_F(TextLookups, EachLanguageGetsItsOwnWordsWithTheRulesOfItsKind)
{
    // The name in wat chooses the look-up and is also printed when a case fails.
    struct Geval {
        const char* wat;
        QString gelezenNl, gelezenEn;
    };
    // Through a const reference, so the look-ups must remain const member functions.
    const TekstTabel& tt = teksten;
    auto lees = [&](const char* wat, int taal) -> QString {
        const QString w = QLatin1String(wat);
        if (w == "message1") return tt.LeesMessageBoxTekst(taal, test::ProefBericht(Proef, 1));
        if (w == "message2") return tt.LeesMessageBoxTekst(taal, test::ProefBericht(Proef, 2));
        if (w == "status") return tt.LeesStatusBarTekst(taal, test::ProefStatus(Proef, 1));
        if (w == "label") return tt.LeesLabelTekst(taal, 2, 3, 1, 0, 4);
        if (w == "list") return tt.LeesLijstTekst(taal, 2, 3, 1, 0, 1);
        if (w == "listhint") return tt.LeesLijstHintTekst(taal, 2, 3, 1, 0, 1);
        if (w == "form") return tt.LeesFormTekst(taal, 2, 3, 1, 0, 1);
        if (w == "qrlabel") return tt.LeesQRLabelTekst(taal, 2, 3, 1, 0, 2);
        if (w == "menu") return tt.LeesMenuTekst(taal, 2, 0, 0, 0, 1);
        if (w == "item") return tt.LeesLijstItemTekst(taal, 0, 1, 0, 0, 7);
        if (w == "iteminlist") return tt.LeesItemInLijstTekst(taal, 2, 3, 1, 0, 7);
        // No expected text equals "?", so a misspelt name in the table of cases fails instead of
        // passing unnoticed.
        return QStringLiteral("?");
    };
    // The stored form caption "&Leden && spelers" loses three "&" characters. The spaces on both
    // sides of "&&" stay, which is why "Leden  spelers" is expected with two spaces.
    const Geval gevallen[] = {
        // ";" becomes one line break in messages and labels only.
        {"message1", "Eerste regel\ntweede regel", "First line\nsecond line"},
        {"message2", "Zonder puntkomma", "No semicolon"},
        {"label", "Naam\nen voornaam", "Name\nand first name"},
        {"status", "Bezig;even geduld", "Busy;please wait"},
        {"list", "Ledenlijst;A-Z", "Members;A-Z"},
        {"qrlabel", "Datum;", "Date;"},
        {"item", "Naam;", "Name;"},
        // Both fields of one kind-13 row.
        {"listhint", "Alle leden", "All members"},
        // Every "&" goes from menu and form captions, so "&&" vanishes as well; other kinds keep it.
        {"form", "Leden  spelers", "Members  players"},
        {"menu", "Leden", "Members"},
        {"iteminlist", "Mijn&kop", "My&heading"},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(lees(g.wat, TaalNederlands), g.gelezenNl) << g.wat;
        EXPECT_EQ(lees(g.wat, TaalEngels), g.gelezenEn) << g.wat;
    }
}

TEST_F(TextLookups, MissingTextIsEmptyAndKindsAreApart)
{
    EXPECT_EQ(teksten.LeesMessageBoxTekst(TaalNederlands, test::ProefBericht(Proef, 99)), QString());
    // Message 1 exists in languages 1 and 2. Asking for it in language 3 must not fall back on
    // either of them.
    EXPECT_EQ(teksten.LeesMessageBoxTekst(3, test::ProefBericht(Proef, 1)), QString()); // a language without rows
    EXPECT_EQ(teksten.LeesMessageBoxTekst(TaalNederlands, test::ProefBericht(2, 3, 1, 1, 1)), QString()); // other Prog
    // Message 1 and status text 1 of one dialog are different texts; there is no status text 2.
    EXPECT_NE(teksten.LeesStatusBarTekst(TaalNederlands, test::ProefStatus(Proef, 1)), teksten.LeesMessageBoxTekst(TaalNederlands, test::ProefBericht(Proef, 1)));
    // Number 2 does exist as a message of this dialog, so a look-up that left the kind out of its
    // key would find a text here.
    EXPECT_EQ(teksten.LeesStatusBarTekst(TaalNederlands, test::ProefStatus(Proef, 2)), QString());
    // Label 4 is stored and label 5 is not. The flag gevonden is what tells a missing row from a
    // stored row without text.
    const TekstRegel r = teksten.Lees(TaalNederlands, 2, 3, 1, 0, soorttekst::Label, 5);
    EXPECT_FALSE(r.gevonden);
    EXPECT_TRUE(r.Tekst.isEmpty() && r.HintTekst.isEmpty());
}

TEST_F(TextLookups, GenericReadGivesTheStoredRowUnchanged)
{
    // LeesLabelTekst turns the ";" of this same row into a line break; Lees leaves it, so a caller
    // of Lees has to apply the rules of the kind itself.
    const TekstRegel r = teksten.Lees(TaalEngels, 2, 3, 1, 0, soorttekst::Label, 4);
    EXPECT_TRUE(r.gevonden);
    EXPECT_EQ(r.Tekst, QStringLiteral("Name;and first name"));
    EXPECT_EQ(r.HintTekst, QStringLiteral("hint"));
}

TEST_F(TextLookups, AChangedTableIsSeenAtOnce)
{
    // This first read matters: had the table kept the text, the old words would come back after
    // the update below.
    EXPECT_EQ(teksten.LeesMessageBoxTekst(TaalEngels, test::ProefBericht(Proef, 2)), QStringLiteral("No semicolon"));
    // Written with bare numbers: Taal 2 is English and SoortTekstItem 11 is the kind MessageBox.
    // The WHERE values have to name the full key, or neighbouring texts would change too.
    t.db.updateRows(QStringLiteral("Teksten"), {{"Taal", 2}, {"Hoofdmenu", 2}, {"Menu", 3}, {"Submenu", 1}, {"Prog", 0}, {"SoortTekstItem", 11}, {"VolgNr", 2}},
                    {{"Tekst", "Changed"}});
    EXPECT_EQ(teksten.LeesMessageBoxTekst(TaalEngels, test::ProefBericht(Proef, 2)), QStringLiteral("Changed"));
    t.db.exec(QStringLiteral("DELETE FROM Teksten WHERE Taal = 2"));
    EXPECT_EQ(teksten.LeesMessageBoxTekst(TaalEngels, test::ProefBericht(Proef, 2)), QString());
}

TEST_F(TextLookups, ARememberingTableReadsEachRowOnceAndKeepsCoordinatesAndKindsApart)
{
    // A separate object made from the plain table. The test goes on using both side by side, one
    // with a memory and one without.
    const TekstTabel onthoudend = teksten.Onthoudend();
    // The same texts as the table, each coordinate, language and kind its own.
    EXPECT_EQ(onthoudend.LeesMessageBoxTekst(TaalEngels, test::ProefBericht(Proef, 1)), QStringLiteral("First line\nsecond line"));
    // Differs from the read before it in language alone, as the status text further on differs
    // from message 1 in kind alone. A memory key without one of these parts would return the text
    // read earlier.
    EXPECT_EQ(onthoudend.LeesMessageBoxTekst(TaalNederlands, test::ProefBericht(Proef, 1)), QStringLiteral("Eerste regel\ntweede regel"));
    EXPECT_EQ(onthoudend.LeesMessageBoxTekst(TaalEngels, test::ProefBericht(Proef, 2)), QStringLiteral("No semicolon"));
    EXPECT_EQ(onthoudend.LeesStatusBarTekst(TaalEngels, test::ProefStatus(Proef, 1)), QStringLiteral("Busy;please wait"));
    EXPECT_EQ(onthoudend.LeesLijstHintTekst(TaalEngels, 2, 3, 1, 0, 1), QStringLiteral("All members"));
    // Asks for a message that does not exist yet, so that the absence itself is remembered. The
    // row is added further down and must stay unseen by this object.
    EXPECT_EQ(onthoudend.LeesMessageBoxTekst(TaalEngels, test::ProefBericht(Proef, 99)), QString());
    EXPECT_FALSE(onthoudend.Lees(TaalEngels, 2, 3, 1, 0, soorttekst::MessageBox, 99).gevonden);

    // What it read stands, also a text found missing; the table itself sees every change at once,
    // and so does a remembering table made afterwards.
    t.db.updateRows(QStringLiteral("Teksten"), {{"Taal", 2}, {"Hoofdmenu", 2}, {"Menu", 3}, {"Submenu", 1}, {"Prog", 0}, {"SoortTekstItem", 11}, {"VolgNr", 2}},
                    {{"Tekst", "Changed"}});
    t.tekst(TaalEngels, 2, 3, 1, 0, soorttekst::MessageBox, 99, "Late");
    // Message 2 was read above, before the update, so the remembered words stand although the row
    // now says "Changed".
    EXPECT_EQ(onthoudend.LeesMessageBoxTekst(TaalEngels, test::ProefBericht(Proef, 2)), QStringLiteral("No semicolon"));
    EXPECT_EQ(onthoudend.LeesMessageBoxTekst(TaalEngels, test::ProefBericht(Proef, 99)), QString());
    EXPECT_EQ(teksten.LeesMessageBoxTekst(TaalEngels, test::ProefBericht(Proef, 2)), QStringLiteral("Changed"));
    // Made after the row was added and with an empty memory of its own, so it finds the text that
    // the older remembering table still reports as missing.
    EXPECT_EQ(teksten.Onthoudend().LeesMessageBoxTekst(TaalEngels, test::ProefBericht(Proef, 99)), QStringLiteral("Late"));
    // A row not asked before is read now; a copy shares what was read.
    const TekstTabel kopie = onthoudend;
    // The label is read here for the first time, and through the copy. After the DELETE the
    // original can still return it, which is possible only when both objects use one and the same
    // memory.
    EXPECT_EQ(kopie.LeesLabelTekst(TaalEngels, 2, 3, 1, 0, 4), QStringLiteral("Name\nand first name"));
    t.db.exec(QStringLiteral("DELETE FROM Teksten"));
    EXPECT_EQ(onthoudend.LeesLabelTekst(TaalEngels, 2, 3, 1, 0, 4), QStringLiteral("Name\nand first name"));
    EXPECT_EQ(onthoudend.LeesMessageBoxTekst(TaalEngels, test::ProefBericht(Proef, 1)), QStringLiteral("First line\nsecond line"));
    // The plain table has no memory and finds the emptied table, which confirms that the texts
    // above did not come from the database.
    EXPECT_EQ(teksten.LeesLabelTekst(TaalEngels, 2, 3, 1, 0, 4), QString());
}

TEST_F(TextLookups, AnEmptyStoredTextReadsEmpty)
{
    // Neither Tekst nor HintTekst is given, so the row exists without a text.
    t.db.insertRow(QStringLiteral("Teksten"), {{"Taal", 1}, {"Hoofdmenu", 5}, {"Menu", 0}, {"Submenu", 0}, {"Prog", 0}, {"SoortTekstItem", 11}, {"VolgNr", 1}});
    const TekstRegel r = teksten.Lees(TaalNederlands, 5, 0, 0, 0, soorttekst::MessageBox, 1);
    EXPECT_TRUE(r.gevonden);
    // QString compares a null string and an empty one as equal, so this accepts either of them.
    EXPECT_EQ(r.Tekst, QString());
    // The look-up per kind gives the same empty result as for a missing row. A caller that needs
    // the difference has to use Lees and its flag gevonden.
    EXPECT_EQ(teksten.LeesMessageBoxTekst(TaalNederlands, test::ProefBericht(5, 0, 0, 0, 1)), QString());
}

} // namespace

// A status text or message shown in one language, read again in the other when the language changes:
// its own words there, the same fillings, the same end; what the table does not hold gives nothing.
TEST_F(TextLookups, AShownTextReadsInTheOtherLanguageWithItsFillings)
{
    t.tekst(TaalNederlands, 5, 1, 7, 0, soorttekst::StatusBar, 2, "Verplichtingen aangemaakt: %1 contributies, %2 debiteuren, %3 verkoopboekstukken");
    t.tekst(TaalEngels, 5, 1, 7, 0, soorttekst::StatusBar, 2, "Contribution charges created: %1 contributions, %2 debtors, %3 sales documents");
    // Stored without a place for the number. The case "Herberekenen competitie 3..." therefore
    // checks that a number and dots behind the stored words are carried over to the other
    // language.
    t.tekst(TaalNederlands, 3, 1, 12, 0, soorttekst::StatusBar, 8, "Herberekenen competitie");
    t.tekst(TaalEngels, 3, 1, 12, 0, soorttekst::StatusBar, 8, "Recalculating competition");
    t.tekst(TaalNederlands, 0, 0, 0, 0, soorttekst::StatusBar, 2, "Alle competities herberekend");
    t.tekst(TaalEngels, 0, 0, 0, 0, soorttekst::StatusBar, 2, "Every competition recalculated");
    // Its places in another order in the other language, and a text of fillings alone.
    t.tekst(TaalNederlands, 4, 1, 2, 0, soorttekst::MessageBox, 2, "%1 spelers gesorteerd;%2 in de ranglijst");
    // Shown as "30 spelers gesorteerd\n28 in de ranglijst", the Dutch text yields 30 for %1 and 28
    // for %2. Filled in by number and not by position, the English one becomes "28 ranked\nof 30
    // players sorted".
    t.tekst(TaalEngels, 4, 1, 2, 0, soorttekst::MessageBox, 2, "%2 ranked;of %1 players sorted");
    // A text that is nothing but a place would fit whatever is shown. If it counted, "Competitie
    // De Toren" would come back as "[Competitie De Toren]" and not as the empty text expected
    // below.
    t.tekst(TaalNederlands, 4, 1, 2, 0, soorttekst::MessageBox, 3, "%1");
    t.tekst(TaalEngels, 4, 1, 2, 0, soorttekst::MessageBox, 3, "[%1]");
    // Has no English row, so it is recognised in Dutch but has nothing to be replaced with.
    t.tekst(TaalNederlands, 4, 1, 2, 0, soorttekst::StatusBar, 4, "Alleen in het Nederlands");
    struct Geval {
        const char* getoond;
        const char* engels;
    };
    // The texts are given as they appear on screen: the message has a line break where the table
    // has ";", while the status text still has its ";". Recognising them therefore has to follow
    // the rules of the kind.
    const Geval gevallen[] = {
        {"Verplichtingen aangemaakt: 12 contributies, 9 debiteuren, 9 verkoopboekstukken",
         "Contribution charges created: 12 contributions, 9 debtors, 9 sales documents"},
        {"Herberekenen competitie 3...", "Recalculating competition 3..."},
        {"Alle competities herberekend", "Every competition recalculated"},
        {"Bezig;even geduld", "Busy;please wait"},
        {"Eerste regel\ntweede regel", "First line\nsecond line"},
        {"30 spelers gesorteerd\n28 in de ranglijst", "28 ranked\nof 30 players sorted"},
        // No such text, words after a text, or only in Dutch: nothing.
        {"Competitie De Toren", ""},
        {"Alle competities herberekend behalve één", ""},
        {"Alleen in het Nederlands", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.getoond);
        // fromUtf8 is needed because one of the cases contains "één". An empty result stands for a
        // text that could not be translated.
        EXPECT_EQ(teksten.Vertaal(QString::fromUtf8(g.getoond), TaalNederlands, TaalEngels), QString::fromUtf8(g.engels));
    }
    // The same pair of rows in the opposite direction: neither language has a fixed role as the
    // source.
    EXPECT_EQ(teksten.Vertaal(QStringLiteral("Every competition recalculated"), TaalEngels, TaalNederlands),
              QStringLiteral("Alle competities herberekend"));
}
