// A full recalculation of a Keizer and of a Swiss competition of 60, 200 and 500 participants with
// 35 rounds, and of 200 participants with 5 and 70 rounds: how it grows with the work. The engine
// alone, the rows through the data layer (StandDatabase: loading the same rows and writing the
// standings rows) and the whole recalculation, each against the physical floor ("x_cfloor",
// cvloer.h: the rows the recalculation reads and writes, moved with SQLite's C interface). The
// goals: the calculation itself costs less than the floor at 200 participants; the whole
// recalculation of 200 participants over 35 rounds at most 3 times its physical floor.
#include "cvloer.h"
#include "klok.h"

#include "competition/standings/standdb.h"
#include "clubbouwer.h"
#include "database/schema.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <tuple>
#include <memory>
#include <numeric>

using namespace club;
using namespace club::standings;

namespace {

struct Omgeving {
    QTemporaryDir dir;
    db::Database db;
    Selectie sel;
    TCompetitiegeg comp;
    SorteerOpdracht opdracht;
    StandInvoer invoer;
    StandUitvoer uitvoer;

    int Rondes;
    bench::Vloerrun cvloer; // the physical floor, prepared once the standings are stored (Vloer)

    Omgeving(int systeem, int n, int rondes) : Rondes(rondes)
    {
        db.open(dir.filePath(QStringLiteral("bench.sqlite")));
        schema::CreateSchema(db);
        sel.HuidigJaar = 2026;
        TGroepgegRij& g = comp.Gegevens[1];
        g.PuntenSysteem = systeem;
        g.MaxAantalRonden = Rondes;
        g.LaatstIngevoerdeRonde = Rondes;
        g.PuntenWinst = 1;
        g.PuntenRemise = 0.5;
        g.PuntenAfgezegd = 0.25;
        g.Sorteren2Op = 0;
        g.Sorteren3Op = 1;
        g.Sorteren4Op = 9;
        g.HoogsteWaarde = 2 * n + 10;
        g.WaardeVerschil = 2;
        g.FactorWinst = 6;
        g.FactorRemise = 3;
        g.FactorVerlies = 1;
        g.FactorAfgezegd = 2;
        g.FactorOneven = 3;
        g.Sorteren = true;
        comp.Write(db, sel, 1, 0);
        opdracht.Groep = 1;
        opdracht.AantalGroepen = 1;
        opdracht.rating.RatingFactor = 20;

        QRandomGenerator rnd(n);
        db::Transaction t(db);
        test::ClubBouwer club(db, 2026);
        for (int lid = 1; lid <= n; ++lid)
            club.persoon({.nummer = lid, .naam = QStringLiteral("Speler%1").arg(lid % 97)})
                .lid({.lidnr = lid})
                .deelnemer({.lidnr = lid, .groep = 1, .speelt = true, .startRating = 1200 + int(rnd.bounded(1000)),
                            .overige = {{"StartWaarde", g.HoogsteWaarde - 2 * (lid - 1)}}});
        std::vector<int> leden(n);
        std::iota(leden.begin(), leden.end(), 1);
        auto rij = [&](int lid, int ronde, int soort, int tegen, int score, const char* kleur) {
            club.uitslag({.lidnr = lid, .ronde = ronde, .soort = WedstrijdType(soort), .tegenstander = tegen,
                          .kleur = QString::fromLatin1(kleur), .score = score});
        };
        for (int ronde = 1; ronde <= Rondes; ++ronde) {
            std::shuffle(leden.begin(), leden.end(), rnd);
            size_t k = 0;
            for (; k < size_t(n / 10); ++k)
                rij(leden[k], ronde, 2, 0, 0, "");
            if ((n - k) % 2)
                rij(leden[k++], ronde, 3, 0, 0, "");
            for (; k + 1 < leden.size(); k += 2) {
                const int score = int(rnd.bounded(3));
                rij(leden[k], ronde, 0, leden[k + 1], score, "W");
                rij(leden[k + 1], ronde, 0, leden[k], 2 - score, "Z");
            }
        }
        t.commit();
        invoer = LaadStandInvoer(db, sel, g, opdracht, Rondes);
        uitvoer = BerekenStand(invoer);
    }
};

Omgeving& omgeving(const benchmark::State& state)
{
    static std::map<std::tuple<int, int, int>, std::unique_ptr<Omgeving>> omgevingen;
    const int systeem = int(state.range(0)), n = int(state.range(1)), rondes = int(state.range(2));
    auto& o = omgevingen[{systeem, n, rondes}];
    if (!o)
        o = std::make_unique<Omgeving>(systeem, n, rondes);
    return *o;
}

// Recalculates once (the floor writes the standings rows as the program leaves them), then prepares
// the floor; the second time the floor prepared before. Its runs go in turn with the job's (klok.h).
bench::Vloerklok Vloer(Omgeving& o)
{
    if (!o.cvloer) {
        o.comp.Gegevens[1].Sorteren = true;
        SorteerGroep(o.db, o.sel, o.comp, o.opdracht);
        o.cvloer = bench::CVloer(o.db.path()).HerberekeningRun(o.sel.HuidigJaar, 1, o.Rondes, 0);
    }
    return o.cvloer;
}

// Processor time of each iteration against the floor, the median of both.
template <class F>
void Meet(benchmark::State& state, bench::Vloerklok vloer, F doe)
{
    bench::Stopwatch w;
    for (auto _ : state) {
        vloer.beurt(state);
        w.start();
        doe();
        w.stop();
    }
    state.counters["cfloor_ms"] = vloer.ms();
    state.counters["x_cfloor"] = bench::Verhouding(w, vloer);
}

// The calculation alone: the engine over the loaded rows.
void StandBerekening(benchmark::State& state)
{
    Omgeving& o = omgeving(state);
    Meet(state, Vloer(o), [&] { benchmark::DoNotOptimize(BerekenStand(o.invoer)); });
}

// The database floor: loading the competition's rows and writing its standings rows.
void StandDatabase(benchmark::State& state)
{
    Omgeving& o = omgeving(state);
    StandUitvoer alleenRijen = o.uitvoer;
    alleenRijen.uitslagen.clear();
    Meet(state, Vloer(o), [&] {
        const StandInvoer in = LaadStandInvoer(o.db, o.sel, o.comp.Gegevens[1], o.opdracht, o.Rondes);
        SchrijfStand(o.db, in, alleenRijen);
    });
}

// Everything the dialog does: load, calculate, write. Once recalculated, the result rows keep
// their points, so a run writes the standings rows and the competition's row.
void StandVolledig(benchmark::State& state)
{
    Omgeving& o = omgeving(state);
    auto herbereken = [&] {
        o.comp.Gegevens[1].Sorteren = true;
        return SorteerGroep(o.db, o.sel, o.comp, o.opdracht);
    };
    herbereken();
    Meet(state, Vloer(o), [&] { benchmark::DoNotOptimize(herbereken()); });
}

void Gevallen(benchmark::internal::Benchmark* b)
{
    for (int systeem : {int(PuntenSysteem::Keizer), int(PuntenSysteem::Zwitsers)}) {
        for (int n : {60, 200, 500})
            b->Args({systeem, n, 35});
        for (int rondes : {5, 70})
            b->Args({systeem, 200, rondes});
    }
    b->ArgNames({"system", "players", "rounds"})->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(StandBerekening)->Apply(Gevallen);
BENCHMARK(StandDatabase)->Apply(Gevallen);
BENCHMARK(StandVolledig)->Apply(Gevallen);
