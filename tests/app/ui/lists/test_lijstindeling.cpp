// The layout of one list as the two layout editors read, change and save it.
#include "app/lists/lijstindeling.h"
#include "app/lists/lijstitems.h"
#include "listuihulp.h"
#include "clubbouwer.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

// One row of ItemsInLijst to be made. Mind the two numbers: item goes into the column VolgNr,
// while volgNr, the position, goes into VolgNrInLijst.
struct Kolom {
    int item;
    bool inLijst;
    int volgNr;
    bool verplicht = false;
    int breedte = 10;
};

// A list of the players menu of its own, so that the test decides every row.
const LijstCoordinaten EigenLijst{2, 9, 1, 0};

// The fixture writes list layouts directly into the tables, lets LijstIndeling read, change and
// save them, and reads the tables back without LijstIndeling. A mistake that reading and saving
// share therefore cannot hide itself. Tests go through maakLijst, then optionally kolomTekst or
// afwReden, and only then Lees, because a layout holds what was stored when it was read.
struct ListuiLijstIndeling : ::testing::Test {
    Installatie inst;
    // A reference into inst, so inst has to be declared first: members are initialised in the
    // order of declaration.
    db::Database& db = inst.p.db;
    // Language, year, competition and points system, in that order. The year must match the one
    // afwReden() writes, or the reasons of a test belong to another season.
    IndelingContext ctx{TaalNederlands, 2025, 1, 0};

    // With metLijstRij false the list has items but no row in Lijsten, which is how a test gets a
    // layout whose LijstBestaat() is false.
    void maakLijst(const LijstCoordinaten& l, const std::vector<Kolom>& kolommen, bool metLijstRij = true)
    {
        if (metLijstRij)
            db.insertRow(QStringLiteral("Lijsten"), {{"Hoofdmenu", l.HoofdMenu}, {"Menu", l.Menu}, {"Submenu", l.SubMenu},
                                                     {"Prog", l.Prog}, {"VolgNr", 1}});
        for (const Kolom& k : kolommen)
            db.insertRow(QStringLiteral("ItemsInLijst"),
                         {{"Hoofdmenu", l.HoofdMenu}, {"Menu", l.Menu}, {"Submenu", l.SubMenu}, {"Prog", l.Prog},
                          {"VolgNr", k.item}, {"InLijst", k.inLijst}, {"Verplicht", k.verplicht}, {"Uitlijnen", 0},
                          {"AsciiLengte", k.breedte}, {"VolgNrInLijst", k.volgNr}, {"AantalCijfersAchterKomma", 0}});
    }
    void kolomTekst(const LijstCoordinaten& l, int item, const QString& tekst, int taal = TaalNederlands)
    {
        // Kind 15 is the column heading of one item in one list. The same kind is used by
        // leesKolomTekst() below, so the two must change together.
        db.insertRow(QStringLiteral("Teksten"), {{"Taal", taal}, {"Hoofdmenu", l.HoofdMenu}, {"Menu", l.Menu},
                                                 {"Submenu", l.SubMenu}, {"Prog", l.Prog}, {"SoortTekstItem", 15},
                                                 {"VolgNr", item}, {"Tekst", tekst}, {"HintTekst", QString()}});
    }
    // Keeps apart two cases that look alike on screen: nullopt means there is no heading row, an
    // empty string means there is a row with an empty heading.
    std::optional<QString> leesKolomTekst(const LijstCoordinaten& l, int item, int taal = TaalNederlands)
    {
        const auto r = db.findRow(QStringLiteral("Teksten"), {{"Taal", taal}, {"Hoofdmenu", l.HoofdMenu}, {"Menu", l.Menu},
                                                              {"Submenu", l.SubMenu}, {"Prog", l.Prog},
                                                              {"SoortTekstItem", 15}, {"VolgNr", item}});
        if (!r)
            return std::nullopt;
        return r->getString(u"Tekst");
    }
    void afwReden(int groep, int nr, const QString& omschrijving)
    {
        // The builder gets 2025 to agree with ctx. Reasons belong to a competition (groep), so the
        // same number may exist in one competition and be missing in another.
        ClubBouwer(db, 2025).afwReden(groep, nr, omschrijving, {{"Punten", 0.5}});
    }
    // Item number, InLijst and VolgNrInLijst as stored, in stored order (columns first).
    std::vector<std::tuple<int, bool, int>> opgeslagen(const LijstCoordinaten& l)
    {
        std::vector<std::tuple<int, bool, int>> v;
        // InLijst DESC puts the columns before the other items. Both groups are numbered from 1 on
        // saving, so without that first key they would mix; VolgNr as last key makes the order
        // definite when stored positions clash.
        db::Query q = db.query(QStringLiteral("SELECT VolgNr, InLijst, VolgNrInLijst FROM ItemsInLijst WHERE Hoofdmenu = :h "
                                              "AND Menu = :m AND Submenu = :s AND Prog = :p "
                                              "ORDER BY InLijst DESC, VolgNrInLijst, VolgNr"));
        q.bind("h", l.HoofdMenu).bind("m", l.Menu).bind("s", l.SubMenu).bind("p", l.Prog);
        for (const db::Row& r : q.all())
            v.emplace_back(r.getInt(u"VolgNr"), r.getBool(u"InLijst"), r.getInt(u"VolgNrInLijst"));
        return v;
    }
    // The item numbers from the top row down, which makes an expected order readable as one
    // vector.
    std::vector<int> itemNrs(const LijstIndeling& li)
    {
        std::vector<int> v;
        for (const ItemRecord& it : li.Items())
            v.push_back(it.ItemNr);
        return v;
    }
    // Moves shift the rows, so a test that goes on editing looks the row up again by its item
    // number. It gives -1 when the layout does not offer the item.
    int rijVan(const LijstIndeling& li, int item)
    {
        for (int i = 0; i < li.AantalItems(); ++i)
            if (li.Item(i).ItemNr == item)
                return i;
        return -1;
    }
};

} // namespace

TEST_F(ListuiLijstIndeling, ReadsTheColumnsInTheirOrderThenTheOtherItemsByName)
{
    // Columns 8, 2, 12 by VolgNrInLijst; the others are 1 "Voornaam en tussenvoegsel", 9
    // "Telefoonnummer" and 22 "Bondsrating", which sort as 22, 9, 1 whatever their numbers.
    maakLijst(EigenLijst, {{2, true, 2, true}, {8, true, 1}, {12, true, 3}, {1, false, 1}, {9, false, 3}, {22, false, 2}});
    // Only items 2 and 22 get a heading. Item 8 on row 0 gets none, so that the empty heading can
    // be checked beside the filled ones.
    kolomTekst(EigenLijst, 2, QStringLiteral("Achternaam"));
    kolomTekst(EigenLijst, 22, QStringLiteral("Elo"));
    // The list's own text row, kind 13. Its Tekst and HintTekst differ on purpose: Omschrijving()
    // is expected to give the hint.
    db.insertRow(QStringLiteral("Teksten"), {{"Taal", 1}, {"Hoofdmenu", 2}, {"Menu", 9}, {"Submenu", 1}, {"Prog", 0},
                                             {"SoortTekstItem", 13}, {"VolgNr", 1}, {"Tekst", "Eigen lijst"},
                                             {"HintTekst", "Een lijst van de test"}});

    LijstIndeling li;
    li.Lees(db, inst.p.teksten, EigenLijst, ctx);
    EXPECT_EQ(itemNrs(li), (std::vector<int>{8, 2, 12, 22, 9, 1}));
    // Items 8, 2 and 12 are ticked. They take rows 0 to 2, so row 1 is item 2, the mandatory one,
    // and row 3 is item 22.
    EXPECT_EQ(li.AantalAangevinkt(), 3);
    EXPECT_TRUE(li.Item(1).Verplicht);
    EXPECT_EQ(li.Item(1).KolomTekst, QStringLiteral("Achternaam"));
    EXPECT_EQ(li.Item(3).KolomTekst, QStringLiteral("Elo"));
    EXPECT_EQ(li.Item(0).KolomTekst, QString()); // no heading row
    // Naam is the item's general text, shared by the lists; KolomTekst is the heading in this one
    // list. Here row 1 has the heading "Achternaam" while its name comes from the text for item 2.
    EXPECT_EQ(li.Item(1).Naam, inst.p.teksten.LeesLijstItemTekst(1, 0, 1, 0, 0, 2));
    EXPECT_FALSE(li.Item(1).Naam.isEmpty());
    EXPECT_TRUE(li.LijstBestaat());
    EXPECT_EQ(li.Omschrijving(), QStringLiteral("Een lijst van de test"));
    EXPECT_FALSE(li.Gewijzigd());

    // A list that has item rows but no row in Lijsten can still be read: its one item is there,
    // and only LijstBestaat() tells the difference.
    LijstIndeling zonderRij;
    const LijstCoordinaten ander{2, 9, 2, 0};
    maakLijst(ander, {{1, true, 1}}, false);
    zonderRij.Lees(db, inst.p.teksten, ander, ctx);
    EXPECT_FALSE(zonderRij.LijstBestaat());
    EXPECT_EQ(zonderRij.AantalItems(), 1);
}

// The items outside the list sort by name as one run, texts and absence reasons together, capitals
// folded ("aaa" before "Bondsrating", "telefoon" before "Telefoonnummer"); a reason the competition
// no longer has is not offered.
TEST_F(ListuiLijstIndeling, OffersTheOtherItemsAndTheReasonsInOneRunByNameWhateverTheCapitals)
{
    // A reason is stored as item offset plus reason number, so r + 1 is reason 1 of the
    // competition in ctx.
    const int r = lijstitem::AfwRedenOffset;
    afwReden(1, 1, QStringLiteral("aaa"));
    afwReden(1, 2, QStringLiteral("telefoon"));
    afwReden(1, 3, QStringLiteral("Zwart"));
    // This reason belongs to competition 2 while ctx reads competition 1. Item r + 4 is therefore
    // left out, and of the eight stored rows seven are shown.
    afwReden(2, 4, QStringLiteral("andere competitie"));
    maakLijst(EigenLijst, {{2, true, 1}, {1, false, 1}, {9, false, 2}, {22, false, 3}, {r + 1, false, 4}, {r + 2, false, 5},
                           {r + 3, false, 6}, {r + 4, false, 7}});

    LijstIndeling li;
    li.Lees(db, inst.p.teksten, EigenLijst, ctx);
    // Item 2 is the only column and comes first. The rest follow by name: aaa, Bondsrating,
    // telefoon, Telefoonnummer, Voornaam en tussenvoegsel, Zwart. Their stored positions 1 to 6
    // play no part.
    EXPECT_EQ(itemNrs(li), (std::vector<int>{2, r + 1, 22, r + 2, 9, 1, r + 3}));
    EXPECT_EQ(li.Item(3).Naam, QStringLiteral("telefoon"));
}

// The editors once held 100 items; a list may offer every item there is, more than that.
TEST_F(ListuiLijstIndeling, HoldsEveryItemOfAListOfMoreThanAHundredAndSavesThemAll)
{
    // Every item of LijstItems becomes a ticked column, numbered 1 to n by item number, so the
    // order on screen is known beforehand.
    std::vector<Kolom> kolommen;
    db::Query q = db.query(QStringLiteral("SELECT ItemNr FROM LijstItems ORDER BY ItemNr"));
    int n = 0;
    for (const db::Row& r : q.all()) {
        ++n;
        kolommen.push_back({r.getInt(u"ItemNr"), true, n, false, 8});
    }
    ASSERT_GT(n, 100);
    // Reason items are offered only if the competition has the reason. Without these rows they
    // would drop out when reading, and the count below would not reach n.
    for (const Kolom& k : kolommen)
        if (k.item > lijstitem::AfwRedenOffset)
            afwReden(1, k.item - lijstitem::AfwRedenOffset, QStringLiteral("Reden %1").arg(k.item - lijstitem::AfwRedenOffset));
    maakLijst(EigenLijst, kolommen);

    LijstIndeling li;
    li.Lees(db, inst.p.teksten, EigenLijst, ctx);
    ASSERT_EQ(li.AantalItems(), n);
    EXPECT_EQ(li.AantalAangevinkt(), n);

    // The last item climbs to the top, one place at a time; then two items leave the list.
    const int laatste = li.Item(n - 1).ItemNr;
    int rij = n - 1;
    // Omhoog() returns the row the item has moved to, which must be used for the next step; with
    // the old row the loop would start to move a neighbour. KanOmhoog() turns false on row 0 and
    // ends it.
    while (li.KanOmhoog(rij))
        rij = li.Omhoog(rij);
    EXPECT_EQ(rij, 0);
    EXPECT_EQ(li.Item(0).ItemNr, laatste);
    // Unticking leaves the item on its row until the layout is read again. Rows 5 and 105 of
    // getoond below are therefore still these two items.
    EXPECT_EQ(li.ZetVinkje(5, false), LijstIndeling::Uitkomst::Genomen);
    EXPECT_EQ(li.ZetVinkje(105, false), LijstIndeling::Uitkomst::Genomen);
    // Taken before saving, as the order on screen that the stored layout has to follow.
    const std::vector<int> getoond = itemNrs(li);
    li.Schrijf(db);

    LijstIndeling weer;
    weer.Lees(db, inst.p.teksten, EigenLijst, ctx);
    ASSERT_EQ(weer.AantalItems(), n);
    EXPECT_EQ(weer.AantalAangevinkt(), n - 2);
    std::vector<int> kolomVolgorde;
    // The expected columns are the rows as shown without the two that were unticked.
    for (int i : getoond)
        if (i != getoond[5] && i != getoond[105])
            kolomVolgorde.push_back(i);
    const std::vector<int> gelezen = itemNrs(weer);
    // After reading again the columns come first, so the first n - 2 rows must equal the expected
    // order exactly.
    EXPECT_EQ(std::vector<int>(gelezen.begin(), gelezen.begin() + (n - 2)), kolomVolgorde);
    // The gaps the two items left at rows 5 and 105 are closed: the positions run from 1 to n - 2.
    for (int i = 0; i < n - 2; ++i)
        EXPECT_EQ(weer.Item(i).VolgNrInLijst, i + 1) << i;
    // The two others are shown by name, numbered in the order they had when saved.
    EXPECT_EQ(weer.Item(n - 2).VolgNrInLijst + weer.Item(n - 1).VolgNrInLijst, 3);
}

TEST_F(ListuiLijstIndeling, WidthIsAWholeNumberFromOneUpAndNeverCrashes)
{
    // Both items start at width 12, a value that no accepted case uses, so a width of 12
    // afterwards means that the input was refused.
    maakLijst(EigenLijst, {{2, true, 1, false, 12}, {9, false, 1, false, 12}});
    // Five characters: widths 5 and up are taken without a word, 1 and 3 are taken with a warning.
    kolomTekst(EigenLijst, 2, QStringLiteral("Naam5"));
    kolomTekst(EigenLijst, 9, QStringLiteral("Telefoon"));
    using U = LijstIndeling::Uitkomst;
    struct Geval {
        const char* veld;
        int rij; // 0: the ticked item with a heading of 5 characters; 1: an item not in the list
        U uitkomst;
        int breedteNa;
    } gevallen[] = {
        {"", 0, U::BreedteLeeg, 12},
        {"   ", 0, U::BreedteLeeg, 12},
        {"0", 0, U::BreedteOngeldig, 12},
        {"-3", 0, U::BreedteOngeldig, 12},
        {"abc", 0, U::BreedteOngeldig, 12},
        {"4x", 0, U::BreedteOngeldig, 12},
        {"2.5", 0, U::BreedteOngeldig, 12},
        {"251", 0, U::BreedteOngeldig, 12},
        {"99999999999999", 0, U::BreedteOngeldig, 12},
        {"3", 0, U::BreedteKleinerDanTekst, 3}, // below the heading's length: taken, with a word
        {"1", 0, U::BreedteKleinerDanTekst, 1},
        {" 7 ", 0, U::Genomen, 7},
        {"5", 0, U::Genomen, 5},
        {"250", 0, U::Genomen, 250},
        {"3", 1, U::Genomen, 3}, // not a column: the heading's length does not matter
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.veld);
        // The layout is read afresh for every case. Nothing is saved, so each starts again at
        // width 12 and unmarked.
        LijstIndeling li;
        li.Lees(db, inst.p.teksten, EigenLijst, ctx);
        EXPECT_EQ(li.ZetBreedte(g.rij, QString::fromUtf8(g.veld)), g.uitkomst);
        EXPECT_EQ(li.Item(g.rij).AsciiLengte, g.breedteNa);
        // A width taken with a warning counts as a change just as one taken silently; a refused
        // one leaves the layout unmarked.
        EXPECT_EQ(li.Gewijzigd(), g.breedteNa != 12);
    }
}

TEST_F(ListuiLijstIndeling, DecimalsWarnWhenTheWidthLeavesNoRoomButAreTaken)
{
    // Stored width 6 and decimals 0. The 6 matters for the cases whose width field holds no
    // number.
    maakLijst(EigenLijst, {{51, true, 1, false, 6}});
    using U = LijstIndeling::Uitkomst;
    struct Geval {
        // The value is the choice as stored, not the number of decimals: 0 is the default, 1 is no
        // decimals, 3 is two. The cases fit a need of 4 + entry places, so 5 for entry 1 and 7 for
        // entry 3; entry 4 then does not fit in the stored 6.
        int entry;
        const char* breedteVeld;
        U uitkomst;
    } gevallen[] = {
        {3, "6", U::DecimalenTeBreed},  // two decimals need 7
        {3, "7", U::Genomen},
        {0, "1", U::Genomen},           // the competition's default: no check
        {1, "4", U::DecimalenTeBreed},  // no decimals, yet four places and the width of a point
        {1, "5", U::Genomen},
        {1, "abc", U::Genomen},         // not a number: the stored width 6 counts
        {4, "abc", U::DecimalenTeBreed},
        {4, "", U::DecimalenTeBreed},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.entry << " " << g.breedteVeld);
        LijstIndeling li;
        li.Lees(db, inst.p.teksten, EigenLijst, ctx);
        // The width is passed as the text of its field, since the user may have typed a new one
        // that the layout does not hold yet.
        EXPECT_EQ(li.ZetDecimalen(0, g.entry, QString::fromUtf8(g.breedteVeld)), g.uitkomst);
        // The outcome DecimalenTeBreed is a warning only: the choice is stored in the item in
        // every case.
        EXPECT_EQ(li.Item(0).AantalCijfersAchterKomma, g.entry);
        // The stored value is 0, so choosing entry 0 changes nothing and may not mark the layout.
        EXPECT_EQ(li.Gewijzigd(), g.entry != 0);
    }
}

TEST_F(ListuiLijstIndeling, TicksKeepMandatoryItemsAndTheLastColumnAndMarkChanges)
{
    maakLijst(EigenLijst, {{2, true, 1, true}, {8, true, 2}, {9, false, 1}});
    LijstIndeling li;
    li.Lees(db, inst.p.teksten, EigenLijst, ctx);
    using U = LijstIndeling::Uitkomst;

    // A refused tick must leave no trace: the item stays ticked and the layout unmarked, or
    // closing would ask to save nothing.
    EXPECT_EQ(li.ZetVinkje(0, false), U::Verplicht);
    EXPECT_TRUE(li.Item(0).Aangevinkt);
    EXPECT_FALSE(li.Gewijzigd());
    // Setting the tick a column already has changes nothing.
    EXPECT_EQ(li.ZetVinkje(1, true), U::Genomen);
    EXPECT_FALSE(li.Gewijzigd());
    EXPECT_EQ(li.ZetVinkje(1, false), U::Genomen);
    EXPECT_TRUE(li.Gewijzigd());

    // The column editor keeps one column: the last ticked item stays, mandatory or not.
    maakLijst({2, 9, 3, 0}, {{8, true, 1}, {12, true, 2}, {9, false, 1}});
    LijstIndeling een;
    // The rule is switched on for this layout before it is read, and it must still hold after
    // Lees().
    een.ZetMinstensEenKolom(true);
    een.Lees(db, inst.p.teksten, {2, 9, 3, 0}, ctx);
    // Item 8 goes, but keeps row 0. Item 12 is thus still on row 1 and is now the only column, so
    // the next call is refused although neither item is mandatory.
    EXPECT_EQ(een.ZetVinkje(0, false), U::Genomen);
    EXPECT_EQ(een.ZetVinkje(1, false), U::LaatsteKolom);
    EXPECT_TRUE(een.Item(1).Aangevinkt);
    EXPECT_EQ(een.AantalAangevinkt(), 1);

    // Headings: an empty one is refused for items 1 to 10 only.
    EXPECT_EQ(li.KolomTekstVerlaten(0, QString()), U::KolomTekstLeeg);
    // Row 2 is item 9, which is not ticked. The refusal goes by the item number, not by whether
    // the item is a column.
    EXPECT_EQ(li.KolomTekstVerlaten(2, QString()), U::KolomTekstLeeg);
    // Item 12 has position 1 and so stands on row 0, above item 1. Its number lies outside 1 to
    // 10, so its filled heading may be emptied.
    maakLijst({2, 9, 4, 0}, {{12, true, 1}, {1, true, 2}});
    kolomTekst({2, 9, 4, 0}, 12, QStringLiteral("E-mail"));
    LijstIndeling kop;
    kop.Lees(db, inst.p.teksten, {2, 9, 4, 0}, ctx);
    EXPECT_EQ(kop.KolomTekstVerlaten(0, QString()), U::Genomen);
    EXPECT_EQ(kop.Item(0).KolomTekst, QString());
    EXPECT_TRUE(kop.Gewijzigd());
}

TEST_F(ListuiLijstIndeling, MovesOnlyTickedItemsWithinTheList)
{
    maakLijst(EigenLijst, {{2, true, 1}, {8, true, 2}, {9, false, 1}});
    LijstIndeling li;
    li.Lees(db, inst.p.teksten, EigenLijst, ctx);
    EXPECT_FALSE(li.KanOmhoog(0));
    EXPECT_TRUE(li.KanOmlaag(0));
    EXPECT_FALSE(li.KanOmlaag(2)); // last row
    EXPECT_FALSE(li.KanOmhoog(2)); // not ticked
    // A move that is not allowed returns the row it was given, so a caller can select the result
    // without checking first.
    EXPECT_EQ(li.Omhoog(2), 2);
    EXPECT_FALSE(li.Gewijzigd());
    // A ticked item may pass an item outside the list: 8 goes below 9, giving 2, 9, 8. Only the
    // item that moves has to be ticked, not its neighbour.
    EXPECT_EQ(li.Omlaag(1), 2);
    EXPECT_EQ(itemNrs(li), (std::vector<int>{2, 9, 8}));
    EXPECT_TRUE(li.Gewijzigd());
    // Rows outside 0 to 2 come back unchanged as well, including the -1 of an empty selection.
    EXPECT_EQ(li.Omhoog(-1), -1);
    EXPECT_EQ(li.Omlaag(7), 7);
}

TEST_F(ListuiLijstIndeling, SavingNumbersTheColumnsAndTheRestInTheOrderShown)
{
    // Stored numbers with gaps and a clash; after saving they follow the order on screen.
    maakLijst(EigenLijst, {{2, true, 5, true}, {8, true, 9}, {12, true, 9}, {1, false, 7}, {9, false, 7}, {22, false, 3}});
    kolomTekst(EigenLijst, 2, QStringLiteral("Naam"));
    // A heading in another language, there to show that saving touches only the language of ctx.
    kolomTekst(EigenLijst, 2, QStringLiteral("Surname"), TaalEngels);
    LijstIndeling li;
    li.Lees(db, inst.p.teksten, EigenLijst, ctx);
    // Items 8 and 12 both have position 9, and the lower item number comes first. The others
    // follow by name, so their clash on 7 does not matter.
    ASSERT_EQ(itemNrs(li), (std::vector<int>{2, 8, 12, 22, 9, 1}));

    li.Omhoog(2);                            // 2, 12, 8, ...
    // From here rows are looked up by item number, because the move above has changed which item
    // stands where.
    li.ZetVinkje(rijVan(li, 9), true);       // 9 joins at its place: 2, 12, 8, 22, 9, 1
    li.ZetVinkje(rijVan(li, 8), false);      // 8 leaves
    li.KolomTekstWijzigt(rijVan(li, 2), QStringLiteral("Achternaam"));
    li.KolomTekstWijzigt(rijVan(li, 9), QStringLiteral("Tel."));
    li.ZetBreedte(rijVan(li, 12), QStringLiteral("30"));
    li.ZetUitlijnen(rijVan(li, 12), 2);
    ASSERT_TRUE(li.Gewijzigd());
    li.Schrijf(db);
    EXPECT_TRUE(li.Gewijzigd()); // saving leaves the mark to the caller

    // On screen the order is 2, 12, 8, 22, 9, 1 with 2, 12 and 9 ticked. The two groups are
    // numbered separately, each from 1 in that order: 2, 12, 9 and then 8, 22, 1.
    EXPECT_EQ(opgeslagen(EigenLijst), (std::vector<std::tuple<int, bool, int>>{
                                          {2, true, 1}, {12, true, 2}, {9, true, 3},
                                          {8, false, 1}, {22, false, 2}, {1, false, 3}}));
    // Width and alignment were set on row 1, where item 12 had moved. They must land in the row of
    // item 12 and not in that of the item that stood there before.
    const auto r12 = db.findRow(QStringLiteral("ItemsInLijst"),
                                {{"Hoofdmenu", 2}, {"Menu", 9}, {"Submenu", 1}, {"Prog", 0}, {"VolgNr", 12}});
    ASSERT_TRUE(r12);
    EXPECT_EQ(r12->getInt(u"AsciiLengte"), 30);
    EXPECT_EQ(r12->getInt(u"Uitlijnen"), 2);
    // Headings: changed in the current language only; a missing one is made.
    EXPECT_EQ(leesKolomTekst(EigenLijst, 2), QStringLiteral("Achternaam"));
    EXPECT_EQ(leesKolomTekst(EigenLijst, 2, TaalEngels), QStringLiteral("Surname"));
    EXPECT_EQ(leesKolomTekst(EigenLijst, 9), QStringLiteral("Tel."));
    EXPECT_EQ(leesKolomTekst(EigenLijst, 9, TaalEngels), std::nullopt);
}

TEST_F(ListuiLijstIndeling, AFailingSaveWritesNothing)
{
    maakLijst(EigenLijst, {{2, true, 1}, {8, true, 2}, {9, false, 1}});
    // The heading row must exist: saving then updates it, and the trigger below fires on updates
    // only. A missing heading would be inserted and pass the trigger.
    kolomTekst(EigenLijst, 8, QStringLiteral("Plaats"));
    LijstIndeling li;
    li.Lees(db, inst.p.teksten, EigenLijst, ctx);
    // One change to the positions and one to a heading, so that the save has work in both tables.
    li.Omlaag(0);
    li.KolomTekstWijzigt(rijVan(li, 8), QStringLiteral("Woonplaats"));
    // The changes so far are in memory only, so this is still the layout as it was made.
    const auto voor = opgeslagen(EigenLijst);
    // The heading is written after the layout rows: its refusal must undo them.
    db.exec(QStringLiteral("CREATE TRIGGER weiger BEFORE UPDATE ON Teksten BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(li.Schrijf(db), db::DbError);
    EXPECT_EQ(opgeslagen(EigenLijst), voor);
    EXPECT_EQ(leesKolomTekst(EigenLijst, 8), QStringLiteral("Plaats"));
}

TEST_F(ListuiLijstIndeling, ReadingALayoutMakesNoMissingHeading)
{
    maakLijst(EigenLijst, {{2, true, 1}, {8, true, 2}, {9, false, 1}});
    kolomTekst(EigenLijst, 2, QStringLiteral("Naam"));
    // The whole table is counted, so a row added under any item, list or language would show.
    const int teksten = db.count(QStringLiteral("Teksten"));
    LijstIndeling li;
    li.Lees(db, inst.p.teksten, EigenLijst, ctx);
    // The column without a heading row shows an empty heading; only storing the layout makes the row.
    EXPECT_TRUE(li.Item(rijVan(li, 8)).KolomTekst.isEmpty());
    EXPECT_EQ(li.Item(rijVan(li, 2)).KolomTekst, QStringLiteral("Naam"));
    EXPECT_EQ(leesKolomTekst(EigenLijst, 8), std::nullopt);
    EXPECT_EQ(db.count(QStringLiteral("Teksten")), teksten);
    // Nothing was changed in this layout, yet saving it makes the missing heading rows: empty
    // ones, and in the language of ctx only.
    li.Schrijf(db);
    EXPECT_EQ(leesKolomTekst(EigenLijst, 8), QString());
    EXPECT_EQ(leesKolomTekst(EigenLijst, 8, TaalEngels), std::nullopt);
    EXPECT_EQ(leesKolomTekst(EigenLijst, 9), QString()) << "an item left out of the list keeps its heading row too";
}

TEST_F(ListuiLijstIndeling, AbsenceReasonsShowOnlyWhereTheCompetitionHasThem)
{
    const LijstCoordinaten rating{3, 2, 2, 0};
    // This is one of the shipped lists, unlike EigenLijst. Its rows are removed first so that the
    // test decides what it contains.
    db.deleteRows(QStringLiteral("ItemsInLijst"), {{"Hoofdmenu", 3}, {"Menu", 2}, {"Submenu", 2}, {"Prog", 0}});
    db.deleteRows(QStringLiteral("Lijsten"), {{"Hoofdmenu", 3}, {"Menu", 2}, {"Submenu", 2}, {"Prog", 0}});
    // Items 201, 202 and 203 are the reasons 1, 2 and 3. Reason 1 is a column with width 5; the
    // other two are outside the list.
    maakLijst(rating, {{2, true, 1}, {201, true, 2, false, 5}, {202, false, 1}, {203, false, 2}});
    afwReden(1, 1, QStringLiteral("Ziek"));
    afwReden(1, 2, QStringLiteral("Vakantie"));
    afwReden(2, 3, QStringLiteral("Werk"));

    // Reads the same stored rows for another competition or points system, so that differences in
    // the result come from the context alone.
    auto lees = [&](int groep, int puntenSysteem) {
        LijstIndeling li;
        li.Lees(db, inst.p.teksten, rating, {TaalNederlands, 2025, groep, puntenSysteem});
        return li;
    };
    LijstIndeling zwitsers = lees(1, 0);
    EXPECT_EQ(itemNrs(zwitsers), (std::vector<int>{2, 201, 202}));
    EXPECT_EQ(zwitsers.Item(1).Naam, QStringLiteral("Ziek"));
    EXPECT_EQ(zwitsers.Item(2).Naam, QStringLiteral("Vakantie"));

    // Beunder counts no own reasons as columns; a competition without reason 1 cannot show it.
    EXPECT_EQ(itemNrs(lees(1, 3)), (std::vector<int>{2, 202}));
    // Competition 2 has only reason 3. Item 201 is a ticked column in the table and is still not
    // shown.
    EXPECT_EQ(itemNrs(lees(2, 0)), (std::vector<int>{2, 203}));

    // Saved without it, the hidden column keeps its place and width.
    LijstIndeling zonder = lees(2, 0);
    // Row 1 is item 203 here, as 201 is hidden. After saving, 203 has a place among the columns
    // while 201 still has its tick in the table.
    zonder.ZetVinkje(1, true);
    zonder.Schrijf(db);
    const auto r201 = db.findRow(QStringLiteral("ItemsInLijst"),
                                 {{"Hoofdmenu", 3}, {"Menu", 2}, {"Submenu", 2}, {"Prog", 0}, {"VolgNr", 201}});
    ASSERT_TRUE(r201);
    EXPECT_TRUE(r201->getBool(u"InLijst"));
    EXPECT_EQ(r201->getInt(u"AsciiLengte"), 5);
    // Saving makes heading rows only for the items this layout offered, so the hidden 201 gets
    // none.
    EXPECT_EQ(leesKolomTekst(rating, 201), std::nullopt);
    EXPECT_EQ(leesKolomTekst(rating, 203), QString()); // made on saving, empty
}

TEST_F(ListuiLijstIndeling, ListsOfAMainMenuOfferOneStandingsLayout)
{
    Omgeving kern = Omgeving::Van(inst.p);
    kern.sel.HuidigeTaal = TaalNederlands;
    // Collects submenu and Prog of the lists of one main menu for one kind of standings, and
    // checks on the way that each has a name.
    auto menu = [&](int hoofdMenu, int soort) {
        std::vector<std::pair<int, int>> v; // SubMenu, Prog
        for (const LijstRecord& l : LeesLijstRecords(kern, hoofdMenu, soort)) {
            EXPECT_FALSE(l.Naam.isEmpty()) << l.Menu << "," << l.Submenu << "," << l.Prog;
            v.emplace_back(l.Submenu, l.Prog);
        }
        return v;
    };
    // The shipped layouts: the standings list (3,2,1) has one per kind, the other lists one each.
    EXPECT_EQ(menu(3, 5), (std::vector<std::pair<int, int>>{{1, 5}, {2, 0}, {3, 0}, {4, 0}}));
    // With kind 0 only the first entry differs from the one above: the standings list appears
    // once, with the Prog of the kind asked for, and the other three keep Prog 0.
    EXPECT_EQ(menu(3, 0), (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
    // The kind is passed here too, but the players menu has no standings list, so it yields its
    // three lists regardless.
    const auto spelers = LeesLijstRecords(kern, 2, 5);
    ASSERT_EQ(spelers.size(), 3u);
    EXPECT_EQ(spelers[0].Menu, 2);
    EXPECT_EQ(spelers[1].Menu, 5);
    EXPECT_EQ(spelers[2].Menu, 6);
}
