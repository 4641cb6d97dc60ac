// Pairing one round: each method for 30, 100 and 300 members with 20 earlier rounds, forbidden pairs and
// colour limits; and the worst case, where every colour balance is at its limit on the same side, so the
// first pass fails, the second pass runs and the score-group methods climb their recovery ladder.
#include "app/records/competitiecodes.h"
#include "competition/pairing/engine/motor.h"

#include <benchmark/benchmark.h>
#include <random>

using namespace club::pairing;
using club::WedstrijdType;

namespace {

struct StilleMelder : Melder {
    void Waarschuwing(Melding, const QString&) override {}
    bool Vraag(Melding) override { return false; }
};

Invoer Competitie(int n, int methode, bool slechtst)
{
    std::mt19937 gen(4242u + unsigned(n));
    const int ronden = 20;
    Invoer in;
    in.inst.Methode = methode;
    in.inst.IndelingsRonde = ronden + 1;
    CompetitieRegels& g = in.inst.groep;
    g.LaatstIngevoerdeRonde = ronden;
    g.MaxKleurSaldo = 2;
    g.MaxAantalZelfdeKleur = 3;
    g.RondenTotVolgendeIndeling = 2;
    for (int i = 1; i <= n; ++i) {
        Lid l;
        l.Lidnummer = i;
        l.stand = Stand{};
        l.deelname = Deelname{};
        l.uitslagen.resize(ronden + 1);
        in.leden.push_back(l);
    }
    for (int r = 1; r <= ronden; ++r) {
        std::vector<int> v(static_cast<size_t>(n), 0);
        for (int i = 0; i < n; ++i)
            v[size_t(i)] = i;
        std::shuffle(v.begin(), v.end(), gen);
        for (int i = 0; i + 1 < n; i += 2) {
            Lid& a = in.leden[size_t(v[size_t(i)])];
            Lid& b = in.leden[size_t(v[size_t(i + 1)])];
            const bool wit = slechtst || gen() % 2;
            a.uitslagen[size_t(r)] = Uitslag{b.Lidnummer, int(WedstrijdType::Partij), wit ? "W" : "Z"};
            b.uitslagen[size_t(r)] = Uitslag{a.Lidnummer, int(WedstrijdType::Partij), wit ? "Z" : "W"};
            a.stand->AantalIntPartijen++;
            b.stand->AantalIntPartijen++;
            (wit ? a : b).stand->AantalMetWit++;
            a.stand->TotaalPunten += (gen() % 3) / 2.0;
        }
    }
    if (slechtst) // everyone needs the same colour: the first pass cannot succeed
        for (Lid& l : in.leden)
            l.stand->AantalMetWit = 0;
    std::stable_sort(in.leden.begin(), in.leden.end(),
                     [](const Lid& a, const Lid& b) { return a.stand->TotaalPunten > b.stand->TotaalPunten; });
    for (int i = 0; i < n / 3; ++i)
        in.verboden.push_back({int(gen() % unsigned(n)) + 1, int(gen() % unsigned(n)) + 1});
    return in;
}

void Indelen(benchmark::State& state)
{
    const int n = int(state.range(0));
    const int methode = int(state.range(1));
    const bool slechtst = state.range(2) != 0;
    const Invoer in = Competitie(n, methode, slechtst);
    StilleMelder m;
    long pogingen = 0;
    bool gelukt = false;
    for (auto _ : state) {
        Indeling ind;
        ZaadRandom rnd(1);
        const Resultaat r = MaakIndeling(in, ind, m, rnd);
        pogingen = r.pogingen;
        gelukt = r.uitkomst == Uitkomst::Gelukt;
        benchmark::DoNotOptimize(ind);
    }
    state.counters["attempts"] = double(pogingen);
    state.counters["paired"] = gelukt ? 1 : 0;
}

} // namespace

BENCHMARK(Indelen)
    ->ArgsProduct({{30, 100, 300}, {0, 1, 2, 3, 4, 5, 6}, {0}})
    ->ArgsProduct({{300}, {0, 1, 2, 3, 5}, {1}})
    ->Unit(benchmark::kMillisecond);
