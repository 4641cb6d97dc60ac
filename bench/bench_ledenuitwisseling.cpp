// The member export and import of a season of 300 members (persons with every field, membership
// periods), beside the floor: the same rows read (export) and written in one transaction (import)
// through the data layer with one prepared statement each. The counter "verhouding" is the
// operation's time over the floor's.
#include "clubbouwer.h"
#include "database/schema.h"
#include "exchange/members/ledenuitwisseling.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace club;

namespace {

constexpr int Jaar = 2024;
constexpr int Leden = 300;

QString L(const char* s) { return QString::fromLatin1(s); }

void VulClub(db::Database& db)
{
    schema::CreateSchema(db);
    db::Transaction t(db);
    test::ClubBouwer club(db, Jaar);
    club.seizoen();
    for (int l = 1; l <= Leden; ++l) {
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
    Club()
    {
        bron.open(dir.filePath(L("bron.sqlite")), true);
        VulClub(bron);
        doel.open(dir.filePath(L("doel.sqlite")), true);
        schema::CreateSchema(doel);
    }
};

Club& DeClub()
{
    static Club c;
    return c;
}

// Reading the season's member rows, their persons and periods.
double LeesVloer(db::Database& db)
{
    QElapsedTimer klok;
    klok.start();
    int rijen = 0;
    for (const char* sql : {"SELECT * FROM Leden l JOIN Spelers s ON s.Spelernummer = l.Spelernummer WHERE l.Jaar = 2024",
                            "SELECT * FROM Lidmschp"}) {
        db::Query q = db.query(L(sql));
        while (q.next())
            ++rijen;
    }
    benchmark::DoNotOptimize(rijen);
    return double(klok.nsecsElapsed());
}

// Writing every member row and person once more, in one transaction.
double SchrijfVloer(db::Database& db)
{
    QElapsedTimer klok;
    klok.start();
    db::Transaction t(db);
    db::Query lid = db.query(L("UPDATE Leden SET Jaar = :j, SpeeltIntern = 1 WHERE LidNummer = :n"));
    db::Query persoon = db.query(L("UPDATE Spelers SET Naam = :naam, Plaats = 'Dorp' WHERE Spelernummer = :n"));
    for (int l = 1; l <= Leden; ++l) {
        lid.bind(L("j"), Jaar).bind(L("n"), l).exec();
        persoon.bind(L("naam"), QStringLiteral("Speler %1").arg(l)).bind(L("n"), l).exec();
    }
    t.commit();
    return double(klok.nsecsElapsed());
}

void BM_LedenExport(benchmark::State& state)
{
    Club& c = DeClub();
    const uitwisseling::LedenOmgeving o{c.bron};
    double tijd = 0, vloer = 0;
    for (auto _ : state) {
        QElapsedTimer klok;
        klok.start();
        benchmark::DoNotOptimize(uitwisseling::ExporteerLeden(o, Jaar, false));
        tijd += double(klok.nsecsElapsed());
        vloer += LeesVloer(c.bron);
    }
    state.counters[L("verhouding").toStdString()] = tijd / vloer;
}
BENCHMARK(BM_LedenExport)->Unit(benchmark::kMillisecond);

void BM_LedenImport(benchmark::State& state)
{
    Club& c = DeClub();
    const QByteArray bestand = uitwisseling::ExporteerLeden(uitwisseling::LedenOmgeving{c.bron}, Jaar, false);
    const uitwisseling::LedenOmgeving o{c.doel};
    double tijd = 0, vloer = 0;
    for (auto _ : state) {
        QElapsedTimer klok;
        klok.start();
        const uitwisseling::LedenImportUitkomst u = uitwisseling::ImporteerLeden(o, bestand, Jaar);
        tijd += double(klok.nsecsElapsed());
        if (!u.Geslaagd())
            state.SkipWithError("import refused");
        vloer += SchrijfVloer(c.doel);
    }
    state.counters[L("verhouding").toStdString()] = tijd / vloer;
}
BENCHMARK(BM_LedenImport)->Unit(benchmark::kMillisecond);

} // namespace
