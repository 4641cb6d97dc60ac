// The cell texts of the configurable lists, read from rows of the lists' own queries over rows
// written into Spelers, Leden, Lidmschp, LedenGrp and Afgelint.
#include "app/lists/lijstcellen.h"
#include "lijsthulp.h"

using namespace club;

namespace {

const QString nb = QString(HtmlBlank);

// Fixture for all the cell tests: two persons with their membership, entry in the competition and
// standings row. Member 101 (person 7) has a value for nearly each item, member 102 (person 8) has
// no games. Tests that need more rows give them rank 5 or higher, so that these two stay at index
// 0 and 1 of the list.
struct Cellen : test::LijstTest {
    Cellen()
    {
        // Two sub-groups and the mark "*" are needed for item 68: the row with SubgroepsEerste "J"
        // reads " B*", the other one " B " with a blank in place of the mark.
        TGroepgegRij c = Zwitsers();
        c.AantalSubgroepen = 2;
        c.CharSubgroepEerste = QStringLiteral("*");
        competitie(c);

        speler(7, QStringLiteral("Jan"), QStringLiteral("van"), QStringLiteral("Dijk & Zn"),
               {{"Geslacht", 2}, {"Titel", 1}, {"Geboortedatum", QDate(1990, 3, 4)}, {"Bondsrating", 0}});
        // The member number links the tables: lid ties 101 to person 7, and deelnemer and stand go
        // by 101, not by 7.
        lid(101, 7);
        deelnemer(101, {{"Subgroep", "B"}, {"StartRating", 1800}, {"BarrierePunten", 2.5}, {"BeginPunten", 1}});
        // Scores per colour are stored in half points: ScoreMetWit 3 over 2 games is 3 / (2 x 2) =
        // 75 percent, ScoreMetZwart 1 over 1 game is 50. Values such as 4.5, 12.25 and 10.125 are
        // exact in binary, so they are true halves at the last decimal shown and test the rounding
        // rule itself.
        stand(101, {{"RangNummerIntern", 3}, {"TotaalPunten", 4.5}, {"WaardePunten", 2.5}, {"VorigeWaardePunten", 3.5},
                    {"Bordpunten", 1.25}, {"Percentage", 200.0 / 3}, {"AantalIntPartijen", 3}, {"AantalMetWit", 2},
                    {"ScoreMetWit", 3}, {"ScoreMetZwart", 1}, {"AantalExtPartijen", 1}, {"AantalExtMetWit", 1},
                    {"ScoreExtMetWit", 2}, {"WeerstandsPunten", 12.25}, {"SonnebornBergerPunten", 10.125},
                    {"Rating", 1850}, {"Toernooiprestatie", 1900}, {"AantalWinstMetWit", 1}, {"AantalRemiseMetWit", 1},
                    {"AantalVerliesMetZwart", 1}, {"SubgroepsEerste", "J"}, {"AantalAfwReden1", 1},
                    {"AantalAfwReden5", 2}, {"AantalOneven", 2}, {"ScoreUitAantal", "3/4"}});

        // A player who has played no game yet.
        speler(8, QStringLiteral("Piet"), QString(), QStringLiteral("Jansen"), {{"Geslacht", 1}, {"Titel", 2}});
        lid(102, 8);
        deelnemer(102, {{"Subgroep", "B"}});
        // No games but one bye, with a stored percentage of 0: whether that bye counts decides
        // between "0" and the dash.
        stand(102, {{"RangNummerIntern", 4}, {"Percentage", 0.0}, {"AantalOneven", 1}});

        // Decimals of the list as a whole. They agree with what Kolom fills in for resistance and
        // Sonneborn-Berger points; change both together, or the expected texts may no longer hold.
        cijfers.CijfersPunten = 1;
        cijfers.BreedtePunten = 5;
        cijfers.CijfersWP = 1;
        cijfers.CijfersSB = 2;
    }

    AantalCijfers cijfers;

    // A column of item `item` with `d` decimals for points (and the defaults for the others).
    LijstKolommen Kolommen(const LijstIdentiteit& lijst = LijstIdentiteit::Ranglijst(2))
    {
        // The set starts without columns. That is enough for Cel, which is handed its column;
        // tests that ask by column index fill Kolommen themselves.
        LijstKolommen k;
        k.Lijst = lijst;
        k.Cijfers = cijfers;
        return k;
    }
    // Static, so that Controleer can call it without a fixture object. The default width of 4 is
    // why rank 3 is expected as "   3"; with a width of 2 it would be " 3".
    static LijstItemRec Kolom(int item, int punten, int ascii = 4)
    {
        LijstItemRec c;
        c.VolgNr = item;
        c.AsciiLengte = ascii;
        c.Aantalcijfers = punten;
        // No decimals for percentages: the stored 200 / 3 = 66.67 is shown as 67.
        c.AantalcijfersPerc = 0;
        c.AantalcijfersWP = 1;
        c.AantalcijfersSB = 2;
        return c;
    }
};

// One expected cell. The HTML form has its own field because blanks that must hold a text together
// become no-break spaces there.
struct Geval {
    int item;
    int punten; // decimals of the column's points
    const char* tekst;
    const char* html; // nullptr: as the text
};

// Asks each cell in both forms from the same LijstCellen. The item number goes into the message
// because all cases fail on the same two lines.
void Controleer(LijstCellen& cellen, const db::Row& rij, const std::vector<Geval>& gevallen)
{
    // EXPECT rather than ASSERT inside the loop, so one wrong item does not hide the ones after
    // it.
    for (const Geval& g : gevallen) {
        const LijstItemRec kolom = Cellen::Kolom(g.item, g.punten);
        const QString tekst = QString::fromUtf8(g.tekst);
        const QString html = g.html ? QString::fromUtf8(g.html) : tekst;
        EXPECT_EQ(cellen.Cel(rij, kolom, false, false), tekst) << "item " << g.item;
        EXPECT_EQ(cellen.Cel(rij, kolom, false, true), html) << "item " << g.item << " in HTML";
    }
}

} // namespace

// Runs through the items for a player with games and then for one without. The table fixes two
// rounding rules side by side: points and tie-break values round a half away from zero (4.5 is 5,
// 12.25 is 12.3), value points round it to the even neighbour (2.5 is 2, 3.5 is 4).
TEST_F(Cellen, StandingsRowGivesEveryItemInItsForm)
{
    const std::vector<db::Row> rijen = ranglijst();
    // Stops the test here when a row is missing, as the lines below index rijen[0] and rijen[1].
    ASSERT_EQ(rijen.size(), 2u);
    const LijstKolommen k = Kolommen();
    LijstCellen cellen(LijstOmgeving::Van(p), k);
    Controleer(cellen, rijen[0],
               {
                   {1, 1, "Jan van", "Jan\u00A0van"},
                   {2, 1, "Dijk & Zn", nullptr},               // escaping is the HTML writer's
                   {23, 1, "Jan van Dijk & Zn", "Jan\u00A0van\u00A0Dijk & Zn"},
                   {14, 1, "04-03-1990", nullptr},
                   {24, 1, "Vrouw", nullptr},
                   {25, 1, "WGM", nullptr},                    // a woman's title
                   {27, 1, "7", nullptr},
                   {50, 1, "   3", nullptr},                   // right-aligned in its width
                   {51, 1, "4.5", nullptr},
                   {51, 0, "5", nullptr},                      // points round a half away from zero
                   {51, 3, "4.500", nullptr},
                   {52, 1, "2", nullptr},                      // value points: 2.5 to the even 2
                   {123, 1, "4", nullptr},                     // 3.5 to the even 4
                   {53, 1, "1850", nullptr},
                   {57, 1, "0.0", nullptr},
                   {58, 1, "12.3", nullptr},                   // resistance points: their own decimals
                   {59, 1, "10.13", nullptr},                  // Sonneborn-Berger: theirs
                   {62, 1, "10.1", nullptr},                   // the same field with the points' decimals
                   {60, 1, "67", nullptr},
                   {63, 1, "3", nullptr},
                   {64, 1, " 1", nullptr},                     // 2 x 2 whites - 3 games
                   {65, 1, "75", nullptr},                     // 1.5 of 2 with white
                   {66, 1, "50", nullptr},                     // 0.5 of 1 with black
                   {67, 1, "1", nullptr},
                   {68, 1, " B*", "\u00A0B*"},
                   {70, 1, "1.0", nullptr},
                   {71, 1, "2.5", nullptr},
                   {74, 1, "-", nullptr},
                   {76, 1, "1800", nullptr},
                   {77, 1, "(-)", nullptr},
                   {78, 1, "2", nullptr},
                   {79, 1, "1", nullptr},
                   {80, 1, "1.5", nullptr},                    // a win and a draw with white
                   {81, 1, "0.0", nullptr},
                   {91, 1, "1", nullptr},
                   {93, 1, "1", nullptr},
                   {100, 1, "2", nullptr},
                   {101, 1, "3/4", nullptr},
                   {103, 1, "1.3", nullptr},                   // chess: board points with one decimal
                   {104, 1, "100", nullptr},
                   {105, 1, "1", nullptr},                     // at least round 1
                   {110, 1, "50", nullptr},
                   {111, 1, "100", nullptr},
                   {113, 1, "75", nullptr},                    // 3 of 4 games in and out
                   {116, 1, "4", nullptr},
                   {117, 1, "3", nullptr},
                   {118, 1, "", nullptr},
                   {120, 1, "2.0", nullptr},                   // two byes of 1 point
                   {122, 1, "0", nullptr},
                   {201, 1, "1", nullptr},
                   {203, 1, "", nullptr},
                   {205, 1, "2", nullptr},
                   {0, 1, "", nullptr},
                   {40, 1, "", nullptr},
                   {124, 1, "", nullptr},
                   {200, 1, "", nullptr},
                   {211, 1, "", nullptr},
               });

    // Without games the percentages are a dash; the two in-and-out percentages keep plain blanks.
    Controleer(cellen, rijen[1],
               {
                   {1, 1, "Piet", nullptr},
                   {23, 1, "Piet Jansen", "Piet\u00A0Jansen"},
                   {25, 1, "IM", nullptr},
                   {60, 1, "  -", "\u00A0\u00A0-"},
                   {65, 1, "  -", "\u00A0\u00A0-"},
                   {66, 1, "  -", "\u00A0\u00A0-"},
                   {111, 1, "  -", nullptr},
                   {113, 1, "  -", nullptr},
                   {68, 1, " B ", "\u00A0B\u00A0"},           // not the first of the sub-group
                   {14, 1, "", nullptr},
                   {22, 1, "", nullptr},
               });
}

// The percentage is shown as soon as at least one game counts, otherwise the dash. What counts
// besides played games depends on the competition's switches, which are changed one at a time here
// while the column stays the same.
TEST_F(Cellen, CountedGamesDecideBetweenThePercentageAndTheDash)
{
    const std::vector<db::Row> rijen = ranglijst();
    const LijstItemRec kolom = Kolom(60, 1);
    const LijstKolommen k = Kolommen();
    // Each check builds a new LijstCellen after the competition has changed, so the result does
    // not depend on when the settings are read.
    EXPECT_EQ(LijstCellen(LijstOmgeving::Van(p), k).Cel(rijen[1], kolom, false, false), QStringLiteral("  -"));
    // A bye counts as a game when the competition says so; the stored percentage is shown.
    TGroepgegRij c = p.Competitiegegevens.Gegevens[1];
    // c is a copy; the change takes effect through competitie(c). Member 102 now has 0 games + 1
    // bye = 1, and the stored 0.0 appears as "0".
    c.PercOneven = true;
    competitie(c);
    EXPECT_EQ(LijstCellen(LijstOmgeving::Van(p), k).Cel(rijen[1], kolom, false, false), QStringLiteral("0"));

    // Cancellations beyond the maximum count, the ones within it do not.
    stand(103, {{"RangNummerIntern", 5}, {"Percentage", 25.0}, {"AantalAfzeggingen", 3}});
    speler(9, QStringLiteral("Kees"), QString(), QStringLiteral("Bos"));
    lid(103, 9);
    deelnemer(103);
    // Byes are switched off again, so that from here on only the cancellations can make the
    // difference.
    c.PercOneven = false;
    c.PercAfgezegdNaMax = true;
    // Three cancellations with a maximum of three leave 3 - 3 = 0 that count, hence the dash.
    c.MaxAantalAfzeggingen = 3;
    competitie(c);
    // Member 103 was written after the first read, so the rows are read again; rank 5 puts it at
    // index 2.
    const std::vector<db::Row> na = ranglijst();
    EXPECT_EQ(LijstCellen(LijstOmgeving::Van(p), k).Cel(na[2], kolom, false, false), QStringLiteral("  -"));
    // Now 3 - 2 = 1 cancellation counts and the stored 25 is shown. The rows in na are not read
    // again: the choice is made when the cell is asked for, not in the query.
    c.MaxAantalAfzeggingen = 2;
    competitie(c);
    EXPECT_EQ(LijstCellen(LijstOmgeving::Van(p), k).Cel(na[2], kolom, false, false), QStringLiteral("25"));
}

// Uses the one external game of member 101, played with white. Counting it moves the white items:
// (3 + 2) half points over 3 games is 5 / 6 = 83 percent. The black items stay as they were.
TEST_F(Cellen, ExternalGamesCountInColourColumnsOnlyWhenTheCompetitionSaysSo)
{
    const std::vector<db::Row> rijen = ranglijst();
    const LijstKolommen k = Kolommen();
    TGroepgegRij c = p.Competitiegegevens.Gegevens[1];
    c.KleurExternMeetellen = true;
    c.PercExtern = true;
    c.PuntenWinstExtern = 1;
    competitie(c);
    LijstCellen cellen(LijstOmgeving::Van(p), k);
    Controleer(cellen, rijen[0],
               {
                   {64, 1, " 2", nullptr},  // 2 x 3 whites - 4 games
                   {65, 1, "83", nullptr},  // 2.5 of 3 with white
                   {66, 1, "50", nullptr},
                   {78, 1, "3", nullptr},
                   {79, 1, "1", nullptr},
               });
    // In a Keizer competition the percentage takes its own switch.
    c.PuntenSysteem = 1;
    competitie(c);
    // Back to 3 / (2 x 2) = 75, the internal games alone, although the switches set above are
    // still on.
    EXPECT_EQ(LijstCellen(LijstOmgeving::Van(p), k).Cel(rijen[0], Kolom(65, 1), false, false), QStringLiteral("75"));
}

// Draughts shows twice the stored board points as a whole number, chess the stored value with one
// decimal.
TEST_F(Cellen, BoardPointsOfDraughtsAreWholeAndRoundHalvesToEven)
{
    // Twice 1.75 is 3.5, next to the 2.5 of member 101. It takes both to pin the rule down:
    // rounding halves up would give 3 and 4, down 2 and 3, and only rounding to even gives 2 and
    // 4.
    stand(103, {{"RangNummerIntern", 5}, {"Bordpunten", 1.75}});
    speler(9, QStringLiteral("Kees"), QString(), QStringLiteral("Bos"));
    lid(103, 9);
    deelnemer(103);
    const std::vector<db::Row> rijen = ranglijst();
    const LijstKolommen k = Kolommen();
    p.SoortApplicatie = TProgramma::Dammen;
    LijstCellen cellen(LijstOmgeving::Van(p), k);
    EXPECT_EQ(cellen.Cel(rijen[0], Kolom(103, 1), false, false), QStringLiteral("2")); // 2.5
    EXPECT_EQ(cellen.Cel(rijen[2], Kolom(103, 1), false, false), QStringLiteral("4")); // 3.5
    // The kind of program is set before the second LijstCellen is built, and the same row then
    // reads 1.8 instead of 4.
    p.SoortApplicatie = TProgramma::Schaken;
    LijstCellen schaken(LijstOmgeving::Van(p), k);
    EXPECT_EQ(schaken.Cel(rijen[2], Kolom(103, 1), false, false), QStringLiteral("1.8"));
    EXPECT_EQ(schaken.Cel(rijen[2], Kolom(103, 3), false, false), QStringLiteral("1.8")); // always one decimal
}

TEST_F(Cellen, NumbersAndDatesFollowTheProgramsFormat)
{
    p.Formaatinstellingen.DecimalSeparator = QLatin1Char(',');
    p.Formaatinstellingen.DateSeparator = QLatin1Char('/');
    // Day and month differ in the stored date, 4 March 1990, so a swapped order would show up as
    // 03/04/1990.
    p.Formaatinstellingen.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    const std::vector<db::Row> rijen = ranglijst();
    const LijstKolommen k = Kolommen();
    LijstCellen cellen(LijstOmgeving::Van(p), k);
    EXPECT_EQ(cellen.Cel(rijen[0], Kolom(51, 1), false, false), QStringLiteral("4,5"));
    EXPECT_EQ(cellen.Cel(rijen[0], Kolom(14, 1), false, false), QStringLiteral("04/03/1990"));
}

// The standings store a score with a point and colours as "W" and "Z" in either language; each list
// shows them in the reader's, also as an older version stored them in the other language.
TEST_F(Cellen, StoredScoresAndColoursReadInTheReadersLanguage)
{
    // Member 103 holds the form with a point and "Z" for black, member 104 the one with a comma
    // and "B". The leading zero in "1.5/03" must survive: only the separator and the colour
    // letters are replaced.
    stand(103, {{"RangNummerIntern", 5}, {"ScoreUitAantal", "1.5/03"}, {"KleurHistorie", "WZW"}, {"AantalLaatsteKleur", "2Z"}});
    stand(104, {{"RangNummerIntern", 6}, {"ScoreUitAantal", "1,5/3"}, {"KleurHistorie", "BWB"}, {"AantalLaatsteKleur", "1B"}});
    // Gives the two standings rows their persons: 94 + n makes person 9 member 103 and person 10
    // member 104.
    for (int n : {9, 10}) {
        speler(n, QStringLiteral("Speler"), QString(), QStringLiteral("N%1").arg(n));
        lid(94 + n, n);
        deelnemer(94 + n);
    }
    // Read once, before the language is set, so both languages start from the same stored texts
    // and the translation has to happen in the cell.
    const std::vector<db::Row> rijen = ranglijst();
    ASSERT_EQ(rijen.size(), 4u);
    // What one language expects: score, colour history and run of the last colour, each for member
    // 103 and, under "oude", for member 104.
    struct Taal {
        int taal;
        QChar scheiding;
        const char *score, *oudeScore, *historie, *oudeHistorie, *reeks, *oudeReeks;
    };
    for (const Taal& t : {Taal{TaalNederlands, u',', "1,5/03", "1,5/3", "WZW", "ZWZ", "2Z", "1Z"},
                          Taal{TaalEngels, u'.', "1.5/03", "1.5/3", "WBW", "BWB", "2B", "1B"}}) {
        // Controleer reports only the item number; the trace adds which language failed.
        SCOPED_TRACE(t.taal);
        // Language and decimal separator are separate settings and are set together, before the
        // cells are built.
        p.sel.HuidigeTaal = t.taal;
        p.Formaatinstellingen.DecimalSeparator = t.scheiding;
        LijstCellen cellen(LijstOmgeving::Van(p), Kolommen());
        Controleer(cellen, rijen[2], {{101, 1, t.score, nullptr}, {107, 1, t.historie, nullptr}, {90, 1, t.reeks, nullptr}});
        Controleer(cellen, rijen[3], {{101, 1, t.oudeScore, nullptr}, {107, 1, t.oudeHistorie, nullptr}, {90, 1, t.oudeReeks, nullptr}});
    }
}

TEST_F(Cellen, RanksCountPerSubgroupWhenPrintedInWhateverOrderTheCellsAreAsked)
{
    // Removes the standings of members 101 and 102, so that the list holds just the six rows
    // written below.
    p.db.exec(QStringLiteral("Delete From Afgelint"));
    const char* subgroepen[] = {"A", "A", "A", "B", "B", "B"};
    for (int i = 0; i < 6; ++i) {
        const int lidnr = 201 + i;
        speler(20 + i, QStringLiteral("Speler"), QString(), QStringLiteral("N%1").arg(i));
        lid(lidnr, 20 + i);
        deelnemer(lidnr, {{"Subgroep", subgroepen[i]}});
        // The rating rank runs against the competition rank (6 to 1 against 1 to 6), so the first
        // row tells which of the two a list shows: 1 or 6.
        stand(lidnr, {{"RangNummerIntern", i + 1}, {"RatingRangNummer", 6 - i}});
    }
    const LijstKolommen k = [&] {
        LijstKolommen kol = Kolommen();
        kol.Kolommen.push_back(Kolom(50, 1, 2));
        return kol;
    }();
    // LijstRijen holds the rows as well and is asked by row and column index, where LijstCellen is
    // handed a row.
    const LijstRijen rijen(LijstOmgeving::Van(p), k, ranglijst());
    ASSERT_EQ(rijen.Aantal(), 6);
    const QStringList perSubgroep{" 1", " 2", " 3", " 1", " 2", " 3"};
    const QStringList doorlopend{" 1", " 2", " 3", " 4", " 5", " 6"};
    // The first cell asked for is the last of sub-group B and must read " 3" at once. A counter
    // that runs along with the calls would start at 1 here.
    for (int i = 5; i >= 0; --i) { // backwards, as a preview may paint its last page first
        EXPECT_EQ(rijen.LeesListViewItem(i, 0, true, false), perSubgroep[i]);
        EXPECT_EQ(rijen.LeesListViewItem(i, 0, false, false), doorlopend[i]);
    }
    EXPECT_EQ(rijen.Subgroep(3), QStringLiteral("B"));
    // One past the last row, and below it one past the last column: both give an empty text
    // instead of an access outside the list.
    EXPECT_EQ(rijen.LeesListViewItem(6, 0, false, false), QString());
    EXPECT_EQ(rijen.LeesListViewItem(0, 1, false, false), QString());

    // The rating list shows its own rank.
    LijstKolommen rating = k;
    rating.Lijst = LijstIdentiteit::Ratinglijst();
    // Same rows and same column item; only the identity of the list differs, and with it the field
    // read: 6 - 0 = 6 for the first row.
    const LijstRijen r(LijstOmgeving::Van(p), rating, ranglijst());
    EXPECT_EQ(r.LeesListViewItem(0, 0, false, false), QStringLiteral(" 6"));
}

// Three views in a season with team games: the ranking of teams, the players ranked within a team
// competition, and a plain list of persons. The same name items give other texts in each.
TEST_F(Cellen, ATeamCompetitionShowsTheTeamInTheNameColumnsAndNothingElseOfAPerson)
{
    TGroepgegRij c = p.Competitiegegevens.Gegevens[1];
    c.AantalBordenPerpartij = 4;
    competitie(c);
    p.db.insertRow(QStringLiteral("CompetitieTeams"), {{"Teamnummer", 1}, {"TeamNaam", "De Pionnen"}, {"AantalBorden", 4}});
    // A team takes part through a member row of its own: no person number, but TypeLid 2 and the
    // Teamnummer that leads to its name.
    p.db.insertRow(QStringLiteral("Leden"), {{"LidNummer", 20001}, {"Jaar", Jaar}, {"TypeLid", 2}, {"Teamnummer", 1}});
    deelnemer(20001);
    stand(20001, {{"RangNummerIntern", 1}, {"TotaalPunten", 6.0}});
    const LijstKolommen k = Kolommen(LijstIdentiteit::Ranglijst(12));
    {
        // With true the query gives the team rows only: one row, although two players are in the
        // standings too.
        const std::vector<db::Row> teams = ranglijst(true);
        ASSERT_EQ(teams.size(), 1u);
        LijstCellen cellen(LijstOmgeving::Van(p), k);
        Controleer(cellen, teams[0], {{2, 1, "De Pionnen", nullptr}, {23, 1, "De Pionnen", nullptr},
                                      {1, 1, "", nullptr}, {14, 1, "", nullptr}, {51, 1, "6.0", nullptr}});
    }
    {
        const std::vector<db::Row> spelers = ranglijst();
        LijstOmgeving o = LijstOmgeving::Van(p);
        // Changes a copy of the surroundings, so p stays as it is. In this ranking the surname
        // item carries the whole name and the first-name item is left empty, so the name is not
        // shown twice.
        o.rangschikking = Rangschikking::TeamSpelers;
        LijstCellen cellen(o, k);
        Controleer(cellen, spelers[0], {{2, 1, "Jan van Dijk & Zn", "Jan\u00A0van\u00A0Dijk & Zn"},
                                        {23, 1, "Jan van Dijk & Zn", "Jan\u00A0van\u00A0Dijk & Zn"},
                                        {1, 1, "", nullptr}, {25, 1, "", nullptr}});
    }
    // A person list in the same season knows no teams.
    const LijstKolommen personen = Kolommen(LijstIdentiteit::Spelerlijst());
    // Here the first-name item is filled again, though the competition still has four boards per
    // game.
    EXPECT_EQ(LijstCellen(LijstOmgeving::Van(p), personen).Cel(ledenlijst()[0], Kolom(1, 0), false, false), QStringLiteral("Jan van"));
}

// Works on the two fixture persons, with opposite flags so that the J, N and empty forms all
// occur.
TEST_F(Cellen, MemberListShowsFlagsKindsRatingAndTheRunningMembership)
{
    p.db.updateRows(QStringLiteral("Spelers"), {{"Spelernummer", 7}},
                    {{"Postcode", "1234 AB"}, {"Email", "jan@example.org"}, {"DatumBondslid", QDate(2001, 12, 31)},
                     {"Bondsnummer", "8001234"}, {"Bondsrating", 2100}});
    // Playing flags and other flags differ when off: items 17 and 19 (SpeeltIntern, SpeeltExtern)
    // are then empty, items 15 and 20 (Afgevoerd, Opgezegd) show "N".
    p.db.updateRows(QStringLiteral("Leden"), {{"LidNummer", 101}},
                    {{"SoortLid", 1}, {"Soort2Lid", 2}, {"SpeeltIntern", true}, {"Opgezegd", true}});
    p.db.updateRows(QStringLiteral("Spelers"), {{"Spelernummer", 8}}, {{"Afgevoerd", true}, {"Titel", 5}});
    p.db.updateRows(QStringLiteral("Leden"), {{"LidNummer", 102}}, {{"SoortLid", 4}, {"Soort2Lid", 3}, {"SpeeltExtern", true}});
    // Item 26 gives the start of the membership without an end date, so 2015 and not the earlier
    // period from 2010. It goes by that missing end date: the member has Opgezegd set and still
    // shows one.
    lidmaatschap(7, QStringLiteral("2010-01-01"), QStringLiteral("2012-01-01"));
    lidmaatschap(7, QStringLiteral("2015-09-01"));
    lidmaatschap(8, QStringLiteral("2015-01-01"), QStringLiteral("2020-06-30")); // ended: no running membership

    const std::vector<db::Row> leden = ledenlijst();
    ASSERT_EQ(leden.size(), 2u);
    const LijstKolommen k = Kolommen(LijstIdentiteit::Ledenlijst());
    LijstCellen cellen(LijstOmgeving::Van(p), k);
    Controleer(cellen, leden[0],
               {
                   {6, 0, "1234 AB", nullptr},
                   {12, 0, "jan@example.org", nullptr},
                   {13, 0, "31-12-2001", nullptr},
                   {15, 0, "N", nullptr},
                   {16, 0, "8001234", nullptr},
                   {17, 0, "J", nullptr},
                   {19, 0, "", nullptr},
                   {20, 0, "J", nullptr},
                   {21, 0, "Jeugdlid Gezinslid", "Jeugdlid\u00A0Gezinslid"},
                   {22, 0, "2100", nullptr},
                   {26, 0, "01-09-2015", nullptr},
               });
    Controleer(cellen, leden[1],
               {
                   {15, 0, "J", nullptr},
                   {17, 0, "", nullptr},
                   {19, 0, "J", nullptr},
                   {20, 0, "N", nullptr},
                   {21, 0, "Overige", nullptr}, // an unknown second kind adds nothing
                   {24, 0, "Man", nullptr},
                   {25, 0, "", nullptr},        // no title 5
                   {26, 0, "", nullptr},
               });
    // In English the two kinds read as one phrase.
    p.sel.HuidigeTaal = TaalEngels;
    const LijstCellen engels(LijstOmgeving::Van(p), k);
    // English joins the kinds with a comma and a small letter. In HTML only the blank at the join
    // becomes a no-break space; those within "Junior member" and "family member" stay plain.
    EXPECT_EQ(engels.Cel(leden[0], Kolom(21, 0), false, false), QStringLiteral("Junior member, family member"));
    EXPECT_EQ(engels.Cel(leden[0], Kolom(21, 0), false, true), QStringLiteral("Junior member,\u00A0family member"));
}

TEST_F(Cellen, ColumnsOutsideTheListAndFieldsOutsideTheRowGiveEmptyCells)
{
    LijstKolommen k = Kolommen();
    // Two columns, so the valid indexes are 0 (surname) and 1 (start of membership); -1 and 2 lie
    // just outside on either side.
    k.Kolommen = {Kolom(2, 1), Kolom(26, 1)};
    LijstCellen cellen(LijstOmgeving::Van(p), k);
    const std::vector<db::Row> rijen = ranglijst();
    EXPECT_EQ(cellen.LeesListViewItem(rijen[0], 0, false, false), QStringLiteral("Dijk & Zn"));
    EXPECT_EQ(cellen.LeesListViewItem(rijen[0], -1, false, false), QString());
    EXPECT_EQ(cellen.LeesListViewItem(rijen[0], 2, false, false), QString());
    // The standings query holds no address; the membership is looked up by the person number.
    EXPECT_EQ(cellen.Cel(rijen[0], Kolom(7, 1), false, false), QString());
    // Written after the rows were read and the cells built, and still found: the membership comes
    // from the database when column 1 is asked for. That column is not asked for earlier, so the
    // test says nothing about a later change.
    lidmaatschap(7, QStringLiteral("2015-09-01"));
    EXPECT_EQ(cellen.LeesListViewItem(rijen[0], 1, false, false), QStringLiteral("01-09-2015"));
}
