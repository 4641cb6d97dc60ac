// The participant editor's proposals and its save, on a real database.
#include "app/records/competitiecodes.h"
#include "deelnemerhulp.h"

#include "competition/participants/deelnemereditor.h"
#include "competition/ronden.h"
#include "competition/standings/stand.h"

namespace club::test {
namespace {

using namespace participants;

struct EditorTest : DeelnemerTest {
    EditorTest()
    {
        lid(1, QStringLiteral("Anna"), QStringLiteral("Aalders"), 1850);
        lid(2, QStringLiteral("Bram"), QStringLiteral("Bos"));
        lid(3, QStringLiteral("Cees"), QStringLiteral("Claes"), 0, Toernooispeler);
        deelnemer(1);
    }
    EditorInvoer bestaand(int lidnr) { return ToonDeelnemer(om(), lidnr, 1).invoer; }
    QString laatsteBericht() const { return ui.messages.empty() ? QString() : ui.messages.back().second; }
};

TEST_F(EditorTest, ANewMemberIsProposedWithTheNextNumberHisRatingAndTheNextRound)
{
    competitie().LaatstIngevoerdeRonde = 4;
    competitie().PuntenNietGespRonden = 0.5;
    const Weergave w = ToonDeelnemer(om(), 2, 1);
    ASSERT_TRUE(w.lidBekend);
    EXPECT_FALSE(w.heeftRij);
    EXPECT_EQ(w.naam, QStringLiteral("Bram Bos"));
    EXPECT_TRUE(w.invoer.Speelt);
    EXPECT_EQ(w.invoer[Veld::Nummer].tekst, QStringLiteral("2"));
    EXPECT_EQ(w.invoer[Veld::Startrating].tekst, QStringLiteral("1600")); // no federation rating
    EXPECT_EQ(w.invoer[Veld::VanafRonde].tekst, QStringLiteral("5"));
    EXPECT_EQ(w.invoer[Veld::PuntenNietGespeeld].tekst, QStringLiteral("2,0"));
    EXPECT_EQ(w.invoer.Reden, -1);

    // After the last round a new member starts in the last round, not after it.
    competitie().LaatstIngevoerdeRonde = 9;
    EXPECT_EQ(ToonDeelnemer(om(), 2, 1).invoer[Veld::VanafRonde].tekst, QStringLiteral("9"));
    // A tournament player is not proposed for a club competition.
    const Weergave t = ToonDeelnemer(om(), 3, 1);
    EXPECT_FALSE(t.toegelaten);
    EXPECT_FALSE(t.invoer.Speelt);
}

TEST_F(EditorTest, AnAlkmaarRatingGivesValueBarrierPointsAndSubgroup)
{
    TGroepgegRij& c = competitie();
    c.PuntenSysteem = int(PuntenSysteem::Alkmaar);
    c.HoogsteWaardeAlkmaar = 20;
    c.WaardeVerschil = 1;
    c.RatingWaardeMaxRating = 4;
    c.RatingWaardeBarrierePunten = 10;
    c.RatingWaardeBarriereFactor = 2;
    c.LaatstIngevoerdeRonde = 3;
    c.FactorNietGespRonden = 2;
    p.db.updateRows(QStringLiteral("Spelers"), {{"Spelernummer", 2}}, {{"BondsRating", 2000}});
    EXPECT_EQ(BepaalRatingWaarde(c, 2000), 18);
    const EditorInvoer in = ToonDeelnemer(om(), 2, 1).invoer;
    EXPECT_EQ(in[Veld::Subgroep].tekst, QStringLiteral("C"));
    EXPECT_EQ(in[Veld::Barriere].tekst, QStringLiteral("46"));
    EXPECT_EQ(in[Veld::PuntenNietGespeeld].tekst, QString::number(3 * (18 + 8 - 12)));

    EditorInvoer opgeslagen = in;
    ASSERT_TRUE(SlaDeelnemerOp(om(), 2, 1, opgeslagen).opgeslagen);
    const auto d = LeesDeelnemer(p.db, 2, 1);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->StartWaarde, 18);
    EXPECT_EQ(d->RatingwaardeBarrierePunten, 46);
    EXPECT_EQ(d->Subgroep, QStringLiteral("C"));
    EXPECT_EQ(d->BeginPunten, 42);
    EXPECT_EQ(d->RondeVanStartPunten, 4);
}

TEST_F(EditorTest, SavingANewMemberWritesHisRowAndMarksTheCompetition)
{
    EditorInvoer in = ToonDeelnemer(om(), 2, 1).invoer;
    in.MagNietOneven = true;
    const OpslagUitkomst u = SlaDeelnemerOp(om(), 2, 1, in);
    EXPECT_TRUE(u.opgeslagen);
    EXPECT_TRUE(u.gegevensGewijzigd);
    EXPECT_TRUE(competitie().Sorteren);
    const auto d = LeesDeelnemer(p.db, 2, 1);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->Speelt);
    EXPECT_EQ(d->Jaar, Jaar);
    EXPECT_EQ(d->LidVolgnummer, 2);
    EXPECT_EQ(d->StartRating, 1600);
    EXPECT_EQ(d->RondeVanStartPunten, 1);
    EXPECT_TRUE(d->MagNietOneven);
    EXPECT_EQ(d->SpeeltInTeam, 0);
}

TEST_F(EditorTest, AMemberWhoDoesNotPlayAndHasNoRowGetsNone)
{
    EditorInvoer in = ToonDeelnemer(om(), 2, 1).invoer;
    in.Speelt = false;
    EXPECT_TRUE(SlaDeelnemerOp(om(), 2, 1, in).opgeslagen);
    EXPECT_FALSE(LeesDeelnemer(p.db, 2, 1));
}

TEST_F(EditorTest, StoppingKeepsTheRowOnlyForAMemberWithResults)
{
    deelnemer(2);
    afgelint(1);
    afgelint(2);
    uitslag(1, 1, 1, 2); // an apology is a result row too
    for (int lidnr : {1, 2}) {
        EditorInvoer in = bestaand(lidnr);
        in.Speelt = false;
        in.LeegWaarden();
        in.Stel(Veld::Nummer, QStringLiteral("7")); // a stopped member's later boxes change nobody's row
        EXPECT_TRUE(SlaDeelnemerOp(om(), lidnr, 1, in).opgeslagen);
    }
    const auto met = LeesDeelnemer(p.db, 1, 1);
    ASSERT_TRUE(met);
    EXPECT_FALSE(met->Speelt);
    // Shown again and saved as it is, a member who does not play keeps his settings.
    p.db.updateRows(QStringLiteral("LedenGrp"), {{"LidNummer", 1}, {"Groep", 1}}, {{"MagNietOneven", true}});
    EditorInvoer weer = bestaand(1);
    EXPECT_FALSE(weer.Speelt);
    EXPECT_TRUE(SlaDeelnemerOp(om(), 1, 1, weer).opgeslagen);
    EXPECT_TRUE(LeesDeelnemer(p.db, 1, 1)->MagNietOneven);
    EXPECT_FALSE(LeesDeelnemer(p.db, 2, 1));
    EXPECT_FALSE(p.db.exists(QStringLiteral("Afgelint"), {{"Lidnummer", 2}, {"Groep", 1}}));
    EXPECT_TRUE(p.db.exists(QStringLiteral("Afgelint"), {{"Lidnummer", 1}, {"Groep", 1}}));
    EXPECT_EQ(aantal(QStringLiteral("LedenGrp")), 1);
}

// A refused box names the message and writes nothing, not even the boxes checked before it.
struct Weigering {
    const char* naam;
    Veld veld;
    const char* tekst;
    int bericht;
    const char* invulling;
};

TEST_F(EditorTest, ARefusedBoxWritesNothing)
{
    competitie().LaatstIngevoerdeRonde = 5;
    uitslag(1, 3);
    const Weigering gevallen[] = {
        {"number not a number", Veld::Nummer, "abc", editor::GeenGeheelGetal, nullptr},
        {"number beyond a small integer", Veld::Nummer, "40000", editor::GeenGeheelGetal, nullptr},
        {"start rating with a letter", Veld::Startrating, "1800x", editor::GeenGeheelGetal, nullptr},
        {"first round after a result", Veld::VanafRonde, "4", editor::VanafRondeNaUitslag, "3"},
        {"first round 0", Veld::VanafRonde, "0", editor::MinstensEen, nullptr},
        {"bye round after the last entered", Veld::StartrondeOneven, "6", editor::StartrondeOneven, "5"},
        {"bye round below 0", Veld::StartrondeOneven, "-1", editor::StartrondeOneven, "5"},
        {"barrier points not a number", Veld::Barriere, "1,2,3", editor::GeenGetal, nullptr},
        {"extra barrier points negative", Veld::ExtraBarriere, "-1", editor::GeenGeheelGetal, nullptr},
    };
    const auto voor = LeesDeelnemer(p.db, 1, 1);
    for (const Weigering& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ui.messages.clear();
        EditorInvoer in = bestaand(1);
        in.Stel(Veld::Subgroep, QStringLiteral("B"));
        in.Stel(g.veld, QString::fromUtf8(g.tekst));
        EXPECT_FALSE(SlaDeelnemerOp(om(), 1, 1, in).opgeslagen);
        EXPECT_EQ(LeesDeelnemer(p.db, 1, 1), voor);
        ASSERT_EQ(ui.messages.size(), 1u);
        QString verwacht = p.Bericht(editor::Hmnu, editor::Mnu, editor::Smnu, editor::Prog, g.bericht);
        if (g.invulling)
            verwacht = verwacht.arg(QString::fromUtf8(g.invulling));
        else
            verwacht = verwacht.arg(p.Bericht(editor::Hmnu, editor::Mnu, editor::Smnu, editor::Prog,
                                              editor::VeldNaamBasis + int(g.veld)));
        EXPECT_EQ(laatsteBericht(), verwacht);
    }
    // The refused bye round shows the stored value again.
    EditorInvoer in = bestaand(1);
    in.Stel(Veld::StartrondeOneven, QStringLiteral("6"));
    SlaDeelnemerOp(om(), 1, 1, in);
    EXPECT_EQ(in[Veld::StartrondeOneven].tekst, QStringLiteral("0"));
}

TEST_F(EditorTest, TheBoundariesThatAreAccepted)
{
    competitie().LaatstIngevoerdeRonde = 5;
    uitslag(1, 3);
    EditorInvoer in = bestaand(1);
    in.Stel(Veld::StartrondeOneven, QStringLiteral("5"));
    in.Stel(Veld::VanafRonde, QStringLiteral("3"));
    in.Stel(Veld::Barriere, QStringLiteral("-1,5"));
    ASSERT_TRUE(SlaDeelnemerOp(om(), 1, 1, in).opgeslagen);
    const auto d = LeesDeelnemer(p.db, 1, 1);
    EXPECT_EQ(d->StartRondeOneven, 5);
    EXPECT_EQ(d->RondeVanStartPunten, 3);
    EXPECT_EQ(d->BarrierePunten, -1.5);
}

TEST_F(EditorTest, AnEmptyStartRatingStoresTheEditionsDefault)
{
    for (TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen}) {
        p.SoortApplicatie = editie;
        EditorInvoer in = bestaand(1);
        in.Stel(Veld::Startrating, QString());
        ASSERT_TRUE(SlaDeelnemerOp(om(), 1, 1, in).opgeslagen);
        EXPECT_EQ(LeesDeelnemer(p.db, 1, 1)->StartRating, editie == TProgramma::Schaken ? 1600 : 1000);
    }
}

TEST_F(EditorTest, AStandingReasonStandsForEveryRoundStillToBePlayed)
{
    competitie().LaatstIngevoerdeRonde = 5;
    for (int r = 1; r <= 6; ++r)
        p.db.insertRow(QStringLiteral("AfwReden"), {{"Jaar", Jaar}, {"Groep", 1}, {"RedenNr", r},
                                                    {"Omschrijving", QStringLiteral("Reden %1").arg(r)}});
    const auto eigen = EigenRedenen(p.db, competitie(), Jaar, 1);
    ASSERT_EQ(eigen.size(), 6u);
    EXPECT_EQ(eigen[4].first, 15);

    auto rondes = [&] {
        std::vector<std::pair<int, int>> uit;
        for (const db::Row& r : p.db.query(QStringLiteral("Select Ronde, Reden From AfwRonden Order by Ronde")).all())
            uit.emplace_back(r.getInt(u"Ronde"), r.getInt(u"Reden"));
        return uit;
    };
    EditorInvoer in = bestaand(1);
    in.Reden = eigen[4].first;
    ASSERT_TRUE(SlaDeelnemerOp(om(), 1, 1, in).opgeslagen);
    EXPECT_EQ(LeesDeelnemer(p.db, 1, 1)->StandaardAfwReden, 15);
    EXPECT_EQ(rondes(), (std::vector<std::pair<int, int>>{{6, 15}, {7, 15}, {8, 15}, {9, 15}}));
    EXPECT_EQ(ToonDeelnemer(om(), 1, 1).invoer.Reden, 15);

    in = bestaand(1);
    in.Reden = GeenAfwReden;
    ASSERT_TRUE(SlaDeelnemerOp(om(), 1, 1, in).opgeslagen);
    EXPECT_TRUE(rondes().empty());

    // A reason whose own entry was deleted shows none.
    p.db.updateRows(QStringLiteral("LedenGrp"), {{"LidNummer", 1}, {"Groep", 1}}, {{"StandaardAfwReden", 17}});
    EXPECT_EQ(ToonDeelnemer(om(), 1, 1).invoer.Reden, -1);
}

TEST_F(EditorTest, ASubgroupIsNeededWhereTheCompetitionHasSubgroups)
{
    competitie().AantalSubgroepen = 2;
    EditorInvoer in = bestaand(1);
    in.Stel(Veld::Subgroep, QStringLiteral(" "));
    EXPECT_FALSE(SlaDeelnemerOp(om(), 1, 1, in).opgeslagen);
    EXPECT_EQ(laatsteBericht(), p.Bericht(editor::Hmnu, editor::Mnu, editor::Smnu, editor::Prog, editor::SubgroepNodig));
    in.Stel(Veld::Subgroep, QStringLiteral("b"));
    EXPECT_TRUE(SlaDeelnemerOp(om(), 1, 1, in).opgeslagen);
    EXPECT_EQ(LeesDeelnemer(p.db, 1, 1)->Subgroep, QStringLiteral("B"));
}

} // namespace
} // namespace club::test
