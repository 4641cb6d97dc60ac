// The statements over a year of 5,000 booking lines: the balance, the income statement and the open
// items, each read from the database and computed afresh as the dialogs do, beside its floor: the rows
// it needs read with SQLite's own C interface and summed in C, statements prepared once; each reported
// as a ratio ("x_cfloor") to that floor. Times are processor times (klok.h).
#include "boekenjaar.h"
#include "finance/rapporten/overzichten.h"
#include "klok.h"

#include <benchmark/benchmark.h>
#include <vector>
#include <sqlite3.h>

#include <functional>
#include <map>

using namespace club;
using namespace club::financien;
using club::bench::BoekenSjabloon;
using club::bench::BoekJaar;

namespace {

struct StilleRapporten : UserInterface {
    void message(MessageKind, const QString&) override {}
    Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
};

// The floor: the statement's rows read by `sql` (the first column the key, then the amounts or the
// date) and summed per key in C.
double Vloer(sqlite3* c, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(c, sql, -1, &st, nullptr);
    const double begin = bench::ProcessorMs();
    std::map<std::int64_t, std::int64_t> som;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::int64_t& s = som[sqlite3_column_int64(st, 0)];
        s += sqlite3_column_int64(st, 1) - sqlite3_column_int64(st, 2);
        benchmark::DoNotOptimize(sqlite3_column_text(st, 3));
    }
    benchmark::DoNotOptimize(som);
    const double tijd = bench::ProcessorMs() - begin;
    sqlite3_finalize(st);
    return tijd;
}

// A statement against its floors (the accounts or relations, and the lines).
void Meet(benchmark::State& state, const std::function<std::size_t(const FinancieOmgeving&)>& overzicht, const char* sleutels,
          const char* regels)
{
    db::Database db;
    db.open(BoekenSjabloon(), false);
    StilleRapporten ui;
    TekstTabel teksten(db);
    TJaargeg jaar;
    Selectie sel;
    sel.HuidigJaar = BoekJaar;
    sel.BeginMaand = 7;
    const FinancieOmgeving om{Omgeving{db, ui, teksten, sel}, jaar};
    sqlite3* c = nullptr;
    sqlite3_open(BoekenSjabloon().toUtf8().constData(), &c);
    // The floor in turn with the job, each iteration's time kept: the medians compared (klok.h).
    std::vector<double> totaal, vloer;
    for (auto _ : state) {
        const double begin = bench::ProcessorMs();
        const std::size_t rijen = overzicht(om);
        totaal.push_back(bench::ProcessorMs() - begin);
        if (rijen == 0)
            state.SkipWithError("an empty statement");
        vloer.push_back(Vloer(c, sleutels) + Vloer(c, regels));
    }
    sqlite3_close(c);
    const double ms = bench::Mediaan(totaal), cvloer = bench::Mediaan(vloer);
    state.counters["ms"] = ms;
    state.counters["cfloor_ms"] = cvloer;
    state.counters["x_cfloor"] = bench::MediaanVerhouding(totaal, vloer);
}

void BM_Balans(benchmark::State& state)
{
    Meet(
        state,
        [](const FinancieOmgeving& om) {
            const rapporten::Boeken b = rapporten::LeesBedragen(om, false);
            return rapporten::Balans(b.rekeningen, b.regels).rijen.size();
        },
        "SELECT Rekeningnummer, Startbedrag, 0, Omschrijving FROM Rekening WHERE Jaar = 2024",
        "SELECT Rekeningnummer, Debet, Credit FROM Boeking WHERE Jaar = 2024");
}
BENCHMARK(BM_Balans)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_Resultatenrekening(benchmark::State& state)
{
    Meet(
        state,
        [](const FinancieOmgeving& om) {
            const rapporten::Boeken b = rapporten::LeesBedragen(om);
            return rapporten::Resultaten(b.rekeningen, b.regels, rapporten::SeizoenBegin(om), QDate(BoekJaar + 1, 6, 30)).rijen.size();
        },
        "SELECT Rekeningnummer, Startbedrag, 0, Omschrijving FROM Rekening WHERE Jaar = 2024",
        "SELECT Rekeningnummer, Debet, Credit, Invoerdatum FROM Boeking WHERE Jaar = 2024 AND Invoerdatum BETWEEN '2024-07-01' AND '2025-06-30'");
}
BENCHMARK(BM_Resultatenrekening)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_OpenstaandePosten(benchmark::State& state)
{
    Meet(
        state,
        [](const FinancieOmgeving& om) {
            return rapporten::OpenstaandePosten(rapporten::LeesRelaties(om), rapporten::LeesRelatieBedragen(om), rapporten::SoortOverzicht::Alle)
                .rijen.size();
        },
        "SELECT Relatienummer, 0, 0, Naam FROM Relaties WHERE Jaar = 2024",
        "SELECT Relatienummer, Debet, Credit FROM Boeking WHERE Jaar = 2024 AND Relatienummer > 0");
}
BENCHMARK(BM_OpenstaandePosten)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
