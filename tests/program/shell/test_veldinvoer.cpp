// The one rule by which an editor's save takes a box over into its field, for every kind a box may
// hold, in the program's Dutch and English way of writing numbers: what the field cannot take is
// refused with the field's own message (its name, or the text typed, in it), and nothing after the
// refused box is taken.
#include "app/state/veldinvoer.h"
#include "proefsleutels.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace club {

namespace {

// The fields cover the kinds of box one by one. Rating is optional, so an empty box can be told
// from a typed 0, whereas an empty Aantal is simply 0.
struct Proef {
    int Aantal = 0;
    std::optional<int> Rating;
    double Punten = 0;
    db::Currency Bedrag;
    QDate Datum;
    QString Naam;
    QString Letter;
    bool Speelt = false;
    int Soort = 0;
};

// The messages of a dialog that does not exist, at a place of their own.
constexpr tekst::Plaats Proefplaats = test::ProefPlaats(9, 8, 7, 6);
// The numbers differ, so the text a test sees tells which rule refused the box: "(9,8,7,6 1)" is
// the range of Aantal and "(9,8,7,6 7)" its unreadable text.
constexpr tekst::Bericht BuitenBereik = test::ProefBericht(Proefplaats, 1), RatingBuiten = test::ProefBericht(Proefplaats, 2),
                         GeenGetal = test::ProefBericht(Proefplaats, 3), GeenDatum = test::ProefBericht(Proefplaats, 4),
                         TeLang = test::ProefBericht(Proefplaats, 5), Onleesbaar = test::ProefBericht(Proefplaats, 7),
                         RatingNaam = test::ProefBericht(Proefplaats, 10);

} // namespace

// This specialisation has to stand before the first use of fieldsOf<Proef>, as C++ requires, so it
// precedes the tests that look up fields. The table is a static, which keeps references and
// pointers to its fields valid from one call to the next.
template <>
const FieldTable<Proef>& fieldsOf<Proef>()
{
    // A field can have one message for a value outside its range and another for text it cannot
    // read: Aantal answers "100" with BuitenBereik and "abc" with Onleesbaar. Punten names just
    // the range message, which then also serves for text that is no number. The order of the rows
    // is the order in which boxes are taken over.
    static const FieldTable<Proef> t{
        QStringLiteral("Proef"),
        {},
        {
            TM_FIELD(Proef, Aantal).within(1, 99, BuitenBereik).refusedWith(Onleesbaar),
            TM_FIELD(Proef, Rating).within(0, 3000, RatingBuiten).named(RatingNaam),
            TM_FIELD(Proef, Punten).decimalsShown(1).within(0, 100, GeenGetal),
            TM_FIELD(Proef, Bedrag).refusedWith(GeenGetal),
            TM_FIELD(Proef, Datum).refusedWith(GeenDatum),
            TM_FIELD(Proef, Naam).text(5).refusedWith(TeLang),
            TM_FIELD(Proef, Letter).text(1).upperCase().refusedWith(TeLang),
            TM_FIELD(Proef, Speelt),
            TM_FIELD(Proef, Soort).choice(),
        },
    };
    return t;
}

namespace {

// A message as its key: "(place number)", after "%1".
QString Bericht(tekst::Bericht b)
{
    const tekst::Plaats& p = b.plaats();
    const QString sleutel = QStringLiteral("(%1,%2,%3,%4 %5)").arg(p.Hmnu()).arg(p.Mnu()).arg(p.Smnu()).arg(p.Prog()).arg(b.VolgNr());
    // The typed text is put first by using %2 before %1: "12,55" in a box with one decimal becomes
    // "12,55: 1 (0,0,0,1 170)".
    if (p == tekst::Woorden::plaats) // a message every box shares: "%1" the decimals the box takes, "%2" what was typed
        return QStringLiteral("%2: %1 ") + sleutel;
    // A field's name is a plain word without a key. It fills the %1 of the range message, so that
    // 3001 gives "Rating (9,8,7,6 2)" and not the number typed.
    if (b == RatingNaam)
        return QStringLiteral("Rating");
    return QStringLiteral("%1 ") + sleutel;
}

// The separators are fixed to a decimal comma and a thousands point, whatever the locale of the
// machine that runs the tests.
FormatSettings Nederlands()
{
    return WithSeparatorsOf(FormatSettings{}, QLocale::Dutch);
}

} // namespace

TEST(Veldinvoer, EachKindOfBoxIsTakenByItsFieldsRuleOrRefusedWithItsMessage)
{
    // A case fills either genomen, when the box is taken, or bericht, when it is refused. The null
    // genomen decides which half of the checks runs.
    struct Geval {
        const Field<Proef>* veld;
        const char* tekst;
        std::function<bool(const Proef&)> genomen; // nullptr: refused
        const char* bericht = nullptr;
    };
    const Field<Proef>& aantal = fieldOf<&Proef::Aantal>();
    const Field<Proef>& rating = fieldOf<&Proef::Rating>();
    const Field<Proef>& punten = fieldOf<&Proef::Punten>();
    const Field<Proef>& bedrag = fieldOf<&Proef::Bedrag>();
    const Field<Proef>& datum = fieldOf<&Proef::Datum>();
    const Field<Proef>& naam = fieldOf<&Proef::Naam>();
    const Field<Proef>& letter = fieldOf<&Proef::Letter>();
    // Several cases sit on a limit: "Bosch" has just the five characters Naam allows and "Bosman"
    // one more, and 100 and 3001 are one above their range. "3-4-2001" is read with the day first,
    // and the lower-case "b" is stored as "B".
    const Geval gevallen[] = {
        {&aantal, " 12 ", [](const Proef& p) { return p.Aantal == 12; }},
        {&aantal, "16x0", nullptr, "16x0 (9,8,7,6 7)"},
        {&aantal, "abc", nullptr, "abc (9,8,7,6 7)"},
        {&aantal, "100", nullptr, "100 (9,8,7,6 1)"},
        {&aantal, "", nullptr, " (9,8,7,6 1)"}, // empty is 0, outside 1..99
        {&rating, "", [](const Proef& p) { return !p.Rating; }},
        {&rating, "1650", [](const Proef& p) { return p.Rating == 1650; }},
        {&rating, "3001", nullptr, "Rating (9,8,7,6 2)"},
        {&punten, "12,5", [](const Proef& p) { return p.Punten == 12.5; }},
        {&punten, "", [](const Proef& p) { return p.Punten == 0; }},
        {&punten, "12,55", nullptr, "12,55: 1 (0,0,0,1 170)"}, // one decimal: the shared message says so
        {&punten, "12,50", [](const Proef& p) { return p.Punten == 12.5; }}, // a trailing zero is no decimal
        {&punten, "12.5", nullptr, "12.5 (9,8,7,6 3)"},   // the English point in the Dutch program
        {&punten, "101", nullptr, "101 (9,8,7,6 3)"},
        {&bedrag, "1.234,56", [](const Proef& p) { return p.Bedrag == db::Currency::fromDouble(1234.56); }},
        {&bedrag, "3,257", nullptr, "3,257: 2 (0,0,0,1 171)"},
        {&bedrag, "3,2x", nullptr, "3,2x (9,8,7,6 3)"},
        {&datum, "3-4-2001", [](const Proef& p) { return p.Datum == QDate(2001, 4, 3); }},
        {&datum, "", [](const Proef& p) { return !p.Datum.isValid(); }},
        {&datum, "31-02-2001", nullptr, "31-02-2001 (9,8,7,6 4)"},
        {&naam, "Bosch", [](const Proef& p) { return p.Naam == QStringLiteral("Bosch"); }},
        {&naam, "Bosman", nullptr, "Bosman (9,8,7,6 5)"},
        {&letter, "b", [](const Proef& p) { return p.Letter == QStringLiteral("B"); }},
    };
    for (const Geval& g : gevallen) {
        // The checks below are shared by all cases, so the trace adds the column and the typed
        // text to a failure.
        SCOPED_TRACE(g.veld->column.toStdString() + " \"" + g.tekst + "\"");
        test::ScriptedUi ui;
        const Invoerregels regels{Nederlands(), QDate(2024, 1, 1), Bericht, &ui};
        Proef p;
        p.Aantal = 5;
        VeldInvoer<Proef> in;
        // Vul fills the boxes from the record and leaves them unmodified. Then zet changes the one
        // box under test and marks it as modified, so the others are neither checked nor taken.
        in.Vul(p, regels.formaat);
        in.Tekst(*g.veld).zet(QString::fromLatin1(g.tekst));
        Proef uit = p;
        // NeemOver returns the field it refused, or nullptr when everything was taken. The tests
        // compare addresses, so the very field from the table must come back.
        const Field<Proef>* geweigerd = NeemOver(in, uit, regels);
        if (g.genomen) {
            EXPECT_EQ(geweigerd, nullptr);
            EXPECT_TRUE(g.genomen(uit));
            EXPECT_TRUE(ui.messages.empty());
        } else {
            EXPECT_EQ(geweigerd, g.veld);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].first, MessageKind::Warning);
            EXPECT_EQ(ui.messages[0].second.toStdString(), g.bericht);
        }
    }
}

TEST(Veldinvoer, BoxesShowTheirNumbersDatesAndAmountsAsTheProgramsLanguageWritesThem)
{
    Proef p;
    p.Punten = 1234.5;
    p.Bedrag = db::Currency::fromDouble(12.5);
    p.Datum = QDate(2001, 4, 3);
    // The same record goes through both languages. Points show no thousands separator and amounts
    // keep two decimals, while the date reads the same in both.
    for (const auto& [fs, punten, bedrag] : {std::tuple{Nederlands(), "1234,5", "12,50"},
                                             std::tuple{WithSeparatorsOf(FormatSettings{}, QLocale::English), "1234.5", "12.50"}}) {
        VeldInvoer<Proef> in;
        in.Vul(p, fs);
        EXPECT_EQ(in.Tekst<&Proef::Punten>().tekst, QString::fromLatin1(punten));
        EXPECT_EQ(in.Tekst<&Proef::Bedrag>().tekst, QString::fromLatin1(bedrag));
        EXPECT_EQ(in.Tekst<&Proef::Datum>().tekst, QStringLiteral("03-04-2001"));
        EXPECT_EQ(in.Tekst<&Proef::Rating>().tekst, QString()); // none
        // Filling a box is not a change by the user; otherwise opening a dialog and saving it
        // would count as an edit.
        EXPECT_FALSE(in.Gewijzigd(fieldOf<&Proef::Punten>()));
    }
}

TEST(Veldinvoer, TheFirstRefusedBoxStopsTheTakeOverAndOnlyModifiedBoxesCount)
{
    test::ScriptedUi ui;
    const Invoerregels regels{Nederlands(), QDate(2024, 1, 1), Bericht, &ui};
    Proef p;
    p.Aantal = 5;
    p.Naam = QStringLiteral("Oud");
    VeldInvoer<Proef> in;
    in.Vul(p, regels.formaat);
    // Assigning tekst directly leaves the modified mark off, unlike zet. The seven characters
    // would be refused by the limit of five if the box were looked at.
    in.Tekst<&Proef::Naam>().tekst = QStringLiteral("Te lang"); // not modified: not taken, not checked
    in.Tekst<&Proef::Aantal>().zet(QStringLiteral("7"));
    in.Tekst<&Proef::Punten>().zet(QStringLiteral("x"));
    in.Tekst<&Proef::Letter>().zet(QStringLiteral("c"));
    in.Vink<&Proef::Speelt>() = true;
    // The take-over works on a copy, because a refusal does not undo the fields before it: here
    // uit already holds Aantal 7 when Punten is refused, while p is still whole.
    Proef uit = p;
    EXPECT_EQ(NeemOver(in, uit, regels), &fieldOf<&Proef::Punten>());
    EXPECT_EQ(uit.Aantal, 7);
    EXPECT_EQ(uit.Naam, QStringLiteral("Oud"));
    EXPECT_TRUE(uit.Letter.isEmpty()) << "nothing after the refused box is taken";
    // With every box (a new row), the unmodified name is checked too.
    in.Tekst<&Proef::Punten>().zet(QStringLiteral("2"));
    ui.messages.clear();
    // Start again from the untouched record, so that nothing from the refused attempt can make the
    // next result look right.
    uit = p;
    EXPECT_EQ(NeemOver(in, uit, regels, true), &fieldOf<&Proef::Naam>());
    uit = p;
    in.Tekst<&Proef::Naam>().tekst = QStringLiteral("Nieuw");
    // The name is still not marked as modified, but with the last argument true that makes no
    // difference, and "Nieuw" just fits in five characters. Now the boxes after it are reached
    // too, so Speelt and Letter arrive.
    EXPECT_EQ(NeemOver(in, uit, regels, true), nullptr);
    EXPECT_TRUE(uit.Speelt);
    EXPECT_EQ(uit.Letter, QStringLiteral("C"));
}

TEST(Veldinvoer, ADialogSaysTheDescriptionsMessagesItNamesInItsOwnWords)
{
    // The replacement differs from TeLang in the last part of its place, 7 instead of 6, which is
    // enough to see in the text which of the two was used.
    constexpr tekst::Bericht eigenTeLang = test::ProefBericht(9, 8, 7, 7, 5);
    const Invoerregels regels = InEigenWoorden(Invoerregels{Nederlands(), QDate(2024, 1, 1), Bericht, nullptr}, {{TeLang, eigenTeLang}});
    EXPECT_EQ(regels.bericht(TeLang), QStringLiteral("%1 (9,8,7,7 5)"));
    EXPECT_EQ(regels.bericht(GeenDatum), QStringLiteral("%1 (9,8,7,6 4)")) << "a message it does not name, as it stands";
    EXPECT_EQ(regels.bericht(tekst::Woorden::GetalTeVeelDecimalen), Bericht(tekst::Woorden::GetalTeVeelDecimalen));
    // WeigeringsBericht builds the text and returns it, so no ui is needed here. It fills the
    // typed text into the dialog's own wording, not into that of the field table.
    EXPECT_EQ(WeigeringsBericht(fieldOf<&Proef::Naam>(), QStringLiteral("Bosman"), regels), QStringLiteral("Bosman (9,8,7,7 5)"));
}

} // namespace club
