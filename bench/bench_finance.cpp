// The books of a year of 5,000 booking lines: entering a document (checked, written with its counters
// and the relations' totals in one transaction) and the balances of every account, each as a ratio
// ("x_cfloor") to its floor: the same rows written or read with SQLite's own C interface, statements
// prepared once. Times are processor times (klok.h).
#include "clubbouwer.h"
#include "database/schema.h"
#include "finance/boekstuksessie.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/relaties.h"
#include "boekenjaar.h"
#include "klok.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>
#include <sqlite3.h>

using namespace club;
using namespace club::financien;
using club::bench::BoekenSjabloon;
using club::bench::BoekJaar;

namespace {

QString F(const char* s) { return QString::fromLatin1(s); }

struct StilleBoeken : UserInterface {
    void message(MessageKind, const QString&) override {}
    Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
};

// The job's and the floor's processor times, each iteration's (the floor runs in turn with the job), as
// medians, and their ratio pair by pair (klok.h).
void Meld(benchmark::State& state, const std::vector<double>& job, const std::vector<double>& vloer)
{
    const double ms = bench::Mediaan(job), cvloer = bench::Mediaan(vloer);
    state.counters["ms"] = ms;
    state.counters["cfloor_ms"] = cvloer;
    state.counters["x_cfloor"] = bench::MediaanVerhouding(job, vloer);
}

// The floor of entering a sales document of three lines: its head, its four lines and the day book's
// counter written, and the debtor's total made again from its lines, with prepared statements in one
// transaction.
double BoekstukVloer(sqlite3* c, int nummer)
{
    static const char* sql[] = {
        "INSERT INTO Boekstuk (Dagboeknummer, Jaar, Boekstuknummer, Invoerdatum, TotaalBedrag, BeginBedrag, EindBedrag, Valuta, "
        "Afschriftnummer) VALUES (2, 2024, ?1, '2024-10-01', 1500000, 0, 0, 1, 0)",
        "INSERT INTO Boeking (Dagboeknummer, Jaar, Boekstuknummer, Regelnummer, Rekeningnummer, Invoerdatum, Relatienummer, Debet, "
        "Credit, Omschrijving, SoortBoeking, DebCredRekening) VALUES (2, 2024, ?1, ?2, ?3, '2024-10-01', ?4, ?5, ?6, 'Factuur', 0, 0)",
        "UPDATE Dagboek SET Laatstingevoerdeboekstuk = ?1 WHERE Dagboeknummer = 2 AND Jaar = 2024",
        "INSERT OR REPLACE INTO DebCredt (Relatienummer, Jaar, Invoerdatum, Debet, Credit) SELECT Relatienummer, 2024, '2024-10-01', "
        "SUM(COALESCE(Debet, 0)), SUM(COALESCE(Credit, 0)) FROM Boeking WHERE Jaar = 2024 AND Relatienummer = 7 GROUP BY Relatienummer",
    };
    sqlite3_stmt* st[4];
    for (int i = 0; i < 4; ++i)
        sqlite3_prepare_v2(c, sql[i], -1, &st[i], nullptr);
    const double begin = bench::ProcessorMs();
    sqlite3_exec(c, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_bind_int(st[0], 1, nummer);
    sqlite3_step(st[0]);
    const int regel[] = {-1, 1, 2, 3};
    for (int r : regel) {
        sqlite3_reset(st[1]);
        sqlite3_bind_int(st[1], 1, nummer);
        sqlite3_bind_int(st[1], 2, r);
        sqlite3_bind_int(st[1], 3, r < 0 ? 1200 : 3000 + 100 * r);
        sqlite3_bind_int(st[1], 4, r < 0 ? 7 : 0);
        sqlite3_bind_int64(st[1], 5, r < 0 ? 1500000 : 0);
        sqlite3_bind_int64(st[1], 6, r < 0 ? 0 : 500000);
        sqlite3_step(st[1]);
    }
    sqlite3_bind_int(st[2], 1, nummer);
    sqlite3_step(st[2]);
    sqlite3_step(st[3]);
    sqlite3_exec(c, "COMMIT", nullptr, nullptr, nullptr);
    const double tijd = bench::ProcessorMs() - begin;
    for (sqlite3_stmt* s : st)
        sqlite3_finalize(s);
    return tijd;
}

void BM_BoekstukInvoeren(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString pad = dir.filePath(F("werk.sqlite")), vloerPad = dir.filePath(F("vloer.sqlite"));
    QFile::copy(BoekenSjabloon(), pad);
    QFile::copy(BoekenSjabloon(), vloerPad);
    db::Database db;
    db.open(pad, false);
    StilleBoeken ui;
    TekstTabel teksten(db);
    TJaargeg jaar;
    Selectie sel;
    sel.HuidigJaar = BoekJaar;
    const FinancieOmgeving om{Omgeving{db, ui, teksten, sel}, jaar};
    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(om, 2);
    sqlite3* c = nullptr;
    sqlite3_open(vloerPad.toUtf8().constData(), &c);
    int vloerNummer = 10000;
    std::vector<double> totaal, vloer;
    for (auto _ : state) {
        s->KiesRelatie(7, 0);
        s->kop.omschrijving = F("Factuur");
        s->kop.bedrag = F("150");
        s->regels.clear();
        for (int l = 1; l <= 3; ++l)
            s->regels.push_back({F("50"), true, 3000 + 100 * l, F("Regel")});
        const double begin = bench::ProcessorMs();
        const bool opgeslagen = s->Opslaan();
        totaal.push_back(bench::ProcessorMs() - begin);
        if (!opgeslagen)
            state.SkipWithError("the document was refused");
        vloer.push_back(BoekstukVloer(c, ++vloerNummer));
    }
    sqlite3_close(c);
    Meld(state, totaal, vloer);
}
BENCHMARK(BM_BoekstukInvoeren)->Unit(benchmark::kMillisecond)->Iterations(50);

// The floor of the balances: every line of the season read and summed per account in C.
double SaldiVloer(sqlite3* c)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(c, "SELECT Rekeningnummer, Debet, Credit FROM Boeking WHERE Jaar = 2024", -1, &st, nullptr);
    const double begin = bench::ProcessorMs();
    std::int64_t som[64] = {};
    while (sqlite3_step(st) == SQLITE_ROW)
        som[(sqlite3_column_int64(st, 0) / 100) % 64] += sqlite3_column_int64(st, 1) - sqlite3_column_int64(st, 2);
    benchmark::DoNotOptimize(som);
    const double tijd = bench::ProcessorMs() - begin;
    sqlite3_finalize(st);
    return tijd;
}

void BM_Rekeningsaldi(benchmark::State& state)
{
    db::Database db;
    db.open(BoekenSjabloon(), false);
    sqlite3* c = nullptr;
    sqlite3_open(BoekenSjabloon().toUtf8().constData(), &c);
    std::vector<double> totaal, vloer;
    for (auto _ : state) {
        const double begin = bench::ProcessorMs();
        const auto saldi = TotalenPerRekening(db, BoekJaar);
        benchmark::DoNotOptimize(saldi);
        totaal.push_back(bench::ProcessorMs() - begin);
        if (saldi.empty())
            state.SkipWithError("no balances");
        vloer.push_back(SaldiVloer(c));
    }
    sqlite3_close(c);
    Meld(state, totaal, vloer);
}
BENCHMARK(BM_Rekeningsaldi)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
