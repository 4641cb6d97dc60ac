// Renumbering one member throughout a register of 5,000 persons and 1,500 members with a season of
// results, as a ratio ("x_cfloor") to its physical floor (cvloer.h): every row that refers to the
// member read, deleted and inserted again with SQLite's own C interface. Times are processor times
// (klok.h).
#include "gelezenlidnummer.h"
#include "boekenpen.h"
#include "clubbouwer.h"
#include "cvloer.h"
#include "klok.h"
#include "database/schema.h"
#include "members/tabellen/nummering.h"
#include "members/vervangleden.h"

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


// The rows that refer to member `nr`, table by table.
QStringList LidDelen(int nr)
{
    QStringList delen;
    for (const LidnummerKolom& k : LidnummerKolommen())
        delen << QStringLiteral("%1 WHERE %2 = %3").arg(QLatin1String(k.tabel), QLatin1String(k.kolom)).arg(nr);
    return delen;
}

} // namespace

// One member (in the middle of the register) to a free number, undone after each run.
static void BM_HernummerLid(benchmark::State& state)
{
    db::Database& db = Register();
    bench::Vloerklok cvloer = bench::RijenVloerRun(db.path(), LidDelen(750), true);
    bench::Stopwatch w;
    for (auto _ : state) {
        cvloer.beurt(state);
        w.start();
        {
            db::Transaction t(db);
            benchmark::DoNotOptimize(HernummerLid(db, test::Pen(db), 750, OvergenomenLidnummer(db, test::Gelezen(9000))));
        } // rolled back
        w.stop();
    }
    bench::MeldTegenVloer(state, w, cvloer);
}
BENCHMARK(BM_HernummerLid)->Unit(benchmark::kMillisecond);
