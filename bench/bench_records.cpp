// The four season records written and read back, as every change of season and every dialog
// that changes a setting does.
#include "app/records/clubteamgeg.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/records/poulegeg.h"
#include "database/schema.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace club;

namespace {

// A season of a middle-sized club: five competitions, four teams in four poules.
struct Season {
    // Declared before db, so that it is destroyed after it and the directory is removed once the
    // database object is gone.
    QTemporaryDir dir;
    db::Database db;
    Selectie sel;
    TJaargeg jaar;
    TCompetitiegeg comp;
    TPoulegeg poules;
    TClubTeamGeg teams;

    Season()
    {
        db.open(dir.filePath(QStringLiteral("bench.sqlite")));
        schema::CreateSchema(db);
        sel.HuidigJaar = 2024;
        sel.HuidigTeam = 1;
        // These counts are what the benchmarks pass to Write and Read. They have to agree with the
        // loops below, which fill five competitions and four poules and teams.
        jaar.AantalGroepen = 5;
        jaar.StandaardGroep = 1;
        jaar.AantalTeams = 4;
        jaar.AantalPoules = 4;
        jaar.PuntenWinstTeams = 2;
        jaar.KontributieSenioren = db::Currency::fromWhole(120);
        // The records are numbered from 1; element 0 is not filled here.
        for (int g = 1; g <= 5; ++g) {
            comp.Gegevens[g].CompetitieNaam = QStringLiteral("Competitie %1").arg(g);
            comp.Gegevens[g].PuntenWinst = 1;
            comp.Gegevens[g].PuntenRemise = 0.5;
            comp.Gegevens[g].MaxAantalRonden = 30;
        }
        for (int p = 1; p <= 4; ++p) {
            // Both rows are filled by position, so a change in the order of the fields would shift
            // the values. For p = 3 they are {10, 8, "3A", 0, 0, 0} and {3, 0, 103, 0, 3}.
            poules.Gegevens[p] = {10, 8, QStringLiteral("%1A").arg(p), 0, 0, 0};
            teams.Gegevens[p] = {p, 0, 100 + p, 0, p};
        }
    }
};

// All iterations use one database, so from the second one on Write finds the records of the
// iteration before. The times are therefore mainly those of rewriting an existing season.
void BM_SeasonRecordsRoundTrip(benchmark::State& state)
{
    Season s;
    for (auto _ : state) {
        s.jaar.Write(s.db, s.sel);
        // The last argument is 0 here, where BM_CompetitionRecordRoundTrip passes 2 to write back
        // a single competition.
        s.comp.Write(s.db, s.sel, s.jaar.AantalGroepen, 0);
        s.poules.Write(s.db, s.sel, s.jaar.AantalPoules, 0);
        s.teams.Write(s.db, s.sel, s.jaar.AantalTeams, 0);
        // The year goes first, because the counts for the reads below are taken from s.jaar after
        // this call.
        benchmark::DoNotOptimize(s.jaar.Read(s.db, s.sel, s.teams));
        benchmark::DoNotOptimize(s.comp.Read(s.db, s.sel, s.jaar.AantalGroepen));
        benchmark::DoNotOptimize(s.poules.Read(s.db, s.sel, s.jaar.AantalPoules));
        benchmark::DoNotOptimize(s.teams.Read(s.db, s.sel, s.jaar.AantalTeams));
    }
}
// A fixed number of iterations replaces the library's own choice, so each run does the same number
// of writes and the first one, on an empty database, weighs equally little.
BENCHMARK(BM_SeasonRecordsRoundTrip)->Iterations(1000)->Unit(benchmark::kMillisecond);

// The year record by itself, to show its share in BM_SeasonRecordsRoundTrip. Read takes the team
// records too, although this benchmark writes none.
void BM_SeasonRecordRoundTrip(benchmark::State& state)
{
    Season s;
    for (auto _ : state) {
        s.jaar.Write(s.db, s.sel);
        benchmark::DoNotOptimize(s.jaar.Read(s.db, s.sel, s.teams));
    }
}
BENCHMARK(BM_SeasonRecordRoundTrip)->Iterations(1000)->Unit(benchmark::kMillisecond);

// One competition written back, as after entering a round's results, and all five read.
void BM_CompetitionRecordRoundTrip(benchmark::State& state)
{
    Season s;
    for (auto _ : state) {
        s.comp.Write(s.db, s.sel, s.jaar.AantalGroepen, 2);
        benchmark::DoNotOptimize(s.comp.Read(s.db, s.sel, s.jaar.AantalGroepen));
    }
}
BENCHMARK(BM_CompetitionRecordRoundTrip)->Iterations(1000)->Unit(benchmark::kMillisecond);

// The two small tables without the year and the competitions, with the same calls as in
// BM_SeasonRecordsRoundTrip, so that the parts can be set beside the whole.
void BM_PouleAndTeamRecordsRoundTrip(benchmark::State& state)
{
    Season s;
    for (auto _ : state) {
        s.poules.Write(s.db, s.sel, s.jaar.AantalPoules, 0);
        s.teams.Write(s.db, s.sel, s.jaar.AantalTeams, 0);
        benchmark::DoNotOptimize(s.poules.Read(s.db, s.sel, s.jaar.AantalPoules));
        benchmark::DoNotOptimize(s.teams.Read(s.db, s.sel, s.jaar.AantalTeams));
    }
}
BENCHMARK(BM_PouleAndTeamRecordsRoundTrip)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
