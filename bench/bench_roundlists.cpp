// The round lines of every member of a competition of 200 members over 35 rounds, as the text file
// of the round overview writes them: the slots placed once, then each member's lines and sums.
#include "competition/roundlists/rondelijnen.h"
#include "competition/roundlists/rondelijsten.h"

#include <benchmark/benchmark.h>

using namespace club;
using namespace club::roundlists;

namespace {

// Makes the whole input in memory, so that no database access enters the measurement. leden should
// be even, or one member stays without a game in each round.
RondeLijnInvoer Competitie(int leden, int rondes)
{
    RondeLijnInvoer in;
    in.c.PuntenSysteem = 0;
    in.c.MaxAantalRonden = rondes;
    in.c.LaatstIngevoerdeRonde = rondes;
    in.c.PuntenRemise = 0.5;
    in.c.WPBijNietgespeeld = 1;
    in.HuidigeRonde = rondes;
    in.CijfersPunten = 1;
    in.CijfersWP = 1;
    in.CijfersSB = 2;
    // Gives the number of a text in place of the text itself, so no text table has to be loaded.
    in.woord = [](tekst::Bericht b) { return QString::number(b.VolgNr()); };
    for (int lid = 1; lid <= leden; ++lid) {
        in.leden.push_back(lid);
        LijnDeelnemer& d = in.deelnemers[lid];
        d.VolgNr = lid;
        d.HeeftNaam = true;
        d.Voornaam = QStringLiteral("Voornaam");
        d.Naam = QStringLiteral("Naam %1").arg(lid);
        // The first two values repeat every 20 members: member 45 gets 5 for both.
        in.stand[lid] = {double(lid % 20), double(lid % 20), 0, 0, 0};
    }
    for (int ronde = 1; ronde <= rondes; ++ronde)
        for (int lid = 1; lid + 1 <= leden; lid += 2) {
            // Pairs neighbours and shifts them by one each round, wrapping at the end. With 200
            // members round 1 has 3 against 4 for lid = 1 and 1 against 2 for lid = 199; round 2
            // begins with 4 against 5.
            const int a = (lid + ronde) % leden + 1, b = (lid + ronde + 1) % leden + 1;
            standings::Uitslag w, z;
            w.Lidnummer = a;
            w.LidnummerTegenstander = b;
            w.Ronde = ronde;
            w.Kleur = QStringLiteral("W");
            w.Score = 2;
            w.Punten = 1;
            // Copies the round and all else the two sides share; what differs per side has to be
            // set again below.
            z = w;
            z.Lidnummer = b;
            z.LidnummerTegenstander = a;
            z.Kleur = QStringLiteral("Z");
            z.Score = 0;
            z.Punten = 0;
            in.rijen.push_back(w);
            in.rijen.push_back(z);
        }
    return in;
}

void BM_RondeoverzichtAlleLeden(benchmark::State& state)
{
    const RondeLijnInvoer invoer = Competitie(200, 35);
    for (auto _ : state) {
        // Constructed inside the loop, so placing the slots is timed along with the lines; the
        // input itself is made beforehand.
        const RondeLijnen s(invoer);
        double totaal = 0;
        // Asks for rounds 1 to 35 of each member, the same 35 as in the input. The points are
        // added up so that the compiler cannot drop the calls.
        for (int lid : s.Invoer().leden)
            totaal += OverzichtRegels(s, lid, 1, 35, QStringLiteral("Cyclus")).punten;
        benchmark::DoNotOptimize(totaal);
    }
}
BENCHMARK(BM_RondeoverzichtAlleLeden)->Unit(benchmark::kMillisecond);

} // namespace
