// The member export and import of a season of 300 members (persons with every field, membership
// periods), each as a ratio ("x_cfloor") to its physical floor (cvloer.h): the rows the job reads
// (export), or reads and writes again in one transaction (import), moved with SQLite's own C interface.
// And the import of a season of 3,000 members with its watch over what the stored data may never hold,
// as a ratio to the same import without it ("x_onbewaakt"). Times are processor times (klok.h).
#include "clubbouwer.h"
#include "cvloer.h"
#include "database/schema.h"
#include "exchange/members/ledenuitwisseling.h"
#include "klok.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace club;

namespace {

constexpr int Jaar = 2024;
constexpr int Leden = 300;
constexpr int GroteClub = 3000;

QString L(const char* s) { return QString::fromLatin1(s); }

void VulClub(db::Database& db, int leden = Leden)
{
    schema::CreateSchema(db);
    db::Transaction t(db);
    test::ClubBouwer club(db, Jaar);
    club.seizoen();
    for (int l = 1; l <= leden; ++l) {
        club.persoon({.nummer = l, .voornaam = L("Jan"), .naam = QStringLiteral("Speler %1").arg(l),
                      .email = QStringLiteral("speler%1@example.org").arg(l),
                      .overige = {{L("Adres"), L("Laan 12")}, {L("Plaats"), L("Dorp")}, {L("Geboortedatum"), QDate(1970, 1, 1)}}});
        club.lid({.lidnr = l, .speeltIntern = true, .speeltExtern = true});
        club.lidmaatschap(l, QDate(2000, 9, 1));
    }
    t.commit();
}

struct Club {
    QTemporaryDir dir;
    db::Database bron, doel;
    explicit Club(int leden = Leden)
    {
        bron.open(dir.filePath(L("bron.sqlite")), true);
        VulClub(bron, leden);
        doel.open(dir.filePath(L("doel.sqlite")), true);
        schema::CreateSchema(doel);
    }
};

Club& DeClub()
{
    static Club c;
    return c;
}

// The rows of the season's member document: its member rows, their persons, the membership periods
// of its club members and the competition teams.
QStringList LedenDelen()
{
    const QString leden = QStringLiteral("SELECT Spelernummer FROM Leden WHERE Jaar = %1").arg(Jaar);
    return {QStringLiteral("Leden WHERE Jaar = %1").arg(Jaar), QStringLiteral("Spelers WHERE Spelernummer IN (%1)").arg(leden),
            QStringLiteral("Lidmschp WHERE Spelernummer IN (%1 AND TypeLid = 0)").arg(leden), QStringLiteral("CompetitieTeams WHERE 1")};
}

// The job's iterations against its floor, run in turn with them (klok.h).
void Meld(benchmark::State& state, const bench::Stopwatch& w, const bench::Vloerklok& cvloer)
{
    bench::MeldTegenVloer(state, w, cvloer);
}

// The floor: the document's rows read.
void BM_LedenExport(benchmark::State& state)
{
    Club& c = DeClub();
    const uitwisseling::LedenOmgeving o{c.bron};
    bench::Vloerklok cvloer = bench::RijenVloerRun(c.bron.path(), LedenDelen(), false);
    bench::Stopwatch w;
    for (auto _ : state) {
        cvloer.beurt(state);
        w.start();
        benchmark::DoNotOptimize(uitwisseling::ExporteerLeden(o, Jaar, false));
        w.stop();
    }
    Meld(state, w, cvloer);
}
BENCHMARK(BM_LedenExport)->Unit(benchmark::kMillisecond);

// The floor: the document's rows read, deleted and inserted again in one transaction, with the
// season's external and contribution rows read (the import looks for members who left).
void BM_LedenImport(benchmark::State& state)
{
    Club& c = DeClub();
    const QByteArray bestand = uitwisseling::ExporteerLeden(uitwisseling::LedenOmgeving{c.bron}, Jaar, false);
    const uitwisseling::LedenOmgeving o{c.doel};
    if (!uitwisseling::ImporteerLeden(o, bestand, Jaar).Geslaagd()) // the floor finds the rows the import writes
        state.SkipWithError("import refused");
    QStringList delen = LedenDelen();
    delen << QStringLiteral("* FROM LedenExt WHERE Jaar = %1").arg(Jaar) << QStringLiteral("* FROM LedenFin WHERE Jaar = %1").arg(Jaar);
    bench::Vloerklok cvloer = bench::RijenVloerRun(c.doel.path(), delen, true);
    bench::Stopwatch w;
    for (auto _ : state) {
        cvloer.beurt(state);
        w.start();
        const uitwisseling::LedenImportUitkomst u = uitwisseling::ImporteerLeden(o, bestand, Jaar);
        w.stop();
        if (!u.Geslaagd())
            state.SkipWithError("import refused");
    }
    Meld(state, w, cvloer);
}
BENCHMARK(BM_LedenImport)->Unit(benchmark::kMillisecond);

// The import of 3,000 members into the season that holds them, in turn with and without its watch (every
// season rule over a table the writes changed, read after them in each season they wrote): the watched one as
// a ratio to the other.
void BM_LedenImportBewaking(benchmark::State& state)
{
    static Club c(GroteClub);
    const QByteArray bestand = uitwisseling::ExporteerLeden(uitwisseling::LedenOmgeving{c.bron}, Jaar, false);
    const uitwisseling::LedenOmgeving o{c.doel};
    if (!uitwisseling::ImporteerLeden(o, bestand, Jaar).Geslaagd())
        state.SkipWithError("import refused");
    uitwisseling::LedenImportOpties zonder;
    zonder.bewaken = false;
    bench::Stopwatch bewaakt, onbewaakt;
    for (auto _ : state) {
        bewaakt.start();
        const bool met = uitwisseling::ImporteerLeden(o, bestand, Jaar).Geslaagd();
        bewaakt.stop();
        onbewaakt.start();
        const bool zonderWacht = uitwisseling::ImporteerLeden(o, bestand, Jaar, zonder).Geslaagd();
        onbewaakt.stop();
        if (!met || !zonderWacht)
            state.SkipWithError("import refused");
    }
    state.counters["ms"] = bewaakt.ms();
    state.counters["onbewaakt_ms"] = onbewaakt.ms();
    state.counters["x_onbewaakt"] = bench::MediaanVerhouding(bewaakt.tijden, onbewaakt.tijden);
}
BENCHMARK(BM_LedenImportBewaking)->Unit(benchmark::kMillisecond);

} // namespace
