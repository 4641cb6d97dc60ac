// Properties over seeded random competitions of every system.
#include "standfixture.h"

#include <QRandomGenerator>
#include <algorithm>
#include <numeric>

namespace club::standings::test {
namespace {

// A competition of n players and r rounds with random pairings, results, absences and byes.
Competitie willekeurig(PuntenSysteem systeem, int n, int r, quint32 zaad)
{
    // Ratings, pairings and results all draw from this one generator, so a seed reproduces a
    // failing competition. Adding or moving a draw changes everything after it.
    QRandomGenerator rnd(zaad);
    Competitie c(systeem, r);
    auto& g = c.in.groep;
    g.MaxAantalRonden = r;
    // With steps of 2 the last of n players still gets 2n + 10 - 2(n - 1) = 12, so no start value
    // reaches zero.
    g.HoogsteWaarde = 2 * n + 10;
    g.WaardeVerschil = 2;
    g.FactorWinst = 6;
    g.FactorRemise = 3;
    g.FactorVerlies = 1;
    g.FactorAfgezegd = 2;
    g.FactorOneven = 3;
    g.FactorNietGespRonden = 1;
    g.MaxAantalAfzKeizer = 3;
    g.PuntenAfgezegd = 0.25;
    g.PuntenOneven = 0.5;
    g.PercentageTegenstanders = 50;
    g.PuntenWinstBeunder = 1;
    g.PuntenRemiseBeunder = 0.5;
    // Odd seeds recalculate earlier rounds, even seeds do not, so both paths run for every system.
    g.VorigeRondenHerberekenen = zaad % 2;
    g.AantalHerberekeningen = 3;
    g.Sorteren2Op = 0;
    g.Sorteren3Op = 1;
    g.Sorteren4Op = 9;
    c.in.rating.RatingFactor = 20;
    const QString namen[] = {"Aalders", "Bakker", "Claassen", "Dijkstra", "Evers", "Jansen", "Jan", "de Vries"};
    for (int lid = 1; lid <= n; ++lid) {
        // Surnames repeat after eight members, so 1 and 9 are both Bakker and differ in first
        // name. The reference points into the participants list and is used only before the next
        // one is added.
        StandDeelnemer& d = c.speler(lid, namen[lid % 8], 1200 + int(rnd.bounded(1000)), QString::number(lid % 3));
        d.StartWaarde = g.HoogsteWaarde - 2 * (lid - 1);
        d.BeginPuntenBeunder = 900 + int(rnd.bounded(400));
        d.RatingwaardeBarrierePunten = 100;
    }
    std::vector<int> leden(n);
    std::iota(leden.begin(), leden.end(), 1);
    for (int ronde = 1; ronde <= r; ++ronde) {
        std::shuffle(leden.begin(), leden.end(), rnd);
        // Counts the players already placed this round. Everyone gets exactly one row: of ten
        // players with one absent, nine remain, one has a bye and eight are paired.
        size_t k = 0;
        if (rnd.bounded(4) == 0)
            c.rij(leden[k++], ronde, Afgezegd);
        if ((n - k) % 2)
            c.rij(leden[k++], ronde, Oneven);
        for (; k + 1 < leden.size(); k += 2)
            c.partij(ronde, leden[k], leden[k + 1], int(rnd.bounded(3)));
    }
    return c;
}

TEST(Eigenschappen, WillekeurigeCompetities)
{
    for (PuntenSysteem systeem : {Zwitsers, Keizer, Alkmaar, Beunder}) {
        for (quint32 zaad = 1; zaad <= 6; ++zaad) {
            // The seeds give 10 to 15 players and 5 to 7 rounds, so both even and odd fields
            // occur.
            const Competitie c = willekeurig(systeem, 9 + int(zaad), 5 + int(zaad % 3), zaad);
            SCOPED_TRACE(testing::Message() << "system " << int(systeem) << " seed " << zaad);
            const StandUitvoer uit = c.bereken();

            // Ranks are a permutation of 1..n of the ranked players; so are the other lists.
            std::vector<int> rangen, rating;
            for (const AfgelintRij& r : uit.rijen) {
                rangen.push_back(r.RangNummerIntern);
                rating.push_back(r.RatingRangNummer);
            }
            // Once sorted, the numbers must read 1, 2, 3 and on, which exposes a duplicate as well
            // as a gap.
            for (auto* lijst : {&rangen, &rating}) {
                std::sort(lijst->begin(), lijst->end());
                for (int i = 0; i < int(lijst->size()); ++i)
                    EXPECT_EQ((*lijst)[i], i + 1);
            }

            // Recalculating from the stored outcome gives the same rows.
            Competitie opnieuw = c;
            // Only the rows listed as updates are overwritten, each found by its index; the others
            // already hold their final values.
            for (const UitslagUpdate& u : uit.uitslagen) {
                Uitslag& rij = opnieuw.in.uitslagen[u.index];
                rij.Punten = u.Punten;
                rij.VoorlopigePunten = u.VoorlopigePunten;
                rij.BordPunten = u.BordPunten;
                rij.Rating = u.Rating;
            }
            const StandUitvoer tweede = opnieuw.bereken();
            EXPECT_TRUE(tweede.rijen == uit.rijen);
            // A stored outcome is a fixed point: a second run has nothing left to change.
            EXPECT_TRUE(tweede.uitslagen.empty());

            // A fixed K on start ratings moves internal ratings by a sum of zero.
            int som = 0;
            // One side gains what the other loses, such as 1600 and 1500 becoming 1607 and 1493.
            // Only the sum counts, so the order of the two lists does not matter.
            for (size_t i = 0; i < uit.rijen.size(); ++i)
                som += uit.rijen[i].CompetitieRating - c.in.deelnemers[i].StartRating;
            EXPECT_EQ(som, 0);

            if (systeem == Zwitsers) {
                // A total is the barrier plus the points of the player's rows.
                std::map<int, double> punten;
                // Takes the recalculated points where a row has an update and the row's own points
                // otherwise; the updates alone would miss unchanged rows.
                for (int k = 0; k < int(c.in.uitslagen.size()); ++k)
                    punten[c.in.uitslagen[k].Lidnummer] += puntenVan(c.in, uit, k);
                for (const AfgelintRij& r : uit.rijen)
                    EXPECT_NEAR(r.TotaalPunten, punten[r.Lidnummer], 1e-9) << r.Lidnummer;
            }
            if (systeem == Keizer) {
                // The final value follows the final rank, not the start order: with ten players
                // the top value is 30, so rank 1 has 30 and rank 10 has 12.
                for (const AfgelintRij& r : uit.rijen)
                    EXPECT_DOUBLE_EQ(r.WaardePunten, c.in.groep.HoogsteWaarde - 2.0 * (r.RangNummerIntern - 1));
            }
        }
    }
}

} // namespace
} // namespace club::standings::test
