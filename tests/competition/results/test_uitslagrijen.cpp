// The rows of each kind of result under every scoring system, the board-point rule and the order
// in which a round's lines are stored.
#include "app/records/competitiecodes.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/results/uitslagrijen.h"
#include "database/schema.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace club {
namespace {

// Swiss: a win 1; a bye earns 1, an exemption ½ and a win by default 0.2 (three quarters, between,
// and below a quarter of a win).
TGroepgegRij Zwitsers(bool bordpunten = true)
{
    TGroepgegRij c;
    c.PuntenSysteem = 0;
    c.PuntenWinst = 1;
    c.PuntenOneven = 1;
    c.PuntenVrijgesteld = 0.5;
    c.PuntenNGBS = 0.2;
    // With this flag false a bye and a win by default give 0 board points whatever their points or
    // factors, and in a team match even the 4 board points on the line itself drop to 0.
    c.BordpuntenInclOneven = bordpunten;
    return c;
}

// Keizer or Alkmaar: bye factor 4 (½), exemption 2 (0), win by default 5 (1).
TGroepgegRij Factoren(int systeem, bool bordpunten = true)
{
    TGroepgegRij c;
    // Keizer (1) and Alkmaar (2) share these factors; Beunder passes 3 and then adds points of its
    // own.
    c.PuntenSysteem = systeem;
    c.FactorOneven = 4;
    c.FactorVrijgesteld = 2;
    c.FactorNGBS = 5;
    c.BordpuntenInclOneven = bordpunten;
    return c;
}

// System 3 gives no board points. Both the factors and the points are filled in, so a bye would
// show ½ by the factor rule or 1 by the points rule; the expected 0 proves that neither is
// applied.
TGroepgegRij Beunder()
{
    TGroepgegRij c = Factoren(3);
    c.PuntenWinst = 1;
    c.PuntenOneven = 1;
    return c;
}

// Swiss points over four boards. Black's board points are what white leaves of the four: 2½ for
// white makes 1½ for black.
TGroepgegRij Team(bool bordpunten = true)
{
    TGroepgegRij c = Zwitsers(bordpunten);
    c.AantalBordenPerpartij = 4;
    return c;
}

// Builds an entered line, seen from white: the outcome is white's, so Winst with the member on
// black is a loss for that member. Black 0 means no opponent, and a number such as -10012 is an
// external one. The defaults give a line without a result.
UitslagRegel Regel(int wit, int zwart, int soort, Uitslag u = Uitslag::Geen, int score = 0, double bp = 0, int rating = 0)
{
    UitslagRegel r;
    r.Witspeler = wit;
    r.ZwartSpeler = zwart;
    r.Wedstrijd = soort;
    r.uitslag = u;
    r.Score = score;
    r.Bordpunten = bp;
    r.RatingTegenstander = rating;
    return r;
}

// Builds an expected stored row, seen from the member in the first argument. A game between two
// members therefore needs two of these with the numbers swapped, colours W and Z, and scores that
// add up to 2, except for 0-0 by default, where both score 0.
RndUitslRij Rij(int lid, int tegen, int soort, int score, const char* kleur, double bp, bool afgebr = false,
                bool geen = false, int rating = 0)
{
    RndUitslRij r;
    r.Lidnummer = lid;
    r.LidnummerTegenstander = tegen;
    r.WedstrijdType = soort;
    r.Score = score;
    r.Kleur = QLatin1String(kleur);
    r.BordPunten = bp;
    r.Afgebroken = afgebr;
    r.GeenUitslag = geen;
    r.RatingTegenstander = rating;
    // Must equal the number the first test passes to RijenVanRegel, because Tekst prints it and a
    // difference would fail every case that has rows.
    r.Nr = 7;
    return r;
}

// Turns the rows into one string, so that a single comparison covers the listed fields and a
// failure prints them readably. The order of the rows counts, and an empty list gives an empty
// string.
std::string Tekst(const std::vector<RndUitslRij>& rijen)
{
    std::string s;
    // Each arg call fills the lowest marker still open, so the calls have to stay in the order of
    // the markers.
    for (const RndUitslRij& r : rijen)
        s += QStringLiteral("[%1 vs %2 kind %3 score %4 %5 bp %6%7%8 rating %9 nr %10] ")
                 .arg(r.Lidnummer).arg(r.LidnummerTegenstander).arg(r.WedstrijdType).arg(r.Score).arg(r.Kleur)
                 .arg(r.BordPunten).arg(r.Afgebroken ? QStringLiteral(" adj") : QString())
                 .arg(r.GeenUitslag ? QStringLiteral(" none") : QString()).arg(r.RatingTegenstander).arg(r.Nr)
                 .toStdString();
    return s;
}

// Runs each line through RijenVanRegel and compares the rows as text. The same table also checks
// WordtOpgeslagen, so the two functions cannot drift apart on which lines are stored.
TEST(UitslagRijen, RijenPerSoortEnPuntensysteem)
{
    struct Geval {
        const char* naam;
        TGroepgegRij c;
        UitslagRegel regel;
        // Left empty for a line that must not be stored.
        std::vector<RndUitslRij> rijen;
    };
    // A default result changes kind per side: 1-0 stores kind 5 for white and 6 for black, 0-1 the
    // reverse, and 0-0 stores 6 twice. Without an opponent or against an external one there is
    // just the member's row. A default win scores 2 from its kind alone, even where the line's
    // score is 0, while its board points follow the free-round rule: 0.2 of a win of 1 gives 0 in
    // Swiss, factor 5 gives 1 in Keizer.
    const Geval gevallen[] = {
        // Swiss, individual players.
        {"no result yet", Zwitsers(), Regel(1, 2, 0), {Rij(1, 2, 0, 0, "W", 0, false, true), Rij(2, 1, 0, 0, "Z", 0, false, true)}},
        {"win", Zwitsers(), Regel(1, 2, 0, Uitslag::Winst, 2), {Rij(1, 2, 0, 2, "W", 1), Rij(2, 1, 0, 0, "Z", 0)}},
        {"draw", Zwitsers(), Regel(1, 2, 0, Uitslag::Remise, 1), {Rij(1, 2, 0, 1, "W", 0.5), Rij(2, 1, 0, 1, "Z", 0.5)}},
        {"provisional loss", Zwitsers(), Regel(1, 2, 0, Uitslag::VerliesAfgebroken, 0),
         {Rij(1, 2, 0, 0, "W", 0, true), Rij(2, 1, 0, 2, "Z", 1, true)}},
        {"1-0 by default", Zwitsers(), Regel(1, 2, 5, Uitslag::WinstRegl, 2), {Rij(1, 2, 5, 2, "W", 0), Rij(2, 1, 6, 0, "Z", 0)}},
        {"0-1 by default", Zwitsers(), Regel(1, 2, 6, Uitslag::VerliesRegl), {Rij(1, 2, 6, 0, "W", 0), Rij(2, 1, 5, 2, "Z", 0)}},
        {"0-0 by default", Zwitsers(), Regel(1, 2, 6, Uitslag::NulNulRegl), {Rij(1, 2, 6, 0, "W", 0), Rij(2, 1, 6, 0, "Z", 0)}},
        {"external, member white", Zwitsers(), Regel(1, -10012, 1, Uitslag::Winst, 2, 0, 1850),
         {Rij(1, -10012, 1, 2, "W", 0, false, false, 1850)}},
        {"external, member black loses", Zwitsers(), Regel(0, 1, 1, Uitslag::Winst, 0), {Rij(1, 0, 1, 0, "Z", 0)}},
        {"external, provisional", Zwitsers(), Regel(1, 0, 1, Uitslag::RemiseAfgebroken, 1), {Rij(1, 0, 1, 1, "W", 0, true)}},
        {"external, no result", Zwitsers(), Regel(1, 0, 1), {Rij(1, 0, 1, 0, "W", 0, false, true)}},
        {"apologies", Zwitsers(), Regel(1, 0, 2), {Rij(1, 0, 2, 0, "W", 0)}},
        {"bye", Zwitsers(), Regel(1, 0, 3), {Rij(1, 0, 3, 0, "W", 1)}},
        {"exempt", Zwitsers(), Regel(1, 0, 4), {Rij(1, 0, 4, 0, "W", 0.5)}},
        {"default win without opponent", Zwitsers(), Regel(1, 0, 5), {Rij(1, 0, 5, 2, "W", 0)}},
        {"default loss without opponent", Zwitsers(), Regel(1, 0, 6), {Rij(1, 0, 6, 0, "W", 0)}},
        {"other reason", Zwitsers(), Regel(1, 0, 7), {Rij(1, 0, 7, 0, "W", 0)}},
        {"own reason 3", Zwitsers(), Regel(1, 0, 13), {Rij(1, 0, 13, 0, "W", 0)}},
        {"bye without board points for byes", Zwitsers(false), Regel(1, 0, 3), {Rij(1, 0, 3, 0, "W", 0)}},
        {"waiting for black", Zwitsers(), Regel(1, 0, -1), {}},
        {"game without black", Zwitsers(), Regel(1, 0, 0, Uitslag::Winst, 2), {}},
        {"kind 8", Zwitsers(), Regel(1, 0, 8), {}},
        // Keizer and Alkmaar: the factor rule, and only with board points for byes.
        {"Keizer win", Factoren(1), Regel(1, 2, 0, Uitslag::Winst, 2), {Rij(1, 2, 0, 2, "W", 1), Rij(2, 1, 0, 0, "Z", 0)}},
        {"Keizer bye, factor 4", Factoren(1), Regel(1, 0, 3), {Rij(1, 0, 3, 0, "W", 0.5)}},
        {"Keizer exempt, factor 2", Factoren(1), Regel(1, 0, 4), {Rij(1, 0, 4, 0, "W", 0)}},
        {"Keizer 1-0 by default, factor 5", Factoren(1), Regel(1, 2, 5, Uitslag::WinstRegl, 2),
         {Rij(1, 2, 5, 2, "W", 1), Rij(2, 1, 6, 0, "Z", 0)}},
        {"Keizer 0-1 by default", Factoren(1), Regel(1, 2, 6, Uitslag::VerliesRegl), {Rij(1, 2, 6, 0, "W", 0), Rij(2, 1, 5, 2, "Z", 1)}},
        {"Keizer bye, flag clear", Factoren(1, false), Regel(1, 0, 3), {Rij(1, 0, 3, 0, "W", 0)}},
        {"Keizer default win, flag clear", Factoren(1, false), Regel(1, 0, 5), {Rij(1, 0, 5, 2, "W", 0)}},
        {"Alkmaar bye", Factoren(2), Regel(1, 0, 3), {Rij(1, 0, 3, 0, "W", 0.5)}},
        {"Alkmaar draw", Factoren(2), Regel(1, 2, 0, Uitslag::Remise, 1), {Rij(1, 2, 0, 1, "W", 0.5), Rij(2, 1, 0, 1, "Z", 0.5)}},
        // Beunder: no board points at all.
        {"Beunder win", Beunder(), Regel(1, 2, 0, Uitslag::Winst, 2), {Rij(1, 2, 0, 2, "W", 0), Rij(2, 1, 0, 0, "Z", 0)}},
        {"Beunder bye", Beunder(), Regel(1, 0, 3), {Rij(1, 0, 3, 0, "W", 0)}},
        // Team competition of four boards.
        {"team match 2½-1½", Team(), Regel(20001, 20002, 0, Uitslag::Bordpunten, 2, 2.5),
         {Rij(20001, 20002, 0, 2, "W", 2.5), Rij(20002, 20001, 0, 0, "Z", 1.5)}},
        {"team match 2-2", Team(), Regel(20001, 20002, 0, Uitslag::Bordpunten, 1, 2),
         {Rij(20001, 20002, 0, 1, "W", 2), Rij(20002, 20001, 0, 1, "Z", 2)}},
        {"team 1-0 by default", Team(), Regel(20001, 20002, 5, Uitslag::WinstRegl, 2, 4),
         {Rij(20001, 20002, 5, 2, "W", 4), Rij(20002, 20001, 6, 0, "Z", 0)}},
        {"team 1-0 by default, flag clear", Team(false), Regel(20001, 20002, 5, Uitslag::WinstRegl, 2, 4),
         {Rij(20001, 20002, 5, 2, "W", 0), Rij(20002, 20001, 6, 0, "Z", 0)}},
        {"team bye with chosen board points", Team(), Regel(20001, 0, 3, Uitslag::Geen, 0, 3), {Rij(20001, 0, 3, 0, "W", 3)}},
        {"team bye, flag clear", Team(false), Regel(20001, 0, 3, Uitslag::Geen, 0, 3), {Rij(20001, 0, 3, 0, "W", 0)}},
    };
    for (const Geval& g : gevallen) {
        const auto rijen = RijenVanRegel(g.c, g.regel, 7);
        EXPECT_EQ(Tekst(rijen), Tekst(g.rijen)) << g.naam;
        // The cases without rows are the line waiting for black (-1), the game with black 0 and
        // kind 8; WordtOpgeslagen must refuse exactly these.
        EXPECT_EQ(WordtOpgeslagen(g.regel), !g.rijen.empty()) << g.naam;
    }
}

// Checks both sides of each limit at which a free round goes from 0 to ½ to 1 board point.
TEST(UitslagRijen, DrempelsVanDeBordpuntenregel)
{
    struct Geval {
        int systeem;
        double punten; // Swiss: points of a bye against a win of 2
        int factor;    // Keizer/Alkmaar: factor of a bye
        double verwacht;
    };
    // With a win of 2 the Swiss limits lie at 1.5 and 0.5: three quarters itself already gives 1,
    // but a quarter itself still gives 0, so 0.51 is needed for ½. By factor, 5 and up gives 1, 3
    // and 4 give ½, and 2 and below give 0. The last case has high points and a high factor and
    // still expects 0, because system 3 has no board points.
    const Geval gevallen[] = {
        {0, 1.5, 0, 1}, {0, 1.49, 0, 0.5}, {0, 0.51, 0, 0.5}, {0, 0.5, 0, 0}, {0, 0, 0, 0},
        {1, 0, 5, 1},   {1, 0, 4, 0.5},    {1, 0, 3, 0.5},    {1, 0, 2, 0},   {2, 0, 7, 1}, {2, 0, 0, 0},
        {3, 2, 9, 0},
    };
    for (const Geval& g : gevallen) {
        TGroepgegRij c;
        c.PuntenSysteem = g.systeem;
        c.PuntenWinst = 2;
        c.PuntenOneven = g.punten;
        c.FactorOneven = g.factor;
        // Must be on, or every case would give 0 and the limits would not be tested.
        c.BordpuntenInclOneven = true;
        EXPECT_DOUBLE_EQ(BordpuntenZonderPartij(c, int(WedstrijdType::Oneven)), g.verwacht)
            << "system " << g.systeem << " points " << g.punten << " factor " << g.factor;
    }
    // Kinds that are no free round never earn board points this way.
    TGroepgegRij c = Zwitsers();
    for (int soort : {int(int(WedstrijdType::Afgezegd)), int(int(WedstrijdType::ReglementairVerloren)), int(int(WedstrijdType::OverigeReden)), 13})
        EXPECT_EQ(BordpuntenZonderPartij(c, soort), 0) << soort;
    // A new bye line of a team competition starts at the threshold over all boards.
    EXPECT_EQ(BordpuntenStartwaarde(Team(), int(WedstrijdType::Oneven)), 4);
    // An exemption earns 0.5 of a win of 1, so ½ per board, and over four boards that makes 2.
    EXPECT_EQ(BordpuntenStartwaarde(Team(), int(WedstrijdType::Vrijgesteld)), 2);
}

TEST(UitslagRijen, OpslagVolgordeGeeftPartijenDeLaagsteNummers)
{
    // Entered out of storing order on purpose; the number in each comment is the index that the
    // expected result refers to.
    const std::vector<UitslagRegel> regels = {
        Regel(1, 0, 13),                          // 0 own reason
        Regel(2, 0, 2),                           // 1 apologies
        Regel(3, 4, 5, Uitslag::WinstRegl, 2),    // 2 default result with opponent
        Regel(5, 0, 1),                           // 3 external
        Regel(6, 7, 0, Uitslag::Winst, 2),        // 4 game
        Regel(8, 0, -1),                          // 5 waiting: not stored
        Regel(9, 0, 5),                           // 6 default win without opponent
        Regel(10, 0, 3),                          // 7 bye
        Regel(11, 12, 0),                         // 8 game without result
    };
    // The result holds indexes into the input, not lines. Games come first in the order entered
    // (4, 8), then the default result with an opponent, the external game, and the remaining kinds
    // from low to high: 2, 3, 5, 13. Index 5 is missing because a waiting line is not stored, so
    // the result can be shorter than the input.
    EXPECT_EQ(OpslagVolgorde(regels), (std::vector<int>{4, 8, 2, 3, 1, 7, 6, 0}));
}

TEST(UitslagRijen, Lidnummers)
{
    // Negative numbers count as members too, down to -9999.
    for (int n : {1, 20001, -1, -9999})
        EXPECT_TRUE(IsLidnummer(n)) << n;
    // Zero stands for no opponent, and from -10000 down the numbers are no members, which is where
    // the external opponent -10012 of the first test falls.
    for (int n : {0, -10000, -10001})
        EXPECT_FALSE(IsLidnummer(n)) << n;
}

// A competition's result rows as the federation's files read them: one competition and season only,
// up to the asked round, by member and round with the lowest kind last within a round (the row the
// caller keeps), the colour read without regard to case.
TEST(UitslagRijen, RijenVanEenCompetitieTotEenRonde)
{
    test::TempDb t;
    schema::CreateSchema(t.db);
    struct R { int lid, groep, ronde, jaar, soort; const char* kleur; };
    // Inserted out of order, with two rows for member 1 in round 2 and one row each that must drop
    // out for its round (3), its competition (2) and its year (2023).
    for (const R& r : {R{2, 1, 1, 2024, 0, "w"}, R{1, 1, 2, 2024, 3, " "}, R{1, 1, 2, 2024, 0, "Z"}, R{1, 1, 1, 2024, 0, "W"},
                       R{1, 1, 3, 2024, 0, "W"}, R{1, 2, 1, 2024, 0, "W"}, R{3, 1, 1, 2023, 0, "W"}})
        t.db.insertRow(QStringLiteral("RndUitsl"), {{"Lidnummer", r.lid}, {"Groep", r.groep}, {"Ronde", r.ronde}, {"Jaar", r.jaar},
                                                    {"WedstrijdType", r.soort}, {"Kleur", QString::fromLatin1(r.kleur)},
                                                    {"LidnummerTegenstander", 9}, {"Score", 2}, {"GeenUitslag", r.soort == 3}});
    // The arguments after the database are the year, the competition and the last round to read.
    const std::vector<CompetitieUitslagRij> rijen = UitslagenVanCompetitie(t.db, 2024, 1, 2);
    std::vector<std::tuple<int, int, int, bool>> gelezen;
    for (const CompetitieUitslagRij& r : rijen)
        gelezen.emplace_back(r.Lidnummer, r.Ronde, r.WedstrijdType, r.Wit);
    // In round 2 of member 1 the bye (kind 3) precedes the game (kind 0). A lower-case w reads as
    // white; Z and a blank colour both read as not white.
    EXPECT_EQ(gelezen, (std::vector<std::tuple<int, int, int, bool>>{{1, 1, 0, true}, {1, 2, 3, false}, {1, 2, 0, false}, {2, 1, 0, true}}));
    EXPECT_TRUE(rijen[1].GeenUitslag);
    EXPECT_EQ(rijen[0].Tegenstander, 9);
    // The four rows above plus round 3 of member 1; the other competition and the other year stay
    // out.
    EXPECT_EQ(UitslagenVanCompetitie(t.db, 2024, 1).size(), 5u) << "without a last round: every round";
}

} // namespace
} // namespace club
