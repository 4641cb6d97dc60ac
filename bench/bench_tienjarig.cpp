// A club in its tenth season (tienjarig.h): ten seasons of history (2016..2025), each made from the season
// before as the program makes it ("Make new season data"), of 300 members (fifteen leave and fifteen join at
// each new season), two internal competitions of 40 participants with every round played (the current
// season one round short) and the books of about 2,000 documents a season (the contribution run's 300 sales
// documents, 1,000 bank statements of five lines and 700 cash documents; the first and the current season
// not charged yet). Measured on it, each job against its floor run in turn with it ("x_cfloor", on a copy of the
// job's own file, with no index the job's file lacks, cvloer.h: for the club evening's jobs the rows the job reads,
// for the books' jobs those and exactly the rows it changed, none for a job that changes none) and against the
// same job on a club of one season ("x_history"; two seasons for a job in the season before the current one; for a
// job in the first season, whose floor writes what the carry moves in the nine seasons that follow,
// "x_history_cfloor": that floor on ten seasons over the same on one, the least "x_history" its real writes allow,
// and "x_history_per_cfloor": x_history over that growth): the club evening's jobs (the next round paired, stored
// with its recalculation, the standings list and the round's lists as HTML) and the books' jobs (a five-line bank
// document in the current, the previous and the first season, the contribution run in the current and the
// first season, the financial document read back into the season, the new season made, a new member number
// and the member document read back into the season). Times are processor times (klok.h). The goals: each
// job within 2x its floor, and at most 1.3x on ten seasons what it costs on one (for a job in the first season,
// what it costs on one times its floor's growth).
#include "clubhulp.h"
#include "cvloer.h"
#include "klok.h"
#include "tienjarig.h"

#include "app/listkit/listwriters.h"
#include "competition/pairing/sessie.h"
#include "competition/results/rondeopslag.h"
#include "competition/standings/ui/sorterenform.h"
#include "competition/standingslists/ranglijsten.h"
#include "competition/standingslists/tabeldb.h"
#include "competition/standingslists/tabeluitvoer.h"
#include "exchange/financieel/financieeluitwisseling.h"
#include "exchange/members/ledenuitwisseling.h"
#include "finance/boekstuksessie.h"
#include "finance/kontributie/prolongeren.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/relaties.h"
#include "finance/ui/financieui.h"
#include "members/tabellen/nummering.h"
#include "program/shell/opstart.h"
#include "program/shell/seizoenstart.h"
#include "seasons/nieuwseizoen.h"
#include "seasons/seizoen.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <stdexcept>

using namespace club;
using namespace club::financien;

namespace {
using namespace club::bench;

constexpr int Personen = 300, Deelnemers = 40, Ronden = 30;

// The clubs of one, two and ten seasons, each made once per process.
TienjarigeClub& ClubVan(int seizoenen)
{
    static std::map<int, std::unique_ptr<TienjarigeClub>> clubs;
    std::unique_ptr<TienjarigeClub>& c = clubs[seizoenen];
    if (!c)
        c = std::make_unique<TienjarigeClub>(Omvang{.seizoenen = seizoenen});
    return *c;
}

using bench::Stopwatch;

// The job on ten seasons against its floor and against the same job on the shorter history.
void Meld(benchmark::State& state, const Stopwatch& lang, const Stopwatch& kort, const Vloerklok& vloer)
{
    MeldTegenVloer(state, lang, vloer);
    state.counters["history1_ms"] = kort.ms();
    state.counters["x_history"] = MediaanVerhouding(lang.tijden, kort.tijden);
}

// For a job in the first of ten seasons, whose floor writes what the carry moves in the nine that follow: the
// same floor on the club of one season, and what the ten seasons' floor costs over it, the least x_history
// the job can come to; the two floors' runs in turn, pair by pair. After Meld, whose x_history it divides by
// that growth.
void MeldVloerEenSeizoen(benchmark::State& state, const Vloerrun& lang, const Vloerrun& kort)
{
    std::vector<double> l, k;
    for (int i = 0; i < VloerRuns; ++i) {
        l.push_back(lang());
        k.push_back(kort());
    }
    const double groei = MediaanVerhouding(l, k);
    state.counters["history1_cfloor_ms"] = Mediaan(k);
    state.counters["x_history_cfloor"] = groei;
    state.counters["x_history_per_cfloor"] = groei > 0 ? state.counters["x_history"] / groei : 0;
}

// A job measured on a working copy of ten seasons and one of the shorter history, in turn each
// iteration, and its floor's runs before each (klok.h); with `vers` each run on a fresh copy. `voor`
// prepares a copy when it is made, outside the measured stretch.
template <typename Voor, typename Job>
void MeetBeide(benchmark::State& state, int kortSeizoenen, bool vers, Vloerklok vloer, Voor&& voor, Job&& job)
{
    Stopwatch lang, kort;
    std::unique_ptr<Werkkopie> l, k;
    for (auto _ : state) {
        vloer.beurt(state);
        state.PauseTiming();
        if (vers || !l) {
            l.reset();
            k.reset();
            l = std::make_unique<Werkkopie>(ClubVan(10), QStringLiteral("lang.sqlite"));
            k = std::make_unique<Werkkopie>(ClubVan(kortSeizoenen), QStringLiteral("kort.sqlite"));
            voor(*l);
            voor(*k);
        }
        state.ResumeTiming();
        lang.start();
        job(*l);
        lang.stop();
        kort.start();
        job(*k);
        kort.stop();
    }
    Meld(state, lang, kort, vloer);
}

template <typename Job>
void MeetBeide(benchmark::State& state, int kortSeizoenen, bool vers, Vloerklok vloer, Job&& job)
{
    MeetBeide(state, kortSeizoenen, vers, std::move(vloer), [](Werkkopie&) {}, std::forward<Job>(job));
}

// ---- The club evening ------------------------------------------------------------------------------

// The rows of competition 1 the pairing reads: its participants with their persons and standings, and
// their result rows of the season (the columns it reads of them).
QStringList IndelingDelen()
{
    return {QStringLiteral("g.*, s.Voornaam, s.Voorvoegsel, s.Naam, a.* FROM LedenGrp g JOIN Leden l ON l.LidNummer = g.LidNummer "
                           "AND l.Jaar = g.Jaar JOIN Spelers s ON s.Spelernummer = l.Spelernummer LEFT JOIN Afgelint a ON "
                           "a.Lidnummer = g.LidNummer AND a.Groep = g.Groep AND a.Jaar = g.Jaar WHERE g.Jaar = %1 AND g.Groep = 1")
                .arg(LaatsteJaar),
            // Of their result rows the columns the pairing reads, found by their numbers as the file finds them.
            QStringLiteral("Lidnummer, Ronde, LidnummerTegenstander, WedstrijdType, Kleur FROM RndUitsl WHERE Groep = 1 AND Jaar = %1 "
                           "AND Lidnummer IN (SELECT LidNummer FROM LedenGrp WHERE Jaar = %1 AND Groep = 1)")
                .arg(LaatsteJaar)};
}

void TienjarigIndelen(benchmark::State& state)
{
    Werkkopie v(ClubVan(10), QStringLiteral("vloer_indelen.sqlite"));
    const Vloerrun cvloer = bench::RijenVloerRun(v.pad, IndelingDelen(), false);
    MeetBeide(state, 1, false, cvloer, [](Werkkopie& w) {
        Omgeving kern = Omgeving::Van(w.p);
        kern.sel.HuidigeGroep = 1;
        pairing::IndelingSessie s(pairing::IndelingOmgeving{std::move(kern), w.p.Competitiegegevens});
        s.Open();
        pairing::ZaadRandom rnd(7);
        Eis(s.Maak(rnd) && s.Lijnen().regels.size() == Deelnemers / 2, "the round could not be paired");
    });
}
BENCHMARK(TienjarigIndelen)->Unit(benchmark::kMillisecond)->Iterations(10);

// The last round of competition 1 as the results entry stores it, with the recalculation.
RondeInvoer Ronde(Werkkopie& w)
{
    const std::vector<int> deelnemers =
        Getallen(w.p.db, QStringLiteral("SELECT LidNummer FROM LedenGrp WHERE Jaar = :j AND Groep = 1 ORDER BY LidNummer"), {{"j", LaatsteJaar}});
    std::mt19937 gen(30);
    RondeInvoer invoer;
    invoer.groep = 1;
    invoer.ronde = Ronden;
    invoer.regels = bench::Partijen(deelnemers, gen);
    invoer.leden = deelnemers;
    UitslagOmgeving o{LijstOmgeving::Van(w.p), w.p.Competitiegegevens};
    invoer.gegevens = StandaardRondeGegevens(o, 1, Ronden);
    return invoer;
}

void SlaRondeOpEnHerbereken(Werkkopie& w, const RondeInvoer& invoer)
{
    UitslagOmgeving o{LijstOmgeving::Van(w.p), w.p.Competitiegegevens};
    Eis(SlaRondeOp(o, invoer, nullptr), "the round could not be stored");
    w.p.sel.HuidigeRonde = Ronden;
    Eis(SorteerCompetitieKern(StandOmgeving{Omgeving::Van(w.p), w.p.Jaargegevens, w.p.Competitiegegevens}, 1), "the recalculation failed");
}

void TienjarigRondeOpslaan(benchmark::State& state)
{
    Werkkopie v(ClubVan(10), QStringLiteral("vloer_opslaan.sqlite"));
    SlaRondeOpEnHerbereken(v, Ronde(v)); // the floor finds the round's rows
    const Vloerrun cvloer = bench::CVloer(v.pad).RondeMetHerberekeningRun(LaatsteJaar, 1, Ronden);
    std::map<Werkkopie*, RondeInvoer> invoer;
    MeetBeide(
        state, 1, false, cvloer, [&](Werkkopie& w) { invoer[&w] = Ronde(w); },
        [&](Werkkopie& w) { SlaRondeOpEnHerbereken(w, invoer.at(&w)); });
}
BENCHMARK(TienjarigRondeOpslaan)->Unit(benchmark::kMillisecond)->Iterations(10);

void TienjarigRanglijst(benchmark::State& state)
{
    Werkkopie v(ClubVan(10), QStringLiteral("vloer_ranglijst.sqlite"));
    const Vloerrun cvloer = bench::RijenVloerRun(
        v.pad,
        {QStringLiteral("a.*, g.*, s.* FROM Afgelint a JOIN LedenGrp g ON g.LidNummer = a.Lidnummer AND g.Groep = a.Groep "
                        "AND g.Jaar = a.Jaar JOIN Leden l ON l.LidNummer = a.Lidnummer AND l.Jaar = a.Jaar LEFT JOIN Spelers s ON "
                        "s.Spelernummer = l.Spelernummer WHERE a.Jaar = %1 AND a.Groep = 1")
             .arg(LaatsteJaar)},
        false);
    MeetBeide(state, 1, false, cvloer, [](Werkkopie& w) {
        standingslists::Ranglijst l(LijstOmgeving::Van(w.p), standingslists::RanglijstSoortVan(1));
        l.MaakKolommen(9, 96);
        Eis(l.Aantal() == Deelnemers, "the standings do not hold every participant");
    });
}
BENCHMARK(TienjarigRanglijst)->Unit(benchmark::kMillisecond)->Iterations(20);

void TienjarigRondelijstenHtml(benchmark::State& state)
{
    Werkkopie v(ClubVan(10), QStringLiteral("vloer_lijsten.sqlite"));
    const Vloerrun cvloer = bench::CVloer(v.pad).RondeLijstenRun(LaatsteJaar, 1, v.p.sel.HuidigeRonde);
    MeetBeide(state, 1, false, cvloer, [](Werkkopie& w) { Eis(bench::LijstenVanDeRonde(w.p) > 0, "no lists"); });
}
BENCHMARK(TienjarigRondelijstenHtml)->Unit(benchmark::kMillisecond)->Iterations(20);

// ---- The books ----------------------------------------------------------------------------------------

// The books' floors are found by MeetVloer with a single run up front; the rest of their runs go in turn
// with the job (MeetBeide).

// The season a job of the books writes in, by the benchmark's argument: the current season (0), the one
// before (1) or the club's first (2; nine seasons follow it on ten).
int SeizoenVan(const Werkkopie& w, int soort)
{
    return soort == 2 ? w.club.omvang.eerste() : soort == 1 ? LaatsteJaar - 1 : LaatsteJaar;
}
const char* const SoortSeizoen[] = {"current", "previous", "first"};

// The floor of a bank document of season `jaar`: the season's accounts and relations (a member debtor with his
// member and person rows) read, which the document offers as it opens, the day book's row, the two debtors'
// lines of the season and their totals; the rows the document changed written (its head and lines, the day
// book's counter, the debtors' totals, and what the carry moved in the seasons that follow).
Vloerrun BankVloer(int jaar, int seizoenen = 10)
{
    std::vector<int> relaties;
    TienjarigeClub& c = ClubVan(seizoenen);
    {
        Werkkopie v(c, QStringLiteral("vloer_betalers.sqlite"));
        relaties = Betalers(v, jaar);
    }
    const QString rel = QStringLiteral("(%1, %2)").arg(relaties[0]).arg(relaties[1]);
    const QStringList delen = {Seizoensdeel("Rekening", "", jaar),
                               QStringLiteral("r.Relatienummer, r.SoortRelatie, r.SoortDebiteur, r.Lidnummer, r.Naam, r.Voornaam, r.Voorvoegsel, "
                                              "r.StandGrootboekRekening, l.LidNummer, l.SoortLid, s.Naam, s.Voornaam, s.Voorvoegsel "
                                              "FROM Relaties r LEFT JOIN Leden l ON l.LidNummer = r.Lidnummer "
                                              "LEFT JOIN Spelers s ON s.Spelernummer = l.Spelernummer WHERE r.Jaar = %1")
                                   .arg(jaar),
                               Seizoensdeel("Dagboek", " AND Dagboeknummer = 4", jaar),
                               QStringLiteral("Relatienummer, Debet, Credit FROM Boeking WHERE Jaar = %1 AND Relatienummer IN %2").arg(jaar).arg(rel),
                               QStringLiteral("DebCredt WHERE Relatienummer IN %1").arg(rel)};
    return MeetVloer(c, delen, [](Werkkopie&) {}, [&](Werkkopie& v) { Bankstuk(v, jaar, relaties); }, 1).run;
}

void TienjarigBankstuk(benchmark::State& state)
{
    const int soort = int(state.range(0));
    state.SetLabel(SoortSeizoen[soort]);
    std::map<Werkkopie*, std::vector<int>> betalers;
    const Vloerrun cvloer = BankVloer(soort == 2 ? ClubVan(10).omvang.eerste() : soort == 1 ? LaatsteJaar - 1 : LaatsteJaar);
    MeetBeide(
        state, soort == 1 ? 2 : 1, false, cvloer, [&](Werkkopie& w) { betalers[&w] = Betalers(w, SeizoenVan(w, soort)); },
        [&](Werkkopie& w) { Bankstuk(w, SeizoenVan(w, soort), betalers.at(&w)); });
    if (soort == 2)
        MeldVloerEenSeizoen(state, cvloer, BankVloer(LaatsteJaar, 1));
}
BENCHMARK(TienjarigBankstuk)->ArgName("seizoen")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(20);

// The contribution run of the current season and of the club's first (whose followers' debtors carry what
// it charged): every member charged. The floor: the season's members, contributions and debtors read, and
// the rows the run changed written.
void TienjarigKontributie(benchmark::State& state)
{
    const int soort = int(state.range(0));
    state.SetLabel(SoortSeizoen[soort]);
    const auto vloer = [](int seizoenen, int jaar) {
        return MeetVloer(ClubVan(seizoenen),
                         {Seizoensdeel("Leden", "", jaar), Seizoensdeel("LedenFin", "", jaar), Seizoensdeel("Relaties", "", jaar),
                          Seizoensdeel("Dagboek", " AND Dagboeknummer = 2", jaar), Seizoensdeel("DebCredt", "", jaar)},
                         [&](Werkkopie& v) { v.Seizoen(jaar); }, [&](Werkkopie& v) { Kontributierun(v, jaar); }, 1)
            .run;
    };
    const Vloerrun cvloer = vloer(10, soort == 2 ? ClubVan(10).omvang.eerste() : LaatsteJaar);
    MeetBeide(
        state, 1, true, cvloer, [&](Werkkopie& w) { w.Seizoen(SeizoenVan(w, soort)); },
        [&](Werkkopie& w) { Kontributierun(w, SeizoenVan(w, soort)); });
    if (soort == 2)
        MeldVloerEenSeizoen(state, cvloer, vloer(1, LaatsteJaar));
}
BENCHMARK(TienjarigKontributie)->ArgName("seizoen")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(9);

// The season's financial document (its member document first) read back into the season. The floor: the
// season's rows the document carries read, and the rows the import changed written.
void TienjarigFinancieelImport(benchmark::State& state)
{
    std::map<Werkkopie*, QByteArray> bestanden;
    QByteArray vloerBestand;
    const Vloerrun cvloer = MeetVloer(ClubVan(10),
                                    {Seizoensdeel("Leden"), QStringLiteral("Spelers WHERE 1"), Seizoensdeel("LedenFin"), Seizoensdeel("Relaties"),
                                     Seizoensdeel("Rekening"), Seizoensdeel("Dagboek"), Seizoensdeel("Boekstuk"), Seizoensdeel("Boeking"),
                                     Seizoensdeel("Betalingsagenda"), Seizoensdeel("DebCredt")},
                                    [&](Werkkopie& v) { vloerBestand = FinancieelBestand(v); },
                                    [&](Werkkopie& v) { LeesFinancieelBestandIn(v, vloerBestand); }, 1)
                              .run;
    MeetBeide(
        state, 1, false, cvloer, [&](Werkkopie& w) { bestanden[&w] = FinancieelBestand(w); },
        [&](Werkkopie& w) { LeesFinancieelBestandIn(w, bestanden.at(&w)); });
}
BENCHMARK(TienjarigFinancieelImport)->Unit(benchmark::kMillisecond)->Iterations(12);

// The reading alone of the document the import takes in (the current season's of ten, in the tag form): its
// text decoded, read into records and checked whole, nothing applied.
void TienjarigFinancieelLezen(benchmark::State& state)
{
    Werkkopie w(ClubVan(10), QStringLiteral("lezen.sqlite"));
    const QByteArray bestand = FinancieelBestand(w);
    const Omgeving o = Omgeving::Van(w.p);
    for (auto _ : state) {
        const std::optional<GelezenFinancieelBestand> gelezen = LeesFinancieelBestand(o, bestand);
        Eis(gelezen.has_value() && gelezen->tagVorm, "the financial document was refused");
        benchmark::DoNotOptimize(gelezen->document.boekingen.size());
    }
    state.SetBytesProcessed(state.iterations() * bestand.size());
}
BENCHMARK(TienjarigFinancieelLezen)->Unit(benchmark::kMillisecond);

// "Make new season data" from the current season. The floor: the current season's rows that a new
// season takes over read (its bookings by account), and the rows the job changed written.
void TienjarigNieuwSeizoen(benchmark::State& state)
{
    QStringList delen;
    for (const char* t : {"Jaargeg", "Groepgeg", "AfwReden", "Afgelint", "Leden", "LedenGrp", "LedenExt", "LedenFin", "Relaties", "Rekening", "Dagboek",
                          "Betalingsagenda", "DebCredt"})
        delen << Seizoensdeel(t);
    delen << QStringLiteral("Rekeningnummer, Relatienummer, Debet, Credit FROM Boeking WHERE Jaar = %1").arg(LaatsteJaar);
    const Vloerrun cvloer = MeetVloer(ClubVan(10), delen, [](Werkkopie&) {}, [](Werkkopie& v) { NieuwSeizoen(v); }, 1).run;
    MeetBeide(state, 1, true, cvloer, [](Werkkopie& w) { NieuwSeizoen(w); });
}
BENCHMARK(TienjarigNieuwSeizoen)->Unit(benchmark::kMillisecond)->Iterations(9);

// The number of a new club member, noted as handed out. The floor: the settings row, beside which the number
// is noted, and the highest member number read, and the row the job changed written.
void TienjarigLidnummer(benchmark::State& state)
{
    const Vloerrun cvloer = MeetVloer(ClubVan(10),
                                    {QStringLiteral("Algemeen WHERE 1"), QStringLiteral("MAX(LidNummer) FROM Leden WHERE LidNummer < 10001")},
                                    [](Werkkopie&) {}, [](Werkkopie& v) { LidnummerUitgegeven(v); }, 1)
                              .run;
    MeetBeide(state, 1, false, cvloer, [](Werkkopie& w) { LidnummerUitgegeven(w); });
}
BENCHMARK(TienjarigLidnummer)->Unit(benchmark::kMillisecond)->Iterations(200);

// The season's member document read back into the season. The floor: the document's rows read with the
// season's external and contribution rows, and the rows the import changed written.
void TienjarigLedenImport(benchmark::State& state)
{
    const QString leden = QStringLiteral("SELECT Spelernummer FROM Leden WHERE Jaar = %1").arg(LaatsteJaar);
    QByteArray vloerBestand;
    const Vloerrun cvloer = MeetVloer(ClubVan(10),
                                    {Seizoensdeel("Leden"), QStringLiteral("Spelers WHERE Spelernummer IN (%1)").arg(leden),
                                     QStringLiteral("Lidmschp WHERE Spelernummer IN (%1 AND TypeLid = 0)").arg(leden),
                                     QStringLiteral("CompetitieTeams WHERE 1"), QStringLiteral("* FROM LedenExt WHERE Jaar = %1").arg(LaatsteJaar),
                                     QStringLiteral("* FROM LedenFin WHERE Jaar = %1").arg(LaatsteJaar)},
                                    [&](Werkkopie& v) { vloerBestand = LedenBestand(v); }, [&](Werkkopie& v) { LeesLedenBestandIn(v, vloerBestand); }, 1)
                              .run;
    std::map<Werkkopie*, QByteArray> bestanden;
    MeetBeide(
        state, 1, false, cvloer, [&](Werkkopie& w) { bestanden[&w] = LedenBestand(w); },
        [&](Werkkopie& w) { LeesLedenBestandIn(w, bestanden.at(&w)); });
}
BENCHMARK(TienjarigLedenImport)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
