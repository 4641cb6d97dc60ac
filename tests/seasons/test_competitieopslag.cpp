// Saving a competition's settings: a table of page states against the stored settings, with the
// refusal, the question and the follow-up work each one gives; and the write with its mark.
#include "seasons/competitieopslag.h"
#include "seasons/competitiebeheer.h"
#include "seizoentest.h"
#include "testsupport.h"
#include "tekst/seasons.h"

#include <functional>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

// The starting point of each case. What is set here decides some outcomes: 30 rounds bound the
// cycles, last entered round 5 fixes where a knock-out starts, and barrier points are in use.
TGroepgegRij Opgeslagen()
{
    TGroepgegRij r;
    r.CompetitieNaam = QStringLiteral("Interne competitie");
    r.MaxAantalRonden = 30;
    r.AantalCycli = 3;
    r.AantalBordenPerpartij = 1;
    r.PuntenWinst = 1;
    r.PuntenRemise = 0.5;
    r.WaardeVerschil = 2;
    r.HoogsteWaarde = 60;
    r.MaxKleurSaldo = 2;
    r.LaatstIngevoerdeRonde = 5;
    r.BarriereOp = 1;
    r.BarrierePunten = 4;
    return r;
}

// One change to the stored settings and the judgement it must give. With a refusal, the question
// and the flags are not compared.
struct Geval {
    const char* naam;
    std::function<void(TGroepgegRij&)> wijzig;
    bool dammen;
    std::optional<tekst::Bericht> weigering;
    bool vragen;
    CompetitieVlaggen vlaggen;
};

constexpr CompetitieVlaggen Niets{};
// A new name needs only the first flag, new win points also the second; cases with further
// consequences write out all five.
constexpr CompetitieVlaggen W{true, false, false, false, false};
constexpr CompetitieVlaggen R{true, true, false, false, false};

} // namespace

TEST(CompetitieOpslaan, PageStatesGiveTheirRefusalQuestionAndFollowUp)
{
    const std::vector<Geval> gevallen{
        {"unchanged", [](TGroepgegRij&) {}, false, {}, false, Niets},
        {"name", [](TGroepgegRij& r) { r.CompetitieNaam = QStringLiteral("Zomer"); }, false, {}, true, W},
        {"win points", [](TGroepgegRij& r) { r.PuntenWinst = 2; }, false, {}, true, R},
        {"fine adjustment: no question", [](TGroepgegRij& r) { r.PuntenNaMaxAfzeggingen = 0.25; }, false, {}, false, R},
        {"sub-groups, Swiss with barrier points per sub-group", [](TGroepgegRij& r) { r.AantalSubgroepen = 2; }, false, {},
         true, {true, true, true, true, false}},
        {"sub-groups under Keizer: no barrier points",
         [](TGroepgegRij& r) {
             // The same two sub-groups as in the case before. Under Keizer the fourth flag falls
             // away and the fifth is set.
             r.AantalSubgroepen = 2;
             r.PuntenSysteem = int(PuntenSysteem::Keizer);
         },
         false, {}, true, {true, true, true, false, true}},
        {"highest value: start values, no question", [](TGroepgegRij& r) { r.HoogsteWaarde = 80; }, false, {}, false,
         {true, true, false, false, true}},
        {"barrier kind", [](TGroepgegRij& r) { r.BarriereOp = 3; }, false, {}, true, {true, true, false, true, false}},
        {"value step 12 is ignored", [](TGroepgegRij& r) { r.WaardeVerschil = 12; }, false, {}, false, Niets},
        {"negative colour balance is ignored", [](TGroepgegRij& r) { r.MaxKleurSaldo = -1; }, false, {}, false, Niets},
        {"more cycles than rounds", [](TGroepgegRij& r) { r.AantalCycli = 31; }, false, tekst::JaarGeg::TeVeelCycli, false,
         Niets},
        {"no rounds set: any cycles",
         [](TGroepgegRij& r) {
             // With the number of rounds at 0 there is no limit, so 9 cycles pass, where 31 cycles
             // against 30 rounds are refused.
             r.MaxAantalRonden = 0;
             r.AantalCycli = 9;
         },
         false, {}, true, R},
        {"top against bottom sorted on percentage",
         [](TGroepgegRij& r) {
             // Neither of these two settings is refused for itself; the refusal is for the
             // combination.
             r.IndelenOp = int(IndelingsMethode::BovenTegenOnder);
             r.SorterenOp = int(EersteSortering::Percentage);
         },
         false, tekst::JaarGeg::HelftNietMetPercentage, false, Niets},
        {"by halves with a minimum of games",
         [](TGroepgegRij& r) {
             r.IndelenOp = int(IndelingsMethode::HelftPlus1);
             r.MinAantalVoorRanglijst = 3;
         },
         false, tekst::JaarGeg::HelftNietMetMinimum, false, Niets},
        {"negative points allowed in chess", [](TGroepgegRij& r) { r.PuntenVergetenAfzeggen = -1; }, false, {}, true, R},
        {"negative points refused in draughts", [](TGroepgegRij& r) { r.PuntenVergetenAfzeggen = -1; }, true,
         tekst::JaarGeg::ReglementairVerliesNegatief, false, Niets},
        {"negative Keizer points refused in draughts", [](TGroepgegRij& r) { r.PuntenVerliesKeizer = -1; }, true, tekst::JaarGeg::VerliesNegatief, false,
         Niets},
        {"knock-out switched on", [](TGroepgegRij& r) { r.KnockoutCompetitie = true; }, false, {}, true, W},
        {"several boards: open tournament", [](TGroepgegRij& r) { r.AantalBordenPerpartij = 3; }, false, {}, true, R},
    };
    const TGroepgegRij oud = Opgeslagen();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Each case starts from a fresh copy, so the changes of one do not add to the next.
        TGroepgegRij nieuw = oud;
        g.wijzig(nieuw);
        // The last argument decides about negative points: the same -1 passes when it is false and
        // is refused when it is true.
        const CompetitieBeoordeling b = BeoordeelCompetitie(oud, nieuw, g.dammen);
        EXPECT_EQ(b.weigering, g.weigering);
        // A refused page is not saved, so what it would have asked or set in motion does not
        // matter.
        if (g.weigering)
            continue;
        EXPECT_EQ(b.vragen, g.vragen);
        EXPECT_EQ(b.vlaggen, g.vlaggen);
    }
}

TEST(CompetitieOpslaan, ValuesAreMadeConsistentBeforeTheyAreStored)
{
    TGroepgegRij oud = Opgeslagen();
    TGroepgegRij nieuw = oud;
    nieuw.CompetitieNaam = QString(70, QLatin1Char('x'));
    nieuw.CharSubgroepEerste = QStringLiteral("AB");
    nieuw.AantalBordenPerpartij = 0;
    nieuw.KnockoutCompetitie = true;
    // The stored 5 must win over this 0, both in the record and in what is calculated from it.
    nieuw.LaatstIngevoerdeRonde = 0; // progress is not the page's to change
    CompetitieBeoordeling b = BeoordeelCompetitie(oud, nieuw, false);
    // Too long a name is cut from 70 to 60 characters; it is no reason to refuse.
    EXPECT_EQ(b.waarden.CompetitieNaam.size(), 60);
    EXPECT_EQ(b.waarden.CharSubgroepEerste, QStringLiteral("A"));
    EXPECT_EQ(b.waarden.AantalBordenPerpartij, 1);
    // The knock-out starts in the round after the last one entered: 5 + 1 = 6. Taken from the
    // page's 0 it would have been 1.
    EXPECT_EQ(b.waarden.StartrondeKnockoutComp, 6);
    EXPECT_EQ(b.waarden.LaatstIngevoerdeRonde, 5);

    // Now the other way round: the knock-out was stored as on and the page switches it off, which
    // puts the starting round back to 1.
    oud.KnockoutCompetitie = true;
    nieuw = oud;
    nieuw.KnockoutCompetitie = false;
    nieuw.AantalBordenPerpartij = 2;
    b = BeoordeelCompetitie(oud, nieuw, false);
    EXPECT_EQ(b.waarden.StartrondeKnockoutComp, 1);
    // Two boards per game make it an open tournament, whatever kind was stored.
    EXPECT_EQ(b.waarden.Soortcompetitie, int(SoortCompetitie::OpenToernooi));
}

TEST(CompetitieOpslaan, TheRowIsWrittenOnlyWhenAskedAndMarkedWhenTheStandingsChange)
{
    TempDb t;
    schema::CreateSchema(t.db);
    Selectie sel;
    sel.HuidigJaar = 2024;
    TCompetitiegeg comps;
    comps.Gegevens[1] = Opgeslagen();
    ASSERT_TRUE(comps.Write(t.db, sel, 1, 1));
    // Reads into a new record each time, so it shows what the database holds and not what the save
    // left in memory.
    auto opgeslagen = [&] {
        TCompetitiegeg c;
        c.Read(t.db, sel, 1);
        return c.Gegevens[1];
    };

    TGroepgegRij nieuw = comps.Gegevens[1];
    nieuw.CompetitieNaam = QStringLiteral("Zomer");
    SlaCompetitieOp(t.db, sel, comps, 1, 1, BeoordeelCompetitie(comps.Gegevens[1], nieuw, false));
    EXPECT_EQ(opgeslagen().CompetitieNaam, QStringLiteral("Zomer"));
    // A name has no effect on the standings, so the row is written without the mark.
    EXPECT_FALSE(opgeslagen().Sorteren);

    // Starts from the record in memory, which the previous save has brought up to date; from the
    // old settings the new name would be undone.
    nieuw = comps.Gegevens[1];
    nieuw.PuntenRemise = 0.25;
    SlaCompetitieOp(t.db, sel, comps, 1, 1, BeoordeelCompetitie(comps.Gegevens[1], nieuw, false));
    EXPECT_EQ(opgeslagen().PuntenRemise, 0.25);
    // A draw now gives 0.25 instead of 0.5, so the standings no longer hold and the row says that
    // they must be sorted again.
    EXPECT_TRUE(opgeslagen().Sorteren);
    // The mark is set in memory as well as in the row.
    EXPECT_EQ(comps.Gegevens[1], opgeslagen());

    // A refused page writes nothing and leaves the record in memory as it was.
    const TCompetitiegeg voor = comps;
    nieuw = comps.Gegevens[1];
    // More cycles than the 30 rounds. The refused judgement is handed to the save all the same, so
    // the save itself must hold it back.
    nieuw.AantalCycli = 40;
    SlaCompetitieOp(t.db, sel, comps, 1, 1, BeoordeelCompetitie(comps.Gegevens[1], nieuw, false));
    EXPECT_EQ(comps, voor);
    EXPECT_EQ(opgeslagen().AantalCycli, 3);
}
