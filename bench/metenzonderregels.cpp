/*
 * Holds a season against its rules before an import is timed, and on request prints to stderr what
 * each rule costs. Only that first check decides the result: the timings never turn true into
 * false.
 */
#include "metenzonderregels.h"

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>

namespace club::bench {

bool RegelsGehouden(benchmark::State& state, db::Database& db, const invariant::Regels& regels, int jaar)
{
    if (const std::vector<invariant::Schending> s = invariant::Schendingen(db, regels, jaar); !s.empty()) {
        state.SkipWithError(s.front().regel->naam);
        return false;
    }
    if (!qEnvironmentVariableIsSet("TM_REGELTIJD"))
        return true;
    // A TM_KEER of 0, below 0 or not a number becomes 1 run, so `snelste` never hands back its
    // starting 1e9.
    const int keer = qEnvironmentVariableIsSet("TM_KEER") ? std::max(1, qEnvironmentVariableIntValue("TM_KEER")) : 20;
    const QByteArray alleen = qgetenv("TM_REGEL");
    const auto snelste = [&](const invariant::Regels& r) {
        double ms = 1e9;
        for (int k = 0; k < keer; ++k) {
            const double b = ProcessorMs();
            invariant::Schendingen(db, r, jaar);
            ms = std::min(ms, ProcessorMs() - b);
        }
        return ms;
    };
    for (const invariant::Invariant* r : regels) {
        if (!alleen.isEmpty() && alleen != r->naam)
            continue;
        // Changed on a copy, so that the rule in `regels` keeps its `houdt` for the import timed
        // afterwards.
        invariant::Invariant kaal = *r;
        kaal.houdt = nullptr;
        std::fprintf(stderr, "%s %.2f ms (query alone %.2f ms)\n", r->naam, snelste({r}), snelste({&kaal}));
    }
    if (alleen.isEmpty())
        std::fprintf(stderr, "all rules %.2f ms\n", snelste(regels));
    return true;
}

} // namespace club::bench
