// The participant editor's proposals and its save, on a real database.
#include "app/records/competitiecodes.h"
#include "clubbouwer.h"
#include "deelnemerhulp.h"
#include "tekst/participants.h"

#include "competition/participants/deelnemereditor.h"
#include "competition/ronden.h"
#include "competition/standings/stand.h"

namespace club::test {
namespace {

using namespace participants;

// Checks what the participant editor proposes for a member and what its save stores, refuses or
// removes. A test usually takes the boxes from ToonDeelnemer, changes some of them, passes them to
// SlaDeelnemerOp and then reads the row back with LeesDeelnemer. The boxes are a copy, so nothing
// reaches the database before the save. The competition record in memory steers both steps, so a
// test sets its rounds and points system before it asks for the boxes.
struct EditorTest : DeelnemerTest {
    // Member 1 has a federation rating and a row in competition 1, member 2 has neither, and
    // member 3 is a tournament player without a row. Tests of new participants therefore use
    // member 2, tests of changes member 1.
    EditorTest()
    {
        lid(1, QStringLiteral("Anna"), QStringLiteral("Aalders"), 1850);
        lid(2, QStringLiteral("Bram"), QStringLiteral("Bos"));
        lid(3, QStringLiteral("Cees"), QStringLiteral("Claes"), 0, int(TypeLid::Toernooispeler));
        deelnemer(1);
    }
    VeldInvoer<Deelnemer> bestaand(int lidnr) { return ToonDeelnemer(om(), lidnr, 1).invoer; }
    // Gives an empty text when no message was shown, because back() on an empty list is undefined.
    QString laatsteBericht() const { return ui.messages.empty() ? QString() : ui.messages.back().second; }
};

TEST_F(EditorTest, ANewMemberIsProposedWithTheNextNumberHisRatingAndTheNextRound)
{
    // Four rounds entered make round 5 the first one for a newcomer, and at 0.5 points for each
    // missed round he starts with 4 x 0.5 = 2.0 points.
    competitie().LaatstIngevoerdeRonde = 4;
    competitie().PuntenNietGespRonden = 0.5;
    const Weergave w = ToonDeelnemer(om(), 2, 1);
    ASSERT_TRUE(w.lidBekend);
    EXPECT_FALSE(w.heeftRij);
    EXPECT_EQ(w.naam, QStringLiteral("Bram Bos"));
    EXPECT_TRUE(w.invoer.Vink(fieldOf<&Deelnemer::Speelt>()));
    EXPECT_EQ(w.invoer.Tekst(fieldOf<&Deelnemer::LidVolgnummer>()).tekst, QStringLiteral("2"));
    EXPECT_EQ(w.invoer.Tekst(fieldOf<&Deelnemer::StartRating>()).tekst, QStringLiteral("1600")); // no federation rating
    EXPECT_EQ(w.invoer.Tekst(fieldOf<&Deelnemer::RondeVanStartPunten>()).tekst, QStringLiteral("5"));
    EXPECT_EQ(w.invoer.Tekst(fieldOf<&Deelnemer::BeginPunten>()).tekst, QStringLiteral("2,0"));
    // What he starts without shows as a stored row without it does: 0, and no standing reason.
    EXPECT_EQ(w.invoer.Keuze(fieldOf<&Deelnemer::StandaardAfwReden>()), GeenAfwReden);
    EXPECT_EQ(w.invoer.Tekst(fieldOf<&Deelnemer::BarrierePunten>()).tekst, QStringLiteral("0,0"));
    EXPECT_EQ(w.invoer.Tekst(fieldOf<&Deelnemer::StartRondeOneven>()).tekst, QStringLiteral("0"));
    EXPECT_EQ(w.invoer.Tekst(fieldOf<&Deelnemer::StartAfzeggingen>()).tekst, QStringLiteral("0"));

    // After the last round a new member starts in the last round, not after it.
    competitie().LaatstIngevoerdeRonde = 9;
    // Nine rounds entered would give round 10 by the same sum; the proposal stops at 9.
    EXPECT_EQ(ToonDeelnemer(om(), 2, 1).invoer.Tekst(fieldOf<&Deelnemer::RondeVanStartPunten>()).tekst, QStringLiteral("9"));
    // A tournament player is not proposed for a club competition.
    const Weergave t = ToonDeelnemer(om(), 3, 1);
    EXPECT_FALSE(t.toegelaten);
    EXPECT_FALSE(t.invoer.Vink(fieldOf<&Deelnemer::Speelt>()));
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
    // Member 2 was made without a rating, so it has to be in his person row before the editor
    // reads it for the proposal below.
    p.db.updateRows(QStringLiteral("Spelers"), {{"Spelernummer", 2}}, {{"BondsRating", 2000}});
    EXPECT_EQ(BepaalRatingWaarde(c, 2000), 18);
    const VeldInvoer<Deelnemer> in = ToonDeelnemer(om(), 2, 1).invoer;
    EXPECT_EQ(in.Tekst(fieldOf<&Deelnemer::Subgroep>()).tekst, QStringLiteral("C"));
    // The rating value 18 works through here: 10 barrier points plus factor 2 x 18 gives 46.
    EXPECT_EQ(in.Tekst(fieldOf<&Deelnemer::RatingwaardeBarrierePunten>()).tekst, QStringLiteral("46"));
    // Three rounds were entered before he joined, so the amount for one round, 18 + 8 - 12 = 14,
    // counts three times and gives 42.
    EXPECT_EQ(in.Tekst(fieldOf<&Deelnemer::BeginPunten>()).tekst, QString::number(3 * (18 + 8 - 12)));

    // The proposal is saved as it was shown, so the stored row must hold the same values as the
    // boxes.
    VeldInvoer<Deelnemer> opgeslagen = in;
    ASSERT_TRUE(SlaDeelnemerOp(om(), 2, 1, opgeslagen).opgeslagen);
    const auto d = LeesDeelnemer(p.db, 2, 1);
    ASSERT_TRUE(d);
    // The start value was not checked among the boxes above; the stored one must equal what
    // BepaalRatingWaarde gave for 2000.
    EXPECT_EQ(d->StartWaarde, 18);
    EXPECT_EQ(d->RatingwaardeBarrierePunten, 46);
    EXPECT_EQ(d->Subgroep, QStringLiteral("C"));
    EXPECT_EQ(d->BeginPunten, 42);
    EXPECT_EQ(d->RondeVanStartPunten, 4);
}

TEST_F(EditorTest, SavingANewMemberWritesHisRowAndMarksTheCompetition)
{
    VeldInvoer<Deelnemer> in = ToonDeelnemer(om(), 2, 1).invoer;
    // One box is changed by hand, so that the row below must hold both the proposed values and the
    // user's own choice.
    in.Vink<&Deelnemer::MagNietOneven>() = true;
    const OpslagUitkomst u = SlaDeelnemerOp(om(), 2, 1, in);
    EXPECT_TRUE(u.opgeslagen);
    EXPECT_TRUE(u.gegevensGewijzigd);
    // The save also sets the recalculation mark in the record in memory, not only in the database.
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
    VeldInvoer<Deelnemer> in = ToonDeelnemer(om(), 2, 1).invoer;
    in.Vink<&Deelnemer::Speelt>() = false;
    // The save reports success although there is nothing to store; only the missing row shows that
    // none was made.
    EXPECT_TRUE(SlaDeelnemerOp(om(), 2, 1, in).opgeslagen);
    EXPECT_FALSE(LeesDeelnemer(p.db, 2, 1));
}

TEST_F(EditorTest, StoppingKeepsTheRowOnlyForAMemberWithResults)
{
    // Both members get a row and an Afgelint entry, but only member 1 gets a result. That result
    // alone decides the different outcomes below.
    deelnemer(2);
    afgelint(1);
    afgelint(2);
    uitslag(1, 1, 1, 2); // an apology is a result row too
    for (int lidnr : {1, 2}) {
        VeldInvoer<Deelnemer> in = bestaand(lidnr);
        in.Vink<&Deelnemer::Speelt>() = false;
        // The boxes are emptied before the save, yet it must still succeed: values that would be
        // refused for a player do not stop a member from being taken out.
        LeegWaarden(in);
        in.Tekst(fieldOf<&Deelnemer::LidVolgnummer>()).zet(QStringLiteral("7")); // a stopped member's later boxes change nobody's row
        EXPECT_TRUE(SlaDeelnemerOp(om(), lidnr, 1, in).opgeslagen);
    }
    const auto met = LeesDeelnemer(p.db, 1, 1);
    ASSERT_TRUE(met);
    EXPECT_FALSE(met->Speelt);
    // Shown again and saved as it is, a member who does not play keeps his settings.
    p.db.updateRows(QStringLiteral("LedenGrp"), {{"LidNummer", 1}, {"Groep", 1}}, {{"MagNietOneven", true}});
    // The member no longer plays, so this save takes the same unticked box as the first one. It
    // must leave the setting just written to his row alone.
    VeldInvoer<Deelnemer> weer = bestaand(1);
    EXPECT_FALSE(weer.Vink(fieldOf<&Deelnemer::Speelt>()));
    EXPECT_TRUE(SlaDeelnemerOp(om(), 1, 1, weer).opgeslagen);
    EXPECT_TRUE(LeesDeelnemer(p.db, 1, 1)->MagNietOneven);
    EXPECT_FALSE(LeesDeelnemer(p.db, 2, 1));
    EXPECT_FALSE(p.db.exists(QStringLiteral("Afgelint"), {{"Lidnummer", 2}, {"Groep", 1}}));
    EXPECT_TRUE(p.db.exists(QStringLiteral("Afgelint"), {{"Lidnummer", 1}, {"Groep", 1}}));
    // The one row left is that of member 1; member 2 lost his and member 3 never had one.
    EXPECT_EQ(aantal(QStringLiteral("LedenGrp")), 1);
}

// A refused box names the message and writes nothing, not even the boxes checked before it.
struct Weigering {
    // Shown in the trace of a failing case, since all cases run through the same loop.
    const char* naam;
    // Points at the field description that fieldOf returns by reference, so one table can hold
    // fields of different value types.
    const Field<Deelnemer>* veld;
    const char* tekst;
    tekst::Bericht bericht;
    // Fills the place in the message text; when null, the name of the refused field goes there
    // instead.
    const char* invulling;
};

TEST_F(EditorTest, ARefusedBoxWritesNothing)
{
    // These two lines set the limits for the cases: a bye round may be at most 5, and the first
    // round at most 3, the round of the stored result.
    competitie().LaatstIngevoerdeRonde = 5;
    uitslag(1, 3);
    const Weigering gevallen[] = {
        {"number not a number", &fieldOf<&Deelnemer::LidVolgnummer>(), "abc", tekst::DeelnemerWijzigen::GeenGeheelGetal, nullptr},
        {"number beyond a small integer", &fieldOf<&Deelnemer::LidVolgnummer>(), "40000", tekst::DeelnemerWijzigen::GeenGeheelGetal, nullptr},
        {"start rating with a letter", &fieldOf<&Deelnemer::StartRating>(), "1800x", tekst::DeelnemerWijzigen::GeenGeheelGetal, nullptr},
        {"first round after a result", &fieldOf<&Deelnemer::RondeVanStartPunten>(), "4", tekst::DeelnemerWijzigen::VanafRondeNaUitslag, "3"},
        {"first round 0", &fieldOf<&Deelnemer::RondeVanStartPunten>(), "0", tekst::DeelnemerWijzigen::MinstensEen, nullptr},
        {"bye round after the last entered", &fieldOf<&Deelnemer::StartRondeOneven>(), "6", tekst::DeelnemerWijzigen::StartrondeOneven, "5"},
        {"bye round below 0", &fieldOf<&Deelnemer::StartRondeOneven>(), "-1", tekst::DeelnemerWijzigen::StartrondeOneven, "5"},
        {"barrier points not a number", &fieldOf<&Deelnemer::BarrierePunten>(), "1,2,3", tekst::DeelnemerWijzigen::GeenGetal, nullptr},
        {"extra barrier points negative", &fieldOf<&Deelnemer::AantalExtraBarrierepunten>(), "-1", tekst::DeelnemerWijzigen::GeenGeheelGetal, nullptr},
    };
    // The whole row is kept, so the comparison in the loop notices a change in any field that
    // takes part in its equality.
    const auto voor = LeesDeelnemer(p.db, 1, 1);
    for (const Weigering& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The messages of the previous case must go, or the count of exactly one below would fail
        // from the second case on.
        ui.messages.clear();
        VeldInvoer<Deelnemer> in = bestaand(1);
        // A valid change goes along with every refused one. If the save wrote box by box, this
        // subgroup would show up in the row.
        in.Tekst(fieldOf<&Deelnemer::Subgroep>()).zet(QStringLiteral("B"));
        in.Tekst(*g.veld).zet(QString::fromUtf8(g.tekst));
        EXPECT_FALSE(SlaDeelnemerOp(om(), 1, 1, in).opgeslagen);
        EXPECT_EQ(LeesDeelnemer(p.db, 1, 1), voor);
        ASSERT_EQ(ui.messages.size(), 1u);
        QString verwacht = p.Bericht(g.bericht);
        if (g.invulling)
            verwacht = verwacht.arg(QString::fromUtf8(g.invulling));
        else
            verwacht = verwacht.arg(VeldNaam(om(), *g.veld));
        EXPECT_EQ(laatsteBericht(), verwacht);
    }
    // The refused bye round shows the stored value again.
    VeldInvoer<Deelnemer> in = bestaand(1);
    in.Tekst(fieldOf<&Deelnemer::StartRondeOneven>()).zet(QStringLiteral("6"));
    // The save takes the boxes by reference and puts the refused one back, which is why the same
    // object is read afterwards.
    SlaDeelnemerOp(om(), 1, 1, in);
    EXPECT_EQ(in.Tekst(fieldOf<&Deelnemer::StartRondeOneven>()).tekst, QStringLiteral("0"));
}

TEST_F(EditorTest, TheBoundariesThatAreAccepted)
{
    competitie().LaatstIngevoerdeRonde = 5;
    uitslag(1, 3);
    VeldInvoer<Deelnemer> in = bestaand(1);
    // Each value lies on the accepted side of a limit: bye round 5 where 6 is refused, and first
    // round 3 where 4 is refused after a result in round 3.
    in.Tekst(fieldOf<&Deelnemer::StartRondeOneven>()).zet(QStringLiteral("5"));
    in.Tekst(fieldOf<&Deelnemer::RondeVanStartPunten>()).zet(QStringLiteral("3"));
    // Ordinary barrier points may be negative and have a decimal comma, whereas the extra barrier
    // points refuse -1.
    in.Tekst(fieldOf<&Deelnemer::BarrierePunten>()).zet(QStringLiteral("-1,5"));
    ASSERT_TRUE(SlaDeelnemerOp(om(), 1, 1, in).opgeslagen);
    const auto d = LeesDeelnemer(p.db, 1, 1);
    EXPECT_EQ(d->StartRondeOneven, 5);
    EXPECT_EQ(d->RondeVanStartPunten, 3);
    EXPECT_EQ(d->BarrierePunten, -1.5);
}

TEST_F(EditorTest, AnEmptyStartRatingStoresTheEditionsDefault)
{
    // The second pass starts from the 1600 stored by the first, so finding 1000 proves that the
    // empty box takes the edition's default and does not keep the old rating.
    for (TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen}) {
        p.SoortApplicatie = editie;
        VeldInvoer<Deelnemer> in = bestaand(1);
        in.Tekst(fieldOf<&Deelnemer::StartRating>()).zet(QString());
        ASSERT_TRUE(SlaDeelnemerOp(om(), 1, 1, in).opgeslagen);
        EXPECT_EQ(LeesDeelnemer(p.db, 1, 1)->StartRating, editie == TProgramma::Schaken ? 1600 : 1000);
    }
}

TEST_F(EditorTest, AStandingReasonStandsForEveryRoundStillToBePlayed)
{
    competitie().LaatstIngevoerdeRonde = 5;
    for (int r = 1; r <= 6; ++r)
        ClubBouwer(p.db, Jaar).afwReden(1, r, QStringLiteral("Reden %1").arg(r));
    const auto eigen = EigenRedenen(p.db, competitie(), Jaar, 1);
    ASSERT_EQ(eigen.size(), 6u);
    // The list gives each reason its code with its text; the fifth of the six has code 15, and
    // that code is what the row and the rounds store.
    EXPECT_EQ(eigen[4].first, 15);

    // Reads the table anew at each call and does not filter by member, which works because only
    // member 1 gets a reason here.
    auto rondes = [&] {
        std::vector<std::pair<int, int>> uit;
        for (const db::Row& r : p.db.query(QStringLiteral("Select Ronde, Reden From AfwRonden Order by Ronde")).all())
            uit.emplace_back(r.getInt(u"Ronde"), r.getInt(u"Reden"));
        return uit;
    };
    VeldInvoer<Deelnemer> in = bestaand(1);
    in.Keuze<&Deelnemer::StandaardAfwReden>() = eigen[4].first;
    ASSERT_TRUE(SlaDeelnemerOp(om(), 1, 1, in).opgeslagen);
    EXPECT_EQ(LeesDeelnemer(p.db, 1, 1)->StandaardAfwReden, 15);
    // With round 5 entered, the reason is written for rounds 6 to 9 and for none of the rounds
    // already entered.
    EXPECT_EQ(rondes(), (std::vector<std::pair<int, int>>{{6, 15}, {7, 15}, {8, 15}, {9, 15}}));
    EXPECT_EQ(ToonDeelnemer(om(), 1, 1).invoer.Keuze(fieldOf<&Deelnemer::StandaardAfwReden>()), 15);

    in = bestaand(1);
    // Taking the standing reason away must also remove the round entries that the earlier save
    // made, not just clear the field in his row.
    in.Keuze<&Deelnemer::StandaardAfwReden>() = GeenAfwReden;
    ASSERT_TRUE(SlaDeelnemerOp(om(), 1, 1, in).opgeslagen);
    EXPECT_TRUE(rondes().empty());

    // A reason whose own entry was deleted shows none.
    p.db.updateRows(QStringLiteral("LedenGrp"), {{"LidNummer", 1}, {"Groep", 1}}, {{"StandaardAfwReden", 17}});
    EXPECT_EQ(ToonDeelnemer(om(), 1, 1).invoer.Keuze(fieldOf<&Deelnemer::StandaardAfwReden>()), -1);
}

TEST_F(EditorTest, ASubgroupIsNeededWhereTheCompetitionHasSubgroups)
{
    competitie().AantalSubgroepen = 2;
    VeldInvoer<Deelnemer> in = bestaand(1);
    // A single space counts as no subgroup, so the save is refused just as for an empty box.
    in.Tekst(fieldOf<&Deelnemer::Subgroep>()).zet(QStringLiteral(" "));
    EXPECT_FALSE(SlaDeelnemerOp(om(), 1, 1, in).opgeslagen);
    EXPECT_EQ(laatsteBericht(), p.Bericht(tekst::DeelnemerWijzigen::SubgroepNodig));
    // The same boxes are corrected and saved again after the refusal; the small letter is stored
    // as a capital.
    in.Tekst(fieldOf<&Deelnemer::Subgroep>()).zet(QStringLiteral("b"));
    EXPECT_TRUE(SlaDeelnemerOp(om(), 1, 1, in).opgeslagen);
    EXPECT_EQ(LeesDeelnemer(p.db, 1, 1)->Subgroep, QStringLiteral("B"));
}

} // namespace
} // namespace club::test
