// The internal competition document of a season of 300 members and 4 competitions of 35 rounds: its
// export (the season read into the document, written in the tag form and encoded) and its import (the
// file decoded, read whole and applied in one transaction), against the floor of moving the same rows
// with SQLite's own C interface: for the export, reading the season's participant, round, result and
// pairing rows with every column; for the import, deleting and inserting them again in one transaction.
#include "app/state/programma.h"
#include "app/texts/tekstbestanden.h"
#include "clubbouwer.h"
#include "database/schema.h"
#include "exchange/competitie/competitiedocumenten.h"
#include "cvloer.h"
#include "klok.h"
#include "platform/codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

using namespace club;

namespace {

class StilleGebruiker : public UserInterface {
public:
    void message(MessageKind, const QString&) override {}
    Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
};

constexpr int Jaar = 2026, Leden = 300, Competities = 4, Rondes = 35;

struct DocumentClub {
    QTemporaryDir dir;
    StilleGebruiker ui;
    Programma p{TProgramma::Schaken, ui};
    CompetitieDocumentOmgeving om()
    {
        return {Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Poulegegevens, p.ClubTeamGegevens};
    }
    QString bestand() const { return dir.filePath(QStringLiteral("Intern26.exp")); }

    DocumentClub()
    {
        p.db.open(dir.filePath(QStringLiteral("intern.sqlite")));
        schema::CreateSchema(p.db);
        VulTekstTabel(p.db, QStringLiteral(TM_DATA_DIR "/Teksten.xml"), false);
        p.sel.HuidigJaar = Jaar;
        p.sel.HuidigeTaal = 1;
        p.AlgemeneGegevens.ExportXML = true;
        db::Transaction tr(p.db);
        test::ClubBouwer club(p.db, Jaar);
        club.seizoen(Competities).spelers(Leden);
        const int perGroep = Leden / Competities;
        for (int g = 1; g <= Competities; ++g) {
            TGroepgegRij c;
            c.CompetitieNaam = QStringLiteral("Competitie %1").arg(g);
            c.MaxAantalRonden = Rondes;
            c.LaatstIngevoerdeRonde = Rondes;
            c.PuntenWinst = 1;
            c.PuntenRemise = 0.5;
            club.competitie(g, c).competitie(g, c);
            const int eerste = (g - 1) * perGroep + 1;
            club.deelnemers(g, eerste + perGroep - 1, eerste);
            // Every round pairs the competition's players in a rotating order, each player once:
            // the players in the order eerste + (j + r) mod perGroep, by twos (white, black).
            for (int r = 1; r <= Rondes; ++r) {
                club.rondeDatum(g, r, QDate(Jaar, 9, 1).addDays(7 * (r - 1)), QStringLiteral("Ronde %1").arg(r));
                for (int k = 0; k + 1 < perGroep; k += 2) {
                    const int wit = eerste + (k + r) % perGroep, zwart = eerste + (k + 1 + r) % perGroep;
                    club.partij(g, r, k / 2 + 1, wit, zwart, (k + r) % 3);
                }
            }
        }
        tr.commit();
        p.Jaargegevens.Read(p.db, p.sel, p.ClubTeamGegevens);
        p.Competitiegegevens.Read(p.db, p.sel, Competities);
        ExporteerIntern(om(), bestand());
    }
};

DocumentClub& Gedeeld()
{
    static DocumentClub c;
    return c;
}

// The floor of the export: every row of the season's participant, round, result and pairing tables
// and of the member document at its head (member rows, their persons and periods) read, every column
// touched, and the file's bytes written with plain stdio. The floor of the import: the same rows read,
// deleted and inserted again in one transaction (rolled back).
double CVloer(const QString& pad, bool schrijf)
{
    QStringList delen;
    for (const char* t : {"LedenGrp", "Rondedat", "RndUitsl", "Indeling", "Leden"})
        delen << QStringLiteral("%1 WHERE Jaar = %2").arg(QLatin1String(t)).arg(Jaar);
    const QString leden = QStringLiteral("SELECT Spelernummer FROM Leden WHERE Jaar = %1").arg(Jaar);
    delen << QStringLiteral("Spelers WHERE Spelernummer IN (%1)").arg(leden)
          << QStringLiteral("Lidmschp WHERE Spelernummer IN (%1 AND TypeLid = 0)").arg(leden);
    return bench::RijenVloer(pad, delen, schrijf);
}

double BestandVloer(const DocumentClub& c)
{
    QFile f(c.bestand());
    f.open(QIODevice::ReadOnly);
    const QFileInfo i(c.bestand());
    return bench::BestandenVloer(c.dir.filePath(QStringLiteral("vloer")), {{i.fileName(), f.readAll()}});
}

void BM_InternExporteren(benchmark::State& state)
{
    DocumentClub& c = Gedeeld();
    QDir(c.dir.path()).mkpath(QStringLiteral("vloer"));
    const double cvloer = CVloer(c.p.db.path(), false) + BestandVloer(c);
    double totaal = 0;
    for (auto _ : state) {
        const double begin = bench::ProcessorMs();
        benchmark::DoNotOptimize(ExporteerIntern(c.om(), c.bestand()));
        totaal += bench::ProcessorMs() - begin;
    }
    state.counters["cfloor_ms"] = cvloer;
    state.counters["x_cfloor"] = state.iterations() ? totaal / double(state.iterations()) / cvloer : 0;
}
BENCHMARK(BM_InternExporteren)->Unit(benchmark::kMillisecond);

void BM_InternImporteren(benchmark::State& state)
{
    DocumentClub& c = Gedeeld();
    const double cvloer = CVloer(c.p.db.path(), true);
    double totaal = 0;
    for (auto _ : state) {
        CompetitieDocumentOmgeving o = c.om();
        const double begin = bench::ProcessorMs();
        benchmark::DoNotOptimize(ImporteerIntern(o, c.bestand()).geslaagd);
        totaal += bench::ProcessorMs() - begin;
    }
    state.counters["cfloor_ms"] = cvloer;
    state.counters["x_cfloor"] = state.iterations() ? totaal / double(state.iterations()) / cvloer : 0;
}
BENCHMARK(BM_InternImporteren)->Unit(benchmark::kMillisecond);

} // namespace
