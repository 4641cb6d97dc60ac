// The columns of the configurable lists from the shipped layouts: order, headings, the own absence
// reasons, the team headings, decimals, alignment and the pixel width formula.
#include "app/lists/lijstkolommen.h"
#include "lijsthulp.h"
#include "tekst/listwords.h"

using namespace club;

namespace {

using Lijsten = test::LijstTest;

// Returns the item numbers in column order, so one comparison with a list catches a missing, an
// extra and a misplaced column alike.
std::vector<int> Items(const LijstKolommen& k)
{
    std::vector<int> v;
    for (const LijstItemRec& c : k.Kolommen)
        v.push_back(c.VolgNr);
    return v;
}

// The pointer leads into k.Kolommen, so it is valid only as long as k lives and its columns stay
// unchanged. It is null when the item has no column; a test that is not sure of the column has to
// check that before it dereferences.
const LijstItemRec* Kolom(const LijstKolommen& k, int item)
{
    for (const LijstItemRec& c : k.Kolommen)
        if (c.VolgNr == item)
            return &c;
    return nullptr;
}

// Shows item `item` of list `l` as its column number `positie` with the given stored values.
void Toon(Programma& p, const LijstIdentiteit& l, int item, int positie, int ascii = 8, int decimalen = 0, int uitlijnen = 2)
{
    // A shipped layout may already hold the item, so the row is updated first and inserted only
    // when the update matched nothing. Calling Toon again for the same list and item therefore
    // overwrites the earlier values, which the width test relies on.
    const int n = p.db.updateRows(QStringLiteral("ItemsInLijst"),
                                  {{"HoofdMenu", l.HoofdMenu}, {"Menu", l.Menu}, {"SubMenu", l.SubMenu}, {"Prog", l.Prog}, {"VolgNr", item}},
                                  {{"InLijst", true}, {"VolgNrInLijst", positie}, {"AsciiLengte", ascii},
                                   {"AantalCijfersAchterKomma", decimalen}, {"Uitlijnen", uitlijnen}});
    if (n == 0)
        p.db.insertRow(QStringLiteral("ItemsInLijst"),
                       {{"HoofdMenu", l.HoofdMenu}, {"Menu", l.Menu}, {"SubMenu", l.SubMenu}, {"Prog", l.Prog}, {"VolgNr", item},
                        {"InLijst", true}, {"Verplicht", false}, {"VolgNrInLijst", positie}, {"AsciiLengte", ascii},
                        {"AantalCijfersAchterKomma", decimalen}, {"Uitlijnen", uitlijnen}});
}

} // namespace

// Goes through three sources of a heading in turn: the text in the current language, the text of
// one kind of standings, and the user's own text. Every step fills the columns anew, because the
// result holds the headings as they were at the time of the call.
TEST_F(Lijsten, StandingsLayoutGivesItsShownItemsInOrderWithTheirHeadingsInTheCurrentLanguage)
{
    // Kind 2: points, then resistance points.
    const LijstKolommen nl = VulListViewColumns(LijstOmgeving::Van(p), LijstIdentiteit::Ranglijst(2), 0, AantalCijfers{}, 8, 96);
    EXPECT_EQ(Items(nl), (std::vector<int>{50, 1, 2, 51, 58, 63, 60}));
    EXPECT_EQ(nl.AantalLijstKolommen(), 7);
    EXPECT_EQ(nl.Kolommen[0].ItemTekst, QStringLiteral("Nr"));
    EXPECT_EQ(nl.Kolommen[3].ItemTekst, QStringLiteral("Punten"));
    p.sel.HuidigeTaal = TaalEngels;
    const LijstKolommen en = VulListViewColumns(LijstOmgeving::Van(p), LijstIdentiteit::Ranglijst(2), 0, AantalCijfers{}, 8, 96);
    EXPECT_EQ(en.Kolommen[0].ItemTekst, QStringLiteral("No."));
    EXPECT_EQ(en.Kolommen[3].ItemTekst, QStringLiteral("Points"));

    // A kind of its own headings: the team standings count match points.
    p.sel.HuidigeTaal = TaalNederlands;
    const LijstKolommen team = VulListViewColumns(LijstOmgeving::Van(p), LijstIdentiteit::Ranglijst(12), 0, AantalCijfers{}, 8, 96);
    ASSERT_NE(Kolom(team, 51), nullptr);
    EXPECT_EQ(Kolom(team, 51)->ItemTekst, QStringLiteral("Matchp"));
    EXPECT_EQ(Kolom(team, 1), nullptr);

    // The user's own heading and order win.
    tekst(3, 2, 1, 2, 15, 58, QStringLiteral("WP"));
    // Position 0 sorts before item 50, which was the first column until now, so item 58 moves from
    // the fifth place to the front.
    Toon(p, LijstIdentiteit::Ranglijst(2), 58, 0);
    const LijstKolommen eigen = VulListViewColumns(LijstOmgeving::Van(p), LijstIdentiteit::Ranglijst(2), 0, AantalCijfers{}, 8, 96);
    EXPECT_EQ(eigen.Kolommen[0].VolgNr, 58);
    EXPECT_EQ(eigen.Kolommen[0].ItemTekst, QStringLiteral("WP"));
}

// The items from 201 up stand for absence reasons: item 205 belongs to reason 5, so the reason
// number is the item number less 200. Such a column needs a count of reasons above zero and a
// heading, either its own text or the reason's description.
TEST_F(Lijsten, OwnAbsenceReasonsAreColumnsOnlyWhenTheCompetitionHasThem)
{
    const LijstIdentiteit lijst = LijstIdentiteit::Ranglijst(2);
    Toon(p, lijst, 203, 8);
    Toon(p, lijst, 205, 9);
    Toon(p, lijst, 207, 10);
    Toon(p, lijst, 215, 11); // not an item of this program: never a column
    // The own text differs from the description of reason 3, "Ziekte", so the check further on can
    // tell which of the two became the heading.
    tekst(3, 2, 1, 2, 15, 203, QStringLiteral("Ziek"));
    afwReden(5, QStringLiteral("Vakantie"));
    afwReden(3, QStringLiteral("Ziekte"));

    // With a count of 0 even item 203 stays out, although it has a heading of its own.
    const LijstKolommen zonder = VulListViewColumns(LijstOmgeving::Van(p), lijst, 0, AantalCijfers{}, 8, 96);
    EXPECT_EQ(Items(zonder), (std::vector<int>{50, 1, 2, 51, 58, 63, 60}));

    // The count only tells that there are reasons; it is no upper limit for their numbers. With a
    // count of 2, item 205 still appears for reason 5.
    const LijstKolommen met = VulListViewColumns(LijstOmgeving::Van(p), lijst, 2, AantalCijfers{}, 8, 96);
    // 203 keeps its own heading, 205 takes its reason's description, 207 has neither and is left out.
    EXPECT_EQ(Items(met), (std::vector<int>{50, 1, 2, 51, 58, 63, 60, 203, 205}));
    EXPECT_EQ(Kolom(met, 203)->ItemTekst, QStringLiteral("Ziek"));
    EXPECT_EQ(Kolom(met, 205)->ItemTekst, QStringLiteral("Vakantie"));

    // The reason of another competition or season is not this competition's.
    p.sel.HuidigeGroep = 2;
    // The count stays 2, so only the selected competition differs. Item 205 loses its description
    // and with it its column, while 203 keeps its place because its text belongs to the list and
    // not to a competition.
    const LijstKolommen ander = VulListViewColumns(LijstOmgeving::Van(p), lijst, 2, AantalCijfers{}, 8, 96);
    EXPECT_EQ(Kolom(ander, 205), nullptr);
    EXPECT_NE(Kolom(ander, 203), nullptr);
}

// Builds 111 columns: items 50 to 123 (74), then 1 to 27, then 201 to 210. The low item numbers
// come after the high ones, so the order has to come from the stored position.
TEST_F(Lijsten, ALayoutLongerThanAHundredColumnsIsKeptWhole)
{
    const LijstIdentiteit lijst = LijstIdentiteit::Ratinglijst();
    int positie = 1;
    for (int item = 50; item <= 123; ++item)
        Toon(p, lijst, item, positie++);
    for (int item = 1; item <= 27; ++item)
        Toon(p, lijst, item, positie++);
    // Each of these items needs its reason as well as its place in the layout; without a
    // description it would have no heading and be left out, and the total would fall short of 111.
    for (int item = 201; item <= 210; ++item) {
        afwReden(item - 200, QStringLiteral("Reden %1").arg(item - 200));
        Toon(p, lijst, item, positie++);
    }
    const LijstKolommen k = VulListViewColumns(LijstOmgeving::Van(p), lijst, 10, AantalCijfers{}, 8, 96);
    EXPECT_EQ(k.AantalLijstKolommen(), 74 + 27 + 10);
    EXPECT_EQ(k.Kolommen.back().VolgNr, 210);
    EXPECT_EQ(k.Kolommen.back().ItemTekst, QStringLiteral("Reden 10"));
}

TEST_F(Lijsten, ColumnWidthFollowsFontAndScreenRoundingHalvesToEven)
{
    struct Geval {
        int ascii, font, dpi, pixels;
    };
    // The text part is 0.9 x characters x font x dpi / 96 and the margin is font x dpi / 96. Each
    // is rounded on its own, halves to even, before they are added. For 1 character of 10 points
    // at 120 dpi that is 11 + 12 = 23, where rounding the sum of 23.75 would give 24.
    const Geval gevallen[] = {
        {5, 9, 96, 49},    // 40.5 → 40, + 9
        {15, 9, 96, 131},  // 121.5 → 122, + 9
        {7, 8, 120, 73},   // 63 + 10
        {1, 10, 120, 23},  // 11.25 → 11, + 12.5 → 12
        {3, 10, 120, 46},  // 33.75 → 34, + 12
        {4, 10, 144, 69},  // 54 + 15
        {0, 8, 96, 8},     // the margin alone
        {-20, 8, 96, 0},   // an old layout's negative width shows nothing, never a negative width
    };
    const LijstIdentiteit lijst = LijstIdentiteit::Ratinglijst();
    for (const Geval& g : gevallen) {
        // The same item is put in the same place each time, so the cases differ only in its width
        // and in the font and dpi passed.
        Toon(p, lijst, 53, 4, g.ascii);
        const LijstKolommen k = VulListViewColumns(LijstOmgeving::Van(p), lijst, 0, AantalCijfers{}, g.font, g.dpi);
        ASSERT_NE(Kolom(k, 53), nullptr);
        EXPECT_EQ(Kolom(k, 53)->Breedte, g.pixels) << g.ascii << " characters of " << g.font << " points at " << g.dpi;
        // The stored length comes back as it was, even -20; only the width in pixels is held at
        // zero.
        EXPECT_EQ(Kolom(k, 53)->AsciiLengte, g.ascii);
        int som = 0;
        for (const LijstItemRec& c : k.Kolommen)
            som += c.Breedte;
        // The total must be the sum of the rounded widths, since rounding once over the whole list
        // could differ from what the columns take up.
        EXPECT_EQ(k.LijstBreedte, som);
    }
}

// The stored number of decimals is one higher than the number shown, which leaves 0 free to mean
// the competition's default: 1 gives no decimals and 3 gives two.
TEST_F(Lijsten, StoredDecimalsOverrideTheCompetitionsDefaultsAndAlignmentMapsToTheView)
{
    const LijstIdentiteit lijst = LijstIdentiteit::Stijgerlijst();
    Toon(p, lijst, 57, 1, 8, 0, 0);  // default decimals, left
    Toon(p, lijst, 51, 2, 8, 1, 1);  // no decimals, centred
    Toon(p, lijst, 58, 3, 8, 3, 2);  // two decimals, right
    Toon(p, lijst, 59, 4, 8, 0, 7);  // an unknown alignment shows left
    // The defaults differ between most kinds of value, so item 57 shows that each kind takes its
    // own default, while a stored number replaces all four at once.
    AantalCijfers cijfers;
    cijfers.CijfersPunten = 1;
    cijfers.CijfersPerc = 0;
    cijfers.CijfersWP = 1;
    cijfers.CijfersSB = 2;
    const LijstKolommen k = VulListViewColumns(LijstOmgeving::Van(p), lijst, 0, cijfers, 8, 96);
    EXPECT_EQ(k.Cijfers, cijfers);

    const LijstItemRec& standaard = *Kolom(k, 57);
    EXPECT_EQ(standaard.Aantalcijfers, 1);
    EXPECT_EQ(standaard.AantalcijfersPerc, 0);
    EXPECT_EQ(standaard.AantalcijfersWP, 1);
    EXPECT_EQ(standaard.AantalcijfersSB, 2);
    for (int item : {51, 58}) {
        const LijstItemRec& c = *Kolom(k, item);
        const int d = c.AantalCijfersAchterKomma - 1;
        EXPECT_EQ(c.Aantalcijfers, d);
        EXPECT_EQ(c.AantalcijfersPerc, d);
        EXPECT_EQ(c.AantalcijfersWP, d);
        EXPECT_EQ(c.AantalcijfersSB, d);
    }
    EXPECT_EQ(Kolom(k, 58)->Aantalcijfers, 2);

    // The headings must come in the order of the columns, one for one. The size is asserted first
    // because the loop below indexes both vectors with the same i.
    const std::vector<KolomKop> koppen = KolomKoppen(k);
    ASSERT_EQ(koppen.size(), k.Kolommen.size());
    for (size_t i = 0; i < koppen.size(); ++i) {
        EXPECT_EQ(koppen[i].VolgNr, k.Kolommen[i].VolgNr);
        EXPECT_EQ(koppen[i].Tekst, k.Kolommen[i].ItemTekst);
        EXPECT_EQ(koppen[i].Breedte, k.Kolommen[i].Breedte);
    }
    auto uitlijning = [&](int item) {
        for (const KolomKop& kop : koppen)
            if (kop.VolgNr == item)
                return kop.Uitlijning;
        ADD_FAILURE() << "no column " << item;
        return Qt::Alignment();
    };
    EXPECT_EQ(uitlijning(57), Qt::AlignLeft);
    EXPECT_EQ(uitlijning(51), Qt::AlignHCenter);
    EXPECT_EQ(uitlijning(58), Qt::AlignRight);
    EXPECT_EQ(uitlijning(59), Qt::AlignLeft);

    // The view is as wide as its columns plus 21, which is 4 more than the 17 passed, but at most
    // 25 less than the first width: 800 gives a limit of 775. In the second call the columns do
    // not fit and the limit of 75 is what remains.
    EXPECT_EQ(LijstViewBreedte(k, 800, 17), std::min(775, k.LijstBreedte + 21));
    EXPECT_EQ(LijstViewBreedte(k, 100, 17), 75);
}

TEST_F(Lijsten, NameColumnsOfATeamCompetitionAreHeadedTeamOrPlayer)
{
    TGroepgegRij c = Zwitsers();
    c.AantalBordenPerpartij = 4;
    c.SorterenOp = 2;
    competitie(c);
    const LijstKolommen teams = VulListViewColumns(LijstOmgeving::Van(p), LijstIdentiteit::Ranglijst(12), 0, AantalCijfers{}, 8, 96);
    EXPECT_EQ(Kolom(teams, 2)->ItemTekst, p.Bericht(tekst::Woorden::Team));
    EXPECT_EQ(Kolom(teams, 2)->ItemTekst, QStringLiteral("Team"));

    Toon(p, LijstIdentiteit::Ranglijst(12), 23, 7);
    // The ranking is changed in this copy of the environment only. Item 2 then goes back from
    // "Team" to "Naam", because the rows are now players, and item 23 is headed as a name too.
    LijstOmgeving metSpelers = LijstOmgeving::Van(p);
    metSpelers.rangschikking = Rangschikking::TeamSpelers;
    const LijstKolommen spelers = VulListViewColumns(metSpelers, LijstIdentiteit::Ranglijst(12), 0, AantalCijfers{}, 8, 96);
    EXPECT_EQ(Kolom(spelers, 2)->ItemTekst, QStringLiteral("Naam"));
    EXPECT_EQ(Kolom(spelers, 23)->ItemTekst, p.Bericht(tekst::Woorden::Naam));

    // A person list is no competition list: its headings stay.
    const LijstKolommen personen = VulListViewColumns(metSpelers, LijstIdentiteit::Spelerlijst(), 0, AantalCijfers{}, 8, 96);
    // The same environment with team players is used here, so only the kind of list can explain
    // that the headings stay as they are.
    EXPECT_EQ(Kolom(personen, 2)->ItemTekst, QStringLiteral("Naam"));
    EXPECT_EQ(Kolom(personen, 1)->ItemTekst, QStringLiteral("Voornaam"));
}

TEST_F(Lijsten, AListThatIsNoneOfTheSevenHasNoColumns)
{
    // These identities lie close to real ones, and some differ from each other in a single number.
    // An unknown list gives an empty result with width 0, not an exception, so a caller can show
    // it without a special case.
    for (const LijstIdentiteit& l : {LijstIdentiteit{2, 2, 1, 0, 4}, LijstIdentiteit{3, 2, 1, 2, 5}, LijstIdentiteit{1, 2, 1, 0, 1},
                                     LijstIdentiteit{3, 2, 1, 2, 0}}) {
        const LijstKolommen k = VulListViewColumns(LijstOmgeving::Van(p), l, 0, AantalCijfers{}, 8, 96);
        EXPECT_EQ(k.AantalLijstKolommen(), 0);
        EXPECT_EQ(k.LijstBreedte, 0);
    }
    for (const LijstIdentiteit& l : {LijstIdentiteit::Spelerlijst(), LijstIdentiteit::Ledenlijst(),
                                     LijstIdentiteit::Toernooispelerslijst(), LijstIdentiteit::Ranglijst(0),
                                     LijstIdentiteit::Ratinglijst(), LijstIdentiteit::Stijgerlijst(), LijstIdentiteit::TPRlijst()})
        EXPECT_GT(VulListViewColumns(LijstOmgeving::Van(p), l, 0, AantalCijfers{}, 8, 96).AantalLijstKolommen(), 0);
}

TEST(KolomnamenSpelers, ColumnsSortOnTheirFieldAndTheRestOnTheSurname)
{
    // Items 0, 50 and 205 have no sort field of their own and fall back on the surname. Item 27
    // names its table because Spelers and Leden both have a Spelernummer, and the bare name would
    // be ambiguous in a query that joins them.
    const std::pair<int, const char*> gevallen[] = {
        {1, "Voornaam"}, {2, "Naam"}, {3, "Voornaam"}, {11, "Faxnummer"}, {13, "DatumBondslid"}, {22, "BondsRating"},
        {23, "Voornaam"}, {25, "Titel"}, {26, "Naam"}, {27, "s.Spelernummer"}, {0, "Naam"}, {50, "Naam"}, {205, "Naam"},
    };
    for (const auto& [item, veld] : gevallen)
        EXPECT_EQ(KolomnamenSpelers(item), QLatin1String(veld)) << item;
}
