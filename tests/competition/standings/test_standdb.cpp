// The recalculation driver over a real database: load once, compute, write in one transaction.
#include "competition/standings/standdb.h"
#include "competition/standings/herberekening.h"
#include "competition/standings/standomgeving.h"
#include "programmateksten.h"

#include "standfixture.h"

#include "clubbouwer.h"
#include "schrijfspoor.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace club::standings {
namespace {

using db::Values;

struct StandDb : ::testing::Test {
    club::test::TempDb t;
    Selectie sel;
    TCompetitiegeg comp;
    SorteerOpdracht opdracht;
    club::test::ClubBouwer club{t.db, 2026};

    StandDb()
    {
        club::test::ClubBouwer::NieuweDatabase(t.db, t.path(QStringLiteral("stand.sqlite")));
        sel.HuidigJaar = 2026;
        for (int g = 1; g <= 2; ++g) {
            TGroepgegRij& r = comp.Gegevens[g];
            r.CompetitieNaam = QStringLiteral("Groep %1").arg(g);
            r.MaxAantalRonden = 7;
            r.PuntenWinst = 1;
            r.PuntenRemise = 0.5;
            r.Sorteren = true;
        }
        comp.Write(t.db, sel, 2, 0);
        opdracht.Groep = 1;
        opdracht.AantalGroepen = 2;
        opdracht.rating.RatingFactor = 20;
        const char* namen[] = {"Aalders", "Bakker", "Claassen", "Dijkstra"};
        for (int lid = 1; lid <= 4; ++lid) {
            club.persoon({.nummer = lid, .naam = QString::fromLatin1(namen[lid - 1])}).lid({.lidnr = lid});
            deelnemer(1, lid, 1400 + 100 * lid);
        }
    }

    // Competition 2 as a Keizer competition played per cycle by members 1 to 6, each with his own start value.
    void keizerPerCyclus()
    {
        test::KeizerPerCyclus(comp.Gegevens[2]);
        for (int lid = 5; lid <= 6; ++lid)
            club.persoon({.nummer = lid, .naam = QStringLiteral("Speler%1").arg(lid)}).lid({.lidnr = lid});
        for (int lid = 1; lid <= 6; ++lid)
            club.deelnemer({.lidnr = lid, .groep = 2, .speelt = true, .startRating = 1500, .overige = {{"StartWaarde", 51 - lid}}});
        opdracht.Groep = 2;
    }

    void deelnemer(int groep, int lid, int rating)
    {
        club.deelnemer({.lidnr = lid, .groep = groep, .speelt = true, .startRating = rating});
    }

    void partij(int groep, int ronde, int wit, int zwart, int scoreWit)
    {
        for (auto [lid, tegen, score, kleur] : {std::tuple{wit, zwart, scoreWit, "W"}, {zwart, wit, 2 - scoreWit, "Z"}})
            club.uitslag({.lidnr = lid, .groep = groep, .ronde = ronde, .soort = WedstrijdType::Partij, .tegenstander = tegen,
                          .kleur = QString::fromLatin1(kleur), .score = score});
        comp.Gegevens[groep].LaatstIngevoerdeRonde = std::max(comp.Gegevens[groep].LaatstIngevoerdeRonde, ronde);
        comp.Gegevens[groep].Sorteren = true;
    }

    // Every table the recalculation writes, as text, to compare before and after.
    QString inhoud()
    {
        QString s;
        for (const char* tabel : {"Afgelint", "RndUitsl", "Groepgeg"})
            for (const db::Row& r : t.db.query(QStringLiteral("Select * From %1 Order by 1, 2, 3, 4").arg(tabel)).all()) {
                for (int i = 0; i < r.count(); ++i)
                    s += r.value(i).toString() + QLatin1Char('|');
                s += QLatin1Char('\n');
            }
        return s;
    }
};

TEST_F(StandDb, HerberekeningSchrijftStandEnWistDeVlag)
{
    partij(1, 1, 1, 2, 2);
    partij(1, 1, 3, 4, 1);
    ASSERT_EQ(SorteerGroep(t.db, sel, comp, opdracht), 1);

    EXPECT_EQ(t.db.count(QStringLiteral("Afgelint"), {{"Groep", 1}}), 4);
    const auto r1 = t.db.findRow(QStringLiteral("Afgelint"), {{"Lidnummer", 1}, {"Groep", 1}});
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1->getInt(u"RangNummerIntern"), 1);
    EXPECT_DOUBLE_EQ(r1->getDouble(u"TotaalPunten"), 1);
    EXPECT_EQ(r1->getInt(u"Jaar"), 2026);
    const auto u1 = t.db.findRow(QStringLiteral("RndUitsl"), {{"Lidnummer", 1}, {"Groep", 1}, {"Ronde", 1}});
    EXPECT_DOUBLE_EQ(u1->getDouble(u"Punten"), 1);
    EXPECT_EQ(u1->getInt(u"Rating"), 1513); // 20 * (1 - 0.36324) against 1600
    EXPECT_FALSE(comp.Gegevens[1].Sorteren);
    TCompetitiegeg gelezen;
    gelezen.Read(t.db, sel, 2);
    EXPECT_FALSE(gelezen.Gegevens[1].Sorteren);

    // Without the flag nothing happens.
    const QString voor = inhoud();
    EXPECT_EQ(SorteerGroep(t.db, sel, comp, opdracht), -1);
    EXPECT_EQ(inhoud(), voor);
}

// The stored standings are the same whichever language recalculated them: the score out of games with
// a point, the colours as "W" and "Z", also the colour history of a Keizer competition, which once took
// the letters of the language. The lists show them in the reader's words.
TEST_F(StandDb, DeTaalVerandertDeOpgeslagenStandNiet)
{
    club::test::VulProgrammaTeksten(t.db);
    TGroepgegRij& g = comp.Gegevens[1];
    g.PuntenSysteem = int(PuntenSysteem::Keizer);
    g.HoogsteWaarde = 40;
    g.WaardeVerschil = 2;
    g.FactorWinst = 6;
    g.FactorRemise = 3;
    g.FactorVerlies = 1;
    partij(1, 1, 1, 2, 1);
    partij(1, 1, 3, 4, 2);
    partij(1, 2, 2, 3, 2);
    partij(1, 2, 4, 1, 1);
    TJaargeg jaar;
    jaar.AantalGroepen = 2;
    jaar.RatingFactor = 20;
    TekstTabel teksten{t.db};
    club::test::ScriptedUi ui;
    std::map<int, QString> stand;
    for (const auto& [taal, scheiding] : {std::pair{TaalNederlands, u','}, std::pair{TaalEngels, u'.'}}) {
        Omgeving kern{t.db, ui, teksten, sel};
        kern.sel.HuidigeTaal = taal;
        kern.sel.HuidigeGroep = 1;
        kern.sel.HuidigeRonde = 2;
        kern.formaat.DecimalSeparator = scheiding;
        g.Sorteren = true;
        ASSERT_TRUE(SorteerCompetitieKern(StandOmgeving{kern, jaar, comp}, 1));
        stand[taal] = inhoud();
    }
    EXPECT_EQ(stand[TaalNederlands], stand[TaalEngels]);
    const auto r1 = t.db.findRow(QStringLiteral("Afgelint"), {{"Lidnummer", 1}, {"Groep", 1}});
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1->getString(u"ScoreUitAantal"), QStringLiteral("1.0/2"));
    EXPECT_EQ(r1->getString(u"KleurHistorie"), QStringLiteral("WZ"));
    const auto r2 = t.db.findRow(QStringLiteral("Afgelint"), {{"Lidnummer", 2}, {"Groep", 1}});
    ASSERT_TRUE(r2);
    EXPECT_EQ(r2->getString(u"ScoreUitAantal"), QStringLiteral("1.5/2"));
    EXPECT_EQ(r2->getString(u"KleurHistorie"), QStringLiteral("ZW"));
}

// The standings table holds the last entered round's standings alone: a recalculation started while an
// earlier round is shown stores those of the last round all the same, and tells its caller that round.
TEST_F(StandDb, EenHerberekeningSlaatDeLaatsteRondeOpWelkeRondeOokGetoondWordt)
{
    partij(1, 1, 1, 2, 2);
    partij(1, 1, 3, 4, 1);
    partij(1, 2, 1, 3, 0);
    partij(1, 2, 2, 4, 2);
    ASSERT_EQ(SorteerGroep(t.db, sel, comp, opdracht), 2);
    const QString laatste = inhoud();
    TJaargeg jaar;
    jaar.AantalGroepen = 2;
    jaar.RatingFactor = 20;
    TekstTabel teksten{t.db};
    club::test::ScriptedUi ui;
    for (const int getoond : {0, 1}) {
        Omgeving kern{t.db, ui, teksten, sel};
        kern.sel.HuidigeGroep = 1;
        kern.sel.HuidigeRonde = getoond;
        StandOmgeving o{kern, jaar, comp};
        comp.Gegevens[1].Sorteren = true;
        ASSERT_TRUE(SorteerCompetitieKern(o, 1));
        EXPECT_EQ(inhoud(), laatste) << "round " << getoond << " shown";
        EXPECT_EQ(o.kern.sel.HuidigeRonde, 2);
    }
}

// The standings' key holds no season: a row of another season of a member and competition gives
// way to this season's row; another season's rows of members who do not play now stay.
TEST_F(StandDb, StandRijVanEenAnderSeizoenWijkt)
{
    for (int lid : {1, 9})
        t.db.insertRow(QStringLiteral("Afgelint"), {{"Lidnummer", lid}, {"Groep", 1}, {"Jaar", 2025}, {"TotaalPunten", 7.5}});
    partij(1, 1, 1, 2, 2);
    partij(1, 1, 3, 4, 1);
    ASSERT_EQ(SorteerGroep(t.db, sel, comp, opdracht), 1);
    EXPECT_EQ(t.db.count(QStringLiteral("Afgelint"), {{"Jaar", 2026}, {"Groep", 1}}), 4);
    const auto r1 = t.db.findRow(QStringLiteral("Afgelint"), {{"Lidnummer", 1}, {"Groep", 1}});
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1->getInt(u"Jaar"), 2026);
    EXPECT_DOUBLE_EQ(r1->getDouble(u"TotaalPunten"), 1);
    const auto r9 = t.db.findRow(QStringLiteral("Afgelint"), {{"Lidnummer", 9}, {"Groep", 1}});
    ASSERT_TRUE(r9);
    EXPECT_EQ(r9->getInt(u"Jaar"), 2025);
    EXPECT_DOUBLE_EQ(r9->getDouble(u"TotaalPunten"), 7.5);
}

TEST_F(StandDb, OnderbrokenHerberekeningLaatDeVorigeStandHeel)
{
    partij(1, 1, 1, 2, 2);
    partij(1, 1, 3, 4, 1);
    ASSERT_EQ(SorteerGroep(t.db, sel, comp, opdracht), 1);
    partij(1, 2, 2, 1, 2);
    partij(1, 2, 4, 3, 0);
    const QString voor = inhoud();
    const TCompetitiegeg compVoor = comp;

    // A failure of the database halfway through the rows (member 3's row is written over the one
    // that stands), and an interruption by the caller.
    t.db.exec(QStringLiteral("Create Trigger weiger Before Update On Afgelint When New.Lidnummer = 3 "
                             "Begin Select Raise(Abort, 'weiger'); End"));
    EXPECT_THROW(SorteerGroep(t.db, sel, comp, opdracht), db::DbError);
    t.db.exec(QStringLiteral("Drop Trigger weiger"));
    EXPECT_EQ(inhoud(), voor);
    EXPECT_TRUE(comp == compVoor);

    const Progress onderbreek = [](int positie, int) {
        if (positie == 6)
            throw std::runtime_error("interrupted");
    };
    EXPECT_THROW(SorteerGroep(t.db, sel, comp, opdracht, onderbreek), std::runtime_error);
    EXPECT_EQ(inhoud(), voor);

    ASSERT_EQ(SorteerGroep(t.db, sel, comp, opdracht), 2);
    EXPECT_NE(inhoud(), voor);
    EXPECT_DOUBLE_EQ(t.db.findRow(QStringLiteral("Afgelint"), {{"Lidnummer", 2}, {"Groep", 1}})->getDouble(u"TotaalPunten"), 1);
}

// From the first round on the competition's rows follow its participants: a new participant's row
// is added (a refusal of it leaves everything as it was), a member who left loses his row of the
// competition, his rows of other competitions stay.
TEST_F(StandDb, RijenVolgenDeDeelnemers)
{
    deelnemer(2, 4, 1500);
    t.db.insertRow(QStringLiteral("Afgelint"), {{"Lidnummer", 4}, {"Groep", 2}, {"Jaar", 2026}, {"TotaalPunten", 3}});
    partij(1, 1, 1, 2, 2);
    partij(1, 1, 3, 4, 1);
    ASSERT_EQ(SorteerGroep(t.db, sel, comp, opdracht), 1);

    club.persoon({.nummer = 5, .naam = QStringLiteral("Evers")}).lid({.lidnr = 5});
    deelnemer(1, 5, 1500);
    t.db.exec(QStringLiteral("Delete From LedenGrp Where LidNummer = 4 and Groep = 1"));
    partij(1, 2, 5, 1, 2);
    const QString voor = inhoud();
    const TCompetitiegeg compVoor = comp;
    t.db.exec(QStringLiteral("Create Trigger weiger Before Insert On Afgelint When New.Lidnummer = 5 "
                             "Begin Select Raise(Abort, 'weiger'); End"));
    EXPECT_THROW(SorteerGroep(t.db, sel, comp, opdracht), db::DbError);
    t.db.exec(QStringLiteral("Drop Trigger weiger"));
    EXPECT_EQ(inhoud(), voor);
    EXPECT_TRUE(comp == compVoor);

    ASSERT_EQ(SorteerGroep(t.db, sel, comp, opdracht), 2);
    std::vector<int> leden;
    for (const db::Row& r : t.db.query(QStringLiteral("Select Lidnummer From Afgelint Where Groep = 1 Order by Lidnummer")).all())
        leden.push_back(r.getInt(0));
    EXPECT_EQ(leden, (std::vector<int>{1, 2, 3, 5}));
    const auto r5 = t.db.findRow(QStringLiteral("Afgelint"), {{"Lidnummer", 5}, {"Groep", 1}});
    ASSERT_TRUE(r5);
    EXPECT_DOUBLE_EQ(r5->getDouble(u"TotaalPunten"), 1);
    EXPECT_EQ(r5->getInt(u"Jaar"), 2026);
    const auto r4 = t.db.findRow(QStringLiteral("Afgelint"), {{"Lidnummer", 4}, {"Groep", 2}});
    ASSERT_TRUE(r4);
    EXPECT_DOUBLE_EQ(r4->getDouble(u"TotaalPunten"), 3);
}

TEST_F(StandDb, GedeeldeRatingsWerkenDeAndereCompetitieBij)
{
    opdracht.rating.RatingTotaal = true;
    deelnemer(2, 1, 1500);
    deelnemer(2, 2, 1600);
    partij(2, 1, 1, 2, 1);
    opdracht.Groep = 2;
    ASSERT_EQ(SorteerGroep(t.db, sel, comp, opdracht), 1);
    const int inGroep2 = t.db.findRow(QStringLiteral("Afgelint"), {{"Lidnummer", 1}, {"Groep", 2}})->getInt(u"Rating");

    // Member 1 wins in competition 1: his rating in competition 2 takes in that change too.
    partij(1, 1, 1, 2, 2);
    opdracht.Groep = 1;
    ASSERT_EQ(SorteerGroep(t.db, sel, comp, opdracht), 1);
    const auto g1 = t.db.findRow(QStringLiteral("Afgelint"), {{"Lidnummer", 1}, {"Groep", 1}});
    const int winst = g1->getInt(u"CompetitieRating") - 1500;
    EXPECT_GT(winst, 0);
    const auto g2 = t.db.findRow(QStringLiteral("Afgelint"), {{"Lidnummer", 1}, {"Groep", 2}});
    EXPECT_EQ(g2->getInt(u"Rating"), inGroep2 + winst);
    EXPECT_EQ(g1->getInt(u"Rating"), g1->getInt(u"CompetitieRating") + (inGroep2 - 1500));
}

TEST_F(StandDb, TeamcompetitieSpelersEnTeamsApart)
{
    // A competition played by teams: its players (up to 20000, tournament player 20000 included)
    // and its teams are recalculated apart; after the players the flag stays for the teams.
    comp.Gegevens[1].AantalBordenPerpartij = 2;
    for (int lid : {20000, 20001, 20002}) {
        club.lid({.lidnr = lid, .spelernummer = 0});
        deelnemer(1, lid, 0);
    }
    partij(1, 1, 1, 20000, 2);
    partij(1, 1, 20001, 20002, 2);
    opdracht.TeamSpelersSorteren = true;
    ASSERT_EQ(SorteerGroep(t.db, sel, comp, opdracht), 1);
    EXPECT_TRUE(comp.Gegevens[1].Sorteren);
    EXPECT_EQ(t.db.count(QStringLiteral("Afgelint"), {{"Groep", 1}}), 5);
    EXPECT_FALSE(t.db.exists(QStringLiteral("Afgelint"), {{"Lidnummer", 20001}}));

    opdracht.TeamSpelersSorteren = false;
    ASSERT_EQ(SorteerGroep(t.db, sel, comp, opdracht), 1);
    EXPECT_FALSE(comp.Gegevens[1].Sorteren);
    EXPECT_EQ(t.db.count(QStringLiteral("Afgelint"), {{"Groep", 1}}), 7); // the players' rows stay
    EXPECT_EQ(t.db.findRow(QStringLiteral("Afgelint"), {{"Lidnummer", 20001}})->getInt(u"RangNummerIntern"), 1);
    EXPECT_EQ(t.db.findRow(QStringLiteral("Afgelint"), {{"Lidnummer", 1}})->getInt(u"RangNummerIntern"), 1);
}

// Member numbers belong to one season: the rows of another season's member in a competition of
// the same number are not read and leave the standings as they are. The earlier standings rows
// are read only for the standings before the first round, the only ones that keep them.
TEST_F(StandDb, AlleenDeRijenVanDeDeelnemersWordenGelezen)
{
    partij(1, 1, 1, 2, 2);
    partij(1, 1, 3, 4, 1);
    ASSERT_EQ(SorteerGroep(t.db, sel, comp, opdracht), 1);
    const QString zonder = inhoud();

    for (auto [lid, tegen, score] : {std::tuple{9, 10, 2}, {10, 9, 0}})
        club.uitslag({.lidnr = lid, .ronde = 1, .soort = WedstrijdType::Partij, .tegenstander = tegen, .kleur = QStringLiteral("W"),
                      .score = score, .jaar = 2025, .overige = {{"Punten", 1.0}}});
    const StandInvoer in = LaadStandInvoer(t.db, sel, comp.Gegevens[1], opdracht, 1);
    ASSERT_EQ(in.uitslagen.size(), 4u);
    for (const Uitslag& u : in.uitslagen)
        EXPECT_LE(u.Lidnummer, 4);
    EXPECT_TRUE(in.vorigeRijen.empty());
    comp.Gegevens[1].Sorteren = true;
    ASSERT_EQ(SorteerGroep(t.db, sel, comp, opdracht), 1);
    t.db.exec(QStringLiteral("Delete From RndUitsl Where Jaar = 2025"));
    EXPECT_EQ(inhoud(), zonder);

    EXPECT_EQ(LaadStandInvoer(t.db, sel, comp.Gegevens[1], opdracht, 0).vorigeRijen.size(), 4u);
}

// A Keizer competition played per cycle over the database: the standings after the first round of
// the second cycle hold that round alone, scored with the start values; with the second cycle's round
// taken out again, the first cycle's standings are written as they were.
TEST_F(StandDb, KeizerPerCyclusBegintDeTweedeCyclusOpnieuw)
{
    keizerPerCyclus();
    auto herbereken = [&](int ronde) {
        comp.Gegevens[2].Sorteren = true;
        comp.Gegevens[2].LaatstIngevoerdeRonde = ronde;
        ASSERT_EQ(SorteerGroep(t.db, sel, comp, opdracht), ronde);
    };
    auto stand = [&] {
        QString s;
        for (const db::Row& r : t.db.query(QStringLiteral("Select * From Afgelint Where Groep = 2 Order by Lidnummer")).all())
            for (int i = 0; i < r.count(); ++i)
                s += r.value(i).toString() + QLatin1Char(i + 1 < r.count() ? '|' : '\n');
        return s;
    };
    const auto& partijen = test::KeizerPerCyclusPartijen;
    for (const auto& p : partijen)
        if (p[0] <= 3)
            partij(2, p[0], p[1], p[2], p[3]);
    ASSERT_NO_FATAL_FAILURE(herbereken(3));
    const QString eersteCyclus = stand();

    for (const auto& p : partijen)
        if (p[0] == 4)
            partij(2, p[0], p[1], p[2], p[3]);
    ASSERT_NO_FATAL_FAILURE(herbereken(4));
    const double verwacht[] = {49, 50 / 6.0, 23.5, 24, 7.5, 46};
    for (int lid = 1; lid <= 6; ++lid)
        EXPECT_NEAR(t.db.scalar(QStringLiteral("Select TotaalPunten From Afgelint Where Groep = 2 and Lidnummer = :L"), {{"L", lid}})
                        .toDouble(),
                    verwacht[lid - 1], 1e-9)
            << lid;

    ASSERT_NO_FATAL_FAILURE(herbereken(3));
    EXPECT_EQ(stand(), eersteCyclus);
}

// The result rows read from the statement itself give what their Rows give, whatever kind a field holds: rows
// as the program writes them, and rows of older versions and imports with numbers as texts or reals, a colour
// empty or missing.
TEST_F(StandDb, UitslagenLezenAlsHunRijen)
{
    const char* rijen[] = {
        "1, 1, 1, 2, 2, 'W', 0, 0, 0, 1.0, 1.0, 0.5, 1513, 1600",
        "2, 1, 1, 1, 0, 'Z', 1, 0, 0, 25.0 / 3, 0, 0, 1487, NULL",
        "3, 1, 2, 0, NULL, NULL, NULL, 2, 1, NULL, NULL, NULL, NULL, NULL",
        "4, 1, 2, 0, 1, '', 0, 3, 0, 2, 3, 1, 1500, 1500",
        "5, 1, 3, 6, '2', 'W', 'true', 0, '0', '1.5', 2.0, '0.5', 1520.7, '1601'",
        "6, 1, 3, 5, 0.0, 'Z', 0.6, 0, 0.4, 0, 0, 0, -3, 1400",
    };
    for (const char* r : rijen)
        t.db.exec(QStringLiteral("Insert Into RndUitsl (Lidnummer, Groep, Ronde, LidnummerTegenstander, Score, Kleur, Afgebroken, "
                                 "WedstrijdType, GeenUitslag, Punten, VoorlopigePunten, BordPunten, Rating, RatingTegenstander, "
                                 "Jaar) Values (%1, 2026)").arg(QLatin1String(r)));
    const QString sql = QStringLiteral("Select Lidnummer, Ronde, LidnummerTegenstander, Score, Kleur, Afgebroken, WedstrijdType, "
                                       "GeenUitslag, Punten, VoorlopigePunten, BordPunten, Rating, RatingTegenstander From RndUitsl "
                                       "Where Groep = 1 Order by Lidnummer");
    std::vector<Uitslag> verwacht;
    for (const db::Row& r : t.db.query(sql).all())
        verwacht.push_back(LeesUitslag(r));
    ASSERT_EQ(verwacht.size(), std::size(rijen));
    db::Query q = t.db.query(sql);
    const std::vector<Uitslag> gelezen = LeesUitslagen(q);
    ASSERT_EQ(gelezen.size(), verwacht.size());
    for (size_t i = 0; i < gelezen.size(); ++i) {
        EXPECT_EQ(gelezen[i], verwacht[i]) << rijen[i];
        EXPECT_EQ(gelezen[i].Kleur.isNull(), verwacht[i].Kleur.isNull()) << rijen[i];
    }
    EXPECT_DOUBLE_EQ(gelezen[1].Punten, 25.0 / 3);
    EXPECT_EQ(gelezen[4].Score, 2);
}

// A recalculation over results that did not change leaves the result rows alone, also where a game's
// points are no whole number of sixteenths (the engine's full precision against the table's 15 digits);
// a changed result is written again.
TEST_F(StandDb, OngewijzigdeUitslagenWordenNietOpnieuwGeschreven)
{
    keizerPerCyclus();
    for (const auto& p : test::KeizerPerCyclusPartijen)
        if (p[0] <= 4)
            partij(2, p[0], p[1], p[2], p[3]);
    auto herbereken = [&] {
        comp.Gegevens[2].Sorteren = true;
        return club::test::Schrijft(t.db, [&] { ASSERT_EQ(SorteerGroep(t.db, sel, comp, opdracht), 4); });
    };
    ASSERT_TRUE(herbereken().tabellen.contains(QStringLiteral("rnduitsl")));
    ASSERT_GT(t.db.scalar(QStringLiteral("Select count(*) From RndUitsl Where Groep = 2 and Punten * 16 <> round(Punten * 16)")).toInt(), 0);
    const QString voor = inhoud();

    EXPECT_FALSE(herbereken().tabellen.contains(QStringLiteral("rnduitsl")));
    EXPECT_EQ(inhoud(), voor);

    // Round 4's first game the other way round: its rows get their points again.
    const auto& p = test::KeizerPerCyclusPartijen[9];
    ASSERT_EQ(p[0], 4);
    for (auto [lid, score] : {std::pair{p[1], 2 - p[3]}, {p[2], p[3]}})
        t.db.updateRows(QStringLiteral("RndUitsl"), {{"Lidnummer", lid}, {"Groep", 2}, {"Ronde", 4}}, {{"Score", score}});
    EXPECT_TRUE(herbereken().tabellen.contains(QStringLiteral("rnduitsl")));
    EXPECT_NE(inhoud(), voor);
}

} // namespace
} // namespace club::standings
