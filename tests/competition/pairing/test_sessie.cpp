// The pairing session on a real database: reading a round, registered absences, making, storing,
// reloading, cancelling, the later rounds of a round robin, and a store that fails halfway.
#include "app/records/competitiecodes.h"
#include "clubbouwer.h"
#include "competition/pairing/lijsten.h"
#include "competition/pairing/sessie.h"
#include "database/schema.h"
#include "pairingtest.h"
#include "testsupport.h"
#include "tekst/pairing.h"
#include "tekst/pairingform.h"
#include "tekst/results.h"

#include <QRegularExpression>
#include <map>
#include <tuple>
#include <gtest/gtest.h>

using namespace club;
using namespace club::pairing;
using namespace club::test;

namespace {

// The strict answers, and how often the busy cursor is on.
struct BezigUi : ScriptedUi {
    int bezig = 0;
    void busy(bool aan) override { bezig += aan ? 1 : -1; }
};

struct Sessie : ::testing::Test {
    TempDb t;
    TekstTabel teksten{t.db};
    Selectie sel;
    TCompetitiegeg comp;
    BezigUi ui;
    ZaadRandom rnd{7};
    ClubBouwer club{t.db, 2024};

    Sessie()
    {
        schema::CreateSchema(t.db);
        sel.HuidigJaar = 2024;
        sel.HuidigeGroep = 1;
        Groep().CompetitieNaam = QStringLiteral("Interne");
        Groep().MaxAantalRonden = 9;
        Bewaar();
        // Messages that say where they come from: "(3,3,1,0) 16" is message 16 of the pairing.
        db::Transaction tr(t.db);
        for (const auto& [h, m, sm, p] : {std::tuple{3, 3, 1, 0}, std::tuple{0, 0, 0, 1}, std::tuple{3, 4, 1, 0}})
            for (int nr = 1; nr <= 200; ++nr)
                t.db.insertRow("Teksten", {{"Taal", sel.HuidigeTaal}, {"Hoofdmenu", h}, {"Menu", m}, {"Submenu", sm}, {"Prog", p},
                                           {"SoortTekstItem", 11}, {"VolgNr", nr},
                                           {"Tekst", QStringLiteral("(%1,%2,%3,%4) %5").arg(h).arg(m).arg(sm).arg(p).arg(nr)}});
        tr.commit();
    }
    IndelingOmgeving Werkomgeving(QDate vandaag = QDate(2024, 9, 6))
    {
        return IndelingOmgeving{Omgeving{t.db, ui, teksten, sel, TProgramma::Schaken, FormatSettings{}, vandaag}, comp};
    }
    TGroepgegRij& Groep() { return comp.Gegevens[1]; }
    // A message as the texts above word it.
    QString Tekst(tekst::Bericht b) const { return teksten.LeesMessageBoxTekst(sel.HuidigeTaal, b); }
    void Bewaar() { ASSERT_TRUE(comp.Write(t.db, sel, 1, 1)); }

    // A member who plays, ranked by his number, with a standings row.
    void Speler(int lid, int standaardReden = 0, bool speelt = true)
    {
        club.speler(lid, QStringLiteral("V%1").arg(lid), QStringLiteral("N%1").arg(lid), {.speeltIntern = true})
            .deelnemer({.lidnr = lid, .speelt = speelt, .volgnummer = lid, .overige = {{"StandaardAfwReden", standaardReden}}})
            .stand({.lidnr = lid, .rang = lid});
    }
    void Spelers(int n)
    {
        for (int i = 1; i <= n; ++i)
            Speler(i);
    }
    std::unique_ptr<IndelingSessie> Open(int ronde = -1, QDate vandaag = QDate(2024, 9, 6))
    {
        auto s = std::make_unique<IndelingSessie>(Werkomgeving(vandaag));
        s->Open(ronde);
        return s;
    }
    // The stored lines of a round as "nr:w-z/kind".
    std::vector<std::string> Opgeslagen(int ronde)
    {
        std::vector<std::string> v;
        auto q = t.db.query("SELECT * FROM Indeling WHERE Jaar = 2024 AND Groep = 1 AND Ronde = :R ORDER BY Nr");
        q.bind("R", ronde);
        for (const db::Row& r : q.all())
            v.push_back(std::to_string(r.getInt(u"Nr")) + ":" + std::to_string(r.getInt(u"LidNummerWitSpeler")) + "-"
                        + std::to_string(r.getInt(u"LidNummerZwartSpeler")) + "/"
                        + std::to_string(r.getInt(u"WedstrijdType")) + (r.getBool(u"Handmatig") ? "h" : ""));
        return v;
    }
    int Teller(const char* veld)
    {
        return t.db.scalar(QStringLiteral("SELECT %1 FROM Groepgeg WHERE Jaar = 2024 AND Groep = 1").arg(veld)).toInt();
    }
};

} // namespace

TEST_F(Sessie, RegisteredAbsencesOpenTheRoundAndSurviveMakingStoringAndReloading)
{
    Spelers(6);
    Speler(7, 2); // a standing reason: "Afgezegd" every round
    club.afwezig(3, 1, 1, 35);
    auto s = Open();
    EXPECT_EQ(s->IndelingsRonde(), 1);
    ASSERT_EQ(s->Lijnen().regels.size(), 2u);
    EXPECT_EQ(s->Lijnen().regels[0].Witspeler, 3);
    EXPECT_EQ(s->Lijnen().regels[0].Wedstrijd, 35); // own reason 25 is stored as kind 35
    EXPECT_TRUE(s->Lijnen().regels[1].Handmatig);
    ASSERT_TRUE(s->Maak(rnd));
    // "Op nieuw" keeps the registered lines and removes the engine's.
    ASSERT_TRUE(s->Opnieuw());
    EXPECT_EQ(s->Lijnen().regels.size(), 2u);
    ASSERT_TRUE(s->Maak(rnd));
    EXPECT_TRUE(s->Opslaan());
    EXPECT_TRUE(ui.questions.empty());
    const auto rijen = Opgeslagen(1);
    EXPECT_EQ(rijen, (std::vector<std::string>{"1:3-0/35h", "2:7-0/2h", "3:6-0/3", "4:1-2/0", "5:4-5/0"}));
    EXPECT_EQ(Teller("LaatstIngedeeldeRonde"), 1);
    EXPECT_EQ(Groep().LaatstIngedeeldeRonde, 1);
    EXPECT_EQ(t.db.scalar("SELECT Datum FROM Rondedat WHERE Jaar = 2024 AND Groep = 1 AND Ronde = 1").toString(),
              "2024-09-06");

    // Reading the round back gives the same lines, games first; storing unchanged writes nothing new.
    auto terug = Open();
    EXPECT_TRUE(terug->Gelezen());
    EXPECT_EQ(terug->Lijnen().regels.size(), 5u);
    EXPECT_EQ(terug->Lijnen().regels[0].Witspeler, 1);
    terug->Opslaan();
    EXPECT_EQ(Opgeslagen(1), rijen);
}

TEST_F(Sessie, StoredLinesOfMembersWhoLeftAreDroppedWhenRead)
{
    Spelers(4);
    club.indeling(1, 1, 1, 1, 2).indeling(1, 1, 2, 3, 4).indeling(1, 1, 3, -10002, 4, WedstrijdType::Extern);
    t.db.updateRows("LedenGrp", {{"LidNummer", 2}, {"Groep", 1}}, {{"Speelt", false}});
    auto s = Open();
    ASSERT_EQ(s->Lijnen().regels.size(), 2u); // 1-2 goes: black no longer plays
    EXPECT_EQ(s->Lijnen().regels[0].Witspeler, 3);
    EXPECT_EQ(s->Lijnen().regels[1].Witspeler, -10002); // a team/board reason as white stays
    EXPECT_EQ(s->Lijnen().regels[1].ZwartSpeler, 4);
}

// Only a participant who plays and has a member row opens a new round with his registered absence,
// in member order; a stored line keeps neither a white nor a black without a member row.
TEST_F(Sessie, ParticipantsWithoutAMemberRowNeitherOpenTheRoundNorStandOnALine)
{
    Spelers(4);
    Speler(9, 2);
    Speler(6, 2, false); // does not play
    Speler(8, 2);        // his member row goes below
    Speler(5, 2);
    club.afwezig(3, 1, 1, 35).afwezig(8, 1, 1, 35);
    t.db.exec("DELETE FROM Leden WHERE LidNummer = 8");
    club.indeling(1, 2, 1, 1, 8).indeling(1, 2, 2, 8, 2).indeling(1, 2, 3, 3, 4);

    auto s = Open();
    std::vector<std::pair<int, int>> lijnen;
    for (const Regel& r : s->Lijnen().regels)
        lijnen.emplace_back(r.Witspeler, r.Wedstrijd);
    EXPECT_EQ(lijnen, (std::vector<std::pair<int, int>>{{3, 35}, {5, 2}, {9, 2}}));
    EXPECT_FALSE(s->Gewijzigd());

    auto twee = Open(2);
    ASSERT_EQ(twee->Lijnen().regels.size(), 2u);
    EXPECT_EQ(twee->Lijnen().regels[0].Witspeler, 1);
    EXPECT_EQ(twee->Lijnen().regels[0].ZwartSpeler, 0); // black has no member row: the line waits for one
    EXPECT_EQ(twee->Lijnen().regels[1].Witspeler, 3);
    EXPECT_EQ(twee->Lijnen().regels[1].ZwartSpeler, 4);
}

TEST_F(Sessie, AbsencesByHandKeepTheirReasonsAndTheOpenLineIsTrackedExplicitly)
{
    Spelers(4);
    auto s = Open();
    // A team/board reason is an external line with the negated reason as black.
    ASSERT_TRUE(s->Afwezig(1, 10003));
    EXPECT_EQ(s->Lijnen().regels.back(), (Regel{1, -10003, int(WedstrijdType::Extern), 0, {}, true}));
    EXPECT_FALSE(s->Afwezig(1, 2)); // paired already: refused with a message
    EXPECT_EQ(ui.messages.size(), 1u);
    // A line opened by hand is completed by the reason, also a team/board reason.
    ASSERT_TRUE(s->PlaatsHandmatig(2));
    EXPECT_TRUE(s->Lijnen().open);
    EXPECT_FALSE(s->Wissel(0)); // not while a line is open
    ASSERT_TRUE(s->Afwezig(3, 10004));
    EXPECT_FALSE(s->Lijnen().open);
    EXPECT_EQ(s->Lijnen().regels.back(), (Regel{2, -10004, int(WedstrijdType::Extern), 0, {}, true}));
    ASSERT_TRUE(s->PlaatsHandmatig(4));
    ASSERT_TRUE(s->PlaatsHandmatig(3));
    EXPECT_EQ(s->Lijnen().regels.back(), (Regel{4, 3, int(WedstrijdType::Partij), 0, {}, true}));
    ASSERT_TRUE(s->Wissel(2));
    EXPECT_EQ(s->Lijnen().regels.back().Witspeler, 3);
    EXPECT_TRUE(s->Opslaan());
    EXPECT_EQ(Opgeslagen(1), (std::vector<std::string>{"1:1--10003/1h", "2:2--10004/1h", "3:3-4/0h"}));
}

TEST_F(Sessie, UnpairedMembersAreAskedAboutAndARoundWithoutGamesIsEnteredAtOnce)
{
    Spelers(3);
    auto s = Open();
    ASSERT_TRUE(s->Afwezig(1, int(WedstrijdType::Afgezegd)));
    ui.answers = {Answer::No};
    EXPECT_FALSE(s->Opslaan());
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_TRUE(ui.questions[0].startsWith("V2 N2 "));
    EXPECT_TRUE(Opgeslagen(1).empty());

    ASSERT_TRUE(s->Afwezig(2, int(WedstrijdType::Vrijgesteld)));
    ASSERT_TRUE(s->Afwezig(3, int(WedstrijdType::Oneven)));
    EXPECT_TRUE(s->Opslaan());
    EXPECT_TRUE(s->LaatsteOpslag().geenPartijen);
    EXPECT_EQ(t.db.count("RndUitsl", {{"Jaar", 2024}, {"Groep", 1}, {"Ronde", 1}}), 3);
    EXPECT_EQ(t.db.scalar("SELECT WedstrijdType FROM RndUitsl WHERE Lidnummer = 2").toInt(), int(WedstrijdType::Vrijgesteld));
    EXPECT_EQ(Teller("LaatstIngevoerdeRonde"), 1);
    EXPECT_EQ(Teller("Sorteren"), 1);
}

// Yes to the question about an unpaired member stores the lines as they are and nothing else: the
// round is no round without games, even when none of its lines is a game.
TEST_F(Sessie, AnIncompletePairingStoredAfterYesIsOnlyStored)
{
    Spelers(3);
    auto s = Open();
    ASSERT_TRUE(s->Afwezig(1, int(WedstrijdType::Afgezegd)));
    ASSERT_TRUE(s->Afwezig(2, int(WedstrijdType::Vrijgesteld)));
    ui.answers = {Answer::Yes};
    EXPECT_TRUE(s->Opslaan());
    EXPECT_FALSE(s->LaatsteOpslag().geenPartijen);
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_TRUE(ui.questions[0].startsWith("V3 N3 "));
    EXPECT_EQ(Opgeslagen(1), (std::vector<std::string>{"1:1-0/2h", "2:2-0/4h"}));
    EXPECT_EQ(t.db.count("RndUitsl", {}), 0);
    EXPECT_EQ(Teller("LaatstIngevoerdeRonde"), 0);
    EXPECT_EQ(Teller("LaatstIngedeeldeRonde"), 1);
    EXPECT_EQ(Teller("Sorteren"), 0);
}

TEST_F(Sessie, CancelWithdrawsOnlyANewPairingAndDeletingWaitsForTheStore)
{
    Spelers(4);
    auto s = Open();
    ASSERT_TRUE(s->Maak(rnd));
    s->Annuleer();
    EXPECT_TRUE(Opgeslagen(1).empty());
    EXPECT_EQ(Teller("LaatstIngedeeldeRonde"), 0);

    auto nieuw = Open();
    ASSERT_TRUE(nieuw->Maak(rnd));
    nieuw->Opslaan();
    const auto rijen = Opgeslagen(1);
    ASSERT_EQ(rijen.size(), 2u);

    // A stored round: deleting every line and cancelling changes nothing in the database.
    auto weer = Open();
    ASSERT_TRUE(weer->Verwijder(1));
    ASSERT_TRUE(weer->Verwijder(0));
    EXPECT_EQ(Opgeslagen(1), rijen);
    weer->Annuleer();
    EXPECT_EQ(Opgeslagen(1), rijen);
    EXPECT_EQ(Teller("LaatstIngedeeldeRonde"), 1);

    // Storing the emptied round removes its lines and lowers the counter of the last paired round.
    auto leeg = Open();
    leeg->Verwijder(0);
    leeg->Verwijder(0);
    EXPECT_TRUE(leeg->Opslaan());
    EXPECT_TRUE(Opgeslagen(1).empty());
    EXPECT_EQ(Teller("LaatstIngedeeldeRonde"), 0);
}

// Reading a round is no change of the user's: the absences registered beforehand with which a new
// round opens ask nothing on leaving, and are stored with the pairing all the same.
TEST_F(Sessie, RegisteredAbsencesAreNoChangeYetAreStoredWithThePairing)
{
    Spelers(4);
    club.afwezig(3, 1, 1, int(WedstrijdType::Afgezegd));
    auto s = Open();
    ASSERT_EQ(s->Lijnen().regels.size(), 1u);
    EXPECT_FALSE(s->Gewijzigd());
    ui.answers = {Answer::Yes}; // two members left out
    ASSERT_TRUE(s->Opslaan());
    EXPECT_EQ(Opgeslagen(1), std::vector<std::string>{"1:3-0/2h"});
}

// Cancelling goes back to the round as read or last stored and writes nothing; a session dropped
// without a store writes nothing either.
TEST_F(Sessie, CancelDropsTheChangesInMemoryAndWritesNothing)
{
    Spelers(4);
    club.afwezig(4, 1, 1, int(WedstrijdType::Afgezegd));
    auto s = Open();
    ASSERT_TRUE(s->Afwezig(1, int(WedstrijdType::Vrijgesteld)));
    s->ZetOmschrijving(QStringLiteral("Slotavond"));
    ASSERT_TRUE(s->Gewijzigd());
    s->Annuleer();
    EXPECT_FALSE(s->Gewijzigd());
    EXPECT_EQ(s->Lijnen().regels, (std::vector<Regel>{Regel{4, 0, int(WedstrijdType::Afgezegd), 0, {}, true}}));
    EXPECT_EQ(s->RondeOmschrijving(), Tekst(tekst::Woorden::Ronde) + " 1");
    EXPECT_TRUE(Opgeslagen(1).empty());
    EXPECT_EQ(t.db.count("Rondedat", {}), 0);

    // Stored, changed and cancelled: back to what was stored.
    ASSERT_TRUE(s->PlaatsHandmatig(1));
    ASSERT_TRUE(s->PlaatsHandmatig(2));
    ui.answers = {Answer::Yes};
    ASSERT_TRUE(s->Opslaan());
    const auto rijen = Opgeslagen(1);
    ASSERT_TRUE(s->Verwijder(0));
    s->Annuleer();
    EXPECT_EQ(s->Lijnen().regels.size(), 2u);
    ASSERT_TRUE(s->Wissel(1));
    s.reset();
    EXPECT_EQ(Opgeslagen(1), rijen);
    EXPECT_EQ(Teller("LaatstIngedeeldeRonde"), 1);
}

// The busy cursor is held by scope: a read that fails, a store that fails and a pairing leave it off.
TEST_F(Sessie, TheBusyCursorGoesWhateverWayAStepEnds)
{
    Spelers(4);
    auto s = Open();
    EXPECT_EQ(ui.bezig, 0);
    ASSERT_TRUE(s->Maak(rnd));
    EXPECT_EQ(ui.bezig, 0);
    ASSERT_TRUE(s->Afwezig(40000, int(WedstrijdType::Afgezegd))); // does not fit its column
    EXPECT_FALSE(s->Opslaan());
    EXPECT_EQ(ui.bezig, 0);
    t.db.exec("DROP TABLE AfwRonden");
    EXPECT_THROW(s->Open(), db::DbError);
    EXPECT_EQ(ui.bezig, 0);
}

TEST_F(Sessie, AFailedStoreLeavesTheEarlierPairingAndCounters)
{
    Spelers(4);
    auto s = Open();
    ASSERT_TRUE(s->Maak(rnd));
    s->Opslaan();
    const auto rijen = Opgeslagen(1);

    auto weer = Open();
    ASSERT_TRUE(weer->Opnieuw());
    ASSERT_TRUE(weer->Afwezig(1, int(WedstrijdType::Afgezegd)));
    ASSERT_TRUE(weer->Afwezig(40000, int(WedstrijdType::Afgezegd))); // does not fit its column: the insert fails
    ui.answers = {Answer::Yes};
    EXPECT_FALSE(weer->Opslaan());
    EXPECT_EQ(Opgeslagen(1), rijen);
    EXPECT_EQ(Teller("LaatstIngedeeldeRonde"), 1);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().first, MessageKind::Error);
}

TEST_F(Sessie, RoundRobinStoresItsLaterRoundsOverwritingOldLines)
{
    Spelers(9);
    Groep().IndelenOp = 7;
    Groep().MaxAantalRonden = 5;
    Groep().SchemaNr = 2;
    Bewaar();
    // A line of an earlier, larger schedule in round 3 must not survive.
    club.indeling(1, 3, 6, 1, 2).rondeDatum(1, 1, QDate(2024, 3, 1));
    auto s = Open();
    EXPECT_EQ(s->Methode(), 7);
    ASSERT_TRUE(s->Maak(rnd));
    s->Opslaan();
    EXPECT_TRUE(s->LaatsteOpslag().schemaGeschreven);
    EXPECT_EQ(ui.messages.back().second, Tekst(tekst::Indelen::SchemaOpgeslagen));
    EXPECT_EQ(Opgeslagen(1), (std::vector<std::string>{"1:9-1/0", "2:2-6/0", "3:3-0/3", "4:4-8/0", "5:7-5/0"}));
    EXPECT_EQ(Opgeslagen(2), (std::vector<std::string>{"1:1-6/0", "2:5-2/0", "3:3-8/0", "4:7-4/0", "5:9-0/3"}));
    EXPECT_EQ(Opgeslagen(3).size(), 5u);
    EXPECT_EQ(Opgeslagen(5).size(), 5u);
    EXPECT_EQ(Teller("LaatstIngedeeldeRonde"), 5);
    // Each later round gets a date a week after the one before.
    EXPECT_EQ(t.db.scalar("SELECT Datum FROM Rondedat WHERE Jaar = 2024 AND Groep = 1 AND Ronde = 3").toString(),
              "2024-03-15");

    // The schedule lists: one block per stored round from the next round's date, the bye after the games.
    const auto blokken = s->LeesSchemaBlokken();
    ASSERT_EQ(blokken.size(), 5u);
    EXPECT_EQ(blokken[1].ronde, 2);
    LijstGegevens g = s->Lijstgegevens();
    g.BasisTitel = "Indeling";
    const QStringList tekst = SchemaAlsTekst(blokken, g, 5);
    EXPECT_EQ(tekst.filter(QRegularExpression("^Indeling \\(0,0,0,1\\) 8 \\d Interne")).size(), 5);
    // Every round has one bye, after the block heading, numbered after the games.
    const QStringList byes = tekst.filter("- (0,0,0,1) 13");
    ASSERT_EQ(byes.size(), 5);
    EXPECT_TRUE(byes[0].startsWith("  5  V3 ")) << byes[0].toStdString();
    EXPECT_TRUE(tekst[tekst.indexOf(byes[0]) - 2].startsWith("    (0,0,0,1) 43 "));
    const QString html = SchemaAlsHtml(blokken, g, TAlgemeen{}, 5).join('\n');
    EXPECT_EQ(html.count("<html>"), 1);
    EXPECT_EQ(html.count("</table></body></html>"), 1);
    EXPECT_EQ(html.count("colspan=\"3\" style="), 5);
}

TEST_F(Sessie, RoundDateFollowsThePreviousRoundOrToday)
{
    Spelers(2);
    Groep().LaatstIngevoerdeRonde = 1;
    Bewaar();
    EXPECT_EQ(Open(-1, QDate(2024, 9, 6))->RondeDatum(), QDate(2024, 9, 6));
    t.db.insertRow("Rondedat", {{"Jaar", 2024}, {"Groep", 1}, {"Ronde", 1}});
    EXPECT_EQ(Open(-1, QDate(2024, 9, 6))->RondeDatum(), QDate(2024, 9, 6)); // a row without a date
    t.db.updateRows("Rondedat", {{"Ronde", 1}}, {{"Datum", QDate(2024, 3, 1)}});
    EXPECT_EQ(Open()->RondeDatum(), QDate(2024, 3, 8));
}

TEST(SessieRonde, RoundAndMethodTheDialogOpensWith)
{
    TGroepgegRij g;
    g.MaxAantalRonden = 7;
    g.LaatstIngevoerdeRonde = 7;
    EXPECT_EQ(BepaalIndelingsRonde(g, 0), 7);
    EXPECT_EQ(BepaalIndelingsRonde(g, 7), 8); // a Swiss round robin goes on
    g.LaatstIngevoerdeRonde = 3;
    EXPECT_EQ(BepaalIndelingsRonde(g, 0), 4);
    g.IndelenOp = 3;
    g.Indeling1eRonde = 1;
    EXPECT_EQ(BepaalMethode(g, 1), 1);
    EXPECT_EQ(BepaalMethode(g, 2), 3);
    g.IndelenOp = 7;
    EXPECT_EQ(BepaalMethode(g, 1), 7);
}

TEST_F(Sessie, CommandsRefuseWhatTheRoundDoesNotAllow)
{
    Spelers(4);
    Groep().LaatstIngevoerdeRonde = 1;
    Bewaar();
    club.uitslag({.lidnr = 2, .ronde = 1, .soort = WedstrijdType::Afgezegd});
    // A round beyond the proposed one cannot be paired.
    auto later = Open(3);
    EXPECT_FALSE(later->Maak(rnd));
    EXPECT_EQ(ui.messages.back().second, Tekst(tekst::Indelen::LatereRonde));

    // The withdrawals of the last entered round become absence lines, once.
    auto s = Open();
    EXPECT_TRUE(s->AfzeggingenVorigeRonde());
    EXPECT_EQ(s->Lijnen().regels.back(), (Regel{2, 0, int(WedstrijdType::Afgezegd)}));
    EXPECT_FALSE(s->AfzeggingenVorigeRonde());
    EXPECT_EQ(s->Lijnen().regels.size(), 1u);
    EXPECT_FALSE(s->Wissel(0)); // an absence line has no colours to exchange
    ASSERT_TRUE(s->PlaatsHandmatig(1));
    EXPECT_FALSE(s->AfzeggingenVorigeRonde()); // not while a line is open
    EXPECT_EQ(ui.messages.back().second, Tekst(tekst::Indelen::Afzeggingen));
    ui.answers = {Answer::No};
    EXPECT_FALSE(s->Verwijder(0)); // a line is open: asked first
    EXPECT_EQ(ui.questions.size(), 1u);

    // Every round entered: nothing more to pair or clear.
    Groep().MaxAantalRonden = 1;
    auto vol = Open();
    EXPECT_FALSE(vol->Maak(rnd));
    EXPECT_FALSE(vol->Opnieuw());
    EXPECT_EQ(ui.messages.back().second, Tekst(tekst::Indelen::MaxRonden));
}

TEST_F(Sessie, SubGroupCodesThatDoNotMatchTheDeclaredNumberAreReportedOnce)
{
    Spelers(4);
    t.db.updateRows("LedenGrp", {{"LidNummer", 1}}, {{"Subgroep", "A"}});
    t.db.updateRows("LedenGrp", {{"LidNummer", 2}}, {{"Subgroep", "B"}});
    Groep().PuntenSysteem = 0;
    Groep().SorterenOp = 2;
    Groep().AantalBordenPerpartij = 1;
    Groep().AantalSubgroepen = 3;
    Bewaar();
    auto s = Open();
    EXPECT_EQ(s->Inst().Subgroepen, (std::vector<QString>{"A", "B"}));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].second, Tekst(tekst::Indelen::Subgroepen));
}

// A sub-group whose carried-over member may meet nobody in it is not paired: the dialog hears which
// one, and what is stored holds the other sub-group's game and no game without a black player.
TEST_F(Sessie, ASubGroupThatCannotBePairedIsReportedAndStoresNoHalfGame)
{
    Spelers(4);
    for (int lid = 1; lid <= 4; ++lid)
        t.db.updateRows("LedenGrp", {{"LidNummer", lid}}, {{"Subgroep", lid < 4 ? "A" : "B"}});
    club.verboden(1, 3, 4, true);
    Groep().PuntenSysteem = 0;
    Groep().SorterenOp = 2;
    Groep().AantalBordenPerpartij = 1;
    Groep().AantalSubgroepen = 2;
    Bewaar();
    auto s = Open();
    ASSERT_TRUE(s->Inst().PerSubgroep);
    EXPECT_FALSE(s->Maak(rnd));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().second, Tekst(tekst::Indelen::SubgroepMislukt) + " B");
    EXPECT_EQ(club::pairing::test::Paren(s->Lijnen()), (std::vector<std::string>{"1-2"}));
    ui.answers = {Answer::Yes}; // member 3 is not paired: store anyway
    ASSERT_TRUE(s->Opslaan());
    EXPECT_EQ(Opgeslagen(1), (std::vector<std::string>{"1:1-2/0"}));
}

// The warning about the sub-groups waits until the round is read: while the user reads it, another
// program can write to the file.
TEST_F(Sessie, TheSubGroupWarningComesWhenTheReadsHaveReleasedTheFile)
{
    struct SchrijftMee : BezigUi {
        QString pad;
        std::vector<bool> geschreven;
        void message(MessageKind kind, const QString& text) override
        {
            BezigUi::message(kind, text);
            db::Database ander;
            ander.setBusyTimeout(0);
            ander.open(pad, false);
            try {
                ander.exec(QStringLiteral("UPDATE LedenGrp SET StartRating = 1500 WHERE LidNummer = 4"));
                geschreven.push_back(true);
            } catch (const db::DbError& e) {
                geschreven.push_back(false);
                ADD_FAILURE() << e.message().toStdString();
            }
        }
    } gebruiker;
    gebruiker.pad = t.db.path();
    Spelers(4);
    t.db.updateRows("LedenGrp", {{"LidNummer", 1}}, {{"Subgroep", "A"}});
    t.db.updateRows("LedenGrp", {{"LidNummer", 2}}, {{"Subgroep", "B"}});
    t.db.updateRows("LedenGrp", {{"LidNummer", 3}}, {{"Subgroep", "C"}});
    Groep().PuntenSysteem = 0;
    Groep().SorterenOp = 2;
    Groep().AantalBordenPerpartij = 1;
    Groep().AantalSubgroepen = 1;
    Bewaar();
    IndelingSessie s(IndelingOmgeving{Omgeving{t.db, gebruiker, teksten, sel, TProgramma::Schaken, FormatSettings{}, QDate(2024, 9, 6)}, comp});
    s.Open();
    // One code declared: the first is kept, the codes beyond it are reported once.
    EXPECT_EQ(s.Inst().Subgroepen, (std::vector<QString>{"A"}));
    ASSERT_EQ(gebruiker.messages.size(), 1u);
    EXPECT_EQ(gebruiker.messages[0].second, Tekst(tekst::Indelen::Subgroepen));
    EXPECT_EQ(gebruiker.geschreven, std::vector<bool>{true});
    EXPECT_EQ(gebruiker.bezig, 0);
    EXPECT_EQ(t.db.scalar("SELECT StartRating FROM LedenGrp WHERE LidNummer = 4").toInt(), 1500);
}

// The history the rules see: each member's own rows up to the round, of this season and
// competition; of two rows of one round the later kind of game counts, whichever members come
// first.
TEST_F(Sessie, HistoryHoldsEachMembersRowsOfTheSeasonAndCompetitionUpToTheRound)
{
    Spelers(4);
    club.uitslag({.lidnr = 3, .ronde = 1, .soort = WedstrijdType::Partij, .tegenstander = 1, .kleur = QStringLiteral("W")})
        .uitslag({.lidnr = 1, .ronde = 1, .soort = WedstrijdType::Partij, .tegenstander = 3, .kleur = QStringLiteral("Z")})
        .uitslag({.lidnr = 2, .ronde = 1, .soort = WedstrijdType::Oneven})
        .uitslag({.lidnr = 2, .ronde = 1, .soort = WedstrijdType::Afgezegd})
        .uitslag({.lidnr = 4, .ronde = 1, .soort = WedstrijdType::Afgezegd})
        .uitslag({.lidnr = 4, .ronde = 2, .soort = WedstrijdType::Partij, .tegenstander = 2, .kleur = QStringLiteral("Z")})
        .uitslag({.lidnr = 2, .ronde = 2, .soort = WedstrijdType::Partij, .tegenstander = 4, .kleur = QStringLiteral("W")})
        .uitslag({.lidnr = 1, .ronde = 3, .soort = WedstrijdType::Partij, .tegenstander = 3, .kleur = QStringLiteral("W")}) // after the round
        .uitslag({.lidnr = 3, .groep = 2, .ronde = 2, .soort = WedstrijdType::Partij, .tegenstander = 1, .kleur = QStringLiteral("Z")})
        .uitslag({.lidnr = 1, .ronde = 2, .soort = WedstrijdType::Partij, .tegenstander = 3, .kleur = QStringLiteral("W"), .jaar = 2023});
    Groep().LaatstIngevoerdeRonde = 1;
    Bewaar();
    auto s = Open(2);
    ASSERT_EQ(s->Leden().size(), 4u);
    std::map<int, std::vector<std::string>> gezien;
    for (const Lid& l : s->Leden()) {
        ASSERT_EQ(l.uitslagen.size(), 3u) << l.Lidnummer;
        for (const Uitslag& u : l.uitslagen)
            gezien[l.Lidnummer].push_back(std::to_string(u.Wedstrijd) + ":" + std::to_string(u.Tegenstander) + u.Kleur.toStdString());
    }
    const std::map<int, std::vector<std::string>> verwacht{
        {1, {"0:0", "0:3Z", "0:0"}},
        {2, {"0:0", "3:0", "0:4W"}},
        {3, {"0:0", "0:1W", "0:0"}},
        {4, {"0:0", "2:0", "0:2Z"}},
    };
    EXPECT_EQ(gezien, verwacht);
}

// A round whose results are stored, opened again to print its pairing: its own games are no earlier
// meeting; only 1-3, who met in round 1 as well, are marked.
TEST_F(Sessie, ARoundWithItsResultsStoredMarksOnlyMeetingsOfEarlierRounds)
{
    Spelers(4);
    auto partij = [&](int ronde, int w, int z) {
        club.uitslag({.lidnr = w, .ronde = ronde, .soort = WedstrijdType::Partij, .tegenstander = z, .kleur = QStringLiteral("W")})
            .uitslag({.lidnr = z, .ronde = ronde, .soort = WedstrijdType::Partij, .tegenstander = w, .kleur = QStringLiteral("Z")});
    };
    partij(1, 1, 3);
    partij(2, 1, 2);
    partij(2, 3, 4);
    partij(3, 3, 1);
    partij(3, 4, 2);
    club.indeling(1, 3, 1, 3, 1).indeling(1, 3, 2, 4, 2);
    Groep().LaatstIngevoerdeRonde = 3;
    Bewaar();
    auto s = Open(3);
    ASSERT_EQ(s->Lijnen().regels.size(), 2u);
    EXPECT_EQ(s->Lijnen().regels[0].markering, Markering::EerderGespeeld); // 3-1 met in round 1
    EXPECT_EQ(s->Lijnen().regels[0].VorigeRonde, 1);
    EXPECT_NE(s->Lijnen().regels[1].markering, Markering::EerderGespeeld); // 4-2 met in round 3 alone
}

TEST_F(Sessie, DatePageHoldsEveryTickedCompetitionPairedThatDayWithItsOwnNamesAndReasons)
{
    Spelers(2);
    comp.Gegevens[2].CompetitieNaam = "Snel";
    comp.Gegevens[3].CompetitieNaam = "Jeugd";
    ASSERT_TRUE(comp.Write(t.db, sel, 3, 0));
    club.deelnemer({.lidnr = 1, .groep = 2, .speelt = true}).afwReden(2, 4, QStringLiteral("Ziek"));
    for (int groep : {1, 2, 3})
        club.rondeDatum(groep, 1, QDate(2024, 9, 6))
            .indeling(groep, 1, 1, 1, groep == 1 ? 2 : 0, groep == 1 ? WedstrijdType::Partij : WedstrijdType(EigenRedenCode(4)));
    auto s = Open();
    const auto rondes = s->LeesDatumRondes({1, 2});
    ASSERT_EQ(rondes.size(), 2u);
    EXPECT_EQ(rondes[1].first.CompetitieNaam, "Snel");
    EXPECT_EQ(rondes[1].first.Redenen.at(4), "Ziek");
    const QString html = DatumAlsHtml(rondes, TAlgemeen{}, 1).join('\n');
    EXPECT_LT(html.indexOf("Interne"), html.indexOf("Snel"));
    EXPECT_TRUE(html.contains(">Ziek</td></tr>"));
    EXPECT_FALSE(html.contains("Jeugd"));
    EXPECT_EQ(html.count("</html>"), 1);
}

TEST_F(Sessie, StoredLinesAreNumberedWithoutGapsAndReadBackAsMadeWhateverTheMethod)
{
    Spelers(13);
    club.verboden(1, 1, 2, true);
    for (int keer = 0; keer < 12; ++keer) {
        const int methode = keer % 7;
        auto s = std::make_unique<IndelingSessie>(Werkomgeving());
        s->Open(1, methode);
        s->Opnieuw();
        if (keer % 3 == 0)
            s->Afwezig(5 + keer % 4, int(WedstrijdType::Afgezegd));
        ZaadRandom r(std::uint64_t(keer) + 1);
        const bool gemaakt = s->Maak(r);
        // Storing asks about the first unpaired member, when a failed method left one.
        if (std::any_of(s->Deelnemers().begin(), s->Deelnemers().end(),
                        [&](const IndelingsLid& d) { return !s->Lijnen().Ingedeeld(d.Lidnummer); }))
            ui.answers = {Answer::Yes};
        ASSERT_TRUE(s->Opslaan()) << keer;
        const auto rijen = Opgeslagen(1);
        for (size_t i = 0; i < rijen.size(); ++i)
            EXPECT_EQ(rijen[i].substr(0, rijen[i].find(':')), std::to_string(i + 1)) << keer;
        EXPECT_EQ(rijen.size(), s->Lijnen().regels.size()) << keer;
        if (gemaakt)
            for (const Regel& l : s->Lijnen().regels)
                EXPECT_FALSE(l.Wedstrijd == WedstrijdType::Partij && ((l.Witspeler == 1 && l.ZwartSpeler == 2)
                                                              || (l.Witspeler == 2 && l.ZwartSpeler == 1)))
                    << keer;
        auto terug = Open(1);
        EXPECT_EQ(terug->Lijnen().regels.size(), rijen.size()) << keer;
    }
}

TEST_F(Sessie, MethodSelectorRefusesWhatTheCompetitionDoesNotAllowAndReordersOtherwise)
{
    Spelers(4);
    t.db.updateRows("Afgelint", {{"Lidnummer", 4}}, {{"RatingRangNummer", 1}});
    Groep().LaatstIngedeeldeRonde = 1;
    Groep().MinAantalVoorRanglijst = 3;
    Bewaar();
    auto s = Open();
    EXPECT_FALSE(s->KiesMethode(7));
    EXPECT_EQ(ui.messages.back().second, Tekst(tekst::Indelen::GeenSchema));
    EXPECT_FALSE(s->KiesMethode(2));
    EXPECT_EQ(ui.messages.back().second, Tekst(tekst::Indelen::GeenHelft));
    EXPECT_EQ(s->Methode(), 0);
    // The rating list order puts member 4 first; nothing is stored by the change.
    ASSERT_TRUE(s->KiesMethode(4));
    EXPECT_EQ(s->Methode(), 4);
    EXPECT_EQ(s->Deelnemers().front().Lidnummer, 4);
    EXPECT_TRUE(Opgeslagen(1).empty());
}

TEST_F(Sessie, CompletingALineByHandAsksAboutAMeetingInTheCycleAndAForbiddenPair)
{
    Spelers(4);
    Groep().AantalCycli = 1;
    Groep().LaatstIngevoerdeRonde = 1;
    Bewaar();
    for (auto [lid, tegen, kleur] : {std::tuple{1, 2, "W"}, std::tuple{2, 1, "Z"}, std::tuple{3, 4, "W"}, std::tuple{4, 3, "Z"}})
        club.uitslag({.lidnr = lid, .ronde = 1, .soort = WedstrijdType::Partij, .tegenstander = tegen,
                      .kleur = QString::fromLatin1(kleur), .nr = 1});
    club.verboden(1, 1, 3, true).verboden(1, 3, 1, false);
    auto s = Open();
    ASSERT_EQ(s->IndelingsRonde(), 2);
    ASSERT_TRUE(s->PlaatsHandmatig(1));
    ui.answers = {Answer::No}; // met in this cycle: the line stays open
    EXPECT_FALSE(s->PlaatsHandmatig(2));
    ui.answers = {Answer::No}; // a forbidden pair: still open
    EXPECT_FALSE(s->PlaatsHandmatig(3));
    EXPECT_TRUE(s->Lijnen().open);
    EXPECT_EQ(s->Lijnen().regels.back().ZwartSpeler, 0);
    ui.answers = {Answer::Yes};
    ASSERT_TRUE(s->PlaatsHandmatig(3));
    EXPECT_EQ(ui.questions, (std::vector<QString>{Tekst(tekst::Indelen::InCyclus), Tekst(tekst::Indelen::VerbodenPaar), Tekst(tekst::Indelen::VerbodenPaar)}));
    // Two who never met and may meet are paired without a question.
    ASSERT_TRUE(s->PlaatsHandmatig(2));
    ASSERT_TRUE(s->PlaatsHandmatig(4));
    EXPECT_EQ(club::pairing::test::Paren(s->Lijnen()), (std::vector<std::string>{"1-3", "2-4"}));
    EXPECT_EQ(ui.questions.size(), 3u);
}

TEST_F(Sessie, TheRoundsDateAndDescriptionAreStoredWithThePairingAndNotBefore)
{
    Spelers(2);
    auto s = Open();
    EXPECT_EQ(s->RondeDatum(), QDate(2024, 9, 6));
    EXPECT_EQ(s->RondeOmschrijving(), Tekst(tekst::Woorden::Ronde) + " 1");
    EXPECT_FALSE(s->Gewijzigd());
    s->ZetDatum(QDate(2024, 9, 13));
    s->ZetOmschrijving(QStringLiteral("Bekerronde"));
    EXPECT_TRUE(s->Gewijzigd());
    EXPECT_EQ(s->Lijstgegevens().RondeOmschrijving, "Bekerronde");
    EXPECT_EQ(t.db.scalar("SELECT COUNT(*) FROM Rondedat").toInt(), 0);
    ASSERT_TRUE(s->Maak(rnd));
    ASSERT_TRUE(s->Opslaan());
    EXPECT_FALSE(s->Gewijzigd());
    auto terug = Open();
    EXPECT_EQ(terug->RondeDatum(), QDate(2024, 9, 13));
    EXPECT_EQ(terug->RondeOmschrijving(), "Bekerronde");
    EXPECT_FALSE(terug->Gewijzigd());
    // A new date alone is stored too.
    terug->ZetDatum(QDate(2024, 9, 20));
    ASSERT_TRUE(terug->Opslaan());
    EXPECT_EQ(t.db.scalar("SELECT Datum FROM Rondedat WHERE Jaar = 2024 AND Groep = 1 AND Ronde = 1").toString(), "2024-09-20");
}
