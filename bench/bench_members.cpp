// Renumbering one member throughout a register of 5,000 persons and 1,500 members with a season of
// results, beside the floor: reading every row that refers to the member with one query. The
// counter "verhouding" is the operation's time over the floor's.
#include "clubbouwer.h"
#include "database/schema.h"
#include "members/nummering.h"
#include "members/vervangleden.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace club;

namespace {

constexpr int Jaar = 2024;
constexpr int Personen = 5000;
constexpr int Leden = 1500;
constexpr int Ronden = 35;

QString L(const char* s) { return QString::fromLatin1(s); }

db::Database& Register()
{
    static QTemporaryDir dir;
    static db::Database db;
    if (db.isOpen())
        return db;
    db.open(dir.filePath(L("register.sqlite")), true);
    schema::CreateSchema(db);
    db::Transaction t(db);
    test::ClubBouwer club(db, Jaar);
    for (int s = 1; s <= Personen; ++s)
        club.persoon({.nummer = s, .voornaam = L("Jan"), .naam = QStringLiteral("Speler %1").arg(s)});
    for (int l = 1; l <= Leden; ++l) {
        club.lid({.lidnr = l}).deelnemer({.lidnr = l, .groep = 1, .speelt = true}).stand({.lidnr = l, .groep = 1});
        db.insertRow(L("LedenFin"), {{L("Lidnummer"), l}, {L("Jaar"), Jaar}});
        db.insertRow(L("Relaties"), {{L("Relatienummer"), l}, {L("Lidnummer"), l}, {L("Jaar"), Jaar}});
    }
    // Every member plays every round; the pairing puts 2k-1 against 2k.
    for (int r = 1; r <= Ronden; ++r)
        for (int l = 1; l <= Leden; l += 2) {
            club.indeling(1, r, (l + 1) / 2, l, l + 1);
            for (auto [a, b] : {std::pair{l, l + 1}, std::pair{l + 1, l}})
                club.uitslag({.lidnr = a, .ronde = r, .tegenstander = b});
        }
    t.commit();
    return db;
}


double LeesVloer(db::Database& db, int nr)
{
    QElapsedTimer klok;
    klok.start();
    int rijen = 0;
    for (const LidnummerKolom& k : LidnummerKolommen()) {
        db::Query q = db.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = :n").arg(QLatin1String(k.tabel), QLatin1String(k.kolom)));
        q.bind(L("n"), nr);
        while (q.next())
            ++rijen;
    }
    benchmark::DoNotOptimize(rijen);
    return double(klok.nsecsElapsed());
}

} // namespace

// One member (in the middle of the register) to a free number, undone after each run.
static void BM_HernummerLid(benchmark::State& state)
{
    db::Database& db = Register();
    double vloer = 0, tijd = 0;
    for (auto _ : state) {
        vloer += LeesVloer(db, 750);
        QElapsedTimer klok;
        klok.start();
        {
            db::Transaction t(db);
            benchmark::DoNotOptimize(HernummerLid(db, 750, 9000));
        } // rolled back
        tijd += double(klok.nsecsElapsed());
    }
    state.counters["verhouding"] = vloer > 0 ? tijd / vloer : 0;
}
BENCHMARK(BM_HernummerLid)->Unit(benchmark::kMillisecond);

// The floor alone.
static void BM_HernummerLidVloer(benchmark::State& state)
{
    db::Database& db = Register();
    for (auto _ : state)
        benchmark::DoNotOptimize(LeesVloer(db, 750));
}
BENCHMARK(BM_HernummerLidVloer)->Unit(benchmark::kMillisecond);
