// The session of the results entry without a window: a round read once, entered and corrected in
// memory, cancelled, stored in one transaction, a failure midway that leaves the data as it was,
// the rounds stored in a session put back, and what it stores beside the pairing's rows holding what the
// stored data may never hold.
#include "competition/results/uitslagensessie.h"
#include "competition/invarianten/invarianten.h"
#include "competition/pairing/sessie.h"
#include "uitslaghulp.h"
#include "tekst/results.h"

namespace club::test {
namespace {

using V = std::vector<std::string>;

struct UitslagSessie : UitslagTest {
    UitslagenSessie s{omgeving()};

    UitslagSessie()
    {
        // Round 1 paired: two games and a bye.
        indeling(1, 1, 1, 2, 0);
        indeling(1, 2, 3, 4, 0);
        indeling(1, 3, 5, 0, 3);
        competitie().LaatstIngedeeldeRonde = 1;
        bewaarCompetitie();
    }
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
    static std::vector<UitslagRegel> volleRonde()
    {
        return {Regel(1, 2, 0, Uitslag::Winst), Regel(3, 4, 0, Uitslag::RemiseAfgebroken),
                Regel(5, 6, 6, Uitslag::NulNulRegl), Regel(-10011, 7, 1, Uitslag::Verlies, 2), Regel(8, 0, 2)};
    }
    // Stores a round through the session as the dialog would after the user built its lines.
    bool slaOp(const RondeInvoer& i)
    {
        s.Open(i.groep, i.ronde);
        s.Model().Laad(i.regels, i.leden);
        s.Model().ZetGewijzigd(true);
        s.ZetDatum(i.gegevens.Datum);
        s.ZetOmschrijving(i.gegevens.Omschrijving);
        return s.Opslaan();
    }
    // The line on which member `wit` plays white.
    int regelVan(int wit) const
    {
        const auto& r = s.Model().Regels();
        for (size_t i = 0; i < r.size(); ++i)
            if (r[i].Witspeler == wit)
                return int(i);
        return -1;
    }
    // The members the model holds on lines, as "white-black:kind".
    V lijnen() const
    {
        V uit;
        for (const UitslagRegel& r : s.Model().Regels())
            uit.push_back(std::to_string(r.Witspeler) + "-" + std::to_string(r.ZwartSpeler) + ":" + std::to_string(r.Wedstrijd) +
                          (r.uitslag == Uitslag::Geen ? "" : ":" + std::to_string(int(r.uitslag))));
        return uit;
    }
};

TEST_F(UitslagSessie, EnterCorrectCancelAndStore)
{
    s.Open(1, 1);
    EXPECT_TRUE(s.Nieuw());
    EXPECT_EQ(lijnen(), (V{"1-2:0", "3-4:0", "5-0:3"}));
    EXPECT_EQ(s.Leden().size(), 8u);
    EXPECT_EQ(s.Gegevens().Datum, p.Vandaag); // a new round is dated today, nothing written
    EXPECT_FALSE(s.Gewijzigd());

    // Entering in memory writes nothing; cancel drops it.
    s.Model().ZetHuidig(0);
    ASSERT_TRUE(s.Model().VulUitslag(Uitslag::Winst, 2, 1));
    s.ZetDatum(QDate(2024, 10, 3));
    EXPECT_TRUE(s.Gewijzigd());
    EXPECT_EQ(aantal(QStringLiteral("RndUitsl")) + aantal(QStringLiteral("Rondedat")), 0);
    s.Annuleer();
    EXPECT_FALSE(s.Gewijzigd());
    EXPECT_EQ(lijnen(), (V{"1-2:0", "3-4:0", "5-0:3"}));
    EXPECT_EQ(s.Gegevens().Datum, p.Vandaag);

    // Entered again and stored: one transaction writes both sides, the date and the counters.
    s.Model().ZetHuidig(0);
    s.Model().VulUitslag(Uitslag::Winst, 2, 1);
    s.Model().VulUitslag(Uitslag::Remise, 1, 0.5);
    s.ZetDatum(QDate(2024, 10, 3));
    ASSERT_TRUE(s.Opslaan());
    EXPECT_FALSE(s.Gewijzigd());
    EXPECT_EQ(rijen(1), (V{"1:0:2:W:2:1", "2:0:0:Z:1:0", "3:0:1:W:4:0.5", "4:0:1:Z:3:0.5", "5:3:0:W:0:0"}));
    EXPECT_EQ(LeesRondeGegevens(p.db, Jaar, 1, 1).Datum, QDate(2024, 10, 3));
    EXPECT_EQ(competitie().LaatstIngevoerdeRonde, 1);
    EXPECT_TRUE(competitie().Sorteren);
    EXPECT_EQ(opgeslagen(), competitie());
    EXPECT_EQ(s.LedenMetRij(), (std::set<int>{1, 2, 3, 4, 5}));

    // Read back from the rows (the absence first), corrected and cancelled: the stored round stays.
    s.Open(1, 1);
    EXPECT_FALSE(s.Nieuw());
    const V gelezen = lijnen();
    EXPECT_EQ(gelezen, (V{"5-0:3", "1-2:0:1", "3-4:0:2"}));
    s.Model().ZetHuidig(1);
    s.Model().VulUitslag(Uitslag::Verlies, 0, 0);
    EXPECT_NE(lijnen(), gelezen);
    s.Annuleer();
    EXPECT_EQ(lijnen(), gelezen);
    EXPECT_EQ(rijen(1)[0], "1:0:2:W:2:1");
    // Corrected and stored.
    s.Model().ZetHuidig(1);
    s.Model().VulUitslag(Uitslag::Verlies, 0, 0);
    ASSERT_TRUE(s.Opslaan());
    EXPECT_EQ(rijen(1)[0], "1:0:0:W:2:0");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(UitslagSessie, QuestionsBeforeStoring)
{
    s.Open(1, 1);
    // A game without a result.
    ui.answers = {Answer::No};
    EXPECT_FALSE(s.Toets());
    EXPECT_EQ(ui.questions.back(), p.Bericht(tekst::UitslagenInvoer::OnvolledigOpslaan));
    // Every line has a result; members 6 to 8 stand on no line.
    s.Model().ZetHuidig(0);
    s.Model().VulUitslag(Uitslag::Winst, 2, 1);
    s.Model().VulUitslag(Uitslag::Winst, 2, 1);
    ui.answers = {Answer::Yes};
    EXPECT_TRUE(s.Toets());
    EXPECT_TRUE(ui.questions.back().startsWith(QStringLiteral("Frits Speler6 ")));
}

TEST_F(UitslagSessie, AFailureMidwayLeavesTheDataAsItWas)
{
    ASSERT_TRUE(SlaRondeOp(omgeving(), invoer(1, volleRonde()), nullptr));
    const V ronde1 = rijen(1);
    const TGroepgegRij c = competitie();
    const int indelingen = aantal(QStringLiteral("Indeling"));
    weigerRijVan(6); // the default result's second row is refused after the games were written
    ui.messages.clear();
    s.Open(1, 1);
    s.Model().ZetHuidig(regelVan(1));
    ASSERT_TRUE(s.Model().VulUitslag(Uitslag::Verlies, 0, 0));
    s.ZetOmschrijving(QStringLiteral("Anders"));
    EXPECT_FALSE(s.Opslaan());
    EXPECT_EQ(rijen(1), ronde1);
    EXPECT_EQ(aantal(QStringLiteral("Indeling")), indelingen);
    EXPECT_EQ(LeesRondeGegevens(p.db, Jaar, 1, 1).Omschrijving, QStringLiteral("Ronde 1"));
    EXPECT_EQ(competitie(), c);
    EXPECT_EQ(opgeslagen(), c);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
    EXPECT_TRUE(ui.messages[0].second.contains(QStringLiteral("refused for the test")));
    // The changes stay on screen to be stored again, and nothing counts as stored to put back.
    EXPECT_TRUE(s.Gewijzigd());
    EXPECT_FALSE(s.HeeftOpgeslagen());
}

TEST_F(UitslagSessie, EarlierMeetingsFromTheHistoryReadOnce)
{
    ASSERT_TRUE(slaOp(invoer(1, volleRonde())));
    indeling(2, 1, 2, 1, 0);
    competitie().LaatstIngedeeldeRonde = 2;
    bewaarCompetitie();
    s.Open(1, 2);
    ASSERT_EQ(s.Model().Regels().size(), 1u);
    EXPECT_EQ(s.Model().Regels()[0].VorigeRonde, 1);
    EXPECT_EQ(s.Model().Regels()[0].Vorigekleur, QStringLiteral("Z"));
    ui.messages.clear();
    s.ToonEerdereOntmoetingen(0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].second.contains(QStringLiteral("Anna Speler1 - Bram Speler2 ") + BepaalUitslagTekst(LijstOmgeving::Van(p)).TekstWinst))
        << ui.messages[0].second.toStdString();
}

TEST_F(UitslagSessie, PuttingBackEveryRoundOfTheSession)
{
    {
        UitslagenSessie eerder(omgeving());
        eerder.Open(1, 1);
        eerder.Model().Laad(volleRonde(), {1, 2, 3, 4, 5, 6, 7, 8});
        eerder.ZetDatum(QDate(2024, 10, 1));
        eerder.ZetOmschrijving(QStringLiteral("Ronde 1"));
        ASSERT_TRUE(eerder.Opslaan());
    }
    indeling(2, 1, 1, 2, 0);
    indeling(3, 1, 3, 4, 0);
    competitie().LaatstIngedeeldeRonde = 3;
    competitie().KnockoutCompetitie = true;
    competitie().Sorteren = false;
    bewaarCompetitie();
    const V ronde1 = rijen(1);
    const TGroepgegRij c = competitie();

    // Round 1 corrected, round 3 entered (round 2 filled in without results), round 3 corrected again.
    auto gewijzigd = volleRonde();
    gewijzigd[0] = Regel(1, 2, 0, Uitslag::Verlies);
    ASSERT_TRUE(slaOp(invoer(1, gewijzigd)));
    RondeInvoer r3 = invoer(3, {Regel(3, 4, 0, Uitslag::Winst), Regel(5, 6, 0, Uitslag::Winst), Regel(7, 8, 0, Uitslag::Winst),
                                Regel(1, 2, 0, Uitslag::Winst)});
    ASSERT_TRUE(slaOp(r3));
    r3.regels[0] = Regel(3, 4, 0, Uitslag::Verlies);
    ASSERT_TRUE(slaOp(r3));
    ASSERT_FALSE(rijen(2).empty());
    ASSERT_EQ(competitie().LaatstIngevoerdeRonde, 3);

    ASSERT_TRUE(s.ZetTerug());
    EXPECT_EQ(rijen(1), ronde1);
    EXPECT_TRUE(rijen(2).empty());
    EXPECT_TRUE(rijen(3).empty());
    EXPECT_FALSE(LeesRondeGegevens(p.db, Jaar, 1, 3).Bestaat);
    EXPECT_EQ(p.db.count(QStringLiteral("Indeling"), {{"Ronde", 3}}), 1);
    EXPECT_EQ(p.db.count(QStringLiteral("Indeling"), {{"Ronde", 1}}), 5);
    for (int lid = 1; lid <= 8; ++lid)
        EXPECT_TRUE(p.db.findRow(QStringLiteral("LedenGrp"), {{"Lidnummer", lid}, {"Groep", 1}})->getBool(u"Speelt")) << lid;
    TGroepgegRij terug = c;
    terug.Sorteren = true; // the rows changed twice: the standings must follow them again
    EXPECT_EQ(competitie(), terug);
    EXPECT_EQ(opgeslagen(), terug);
    EXPECT_FALSE(s.HeeftOpgeslagen());
}

TEST_F(UitslagSessie, PuttingBackThatFailsLeavesEverything)
{
    ASSERT_TRUE(slaOp(invoer(1, volleRonde())));
    const V ronde1 = rijen(1);
    const TGroepgegRij c = competitie();
    p.db.exec(QStringLiteral("Create Trigger weiger Before Delete On Indeling Begin Select Raise(Abort, 'refused for the test'); End"));
    EXPECT_FALSE(s.ZetTerug());
    EXPECT_EQ(rijen(1), ronde1);
    EXPECT_EQ(competitie(), c);
    EXPECT_EQ(opgeslagen(), c);
    EXPECT_TRUE(s.HeeftOpgeslagen());
    ASSERT_EQ(ui.messages.size(), 1u);
}

} // namespace
} // namespace club::test

namespace club::test {
namespace {

// What the pairing and the results entry store keeps every rule of what the internal competitions' data may
// never hold: a round entered from its pairing with games, an adjourned game, a bye and apologies; a round paired
// in the pairing dialog entered with results and a default win; a round paired and passed over (its games
// stored without a result) before a round of games, a default loss of both, an external game played with black
// and apologies; a round stored empty again and paired anew.
TEST_F(UitslagSessie, WatDeSessiesOpslaanHoudtElkeRegel)
{
    // A round paired by hand in the pairing dialog: 1-2, 3-4, 5-6 and 7-8, the colours turned round each round.
    const auto paar = [&](int ronde) {
        pairing::IndelingSessie is(pairing::IndelingOmgeving{Omgeving::Van(p), p.Competitiegegevens});
        is.Open(ronde);
        for (int wit = 1; wit <= 7; wit += 2) {
            ASSERT_TRUE(is.PlaatsHandmatig(ronde % 2 ? wit : wit + 1));
            ASSERT_TRUE(is.PlaatsHandmatig(ronde % 2 ? wit + 1 : wit));
        }
        ASSERT_TRUE(is.Opslaan()) << (ui.messages.empty() ? std::string() : ui.messages.back().second.toStdString());
    };
    const auto alleUitslagen = [&] {
        for (size_t i = 0; i < s.Model().Regels().size(); ++i) {
            s.Model().ZetHuidig(int(i));
            if (s.Model().Regels()[i].Wedstrijd == WedstrijdType::Partij)
                s.Model().VulUitslag(i == 0 ? Uitslag::WinstRegl : i % 2 ? Uitslag::Remise : Uitslag::WinstAfgebroken, 2, 1);
        }
    };

    s.Open(1, 1);
    ASSERT_TRUE(s.Model().Afwezig(int(WedstrijdType::Afgezegd), QString(), {6, 7, 8}));
    alleUitslagen();
    ASSERT_TRUE(s.Opslaan());

    paar(2);
    s.Open(1, 2);
    alleUitslagen();
    ASSERT_TRUE(s.Opslaan());

    paar(3);
    ASSERT_TRUE(slaOp(invoer(4, volleRonde())));
    EXPECT_FALSE(rijen(3).empty());
    EXPECT_TRUE(invariant::Schendingen(p.db, invariant::CompetitieRegels(), Jaar).empty());

    ASSERT_TRUE(slaOp(invoer(4, {})));
    paar(4);
    for (const invariant::Schending& f : invariant::Schendingen(p.db, invariant::CompetitieRegels(), Jaar))
        ADD_FAILURE() << f.regel->naam << " " << f.sleutel.join(u' ').toStdString();
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
} // namespace club::test
