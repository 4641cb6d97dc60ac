// The round lines of one member over hand-made rows: a competition of two cycles with games,
// external games, byes, absences and a round holding three rows, in both slot layouts.
#include "competition/roundlists/rondelijnen.h"
#include "competition/roundlists/rondelijsten.h"
#include "tekst/listwords.h"
#include "tekst/results.h"
#include "tekst/roundlists.h"

#include <gtest/gtest.h>

namespace club::roundlists {
namespace {

standings::Uitslag Rij(int lid, int ronde, int soort, int tegen = 0, int score = 0, const char* kleur = "", double punten = 0)
{
    standings::Uitslag u;
    u.Lidnummer = lid;
    u.Ronde = ronde;
    u.WedstrijdType = soort;
    u.LidnummerTegenstander = tegen;
    u.Score = score;
    u.Kleur = QString::fromLatin1(kleur);
    u.Punten = punten;
    return u;
}

QString Woord(tekst::Bericht b)
{
    namespace w = tekst::Woorden;
    const std::pair<tekst::Bericht, const char*> woorden[] = {{w::Afgezegd, "Afgezegd"}, {w::Oneven, "Oneven"}, {w::Extern, "Extern"},
                                                             {w::Wit, "Wit"},           {w::Zwart, "Zwart"},   {w::Regl, "regl."},
                                                             {w::Afgebr, "afgebr."}};
    for (const auto& [woord, tekst] : woorden)
        if (woord == b)
            return QString::fromUtf8(tekst);
    return QStringLiteral("w%1").arg(b.VolgNr());
}

// Swiss, six rounds in two cycles of three, five entered; member 1 against 2 and 3, a bye, an
// external game (valued by a team/board reason), an absence, and three rows in round 5.
RondeLijnInvoer Competitie(bool tweeRegels)
{
    RondeLijnInvoer in;
    in.c.PuntenSysteem = 0;
    in.c.MaxAantalRonden = 6;
    in.c.AantalCycli = 2;
    in.c.LaatstIngevoerdeRonde = 5;
    in.c.PuntenWinst = 1;
    in.c.PuntenRemise = 0.5;
    in.c.PuntenOneven = 1;
    in.c.WPBijNietgespeeld = 1;
    in.c.InterneplusExterneUislagenPerRonde = tweeRegels;
    in.HuidigeRonde = 7;
    in.leden = {1, 2, 3};
    in.fmt.DecimalSeparator = QLatin1Char(',');
    in.CijfersPunten = 1;
    in.CijfersWP = 2;
    in.CijfersSB = 2;
    in.BreedteVoornaam = 4;
    in.woord = Woord;
    auto deelnemer = [&](int lid, int volgnr, const char* voornaam, const char* naam) {
        LijnDeelnemer& d = in.deelnemers[lid];
        d.VolgNr = volgnr;
        d.HeeftNaam = true;
        d.Voornaam = QString::fromUtf8(voornaam);
        d.Naam = QString::fromUtf8(naam);
    };
    deelnemer(1, 1, "Anna", "Aal");
    deelnemer(2, 7, "Bernhard van", "Dijk");
    deelnemer(3, 3, "Cor", "<Cees>");
    in.stand[1] = {3.5, 3, 0, 0, 0};
    in.stand[2] = {2, 2.5, 0, 0, 0};
    in.stand[3] = {4, 4, 0, 0, 0};
    in.datums[5] = QDate(2024, 11, 5);
    in.redenen[10005] = {QStringLiteral("Team 2 bord 3"), 0};
    in.rijen = {Rij(1, 1, 0, 2, 2, "W", 1), Rij(2, 1, 0, 1, 0, "Z", 0),
                Rij(1, 2, 0, 3, 1, "Z", 0.5), Rij(3, 2, 0, 1, 1, "W", 0.5),
                Rij(1, 3, 3),
                Rij(1, 4, 1, -10005, 2, "W", 0),
                // Round 5: a game, an external game and an absence: a third row has no slot.
                Rij(1, 5, 0, 2, 0, "W", 0), Rij(1, 5, 1, 0, 2, "Z", 0), Rij(1, 5, 2),
                Rij(2, 5, 0, 1, 2, "Z", 1)};
    return in;
}

TEST(RondeLijnen, EenSlotPerRondeDeEersteRijVanEenRondeTelt)
{
    const RondeLijnen s(Competitie(false));
    EXPECT_FALSE(s.TweeRegelsPerRonde());
    EXPECT_EQ(s.Slots(), 8 + 2) << "room up to the round after the current one (7)";

    auto r1 = s.Regel(1, 1);
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1->Tegenstander, "Bern" + QStringLiteral(" ") + "Dijk") << "first name cut to its column, a blank before the surname";
    EXPECT_EQ(r1->VolgNr, 7);
    EXPECT_EQ(r1->Kleur, "Wit");
    EXPECT_EQ(r1->Score, "1,0  ");
    EXPECT_EQ(r1->Punten, "1,0");
    EXPECT_DOUBLE_EQ(r1->Pntn, 1);

    // Round 3, a bye: the virtual opponent is the points so far plus a draw for every round to come.
    auto r3 = s.Regel(3, 1);
    ASSERT_TRUE(r3);
    EXPECT_EQ(r3->Tegenstander, "  Oneven");
    EXPECT_DOUBLE_EQ(r3->WPWaarde, 1 + 0.5 + 1 + 4 * 0.5);
    EXPECT_DOUBLE_EQ(r3->SBWaarde, 4.5 / 2);
    EXPECT_EQ(r3->WP, "4,50");

    // Round 4: an external game valued per team and board names its reason.
    auto r4 = s.Regel(4, 1);
    ASSERT_TRUE(r4);
    EXPECT_EQ(r4->Tegenstander, "  Team 2 bord 3");
    EXPECT_EQ(r4->Wedstrijd, 1);

    // Round 5: the game (the lowest kind) is the round's line; date as the program writes it.
    auto r5 = s.Regel(5, 1);
    ASSERT_TRUE(r5);
    EXPECT_EQ(r5->Wedstrijd, 0);
    EXPECT_EQ(r5->RondeDatum, "05-11-2024");
    EXPECT_EQ(r5->Score, "0,0  ");

    // Slots that yield nothing, and numbers outside the service's range.
    EXPECT_FALSE(s.Regel(6, 1)) << "no row and no start value in a Swiss competition";
    EXPECT_FALSE(s.Regel(0, 1));
    EXPECT_FALSE(s.Regel(s.Slots(), 1));
    EXPECT_FALSE(s.Regel(1, 99)) << "a member outside the competition uses no one's rows";
}

TEST(RondeLijnen, TweeSlotsPerRondeEenDerdeRijVervalt)
{
    const RondeLijnen s(Competitie(true));
    ASSERT_TRUE(s.TweeRegelsPerRonde());
    EXPECT_EQ(s.Slots(), 2 * 8 + 3);
    auto a = s.Regel(9, 1), b = s.Regel(10, 1);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Ronde, 5);
    EXPECT_EQ(b->Ronde, 5);
    EXPECT_EQ(a->RondeDatum, b->RondeDatum);
    EXPECT_EQ(a->Wedstrijd, 0);
    EXPECT_EQ(b->Wedstrijd, 1);
    EXPECT_EQ(b->Kleur, "Zwart");
    // The third row of round 5 (the absence) took no slot: round 6's slots stay empty.
    EXPECT_FALSE(s.SlotRij(1, 11));
    EXPECT_FALSE(s.SlotRij(1, 12));
    EXPECT_EQ(s.RondeVanSlot(11), 6);
}

TEST(RondeLijnen, VoorlopigReglementairGeenUitslagEnGeenStand)
{
    RondeLijnInvoer in = Competitie(false);
    in.rijen[0].Afgebroken = true;   // round 1, provisional win
    in.rijen[0].VoorlopigePunten = 1;
    in.rijen[2].WedstrijdType = 5;   // round 2 won by default against 3
    in.rijen[2].Score = 2;
    in.rijen[2].Punten = 1;
    in.rijen[6].GeenUitslag = true;  // round 5 paired, no result
    in.stand.erase(3);
    const RondeLijnen s(in);

    auto r1 = s.Regel(1, 1);
    EXPECT_EQ(r1->Punten, "0,0") << "a provisional result counts only when the standings count it";
    EXPECT_EQ(r1->Score, "1,0 afgebr.");
    EXPECT_DOUBLE_EQ(r1->WPWaarde, 0);

    auto r2 = s.Regel(2, 1);
    EXPECT_EQ(r2->Score, "1,0 regl.");
    EXPECT_EQ(r2->Tegenstander, "Cor  <Cees>");
    EXPECT_EQ(r2->Kleur, "Zwart");

    auto r5 = s.Regel(5, 1);
    EXPECT_TRUE(r5->Score.isEmpty());
    EXPECT_TRUE(r5->Punten.isEmpty());
    EXPECT_DOUBLE_EQ(r5->SBWaarde, 0);

    // Member 3 has no standings row: its lines carry no texts of an earlier call.
    auto r = s.Regel(2, 3);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Tegenstander.isEmpty());
    EXPECT_TRUE(r->Punten.isEmpty());
    EXPECT_EQ(r->Ronde, 2);
}

TEST(RondeLijnen, StartwaardeRegelsVoorDeEersteRonde)
{
    RondeLijnInvoer in = Competitie(false);
    in.c.PuntenSysteem = 1; // Keizer
    in.c.FactorNietGespRonden = 3;
    in.deelnemers[2].RondeVanStartpunten = 4;
    in.deelnemers[2].StartWaarde = 40;
    in.rijen = {Rij(2, 4, 0, 1, 2, "W", 40)};
    const RondeLijnen s(in);
    for (int slot = 1; slot <= 3; ++slot) {
        auto l = s.Regel(slot, 2);
        ASSERT_TRUE(l) << slot;
        EXPECT_TRUE(l->Startwaarde);
        EXPECT_EQ(l->Punten, "20,0");
        EXPECT_TRUE(l->Tegenstander.isEmpty());
    }
    EXPECT_FALSE(s.Regel(5, 2)) << "no start value from the round the member joined";
    // Asked for explicitly, a slot with a row gives the start value too (before the first round).
    EXPECT_FALSE(s.Regel(4, 2, true));
}

TEST(RondeLijnen, PopupTeltDeGetallenVanDeRegels)
{
    RondeLijnInvoer in = Competitie(false);
    in.c.BarrierePunten = 2;
    in.deelnemers[1].BarrierePunten = 1.5;
    in.HuidigeRonde = 5;
    const RondeLijnen s(in);
    PopupRondes r;
    r.HuidigeRonde = 5;
    const PopupWoorden w{"Start", "Cyclus", "Barriere", "Startwaarde", "Vorige", "Totaal"};
    const std::vector<PopupRegel> regels = PopupRegels(s, 1, r, w);
    // Cycle 1 and 2 headings (two cycles, not listed per cycle), five rounds, barrier, total.
    ASSERT_EQ(regels.size(), 2u + 5u + 1u + 1u);
    EXPECT_EQ(regels[0].cellen[3], "Cyclus 1");
    EXPECT_EQ(regels[4].cellen[3], "Cyclus 2");
    EXPECT_EQ(regels[7].cellen[3], "Barriere");
    const PopupRegel& totaal = regels.back();
    EXPECT_TRUE(totaal.extra);
    EXPECT_EQ(totaal.cellen[3], "Totaal");
    // 1 + 0.5 + 0 (bye: its stored points) + 0 + 0 + 1.5 barrier points.
    EXPECT_EQ(totaal.cellen[6], "3,0");
}

} // namespace
} // namespace club::roundlists
