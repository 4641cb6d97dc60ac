// The cross table and the score table of 200 ranked participants over 35 rounds: building the cells
// from rows in memory and writing the HTML page, against reading those rows from the database
// (one query for the participants, one for the result rows). The goal: building the cells costs
// less than reading the rows.
#include "app/records/algemeen.h"
#include "competition/standingslists/tabeldb.h"
#include "competition/standingslists/tabeluitvoer.h"
#include "clubbouwer.h"
#include "database/schema.h"
#include "platform/db/database.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <numeric>

using namespace club;
using namespace club::standingslists;

namespace {

constexpr int Spelers = 200;
constexpr int Rondes = 35;

// Members are destroyed in reverse order, so db goes before dir and the temporary folder is
// removed last; keep dir declared first.
struct Tabellen {
    QTemporaryDir dir;
    db::Database db;
    TabelVraag vraag;
    TabelGegevens gegevens;
    TAlgemeen instellingen;

    Tabellen()
    {
        db.open(dir.filePath(QStringLiteral("tabellen.sqlite")));
        schema::CreateSchema(db);
        // A fixed seed repeats the same sequence of draws, so runs of the same build measure the
        // same games.
        QRandomGenerator rnd(7);
        // One transaction holds the participants and the 7,000 result rows (35 rounds of 200), and
        // is committed before LaadTabel reads them back.
        db::Transaction t(db);
        test::ClubBouwer club(db, 2026);
        // The standings are set by hand, not calculated from the games below: member 1 gets rank 1
        // with 199 points, member 200 rank 200 with 0.
        for (int lid = 1; lid <= Spelers; ++lid)
            club.persoon({.nummer = lid, .naam = QStringLiteral("Speler%1").arg(lid)})
                .lid({.lidnr = lid})
                .deelnemer({.lidnr = lid, .groep = 1, .speelt = true})
                .stand({.lidnr = lid, .groep = 1, .rang = lid, .totaalPunten = double(Spelers - lid)});
        std::vector<int> leden(Spelers);
        std::iota(leden.begin(), leden.end(), 1);
        for (int ronde = 1; ronde <= Rondes; ++ronde) {
            std::shuffle(leden.begin(), leden.end(), rnd);
            // Neighbours in the shuffled list meet, 100 games a round. Nothing prevents two
            // members from meeting again in a later round. With an odd number of participants the
            // last one would get no row.
            for (size_t k = 0; k + 1 < leden.size(); k += 2) {
                const int score = int(rnd.bounded(3));
                // Each game is stored twice, once from either side, with scores that add up to 2:
                // a drawn 2 gives White 2 and Black 0, so 1 and 0 points; a drawn 1 gives both 1,
                // so half a point each.
                for (auto [lid, tegen, s, kleur] :
                     {std::tuple{leden[k], leden[k + 1], score, "W"}, {leden[k + 1], leden[k], 2 - score, "Z"}})
                    club.uitslag({.lidnr = lid, .ronde = ronde, .soort = WedstrijdType::Partij, .tegenstander = tegen,
                                  .kleur = QString::fromLatin1(kleur), .score = s, .bordPunten = s / 2.0,
                                  .overige = {{"Punten", s / 2.0}}});
            }
        }
        t.commit();
        vraag.Jaar = 2026;
        vraag.Groep = 1;
        vraag.StartRonde = 1;
        vraag.EindRonde = Rondes;
        gegevens = LaadTabel(db, vraag);
        instellingen.HTMLCharsetUTF8 = true;
        instellingen.LetterGrootteHTML = 10;
    }

    // Copies the loaded rows into the input, so callers take it before their timed loop.
    KruistabelInvoer kruis() const
    {
        KruistabelInvoer in;
        in.spelers = gegevens.spelers;
        in.uitslagen = gegevens.uitslagen;
        in.EindRonde = Rondes;
        in.opmaak.CijfersPunten = 1;
        return in;
    }

    ScoretabelInvoer score() const
    {
        ScoretabelInvoer in;
        in.spelers = gegevens.spelers;
        in.uitslagen = gegevens.uitslagen;
        in.EindRonde = Rondes;
        in.opmaak.CijfersPunten = 1;
        return in;
    }
};

// The database is filled on the first call and then shared by the benchmarks of this file. Each
// calls this before its loop, which keeps the filling out of the measured time.
Tabellen& tabellen()
{
    static Tabellen t;
    return t;
}

void TabelRijenLezen(benchmark::State& state)
{
    Tabellen& t = tabellen();
    for (auto _ : state)
        benchmark::DoNotOptimize(LaadTabel(t.db, t.vraag));
}

void KruistabelCellen(benchmark::State& state)
{
    const KruistabelInvoer in = tabellen().kruis();
    for (auto _ : state)
        benchmark::DoNotOptimize(BouwKruistabel(in));
}

void KruistabelHtmlSchrijven(benchmark::State& state)
{
    Tabellen& t = tabellen();
    const KruistabelInvoer in = t.kruis();
    // The cells are built once ahead of the loop, so only the writing of the page is timed.
    const Kruistabel k = BouwKruistabel(in);
    for (auto _ : state)
        benchmark::DoNotOptimize(KruistabelHtml(k, in.spelers, TabelKop{}, in.opmaak, t.instellingen, Rondes));
}

void ScoretabelCellen(benchmark::State& state)
{
    const ScoretabelInvoer in = tabellen().score();
    for (auto _ : state)
        benchmark::DoNotOptimize(BouwScoretabel(in));
}

void ScoretabelHtmlSchrijven(benchmark::State& state)
{
    Tabellen& t = tabellen();
    const ScoretabelInvoer in = t.score();
    // As with the cross table, the cells stay outside the measurement.
    const Scoretabel s = BouwScoretabel(in);
    for (auto _ : state)
        benchmark::DoNotOptimize(ScoretabelHtml(s, in.spelers, ScoretabelKop{}, in.opmaak, t.instellingen, {}));
}

} // namespace

BENCHMARK(TabelRijenLezen)->Unit(benchmark::kMillisecond);
BENCHMARK(KruistabelCellen)->Unit(benchmark::kMillisecond);
BENCHMARK(KruistabelHtmlSchrijven)->Unit(benchmark::kMillisecond);
BENCHMARK(ScoretabelCellen)->Unit(benchmark::kMillisecond);
BENCHMARK(ScoretabelHtmlSchrijven)->Unit(benchmark::kMillisecond);
