// Storing, reloading, deleting and copying rounds on a real database, with failures injected
// midway that must leave everything as it was. Putting stored rounds back is the session's
// (test_uitslagensessie.cpp).
#include "competition/invarianten/invarianten.h"
#include "competition/results/rondeopslag.h"
#include "uitslaghulp.h"
#include "tekst/results.h"

namespace club::test {
namespace {

using V = std::vector<std::string>;

struct RondeOpslag : UitslagTest {
    RondeInvoer invoer(int ronde, std::vector<UitslagRegel> regels, int groep = 1)
    {
        RondeInvoer i;
        i.groep = groep;
        i.ronde = ronde;
        i.regels = std::move(regels);
        i.leden = {1, 2, 3, 4, 5, 6, 7, 8};
        i.gegevens.Datum = QDate(2024, 10, ronde);
        i.gegevens.Omschrijving = QStringLiteral("Ronde %1").arg(ronde);
        return i;
    }
    // A full round: two games, a default result, an external game with black, apologies and a bye.
    std::vector<UitslagRegel> volleRonde()
    {
        return {Regel(1, 2, 0, Uitslag::Winst), Regel(3, 4, 0, Uitslag::RemiseAfgebroken),
                Regel(5, 6, 6, Uitslag::NulNulRegl), Regel(-10011, 7, 1, Uitslag::Verlies, 2), Regel(8, 0, 2)};
    }
    bool slaOp(const RondeInvoer& i) { return SlaRondeOp(omgeving(), i, &diensten); }
};

TEST_F(RondeOpslag, RondeSchrijftBeideKantenVanElkePartijEnVerhoogtDeTellers)
{
    ASSERT_TRUE(slaOp(invoer(1, volleRonde())));
    EXPECT_EQ(rijen(1), (V{"1:0:2:W:2:1", "2:0:0:Z:1:0", "3:0:1:W:4:0.5:adj", "4:0:1:Z:3:0.5:adj", "5:6:0:W:6:0",
                           "6:6:0:Z:5:0", "7:1:2:Z:-10011:0", "8:2:0:W:0:0"}));
    const TGroepgegRij c = opgeslagen();
    EXPECT_EQ(c.LaatstIngevoerdeRonde, 1);
    EXPECT_EQ(c.LaatstIngedeeldeRonde, 1);
    EXPECT_TRUE(c.Sorteren);
    EXPECT_EQ(competitie(), c);
    // The pairing follows the lines, the date and description are stored.
    EXPECT_EQ(aantal(QStringLiteral("Indeling")), 5);
    const RondeGegevens g = LeesRondeGegevens(p.db, Jaar, 1, 1);
    EXPECT_EQ(g.Datum, QDate(2024, 10, 1));
    EXPECT_EQ(g.Omschrijving, QStringLiteral("Ronde 1"));
    // The recalculation ran at the last entered round.
    EXPECT_EQ(diensten.rondes, std::vector<int>{1});

    // Storing again with one result changed replaces the round as a whole.
    auto regels = volleRonde();
    regels[0] = Regel(2, 1, 0, Uitslag::Remise);
    regels.pop_back(); // member 8 leaves the list: his stored row goes
    ASSERT_TRUE(slaOp(invoer(1, regels)));
    EXPECT_EQ(rijen(1), (V{"2:0:1:W:1:0.5", "1:0:1:Z:2:0.5", "3:0:1:W:4:0.5:adj", "4:0:1:Z:3:0.5:adj", "5:6:0:W:6:0",
                           "6:6:0:Z:5:0", "7:1:2:Z:-10011:0"}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RondeOpslag, WeigeringenVoorHetSchrijven)
{
    ASSERT_TRUE(slaOp(invoer(1, volleRonde())));
    const V voorheen = rijen(1);
    const TGroepgegRij c = competitie();
    struct Geval {
        const char* naam;
        RondeInvoer invoer;
    };
    RondeInvoer teLang = invoer(1, volleRonde());
    teLang.gegevens.Omschrijving = QString(31, QLatin1Char('x'));
    const Geval gevallen[] = {
        {"black not a member", invoer(1, {Regel(1, 2, 0, Uitslag::Winst), Regel(3, 99, 0, Uitslag::Winst)})},
        {"external member not a member", invoer(1, {Regel(-10011, 98, 1, Uitslag::Winst)})},
        {"member twice", invoer(1, {Regel(1, 2, 0, Uitslag::Winst), Regel(3, 1, 0, Uitslag::Winst)})},
        {"internal and external without the option", invoer(1, {Regel(1, 2, 0, Uitslag::Winst), Regel(1, 0, 1, Uitslag::Winst, 2)})},
        {"description too long", teLang},
    };
    for (const Geval& g : gevallen) {
        ui.messages.clear();
        EXPECT_FALSE(slaOp(g.invoer)) << g.naam;
        EXPECT_EQ(rijen(1), voorheen) << g.naam;
        EXPECT_EQ(competitie(), c) << g.naam;
        EXPECT_EQ(opgeslagen(), c) << g.naam;
        ASSERT_EQ(ui.messages.size(), 1u) << g.naam;
    }
    EXPECT_EQ(diensten.herberekeningen, 1);
}

// The members of all lines are looked up together; the message names the first unknown member in
// the order of the lines, whatever his number.
TEST_F(RondeOpslag, OnbekendLidNoemtHetEersteVanDeRegels)
{
    struct Geval {
        const char* naam;
        std::vector<UitslagRegel> regels;
        int genoemd, nietGenoemd;
    };
    const Geval gevallen[] = {
        {"higher number first", {Regel(1, 2, 0, Uitslag::Winst), Regel(3, 99, 0, Uitslag::Winst), Regel(97, 4, 0, Uitslag::Winst)}, 99, 97},
        {"white before black", {Regel(96, 95, 0, Uitslag::Winst)}, 96, 95},
        {"external member before a game", {Regel(-10011, 94, 1, Uitslag::Winst), Regel(93, 1, 0, Uitslag::Winst)}, 94, 93},
        {"the same unknown member twice", {Regel(92, 1, 0, Uitslag::Winst), Regel(2, 92, 0, Uitslag::Winst)}, 92, 0},
    };
    for (const Geval& g : gevallen) {
        ui.messages.clear();
        EXPECT_FALSE(slaOp(invoer(1, g.regels))) << g.naam;
        ASSERT_EQ(ui.messages.size(), 1u) << g.naam;
        EXPECT_EQ(ui.messages[0].first, MessageKind::Error) << g.naam;
        const QString tekst = ui.messages[0].second;
        EXPECT_TRUE(tekst.contains(QString::number(g.genoemd))) << g.naam << ": " << tekst.toStdString();
        if (g.nietGenoemd)
            EXPECT_FALSE(tekst.contains(QString::number(g.nietGenoemd))) << g.naam << ": " << tekst.toStdString();
        EXPECT_TRUE(rijen(1).empty()) << g.naam;
    }
    EXPECT_EQ(diensten.herberekeningen, 0);
}

// A team's players' rows: the listed members' rows of the round give way to the new rows; a row
// listed twice for a member and kind stands once, the later one; a refusal leaves the round as it was.
TEST_F(RondeOpslag, SpelersRijenVervangen)
{
    ASSERT_TRUE(slaOp(invoer(1, volleRonde())));
    const TGroepgegRij c = competitie();
    auto rij = [](int lid, int tegen, int soort, int score, int nr) {
        RndUitslRij r;
        r.Lidnummer = lid;
        r.LidnummerTegenstander = tegen;
        r.WedstrijdType = soort;
        r.Score = score;
        r.Nr = nr;
        return r;
    };
    ASSERT_TRUE(VervangSpelersRijen(omgeving(), 1, 1, {1, 2}, {rij(1, 3, 0, 0, 1), rij(1, 3, 0, 2, 1), rij(2, 0, 2, 0, 9)},
                                    QDate(2024, 11, 2)));
    EXPECT_EQ(rijen(1), (V{"1:0:2:W:3:0", "3:0:1:W:4:0.5:adj", "4:0:1:Z:3:0.5:adj", "5:6:0:W:6:0", "6:6:0:Z:5:0",
                           "7:1:2:Z:-10011:0", "8:2:0:W:0:0", "2:2:0:W:0:0"}));
    EXPECT_EQ(LeesRondeGegevens(p.db, Jaar, 1, 1).Datum, QDate(2024, 11, 2));
    EXPECT_EQ(LeesRondeGegevens(p.db, Jaar, 1, 1).Omschrijving, QStringLiteral("Ronde 1"));
    EXPECT_TRUE(opgeslagen().Sorteren);

    const V voorheen = rijen(1);
    weigerRijVan(4);
    ui.messages.clear();
    EXPECT_FALSE(VervangSpelersRijen(omgeving(), 1, 1, {3, 4}, {rij(3, 4, 0, 2, 2), rij(4, 3, 0, 0, 2)}));
    EXPECT_EQ(rijen(1), voorheen);
    EXPECT_EQ(competitie().LaatstIngevoerdeRonde, c.LaatstIngevoerdeRonde);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
}

TEST_F(RondeOpslag, InterneEnExternePartijInEenRonde)
{
    competitie().InterneplusExterneUislagenPerRonde = true;
    bewaarCompetitie();
    ASSERT_TRUE(slaOp(invoer(1, {Regel(1, 2, 0, Uitslag::Winst), Regel(1, -10011, 1, Uitslag::Remise, 1)})));
    EXPECT_EQ(rijen(1), (V{"1:0:2:W:2:1", "2:0:0:Z:1:0", "1:1:1:W:-10011:0"}));
}

// Rows without any opponent (an older version's, an import's) get 0 when the competition's results
// are stored, in every round of the competition and in no other competition; readers then find the
// rows without an opponent by 0.
TEST_F(RondeOpslag, OpslaanGeeftRijenZonderTegenstanderVanDeCompetitieEenNul)
{
    ASSERT_TRUE(slaOp(invoer(1, volleRonde())));
    const auto zonder = [&](int groep) {
        return p.db.scalar(QStringLiteral("Select Count(*) From RndUitsl Where Jaar = :J and Groep = :G and LidnummerTegenstander Is Null"),
                           {{QStringLiteral("J"), Jaar}, {QStringLiteral("G"), groep}})
            .toInt();
    };
    // Member 8's bye in round 1, and a row of another competition, lose their opponent.
    p.db.exec(QStringLiteral("Update RndUitsl Set LidnummerTegenstander = Null Where Lidnummer = 8 and Ronde = 1"));
    p.db.exec(QStringLiteral("Insert Into RndUitsl (Lidnummer, Groep, Ronde, Jaar, WedstrijdType, Nr) Values (7, 2, 1, :J, 2, 1)"),
              {{QStringLiteral("J"), Jaar}});
    ASSERT_EQ(zonder(1), 1);
    ASSERT_EQ(zonder(2), 1);
    ASSERT_TRUE(slaOp(invoer(2, {Regel(1, 2, 0, Uitslag::Winst)})));
    EXPECT_EQ(zonder(1), 0);
    EXPECT_EQ(rijen(1).back(), "8:2:0:W:0:0");
    EXPECT_EQ(zonder(2), 1) << "another competition's rows wait for their own store";
}

TEST_F(RondeOpslag, EenWeigeringHalverwegeLaatDeRondeZoalsHijWas)
{
    ASSERT_TRUE(slaOp(invoer(1, volleRonde())));
    indeling(2, 1, 1, 2, 0);
    const V ronde1 = rijen(1);
    const TGroepgegRij c = competitie();
    weigerRijVan(6); // the second line's rows are refused after the first line was written
    ui.messages.clear();
    auto regels = volleRonde();
    EXPECT_FALSE(slaOp(invoer(1, regels)));
    EXPECT_FALSE(slaOp(invoer(2, regels)));
    EXPECT_EQ(rijen(1), ronde1);
    EXPECT_TRUE(rijen(2).empty());
    EXPECT_EQ(aantal(QStringLiteral("Indeling")), 6);
    EXPECT_FALSE(LeesRondeGegevens(p.db, Jaar, 1, 2).Bestaat);
    EXPECT_EQ(competitie(), c);
    EXPECT_EQ(opgeslagen(), c);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
    EXPECT_TRUE(ui.messages[0].second.contains(QStringLiteral("refused for the test")));
}

TEST_F(RondeOpslag, OvergeslagenIngedeeldeRondenKrijgenRijenZonderUitslag)
{
    // Three rounds entered, five paired: entering round 6 fills rounds 4 and 5 from their pairing.
    competitie().LaatstIngevoerdeRonde = 3;
    competitie().LaatstIngedeeldeRonde = 5;
    bewaarCompetitie();
    indeling(4, 1, 1, 2, 0);
    indeling(4, 2, 0, 3, 1);      // external game with the member on black
    indeling(4, 3, 4, -10012, 1); // external game against a team/board reason
    indeling(4, 4, 5, 0, 2);
    indeling(4, 5, 6, 99, 0);     // black is no member: neither side is written
    indeling(5, 1, 2, 1, 0);
    ASSERT_TRUE(slaOp(invoer(6, {Regel(1, 2, 0, Uitslag::Winst)})));
    EXPECT_EQ(rijen(4), (V{"1:0:0:W:2:0:none", "2:0:0:Z:1:0:none", "3:1:0:Z:0:0:none", "4:1:0:W:-10012:0:none",
                           "5:2:0:W:0:0:none"}));
    EXPECT_EQ(rijen(5), (V{"2:0:0:W:1:0:none", "1:0:0:Z:2:0:none"}));
    EXPECT_EQ(competitie().LaatstIngevoerdeRonde, 6);
    EXPECT_EQ(p.db.count(QStringLiteral("RndUitsl"), {{"Lidnummer", 0}}), 0);

    // Only when every skipped round was paired.
    competitie(2).LaatstIngevoerdeRonde = 1;
    competitie(2).LaatstIngedeeldeRonde = 2;
    bewaarCompetitie(2);
    indeling(2, 1, 1, 2, 0, 2);
    ASSERT_TRUE(slaOp(invoer(4, {Regel(1, 2, 0, Uitslag::Winst)}, 2)));
    EXPECT_TRUE(rijen(2, 2).empty());
}

TEST_F(RondeOpslag, LegeLijstVerwijdertDeRondeEnVerlaagtDeTeller)
{
    ASSERT_TRUE(slaOp(invoer(1, volleRonde())));
    ASSERT_TRUE(slaOp(invoer(2, {Regel(1, 2, 0, Uitslag::Winst)})));
    ASSERT_EQ(competitie().LaatstIngevoerdeRonde, 2);
    ASSERT_TRUE(slaOp(invoer(2, {})));
    EXPECT_TRUE(rijen(2).empty());
    EXPECT_EQ(competitie().LaatstIngevoerdeRonde, 1);
    EXPECT_EQ(opgeslagen().LaatstIngevoerdeRonde, 1);
    EXPECT_EQ(rijen(1).size(), 8u);
}

TEST_F(RondeOpslag, KnockoutZetVerliezersUitDeCompetitieAlsDeRondeCompleetIs)
{
    competitie().KnockoutCompetitie = true;
    bewaarCompetitie();
    auto speelt = [&](int lid) {
        return p.db.findRow(QStringLiteral("LedenGrp"), {{"Lidnummer", lid}, {"Groep", 1}})->getBool(u"Speelt");
    };
    RondeInvoer i = invoer(1, {Regel(1, 2, 0, Uitslag::Winst), Regel(3, 4, 0, Uitslag::Verlies), Regel(5, 6, 0),
                               Regel(7, 8, 5, Uitslag::WinstRegl)});
    ASSERT_TRUE(slaOp(i));
    for (int lid = 1; lid <= 8; ++lid)
        EXPECT_TRUE(speelt(lid)) << "incomplete round, member " << lid;
    i.regels[2] = Regel(5, 6, 0, Uitslag::Winst);
    ASSERT_TRUE(slaOp(i));
    const bool verwacht[] = {true, false, false, true, true, false, true, false};
    for (int lid = 1; lid <= 8; ++lid)
        EXPECT_EQ(speelt(lid), verwacht[lid - 1]) << "member " << lid;
}

TEST_F(RondeOpslag, RondenVerwijderen)
{
    for (int ronde = 1; ronde <= 3; ++ronde)
        ASSERT_TRUE(slaOp(invoer(ronde, {Regel(1, 2, 0, Uitslag::Winst), Regel(3, 0, 2)})));
    indeling(4, 1, 1, 2, 0);
    competitie().LaatstIngedeeldeRonde = 4;
    bewaarCompetitie();
    diensten.rondes.clear();
    UitslagOmgeving& o = omgeving();

    struct Geval {
        int vanaf;
        bool indelingen, rondegegevens;
        int ingevoerd, ingedeeld, uitslagen, indelingRijen, datums;
    };
    const Geval gevallen[] = {
        {4, true, false, 3, 3, 9, 6, 3},  // only the pairing of round 4 goes
        {3, false, true, 2, 3, 6, 6, 2},  // results and dates of round 3; its pairing stays
        {1, true, true, 0, 0, 0, 0, 0},
    };
    for (const Geval& g : gevallen) {
        ASSERT_TRUE(VerwijderRonden(o, 1, g.vanaf, g.indelingen, g.rondegegevens, &diensten)) << g.vanaf;
        EXPECT_EQ(competitie().LaatstIngevoerdeRonde, g.ingevoerd) << g.vanaf;
        EXPECT_EQ(competitie().LaatstIngedeeldeRonde, g.ingedeeld) << g.vanaf;
        EXPECT_EQ(opgeslagen(), competitie()) << g.vanaf;
        EXPECT_EQ(aantal(QStringLiteral("RndUitsl")), g.uitslagen) << g.vanaf;
        EXPECT_EQ(aantal(QStringLiteral("Indeling")), g.indelingRijen) << g.vanaf;
        EXPECT_EQ(aantal(QStringLiteral("Rondedat")), g.datums) << g.vanaf;
        EXPECT_EQ(o.sel().HuidigeRonde, g.ingevoerd) << g.vanaf;
    }
    EXPECT_EQ(diensten.rondes, (std::vector<int>{3, 2, 0}));
}

TEST_F(RondeOpslag, RondenVerwijderenDatMisluktLaatAllesStaan)
{
    ASSERT_TRUE(slaOp(invoer(1, volleRonde())));
    const TGroepgegRij c = competitie();
    p.db.exec(QStringLiteral("Create Trigger weiger Before Delete On Rondedat Begin Select Raise(Abort, 'refused for the test'); End"));
    EXPECT_FALSE(VerwijderRonden(omgeving(), 1, 1, true, true, &diensten));
    EXPECT_EQ(rijen(1).size(), 8u);
    EXPECT_EQ(aantal(QStringLiteral("Indeling")), 5);
    EXPECT_EQ(competitie(), c);
    EXPECT_EQ(opgeslagen(), c);
}

struct Kopieren : RondeOpslag {
    std::vector<UitslagRegel> regels;
    void SetUp() override
    {
        regels = volleRonde();
        ASSERT_TRUE(slaOp(invoer(1, regels)));
        p.sel.HuidigeGroep = 1;
        p.sel.HuidigeRonde = 1;
        ui.messages.clear();
        diensten.herberekeningen = 0;
    }
    std::optional<int> kopieer(int groep, int ronde, const QString& datum = QStringLiteral("08-10-2024"))
    {
        return KopieerRonde(omgeving(), regels, KopieerDoel{groep, ronde, datum}, &diensten);
    }
};

TEST_F(Kopieren, BeideRijenVanElkePartijOfGeen)
{
    p.db.updateRows(QStringLiteral("LedenGrp"), {{"Lidnummer", 4}, {"Groep", 2}}, {{"Speelt", false}});
    p.db.updateRows(QStringLiteral("LedenGrp"), {{"Lidnummer", 8}, {"Groep", 2}}, {{"Speelt", false}});
    ASSERT_EQ(kopieer(2, 1), 3); // the game 3-4 and the apologies of 8 stay out
    EXPECT_EQ(rijen(1, 2), (V{"1:0:2:W:2:1", "2:0:0:Z:1:0", "5:6:0:W:6:0", "6:6:0:Z:5:0", "7:1:2:Z:-10011:0"}));
    EXPECT_EQ(competitie(2).LaatstIngevoerdeRonde, 1);
    EXPECT_TRUE(opgeslagen(2).Sorteren);
    EXPECT_EQ(LeesRondeGegevens(p.db, Jaar, 2, 1).Datum, QDate(2024, 10, 8));
    // The first member who does not play is named, the count follows.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_TRUE(ui.messages[0].second.contains(QStringLiteral("Dirk")));
    EXPECT_TRUE(ui.messages[1].second.contains(QStringLiteral("3")));
    EXPECT_EQ(diensten.herberekeningen, 1);
    EXPECT_EQ(p.sel.HuidigeRonde, 1);

    // Copying again overwrites the same games; a game of the target with another opponent stays.
    p.db.updateRows(QStringLiteral("LedenGrp"), {{"Lidnummer", 4}, {"Groep", 2}}, {{"Speelt", true}});
    p.db.updateRows(QStringLiteral("RndUitsl"), {{"Lidnummer", 1}, {"Groep", 2}}, {{"Score", 1}});
    p.db.insertRow(QStringLiteral("RndUitsl"), {{"Lidnummer", 3}, {"Groep", 2}, {"Ronde", 1}, {"Jaar", Jaar}, {"LidnummerTegenstander", 8},
                                               {"Score", 2}, {"Kleur", "W"}, {"WedstrijdType", 0}, {"Nr", 9}});
    ui.messages.clear();
    ASSERT_EQ(kopieer(2, 1), 3);
    const V doel = rijen(1, 2);
    EXPECT_NE(std::find(doel.begin(), doel.end(), "1:0:2:W:2:1"), doel.end());
    EXPECT_NE(std::find(doel.begin(), doel.end(), "3:0:2:W:8:0"), doel.end());
    EXPECT_EQ(std::count_if(doel.begin(), doel.end(), [](const std::string& s) { return s.rfind("4:", 0) == 0; }), 0);
}

// A target round that is paired already: what its pairing contradicts stays out, as what its results contradict
// does (the games 1-2 and 3-4 where the pairing has 1 against 3, the apologies of 8 where it has his bye); the game
// of its own line and the external game come in, and the round holds every rule of the stored data.
TEST_F(Kopieren, WatDeIndelingVanHetDoelTegensprekStaatErBuiten)
{
    indeling(1, 1, 1, 3, int(WedstrijdType::Partij), 2);
    indeling(1, 2, 8, 0, int(WedstrijdType::Oneven), 2);
    indeling(1, 3, 5, 6, int(WedstrijdType::Partij), 2);
    ASSERT_EQ(kopieer(2, 1), 2);
    EXPECT_EQ(rijen(1, 2), (V{"5:6:0:W:6:0", "6:6:0:Z:5:0", "7:1:2:Z:-10011:0"}));
    EXPECT_TRUE(invariant::Schendingen(p.db, invariant::CompetitieRegels(), Jaar).empty());
}

TEST_F(Kopieren, WeigeringenSchrijvenNiets)
{
    struct Geval {
        const char* naam;
        int groep, ronde;
        QString datum;
    };
    const Geval gevallen[] = {
        {"same round", 1, 1, QStringLiteral("08-10-2024")},
        {"competition out of range", 3, 1, QString()},
        {"round beyond the last", 2, 10, QString()},
        {"date that is no date", 2, 1, QStringLiteral("31-02-2024")},
    };
    for (const Geval& g : gevallen) {
        ui.messages.clear();
        EXPECT_FALSE(kopieer(g.groep, g.ronde, g.datum)) << g.naam;
        EXPECT_EQ(ui.messages.size(), 1u) << g.naam;
        EXPECT_EQ(aantal(QStringLiteral("RndUitsl"), 2), 0) << g.naam;
        EXPECT_EQ(aantal(QStringLiteral("Rondedat"), 2), 0) << g.naam;
    }
    // A failure midway leaves the target as it was.
    weigerRijVan(7);
    ui.messages.clear();
    EXPECT_FALSE(kopieer(2, 1));
    EXPECT_EQ(aantal(QStringLiteral("RndUitsl"), 2), 0);
    EXPECT_EQ(competitie(2).LaatstIngevoerdeRonde, 0);
    EXPECT_EQ(opgeslagen(2).LaatstIngevoerdeRonde, 0);
    EXPECT_EQ(diensten.herberekeningen, 0);
}

TEST_F(RondeOpslag, StandaardRondegegevens)
{
    // Round 4 after a round 3 dated 1 March: a week later; round 1 of a fresh competition: today.
    ASSERT_TRUE(SchrijfRondeGegevens(omgeving(), 1, 3, RondeGegevens{QDate(2020, 3, 1), QStringLiteral("x")}));
    EXPECT_EQ(StandaardRondeGegevens(omgeving(), 1, 4).Datum, QDate(2020, 3, 8));
    const RondeGegevens eerste = StandaardRondeGegevens(omgeving(), 2, 1);
    EXPECT_EQ(eerste.Datum, p.Vandaag);
    EXPECT_EQ(eerste.Omschrijving, p.Bericht(tekst::Woorden::Ronde) + QStringLiteral(" 1"));
    // Counted from the first round of the cycle.
    EXPECT_EQ(StandaardRondeGegevens(omgeving(), 1, 7, 6).Omschrijving, p.Bericht(tekst::Woorden::Ronde) + QStringLiteral(" 2"));
    EXPECT_FALSE(SchrijfRondeGegevens(omgeving(), 1, 3, RondeGegevens{QDate(), QString(31, QLatin1Char('a'))}));
    EXPECT_EQ(LeesRondeGegevens(p.db, Jaar, 1, 3).Omschrijving, QStringLiteral("x"));
}

} // namespace
} // namespace club::test
