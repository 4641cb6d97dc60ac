// A new season for a club of 300 members in six competitions with 35 rounds of results, and
// deleting that season, each as a ratio ("x_cfloor") to its physical floor (cvloer.h): the season's
// rows of every table that carries one, moved with SQLite's own C interface. Times are processor
// times (klok.h).
#include "seasons/seizoen.h"
#include "stillediensten.h"
#include "program/shell/seizoenstart.h"
#include "clubbouwer.h"
#include "cvloer.h"
#include "klok.h"
#include "database/schema.h"
#include "seasons/kopieerjaar.h"
#include "seasons/nieuwseizoen.h"
#include "seasons/seizoenbeheer.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace club;

namespace {

struct Stil : UserInterface {
    void message(MessageKind, const QString&) override {}
    Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
};

using Venster = test::StilleDiensten;

constexpr int Jaar = 2024;
constexpr int Leden = 300;
constexpr int Competities = 6;
constexpr int Ronden = 35;

QString L(const char* s) { return QString::fromLatin1(s); }

// The club's season, made once.
const QString& Sjabloon()
{
    static QTemporaryDir dir;
    static QString pad;
    if (!pad.isEmpty())
        return pad;
    pad = dir.filePath(L("club.sqlite"));
    db::Database db;
    db.open(pad, true);
    schema::CreateSchema(db);
    db::Transaction t(db);
    test::ClubBouwer club(db, Jaar);
    club.seizoen(Competities);
    for (int g = 1; g <= Competities; ++g) {
        TGroepgegRij c;
        c.CompetitieNaam = QStringLiteral("Groep %1").arg(g);
        c.MaxAantalRonden = Ronden;
        c.HoogsteWaarde = 600;
        c.WaardeVerschil = 2;
        club.competitie(g, c);
    }
    for (int i = 1; i <= Leden; ++i) {
        club.persoon({.nummer = i, .naam = QStringLiteral("Speler %1").arg(i)})
            .lidmaatschap(i, QDate(2000, 9, 1))
            .lid({.lidnr = i, .speeltIntern = true, .speeltExtern = i % 3 == 0, .opgezegd = i % 25 == 0});
        db.insertRow(L("LedenFin"), {{L("Lidnummer"), i}, {L("Jaar"), Jaar}, {L("SoortKontributie"), 1}});
        db.insertRow(L("Relaties"), {{L("Relatienummer"), i}, {L("Lidnummer"), i}, {L("Jaar"), Jaar}});
        if (i % 3 == 0)
            db.insertRow(L("LedenExt"), {{L("LidNummer"), i}, {L("Jaar"), Jaar}, {L("TeamBond"), 1}});
        for (int g = 1; g <= Competities; ++g) {
            club.deelnemer({.lidnr = i, .groep = g, .speelt = true, .volgnummer = i})
                .stand({.lidnr = i, .groep = g, .rang = i, .totaalPunten = i / 10.0, .rating = 1500 + i,
                        .overige = {{L("AantalIntPartijen"), 20}}});
        }
    }
    db::Query uitslag = db.query(L("INSERT INTO RndUitsl (Lidnummer, Groep, Ronde, Jaar, LidnummerTegenstander, Score, WedstrijdType) "
                                   "VALUES (:l, :g, :r, :j, :t, 1, 0)"));
    for (int g = 1; g <= Competities; ++g)
        for (int r = 1; r <= Ronden; ++r)
            for (int i = 1; i <= Leden; ++i)
                uitslag.bind(L("l"), i).bind(L("g"), g).bind(L("r"), r).bind(L("j"), Jaar).bind(L("t"), (i + r) % Leden + 1).exec();
    for (int r = 1; r <= 40; ++r)
        db.insertRow(L("Rekening"), {{L("Rekeningnummer"), 1000 + r}, {L("Jaar"), Jaar}, {L("Soort"), r % 2}, {L("Verdichting"), r == 2 ? 2 : 1}});
    for (int b = 1; b <= 2000; ++b)
        db.insertRow(L("Boeking"), {{L("Dagboeknummer"), 1}, {L("Jaar"), Jaar}, {L("Boekstuknummer"), b}, {L("Regelnummer"), 1},
                                    {L("Rekeningnummer"), 1001 + b % 40}, {L("Debet"), QVariant::fromValue(db::Currency::fromWhole(b % 50))}});
    db.insertRow(L("Dagboek"), {{L("Dagboeknummer"), 1}, {L("Jaar"), Jaar}, {L("Omschrijving"), L("Bank")}});
    for (int a = 1; a <= 100; ++a)
        db.insertRow(L("Betalingsagenda"), {{L("Jaar"), Jaar}, {L("Volgnummer"), a}, {L("Rekeningnummer"), 1001}, {L("Relatienummer"), a},
                                            {L("Frequentie"), 3}, {L("OorsprongVolgnr"), a}, {L("Invoerdatum"), QDate(2024, 10, 1)}});
    t.commit();
    return pad;
}

// Every season table's rows of season `jaar` ("<table> WHERE <column> = jaar"); with `alleenLezen` as
// parts that are only read.
QStringList SeizoenDelen(int jaar, bool alleenLezen)
{
    QStringList delen;
    for (const SeizoenTabel& s : SeizoenTabellen())
        delen << (alleenLezen ? QStringLiteral("* FROM ") : QString()) + QStringLiteral("%1 WHERE %2 = %3").arg(s.tabel, s.kolom).arg(jaar);
    return delen;
}

// The job's iterations against its floor, run in turn with them (klok.h).
void Meld(benchmark::State& state, const bench::Stopwatch& w, const bench::Vloerklok& cvloer)
{
    bench::MeldTegenVloer(state, w, cvloer);
}

// The floor: the old season's rows read and the new season's rows written (deleted and inserted again).
void BM_NieuwSeizoen(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString pad = dir.filePath(L("werk.sqlite"));
    QFile::copy(Sjabloon(), pad);
    Stil ui;
    Venster d;
    Programma p(TProgramma::Schaken, ui);
    p.db.open(pad, false);
    p.sel.HuidigJaar = Jaar;
    p.AlgemeneGegevens.Ledenregistratie = true;
    InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, d);
    // The floor's runs after each iteration, while the new season's rows are there to write.
    bench::Vloerklok cvloer = bench::RijenVloerRun(pad, SeizoenDelen(Jaar, true) + SeizoenDelen(Jaar + 1, false), true);
    bench::Stopwatch w;
    for (auto _ : state) {
        w.start();
        MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, d, Jaar + 1);
        w.stop();
        state.PauseTiming();
        cvloer.meet(bench::VloerrunsPerIteratie(state.max_iterations));
        VerwijderSeizoen(p.db, Jaar + 1);
        state.ResumeTiming();
    }
    Meld(state, w, cvloer);
}
BENCHMARK(BM_NieuwSeizoen)->Unit(benchmark::kMillisecond)->Iterations(9);

// The floor: the season's rows read.
void BM_SeizoenVerwijderen(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString pad = dir.filePath(L("werk.sqlite"));
    bench::Vloerklok cvloer = bench::RijenVloerRun(Sjabloon(), SeizoenDelen(Jaar, true), false);
    bench::Stopwatch w;
    for (auto _ : state) {
        cvloer.beurt(state);
        state.PauseTiming();
        QFile::remove(pad);
        QFile::copy(Sjabloon(), pad);
        db::Database db;
        db.open(pad, false);
        state.ResumeTiming();
        w.start();
        VerwijderSeizoen(db, Jaar);
        w.stop();
    }
    Meld(state, w, cvloer);
}
BENCHMARK(BM_SeizoenVerwijderen)->Unit(benchmark::kMillisecond)->Iterations(9);

} // namespace
