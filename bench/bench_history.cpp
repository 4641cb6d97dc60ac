// A club's whole history: 8 seasons, 300 persons, 150 members, 4 competitions a season of 50
// participants with 35 rounds each (the current season one round short). Measured on it: the
// start-up, opening the pairing of the next round, pairing it, storing a round with its
// recalculation, reading the standings list rows, opening the standings list and writing every
// list of a round as HTML. Each time is given as a ratio ("x_cfloor") to its physical floor
// (cvloer.h: the rows the job reads and writes, moved with SQLite's C interface). The goals:
// storing a round with its recalculation and the round's lists as HTML at most 3.
#include "clubbouwer.h"
#include "clubhulp.h"
#include "stillediensten.h"
#include "cvloer.h"
#include "klok.h"

#include "program/shell/databasebestand.h"
#include "program/shell/opstart.h"
#include "seasons/seizoen.h"
#include "app/listkit/listwriters.h"
#include "app/records/competitiecodes.h"
#include "competition/pairing/sessie.h"
#include "competition/results/rondeopslag.h"
#include "competition/standings/ui/sorterenform.h"
#include "competition/standingslists/ranglijsten.h"
#include "competition/standingslists/tabeldb.h"
#include "competition/standingslists/tabeluitvoer.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <numeric>
#include <random>
#include <stdexcept>

using namespace club;

namespace {

struct Stil : UserInterface {
    void message(MessageKind, const QString&) override {}
    Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
};

using Venster = test::StilleDiensten;

constexpr int EersteJaar = 2018, LaatsteJaar = 2025;
constexpr int Personen = 300, Leden = 150, Competities = 4, Deelnemers = 50, Ronden = 35;
const QDate Vandaag(2025, 10, 15);

using bench::Partijen;

// The participants of competition g in a season: 50 of its 150 members, the four groups overlapping.
std::vector<int> DeelnemersVan(const std::vector<int>& leden, int g)
{
    std::vector<int> d;
    for (int i = 0; i < Deelnemers; ++i)
        d.push_back(leden[size_t((g - 1) * 33 + i) % leden.size()]);
    return d;
}

// The history, made once per process into a temporary database through the program's own schema,
// texts, default rows, result rows and recalculation.
struct Geschiedenis {
    QTemporaryDir dir;
    QString bron;
    std::map<int, std::vector<int>> deelnemers; // of the current season, by competition

    Geschiedenis()
    {
        bron = bench::NieuweInstallatie(dir.path() + QStringLiteral("/db"), Vandaag);
        Stil ui;
        Programma p(TProgramma::Schaken, ui);
        p.Vandaag = Vandaag;
        p.sel.HuidigeTaal = 1;
        p.db.open(bron, false);
        std::mt19937 gen(20261212u);
        bench::Personen(p.db, Personen);
        for (int jaar = EersteJaar; jaar <= LaatsteJaar; ++jaar)
            Seizoen(p, jaar, gen);
        const int verwacht = ((LaatsteJaar - EersteJaar + 1) * Ronden - 1) * Competities * Deelnemers;
        if (p.db.count(QStringLiteral("RndUitsl")) != verwacht
            || p.db.count(QStringLiteral("Afgelint")) != (LaatsteJaar - EersteJaar + 1) * Competities * Deelnemers)
            throw std::runtime_error("the history is not what it should be");
        p.db.close();
    }

    void Seizoen(Programma& p, int jaar, std::mt19937& gen)
    {
        const bool huidig = jaar == LaatsteJaar;
        db::Transaction t(p.db);
        QVariantMap j = StandaardJaargeg(jaar);
        j[QStringLiteral("AantalGroepen")] = Competities;
        VoegVolledigeRijToe(p.db, QStringLiteral("Jaargeg"), j);
        // Each season 150 of the 300 persons are members, twenty new ones a season; a member has a
        // number of his own in each season, as a new season gives him.
        test::ClubBouwer club(p.db, jaar);
        std::vector<int> leden;
        for (int i = 0; i < Leden; ++i) {
            const int lid = (jaar - EersteJaar) * 200 + i + 1;
            leden.push_back(lid);
            club.lid({.lidnr = lid, .spelernummer = 1 + ((jaar - EersteJaar) * 20 + i) % Personen});
        }
        std::shuffle(leden.begin(), leden.end(), gen);
        for (int g = 1; g <= Competities; ++g) {
            // The second is a Keizer competition.
            bench::CompetitieRij(p.db, jaar, g, g == 2 ? 1 : 0, Ronden, huidig ? Ronden - 1 : Ronden);
        }
        p.sel.HuidigJaar = jaar;
        p.Competitiegegevens.Read(p.db, p.sel, Competities);
        for (int g = 1; g <= Competities; ++g) {
            const std::vector<int> d = DeelnemersVan(leden, g);
            if (huidig)
                deelnemers[g] = d;
            int volgnr = 0;
            for (int lid : d)
                club.deelnemer({.lidnr = lid, .groep = g, .speelt = true, .volgnummer = ++volgnr});
            bench::SpeelRonden(club, p.Competitiegegevens.Gegevens[g], g, d, huidig ? Ronden - 1 : Ronden, gen);
        }
        p.Jaargegevens.AantalGroepen = Competities;
        for (int g = 1; g <= Competities; ++g) {
            p.sel.HuidigeRonde = p.Competitiegegevens.Gegevens[g].LaatstIngevoerdeRonde;
            if (!SorteerCompetitieKern(StandOmgeving{Omgeving::Van(p), p.Jaargegevens, p.Competitiegegevens}, g))
                throw std::runtime_error("the history could not be recalculated");
        }
        t.commit();
    }
};

Geschiedenis& geschiedenis()
{
    static Geschiedenis g;
    return g;
}

// The floors of the current season's rows, each part "<table> WHERE <condition>" or "<columns> FROM ..."
// (bench::RijenVloer); read only.
QString Seizoensdeel(const char* tabel, const char* verder = "") { return QStringLiteral("%1 WHERE Jaar = %2%3").arg(QLatin1String(tabel)).arg(LaatsteJaar).arg(QLatin1String(verder)); }

// The standings rows of competition 1 with the participant and person of each, every column.
QString StandMetNamen()
{
    return QStringLiteral("a.*, g.*, s.* FROM Afgelint a JOIN LedenGrp g ON g.LidNummer = a.Lidnummer AND g.Groep = a.Groep "
                          "AND g.Jaar = a.Jaar JOIN Leden l ON l.LidNummer = a.Lidnummer LEFT JOIN Spelers s ON "
                          "s.Spelernummer = l.Spelernummer WHERE a.Jaar = %1 AND a.Groep = 1").arg(LaatsteJaar);
}

// Times each measured stretch itself, in processor time as the floors, so that the ratio to the
// floor leaves the paused set-up out; the floor run in turn with the job (klok.h).
struct Stopwatch : bench::Stopwatch {
    void meld(benchmark::State& state, const bench::Vloerklok& vloer) const
    {
        state.counters["cfloor_ms"] = vloer.ms();
        state.counters["x_cfloor"] = bench::Verhouding(*this, vloer);
    }
};

// A working copy of the history, started as the program starts, on competition 1 of the current season.
struct Werkkopie {
    QString pad;
    Stil ui;
    Venster venster;
    Programma p{TProgramma::Schaken, ui};
    bool gestart = false;

    explicit Werkkopie(const QString& naam)
    {
        Geschiedenis& g = geschiedenis();
        pad = g.dir.filePath(naam);
        QFile::remove(pad);
        QFile::copy(g.bron, pad);
        p.Vandaag = Vandaag;
        p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
        p.mappen.DBPath = g.dir.path() + QLatin1Char('/');
        p.db.open(pad, false);
        gestart = OpenDataBase(p, venster);
        p.sel.HuidigeGroep = 1;
        p.sel.HuidigeRonde = p.Competitiegegevens.Gegevens[1].LaatstIngevoerdeRonde;
        p.sel.StartRonde = 1;
        p.sel.EindRonde = p.sel.HuidigeRonde;
    }
    ~Werkkopie()
    {
        p.db.close();
        QFile::remove(pad);
    }
    pairing::IndelingSessie Sessie()
    {
        Omgeving kern = Omgeving::Van(p);
        kern.sel.HuidigeGroep = 1;
        return pairing::IndelingSessie(pairing::IndelingOmgeving{std::move(kern), p.Competitiegegevens});
    }
};

void StartOp(benchmark::State& state)
{
    Geschiedenis& g = geschiedenis();
    const QString werk = g.dir.filePath(QStringLiteral("start.sqlite"));
    // The floor: the settings rows of the installation and of the season's competitions, and the
    // season's result and pairing rows (the round counters are checked against them).
    bench::Vloerklok vloer = bench::RijenVloerRun(g.bron, {QStringLiteral("Algemeen WHERE 1"), QStringLiteral("Clubgeg WHERE 1"), Seizoensdeel("Jaargeg"),
                                                    Seizoensdeel("Groepgeg"), Seizoensdeel("RndUitsl"), Seizoensdeel("Indeling")},
                                           false);
    Stopwatch w;
    for (auto _ : state) {
        vloer.beurt(state);
        state.PauseTiming();
        QFile::remove(werk);
        QFile::copy(g.bron, werk);
        {
            Stil ui;
            Venster venster;
            Programma p(TProgramma::Schaken, ui);
            p.Vandaag = Vandaag;
            p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
            p.mappen.DBPath = g.dir.path() + QLatin1Char('/');
            state.ResumeTiming();
            w.start();
            p.db.open(werk, false);
            if (!OpenDataBase(p, venster))
                state.SkipWithError("the start-up failed");
            benchmark::DoNotOptimize(p.Competitiegegevens.Gegevens[4].LaatstIngevoerdeRonde);
            w.stop();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    w.meld(state, vloer);
}
BENCHMARK(StartOp)->Unit(benchmark::kMillisecond);

void IndelingOpenen(benchmark::State& state)
{
    Werkkopie k(QStringLiteral("indeling.sqlite"));
    // The floor: the competition's participants and its result rows.
    bench::Vloerklok vloer = bench::RijenVloerRun(k.pad, {Seizoensdeel("LedenGrp", " AND Groep = 1"), Seizoensdeel("RndUitsl", " AND Groep = 1")}, false);
    Stopwatch w;
    for (auto _ : state) {
        vloer.beurt(state);
        w.start();
        pairing::IndelingSessie s = k.Sessie();
        s.Open();
        benchmark::DoNotOptimize(s.Leden().size());
        w.stop();
    }
    w.meld(state, vloer);
}
BENCHMARK(IndelingOpenen)->Unit(benchmark::kMillisecond);

void RondeIndelen(benchmark::State& state)
{
    Werkkopie k(QStringLiteral("indelen.sqlite"));
    bench::Vloerklok vloer = bench::RijenVloerRun(k.pad, {Seizoensdeel("LedenGrp", " AND Groep = 1"), Seizoensdeel("RndUitsl", " AND Groep = 1")}, false);
    Stopwatch w;
    for (auto _ : state) {
        vloer.beurt(state);
        state.PauseTiming();
        pairing::IndelingSessie s = k.Sessie();
        s.Open();
        pairing::ZaadRandom rnd(7);
        state.ResumeTiming();
        w.start();
        if (!s.Maak(rnd))
            state.SkipWithError("the round could not be paired");
        w.stop();
        if (s.Lijnen().regels.size() != Deelnemers / 2)
            state.SkipWithError("not everyone was paired");
    }
    w.meld(state, vloer);
}
BENCHMARK(RondeIndelen)->Unit(benchmark::kMillisecond);

// The two steps of a stored round, apart (a profiler can name them).
[[gnu::noinline]] bool RondeOpslaan(Programma& p, const RondeInvoer& invoer)
{
    UitslagOmgeving o{LijstOmgeving::Van(p), p.Competitiegegevens};
    return SlaRondeOp(o, invoer, nullptr);
}

[[gnu::noinline]] bool RondeHerberekenen(Programma& p, int groep)
{
    p.sel.HuidigeRonde = Ronden;
    return SorteerCompetitieKern(StandOmgeving{Omgeving::Van(p), p.Jaargegevens, p.Competitiegegevens}, groep);
}

// Storing round 35 of a competition (1: Swiss, 2: Keizer) and recalculating it. The round is
// stored once before the runs, so that the floor finds its rows; every run stores it over itself,
// as a correction does. Besides the
// whole, the recalculation alone is given against its own physical floor ("recalc_x_cfloor").
void RondeOpslaanEnHerberekenen(benchmark::State& state)
{
    const int groep = int(state.range(0));
    Werkkopie k(QStringLiteral("opslaan%1.sqlite").arg(groep));
    std::mt19937 gen(35);
    const std::vector<int>& deelnemers = geschiedenis().deelnemers[groep];
    RondeInvoer invoer;
    invoer.groep = groep;
    invoer.ronde = Ronden;
    invoer.regels = Partijen(deelnemers, gen);
    invoer.leden = deelnemers;
    UitslagOmgeving o{LijstOmgeving::Van(k.p), k.p.Competitiegegevens};
    invoer.gegevens = StandaardRondeGegevens(o, groep, Ronden);
    k.p.sel.HuidigeGroep = groep;
    auto slaOp = [&] { return RondeOpslaan(k.p, invoer); };
    auto herbereken = [&] { return RondeHerberekenen(k.p, groep); };
    // The floor writes the rows as the program left them: the round is stored once before.
    k.p.sel.HuidigeRonde = Ronden;
    if (!SlaRondeOp(o, invoer, nullptr) || !SorteerCompetitieKern(StandOmgeving{Omgeving::Van(k.p), k.p.Jaargegevens, k.p.Competitiegegevens}, groep))
        state.SkipWithError("storing failed");
    bench::CVloer c(k.pad);
    bench::Vloerklok cvloer = c.RondeMetHerberekeningRun(LaatsteJaar, groep, Ronden), cvloerHerberekening = c.HerberekeningRun(LaatsteJaar, groep, Ronden, Ronden);
    Stopwatch w, opslaan, herberekenen;
    for (auto _ : state) {
        cvloer.beurt(state);
        cvloerHerberekening.beurt(state);
        w.start();
        opslaan.start();
        if (!slaOp())
            state.SkipWithError("storing failed");
        opslaan.stop();
        herberekenen.start();
        if (!herbereken())
            state.SkipWithError("the recalculation failed");
        herberekenen.stop();
        w.stop();
    }
    if (k.p.db.count(QStringLiteral("Afgelint"), {{"Jaar", 2025}, {"Groep", groep}}) != Deelnemers)
        state.SkipWithError("the standings do not hold every participant");
    state.counters["store_ms"] = opslaan.ms();
    state.counters["recalc_ms"] = herberekenen.ms();
    state.counters["recalc_cfloor_ms"] = cvloerHerberekening.ms();
    state.counters["recalc_x_cfloor"] = bench::Verhouding(herberekenen, cvloerHerberekening);
    w.meld(state, cvloer);
}
BENCHMARK(RondeOpslaanEnHerberekenen)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void RanglijstRijenLezen(benchmark::State& state)
{
    Werkkopie k(QStringLiteral("ranglijst.sqlite"));
    bench::Vloerklok vloer = bench::RijenVloerRun(k.pad, {StandMetNamen()}, false);
    const standingslists::RanglijstSoort& soort = standingslists::RanglijstSoortVan(1);
    const LijstOmgeving o = LijstOmgeving::Van(k.p);
    Stopwatch w;
    size_t rijen = 0;
    for (auto _ : state) {
        vloer.beurt(state);
        w.start();
        rijen = standingslists::LeesRanglijstRijen(o, soort).size();
        w.stop();
    }
    if (rijen != Deelnemers)
        state.SkipWithError("the standings do not hold every participant");
    w.meld(state, vloer);
}
BENCHMARK(RanglijstRijenLezen)->Unit(benchmark::kMillisecond);

// Opening the standings list as its dialog does: the columns of the stored layout and the rows.
void RanglijstOpenen(benchmark::State& state)
{
    Werkkopie k(QStringLiteral("ranglijstopenen.sqlite"));
    bench::Vloerklok vloer = bench::RijenVloerRun(k.pad, {StandMetNamen()}, false);
    Stopwatch w;
    int rijen = 0;
    for (auto _ : state) {
        vloer.beurt(state);
        w.start();
        standingslists::Ranglijst l(LijstOmgeving::Van(k.p), standingslists::RanglijstSoortVan(1));
        l.MaakKolommen(9, 96);
        rijen = l.Aantal();
        w.stop();
    }
    if (rijen != Deelnemers)
        state.SkipWithError("the standings do not hold every participant");
    w.meld(state, vloer);
}
BENCHMARK(RanglijstOpenen)->Unit(benchmark::kMillisecond);

void RondeLijstenHtml(benchmark::State& state)
{
    Werkkopie k(QStringLiteral("lijsten.sqlite"));
    bench::Vloerklok cvloer = bench::CVloer(k.pad).RondeLijstenRun(LaatsteJaar, 1, k.p.sel.HuidigeRonde);
    Stopwatch w;
    qsizetype bytes = 0;
    for (auto _ : state) {
        cvloer.beurt(state);
        w.start();
        bytes = bench::LijstenVanDeRonde(k.p);
        w.stop();
    }
    state.counters["html_bytes"] = double(bytes);
    w.meld(state, cvloer);
}
BENCHMARK(RondeLijstenHtml)->Unit(benchmark::kMillisecond);

} // namespace
