// An import timed in turn held to every rule of what the season may never hold and to none (an empty list of
// rules), in one run: the held one as a ratio to the other (x_zonder_regels).
#pragma once

#include "app/state/invarianten.h"
#include "klok.h"

#include <benchmark/benchmark.h>

namespace club::bench {

// Whether season `jaar` keeps `regels` (else the benchmark is skipped, naming the first rule it breaks), and,
// with TM_REGELTIJD=1, each rule's time over the season printed, with its quick proof and its query alone, then
// that of all rules in one check (their proofs share what they read): the fastest of TM_KEER runs (20).
// TM_REGEL=<name> times that rule only, for a profile.
bool RegelsGehouden(benchmark::State& state, db::Database& db, const invariant::Regels& regels, int jaar);

// Runs `importeer(regels)` in turn with every rule of `regels` and with none, `voor()` before each outside the
// time, the two taking turns at going first; their times and ratio in the counters.
template <typename Importeer, typename Voor>
void MetEnZonderRegels(benchmark::State& state, db::Database& db, const invariant::Regels& regels, int jaar, Importeer&& importeer,
                       Voor&& voor)
{
    if (!RegelsGehouden(state, db, regels, jaar))
        return;
    Stopwatch met, zonder; // each import's time kept: the medians compared (klok.h)
    bool metEerst = true;
    for (auto _ : state) {
        // The first import after `voor()` pays for what it finds cold, so the two take turns at going first.
        bool a = true, b = true;
        for (const bool metRegels : {metEerst, !metEerst}) {
            voor();
            Stopwatch& w = metRegels ? met : zonder;
            w.start();
            (metRegels ? a : b) = importeer(metRegels ? regels : invariant::Regels{});
            w.stop();
        }
        metEerst = !metEerst;
        if (!a || !b)
            state.SkipWithError("import refused");
    }
    state.counters["ms"] = met.ms();
    state.counters["zonder_regels_ms"] = zonder.ms();
    state.counters["x_zonder_regels"] = MediaanVerhouding(met.tijden, zonder.tijden);
}

} // namespace club::bench
