// A club in its tenth season: ten seasons of history (2016..2025), each made from the season before as
// the program makes it ("Make new season data"), of 300 members, two internal competitions of 40
// participants with every round played (the current season one round short) and the books of about
// 2,000 documents (the contribution run's 300 sales documents, 1,000 bank statements of five lines and
// 700 cash documents). Measured on it, each job against its floor in the same run ("x_cfloor": the same
// rows moved with SQLite's C interface, on a copy that has an index for every season's rows, cvloer.h)
// and against the same job on a club of one season ("x_history"; two seasons for a job in the season
// before the current one): the club evening's jobs (the next round paired, stored with its
// recalculation, the standings list and the round's lists as HTML) and the books' jobs (a five-line
// bank document in the current and in the previous season, the contribution run, the financial
// document read back into the season, the new season made, a new member number and the member
// document read back into the season). Times are processor times (klok.h). The goals: each job within
// 2x its floor, and at most 1.3x on ten seasons what it costs on one.
#include "boekenpen.h"
#include "clubbouwer.h"
#include "clubhulp.h"
#include "cvloer.h"
#include "klok.h"
#include "stillediensten.h"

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

struct Stil : UserInterface {
    void message(MessageKind, const QString&) override {}
    Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
};

constexpr int LaatsteJaar = 2025;
constexpr int Personen = 300, Competities = 2, Deelnemers = 40, Ronden = 30;
constexpr int Bankstukken = 1000, Kasstukken = 700;
constexpr qint64 Kas = 1000, Bank = 1100, Debiteuren = 1200;
const qint64 Kosten[] = {4000, 4010, 4020, 4030, 4040, 4050, 4060, 4070, 4100};

QDate Vandaag(int jaar) { return QDate(jaar, 10, 15); }

void Eis(bool gelukt, const char* wat)
{
    if (!gelukt)
        throw std::runtime_error(wat);
}

// The first column of every row of `sql` with `waarden` bound, as numbers.
std::vector<int> Getallen(db::Database& db, const QString& sql, const db::Values& waarden)
{
    db::Query q = db.query(sql);
    for (const auto& [naam, waarde] : waarden)
        q.bind(naam, waarde);
    std::vector<int> uit;
    for (const db::Row& r : q.all())
        uit.push_back(r.getInt(0));
    return uit;
}

// The club of `seizoenen` seasons up to LaatsteJaar, made once per process: the first season written
// row by row, every later one made from the season before by the program's new season, then played
// and booked. The current season's contribution run is left to the benchmark.
struct Club {
    QTemporaryDir dir;
    QString bron;
    QString vloer; // a copy with an index on every table's season (and on the bookings' relation)

    explicit Club(int seizoenen)
    {
        const int eerste = LaatsteJaar - seizoenen + 1;
        bron = bench::NieuweInstallatie(dir.path() + QStringLiteral("/db"), Vandaag(eerste));
        Stil ui;
        test::StilleDiensten diensten;
        Programma p(TProgramma::Schaken, ui);
        p.Vandaag = Vandaag(eerste);
        p.sel.HuidigeTaal = 1;
        p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
        p.db.open(bron, false);
        p.db.exec(QStringLiteral("UPDATE Algemeen SET Ledenregistratie = 1"));
        p.AlgemeneGegevens.Read(p.db);
        bench::Personen(p.db, Personen);
        EersteSeizoen(p, eerste);
        std::mt19937 gen(20250101u + unsigned(seizoenen));
        for (int jaar = eerste; jaar <= LaatsteJaar; ++jaar) {
            p.Vandaag = Vandaag(jaar);
            p.sel.HuidigJaar = jaar;
            Eis(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, diensten), "the season did not load");
            Speel(p, jaar, gen);
            Boek(p, jaar, gen);
            if (jaar < LaatsteJaar)
                MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, diensten, jaar + 1);
        }
        p.db.close();
        vloer = dir.filePath(QStringLiteral("vloer.sqlite"));
        QFile::copy(bron, vloer);
        SeizoensIndexen(vloer);
    }

    // The first season: its settings with the contributions, 300 members (a fifth of them youth) and
    // the two competitions with their participants; the books those of the new installation.
    static void EersteSeizoen(Programma& p, int jaar)
    {
        db::Transaction t(p.db);
        QVariantMap j = StandaardJaargeg(jaar);
        j[QStringLiteral("AantalGroepen")] = Competities;
        j[QStringLiteral("KontributieSenioren")] = QVariant::fromValue(db::Currency::fromWhole(120));
        j[QStringLiteral("KontributieJeugd")] = QVariant::fromValue(db::Currency::fromWhole(60));
        j[QStringLiteral("KontributieOverigeSpelers")] = QVariant::fromValue(db::Currency::fromWhole(80));
        j[QStringLiteral("RekeningSenioren")] = 8000;
        j[QStringLiteral("RekeningJeugd")] = 8100;
        j[QStringLiteral("RekeningOverige")] = 8000;
        VoegVolledigeRijToe(p.db, QStringLiteral("Jaargeg"), j);
        test::ClubBouwer club(p.db, jaar);
        for (int n = 1; n <= Personen; ++n)
            club.lid({.lidnr = n, .spelernummer = n, .soortLid = n % 5 == 0 ? int(SoortLid::Jeugd) : int(SoortLid::Senior),
                      .speeltIntern = n <= 80});
        for (int g = 1; g <= Competities; ++g) {
            bench::CompetitieRij(p.db, jaar, g, g == 2 ? 1 : 0, Ronden, 0);
            for (int i = 1; i <= Deelnemers; ++i)
                club.deelnemer({.lidnr = (g - 1) * Deelnemers + i, .groep = g, .speelt = true, .volgnummer = i});
        }
        t.commit();
    }

    // Every round of both competitions (the current season's last round left to the club evening),
    // stored and recalculated.
    static void Speel(Programma& p, int jaar, std::mt19937& gen)
    {
        const int gespeeld = jaar == LaatsteJaar ? Ronden - 1 : Ronden;
        db::Transaction t(p.db);
        test::ClubBouwer club(p.db, jaar);
        p.db.exec(QStringLiteral("UPDATE Groepgeg SET LaatstIngevoerdeRonde = :r, LaatstIngedeeldeRonde = :r, MaxAantalRonden = :m, "
                                 "Sorteren = 1 WHERE Jaar = :j"),
                  {{"r", gespeeld}, {"m", Ronden}, {"j", jaar}});
        p.Competitiegegevens.Read(p.db, p.sel, Competities);
        for (int g = 1; g <= Competities; ++g) {
            const std::vector<int> deelnemers = Getallen(
                p.db, QStringLiteral("SELECT LidNummer FROM LedenGrp WHERE Jaar = :j AND Groep = :g ORDER BY LidNummer"), {{"j", jaar}, {"g", g}});
            Eis(deelnemers.size() == size_t(Deelnemers), "a competition lost participants");
            bench::SpeelRonden(club, p.Competitiegegevens.Gegevens[g], g, deelnemers, gespeeld, gen);
        }
        for (int g = 1; g <= Competities; ++g) {
            p.sel.HuidigeRonde = gespeeld;
            Eis(SorteerCompetitieKern(StandOmgeving{Omgeving::Van(p), p.Jaargegevens, p.Competitiegegevens}, g), "the recalculation failed");
        }
        t.commit();
    }

    // The season's books: the contribution run (not in the current season), then bank statements of
    // five lines (two members' payments, three costs) and cash documents of two lines.
    static void Boek(Programma& p, int jaar, std::mt19937& gen)
    {
        if (jaar < LaatsteJaar) {
            const std::optional<Prolongatie> run = Prolongeer(FinancieOmgevingVan(p));
            Eis(run && run->boekstukken == Personen, "the contribution run failed");
        } else {
            // The current season's members have their debtors (a season made from another gives them), not charged yet.
            db::Transaction t(p.db);
            for (const int lid : Getallen(p.db, QStringLiteral("SELECT LidNummer FROM Leden WHERE Jaar = :j ORDER BY LidNummer"), {{"j", jaar}}))
                if (!RelatieVanLid(p.db, lid, jaar))
                    VoegLidRelatieToe(test::Pen(p.db), HoogsteRelatienummer(p.db) + 1, lid, jaar);
            t.commit();
        }
        const std::vector<int> relaties =
            Getallen(p.db, QStringLiteral("SELECT Relatienummer FROM Relaties WHERE Jaar = :j AND Lidnummer > 0"), {{"j", jaar}});
        Eis(!relaties.empty(), "the members have no debtors");
        db::Transaction t(p.db);
        db::Currency stand;
        for (int i = 1; i <= Bankstukken; ++i) {
            Boekstuk b;
            b.Soort = SoortDagboek::BankGiro;
            b.Dagboeknummer = 4;
            b.Boekstuknummer = i;
            b.Tegenrekening = Bank;
            b.Invoerdatum = QDate(jaar, 9, 1).addDays(i % 300);
            b.Omschrijving = QStringLiteral("Afschrift %1").arg(i);
            b.Afschriftnummer = i;
            b.BeginBedrag = stand;
            for (int l = 0; l < 5; ++l) {
                Boekingsregel r;
                const db::Currency bedrag = db::Currency::fromUnits(10000 * (1 + qint64(gen() % 600)));
                if (l < 2) {
                    r.Rekeningnummer = Debiteuren;
                    r.Relatienummer = relaties[gen() % relaties.size()];
                    r.SoortBoeking = int(SoortBoeking::BetalingVanDebiteur);
                    r.Credit = bedrag;
                } else {
                    r.Rekeningnummer = Kosten[gen() % std::size(Kosten)];
                    r.Debet = bedrag;
                }
                r.Omschrijving = QStringLiteral("Regel %1").arg(l + 1);
                b.Regels.push_back(r);
            }
            stand += Saldo(b.Regels);
            b.EindBedrag = stand;
            SchrijfBoekstuk(test::Pen(p.db), jaar, b);
        }
        ZetTellers(test::Pen(p.db), jaar, 4, Bankstukken, Bankstukken);
        for (int i = 1; i <= Kasstukken; ++i) {
            Boekstuk b;
            b.Soort = SoortDagboek::Kas;
            b.Dagboeknummer = 3;
            b.Boekstuknummer = i;
            b.Tegenrekening = Kas;
            b.Invoerdatum = QDate(jaar, 9, 1).addDays(i % 300);
            b.Omschrijving = QStringLiteral("Kas %1").arg(i);
            for (int l = 0; l < 2; ++l) {
                Boekingsregel r;
                r.Rekeningnummer = l == 0 ? 9000 : Kosten[gen() % std::size(Kosten)];
                (l == 0 ? r.Credit : r.Debet) = db::Currency::fromUnits(10000 * (1 + qint64(gen() % 100)));
                b.Regels.push_back(r);
            }
            SchrijfBoekstuk(test::Pen(p.db), jaar, b);
        }
        ZetTellers(test::Pen(p.db), jaar, 3, Kasstukken);
        HerbouwRelatieTotalen(test::Pen(p.db, Vandaag(jaar)), jaar);
        t.commit();
    }

    // The floor's copy: an index on the season of every table that has one and on the relation of the
    // bookings, the members and the relations, so that the floor reads one season's rows.
    static void SeizoensIndexen(const QString& pad)
    {
        sqlite3* c = nullptr;
        sqlite3_open(pad.toUtf8().constData(), &c);
        std::vector<std::string> tabellen;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(c, "SELECT m.name FROM sqlite_master m JOIN pragma_table_info(m.name) i WHERE m.type = 'table' AND i.name = 'Jaar'", -1,
                           &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            tabellen.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        std::string sql = "BEGIN;";
        for (const std::string& t : tabellen)
            sql += "CREATE INDEX vloer_" + t + " ON " + t + " (Jaar);";
        sql += "CREATE INDEX vloer_boeking_relatie ON Boeking (Relatienummer, Jaar);"
               "CREATE INDEX vloer_boeking_rekening ON Boeking (Jaar, Rekeningnummer);"
               "CREATE INDEX vloer_relaties_lid ON Relaties (Lidnummer, Jaar);"
               "CREATE INDEX vloer_rnduitsl_groep ON RndUitsl (Jaar, Groep);"
               "COMMIT;";
        char* fout = nullptr;
        if (sqlite3_exec(c, sql.c_str(), nullptr, nullptr, &fout) != SQLITE_OK) {
            const std::string f = fout ? fout : "?";
            sqlite3_free(fout);
            sqlite3_close(c);
            throw std::runtime_error(f);
        }
        sqlite3_close(c);
    }
};

// The clubs of one, two and ten seasons, each made once per process.
Club& ClubVan(int seizoenen)
{
    static std::map<int, std::unique_ptr<Club>> clubs;
    std::unique_ptr<Club>& c = clubs[seizoenen];
    if (!c)
        c = std::make_unique<Club>(seizoenen);
    return *c;
}

// A working copy of a club's database (or of its floor's copy), started as the program starts, on
// competition 1 of the current season.
struct Werkkopie {
    QString pad;
    Stil ui;
    test::StilleDiensten diensten;
    Programma p{TProgramma::Schaken, ui};

    Werkkopie(Club& c, const QString& naam, bool vanVloer = false)
    {
        pad = c.dir.filePath(naam);
        QFile::remove(pad);
        QFile::copy(vanVloer ? c.vloer : c.bron, pad);
        p.Vandaag = Vandaag(LaatsteJaar);
        p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
        p.mappen.DBPath = c.dir.path() + QLatin1Char('/');
        p.db.open(pad, false);
        Eis(OpenDataBase(p, diensten), "the start-up failed");
        Eis(p.sel.HuidigJaar == LaatsteJaar, "the start-up chose another season");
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
    // The copy on another season of its database.
    void Seizoen(int jaar)
    {
        p.sel.HuidigJaar = jaar;
        Eis(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, diensten), "the season did not load");
    }
};

using bench::Stopwatch;

// The job on ten seasons against its floor and against the same job on the shorter history.
void Meld(benchmark::State& state, const Stopwatch& lang, const Stopwatch& kort, double cvloer)
{
    state.counters["ms"] = lang.ms();
    state.counters["cfloor_ms"] = cvloer;
    state.counters["x_cfloor"] = lang.ms() / cvloer;
    state.counters["history1_ms"] = kort.ms();
    state.counters["x_history"] = kort.ms() > 0 ? lang.ms() / kort.ms() : 0;
}

QString Seizoensdeel(const char* tabel, const char* verder = "", int jaar = LaatsteJaar)
{
    return QStringLiteral("%1 WHERE Jaar = %2%3").arg(QLatin1String(tabel)).arg(jaar).arg(QLatin1String(verder));
}

// A job measured on a working copy of ten seasons and one of the shorter history, in turn each
// iteration; with `vers` each run on a fresh copy. `voor` prepares a copy when it is made, outside the
// measured stretch.
template <typename Voor, typename Job>
void MeetBeide(benchmark::State& state, int kortSeizoenen, bool vers, double cvloer, Voor&& voor, Job&& job)
{
    Stopwatch lang, kort;
    std::unique_ptr<Werkkopie> l, k;
    for (auto _ : state) {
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
    Meld(state, lang, kort, cvloer);
}

template <typename Job>
void MeetBeide(benchmark::State& state, int kortSeizoenen, bool vers, double cvloer, Job&& job)
{
    MeetBeide(state, kortSeizoenen, vers, cvloer, [](Werkkopie&) {}, std::forward<Job>(job));
}

// ---- The club evening ------------------------------------------------------------------------------

// The rows of competition 1 the pairing reads: its participants with their persons and standings, and
// their result rows of the season.
QStringList IndelingDelen()
{
    return {QStringLiteral("g.*, s.Voornaam, s.Voorvoegsel, s.Naam, a.* FROM LedenGrp g JOIN Leden l ON l.LidNummer = g.LidNummer "
                           "JOIN Spelers s ON s.Spelernummer = l.Spelernummer LEFT JOIN Afgelint a ON a.Lidnummer = g.LidNummer "
                           "AND a.Groep = g.Groep WHERE g.Jaar = %1 AND g.Groep = 1")
                .arg(LaatsteJaar),
            Seizoensdeel("RndUitsl", " AND Groep = 1")};
}

void TienjarigIndelen(benchmark::State& state)
{
    Werkkopie v(ClubVan(10), QStringLiteral("vloer_indelen.sqlite"), true);
    const double cvloer = bench::RijenVloer(v.pad, IndelingDelen(), false);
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
    double cvloer = 0;
    {
        Werkkopie v(ClubVan(10), QStringLiteral("vloer_opslaan.sqlite"), true);
        SlaRondeOpEnHerbereken(v, Ronde(v)); // the floor finds the round's rows
        cvloer = bench::CVloer(v.pad).RondeMetHerberekening(LaatsteJaar, 1, Ronden);
    }
    std::map<Werkkopie*, RondeInvoer> invoer;
    MeetBeide(
        state, 1, false, cvloer, [&](Werkkopie& w) { invoer[&w] = Ronde(w); },
        [&](Werkkopie& w) { SlaRondeOpEnHerbereken(w, invoer.at(&w)); });
}
BENCHMARK(TienjarigRondeOpslaan)->Unit(benchmark::kMillisecond)->Iterations(10);

void TienjarigRanglijst(benchmark::State& state)
{
    Werkkopie v(ClubVan(10), QStringLiteral("vloer_ranglijst.sqlite"), true);
    const double cvloer = bench::RijenVloer(
        v.pad,
        {QStringLiteral("a.*, g.*, s.* FROM Afgelint a JOIN LedenGrp g ON g.LidNummer = a.Lidnummer AND g.Groep = a.Groep "
                        "AND g.Jaar = a.Jaar JOIN Leden l ON l.LidNummer = a.Lidnummer LEFT JOIN Spelers s ON "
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
    Werkkopie v(ClubVan(10), QStringLiteral("vloer_lijsten.sqlite"), true);
    const double cvloer = bench::CVloer(v.pad).RondeLijsten(LaatsteJaar, 1, v.p.sel.HuidigeRonde);
    MeetBeide(state, 1, false, cvloer, [](Werkkopie& w) { Eis(bench::LijstenVanDeRonde(w.p) > 0, "no lists"); });
}
BENCHMARK(TienjarigRondelijstenHtml)->Unit(benchmark::kMillisecond)->Iterations(20);

// ---- The books ----------------------------------------------------------------------------------------

// Two members' debtors of season `jaar`.
std::vector<int> Betalers(Werkkopie& w, int jaar)
{
    const std::vector<int> relaties = Getallen(
        w.p.db, QStringLiteral("SELECT Relatienummer FROM Relaties WHERE Jaar = :j AND Lidnummer > 0 ORDER BY Relatienummer LIMIT 2"), {{"j", jaar}});
    Eis(relaties.size() == 2, "no debtors");
    return relaties;
}

// A bank statement of five lines in season `jaar` through the document session: the two members of
// `relaties` pay, three costs are paid.
void Bankstuk(Werkkopie& w, int jaar, const std::vector<int>& relaties)
{
    FinancieOmgeving om = FinancieOmgevingVan(w.p);
    om.kern.sel.HuidigJaar = jaar;
    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(om, 4);
    Eis(s != nullptr, "no bank day book");
    s->kop.datum = FormatDate(QDate(jaar, 11, 1), w.p.Formaatinstellingen);
    s->kop.omschrijving = QStringLiteral("Afschrift");
    s->kop.afschrift = QString::number(s->Boekstuknummer());
    s->regels.clear();
    db::Currency saldo;
    for (int l = 0; l < 5; ++l) {
        RegelInvoer r;
        r.bedrag = QStringLiteral("%1").arg(10 + l);
        r.omschrijving = QStringLiteral("Regel %1").arg(l + 1);
        if (l < 2) {
            r.soort = SoortBoeking::BetalingVanDebiteur;
            r.relatie = relaties[size_t(l)];
            r.rekening = Debiteuren;
            r.credit = true;
            saldo += db::Currency::fromWhole(10 + l);
        } else {
            r.rekening = Kosten[l];
            r.credit = false;
            saldo -= db::Currency::fromWhole(10 + l);
        }
        s->regels.push_back(r);
    }
    s->kop.eind = om.Bedrag(*om.LeesBedrag(s->kop.begin) + saldo);
    Eis(s->Opslaan(), "the document was refused");
}

// The floor of a bank document of season `jaar`: the season's accounts and relations (a member debtor with his
// member and person rows) read, which the document offers as it opens; its head, its lines and the day book's
// counter read and written again, the two debtors' lines of the season read and their totals written; in the
// season before the current one, the current season's openings of the accounts booked and the items of the
// debtors' followers written as well.
double BankVloer(int jaar)
{
    Werkkopie v(ClubVan(10), QStringLiteral("vloer_bank.sqlite"), true);
    const std::vector<int> relaties = Betalers(v, jaar);
    Bankstuk(v, jaar, relaties);
    const int nummer = v.p.db.scalar(QStringLiteral("SELECT MAX(Boekstuknummer) FROM Boekstuk WHERE Jaar = :j AND Dagboeknummer = 4"), {{"j", jaar}}).toInt();
    const QString stuk = QStringLiteral(" AND Dagboeknummer = 4 AND Boekstuknummer = %1").arg(nummer);
    const QString rel = QStringLiteral("(%1, %2)").arg(relaties[0]).arg(relaties[1]);
    QStringList delen = {Seizoensdeel("Rekening", "", jaar),
                         QStringLiteral("r.Relatienummer, r.SoortRelatie, r.SoortDebiteur, r.Lidnummer, r.Naam, r.Voornaam, r.Voorvoegsel, "
                                        "r.StandGrootboekRekening, l.LidNummer, l.SoortLid, s.Naam, s.Voornaam, s.Voorvoegsel "
                                        "FROM Relaties r LEFT JOIN Leden l ON l.LidNummer = r.Lidnummer "
                                        "LEFT JOIN Spelers s ON s.Spelernummer = l.Spelernummer WHERE r.Jaar = %1")
                             .arg(jaar),
                         Seizoensdeel("Boekstuk", stuk.toLatin1().constData(), jaar), Seizoensdeel("Boeking", stuk.toLatin1().constData(), jaar),
                         Seizoensdeel("Dagboek", " AND Dagboeknummer = 4", jaar),
                         QStringLiteral("Relatienummer, Debet, Credit FROM Boeking WHERE Jaar = %1 AND Relatienummer IN %2").arg(jaar).arg(rel),
                         QStringLiteral("DebCredt WHERE Relatienummer IN %1").arg(rel)};
    if (jaar < LaatsteJaar)
        delen << QStringLiteral("Rekening WHERE Jaar = %1 AND Rekeningnummer IN (700, 1100, 1200)").arg(jaar + 1)
              << QStringLiteral("Relaties WHERE Jaar = %1 AND VorigeRelatie IN %2").arg(jaar + 1).arg(rel);
    return bench::RijenVloer(v.pad, delen, true);
}

void TienjarigBankstuk(benchmark::State& state)
{
    const bool vorig = state.range(0) == 1;
    const int jaar = vorig ? LaatsteJaar - 1 : LaatsteJaar;
    std::map<Werkkopie*, std::vector<int>> betalers;
    MeetBeide(
        state, vorig ? 2 : 1, false, BankVloer(jaar), [&](Werkkopie& w) { betalers[&w] = Betalers(w, jaar); },
        [&](Werkkopie& w) { Bankstuk(w, jaar, betalers.at(&w)); });
}
BENCHMARK(TienjarigBankstuk)->ArgName("vorig")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// The contribution run of the current season: 300 members charged. The floor: the season's members,
// contributions and debtors read; the contributions, the sales documents' heads and lines, the day
// book and the debtors' totals of the season written as the run left them.
void TienjarigKontributie(benchmark::State& state)
{
    double cvloer = 0;
    {
        Werkkopie v(ClubVan(10), QStringLiteral("vloer_kontributie.sqlite"), true);
        Eis(Prolongeer(FinancieOmgevingVan(v.p)).has_value(), "the contribution run failed");
        cvloer = bench::RijenVloer(v.pad,
                                   {Seizoensdeel("Leden"), Seizoensdeel("LedenFin"), Seizoensdeel("Relaties"), Seizoensdeel("Boekstuk", " AND Dagboeknummer = 2"),
                                    Seizoensdeel("Boeking", " AND Dagboeknummer = 2"), Seizoensdeel("Dagboek", " AND Dagboeknummer = 2"),
                                    Seizoensdeel("DebCredt")},
                                   true);
    }
    MeetBeide(state, 1, true, cvloer, [](Werkkopie& w) {
        const std::optional<Prolongatie> run = Prolongeer(FinancieOmgevingVan(w.p));
        Eis(run && run->boekstukken == Personen, "not every member was charged");
    });
}
BENCHMARK(TienjarigKontributie)->Unit(benchmark::kMillisecond)->Iterations(3);

// The season's financial document (its member document first) read back into the season. The floor: the
// season's rows the document carries read.
void TienjarigFinancieelImport(benchmark::State& state)
{
    std::map<Werkkopie*, QByteArray> bestanden;
    const double cvloer = bench::RijenVloer(ClubVan(10).vloer,
                                            {Seizoensdeel("Leden"), QStringLiteral("Spelers WHERE 1"), Seizoensdeel("LedenFin"), Seizoensdeel("Relaties"),
                                             Seizoensdeel("Rekening"), Seizoensdeel("Dagboek"), Seizoensdeel("Boekstuk"), Seizoensdeel("Boeking"),
                                             Seizoensdeel("Betalingsagenda"), Seizoensdeel("DebCredt")},
                                            false);
    MeetBeide(
        state, 1, false, cvloer,
        [&](Werkkopie& w) {
            FinancieleUitwisselingOmgeving o{Omgeving::Van(w.p), w.p.AlgemeneGegevens, w.p.Jaargegevens};
            const std::optional<QByteArray> b = MaakFinancieelBestand(o);
            Eis(b.has_value(), "the financial document could not be made");
            bestanden[&w] = *b;
        },
        [&](Werkkopie& w) {
            FinancieleUitwisselingOmgeving o{Omgeving::Van(w.p), w.p.AlgemeneGegevens, w.p.Jaargegevens};
            const std::optional<GelezenFinancieelBestand> gelezen = LeesFinancieelBestand(o.kern, bestanden.at(&w));
            Eis(gelezen && PasFinancieelToe(o, *gelezen), "the financial document was refused");
        });
}
BENCHMARK(TienjarigFinancieelImport)->Unit(benchmark::kMillisecond)->Iterations(12);

// "Make new season data" from the current season. The floor: the current season's rows that a new
// season takes over read, and the new season's rows written as the job left them.
void TienjarigNieuwSeizoen(benchmark::State& state)
{
    double cvloer = 0;
    {
        Werkkopie v(ClubVan(10), QStringLiteral("vloer_nieuw.sqlite"), true);
        MaakNieuwSeizoen(SeizoenOmgevingVan(v.p), v.p.sel, v.diensten, LaatsteJaar + 1);
        QStringList delen;
        for (const char* t : {"Jaargeg", "Groepgeg", "AfwReden", "Leden", "LedenGrp", "LedenExt", "LedenFin", "Relaties", "Rekening", "Dagboek", "Betalingsagenda"})
            delen << Seizoensdeel(t, "", LaatsteJaar + 1);
        delen << QStringLiteral("Rekeningnummer, Debet, Credit FROM Boeking WHERE Jaar = %1").arg(LaatsteJaar)
              << Seizoensdeel("Afgelint") << Seizoensdeel("Leden") << Seizoensdeel("LedenGrp") << Seizoensdeel("LedenFin") << Seizoensdeel("Relaties");
        cvloer = bench::RijenVloer(v.pad, delen, true);
    }
    MeetBeide(state, 1, true, cvloer, [](Werkkopie& w) { MaakNieuwSeizoen(SeizoenOmgevingVan(w.p), w.p.sel, w.diensten, LaatsteJaar + 1); });
}
BENCHMARK(TienjarigNieuwSeizoen)->Unit(benchmark::kMillisecond)->Iterations(3);

// The number of a new club member, noted as handed out. The floor: the settings row, beside which the number
// is noted, read and written again, and the highest member number read.
void TienjarigLidnummer(benchmark::State& state)
{
    const double cvloer = bench::RijenVloer(ClubVan(10).vloer,
                                            {QStringLiteral("Algemeen WHERE 1"), QStringLiteral("MAX(LidNummer) FROM Leden WHERE LidNummer < 10001")}, true);
    MeetBeide(state, 1, false, cvloer, [](Werkkopie& w) { Eis(NieuwLidnummer(w.p.db, true).has_value(), "no member number"); });
}
BENCHMARK(TienjarigLidnummer)->Unit(benchmark::kMillisecond)->Iterations(200);

// The season's member document read back into the season. The floor: the document's rows read, deleted
// and inserted again, with the season's external and contribution rows read.
void TienjarigLedenImport(benchmark::State& state)
{
    const QString leden = QStringLiteral("SELECT Spelernummer FROM Leden WHERE Jaar = %1").arg(LaatsteJaar);
    const double cvloer = bench::RijenVloer(
        ClubVan(10).vloer,
        {Seizoensdeel("Leden"), QStringLiteral("Spelers WHERE Spelernummer IN (%1)").arg(leden),
         QStringLiteral("Lidmschp WHERE Spelernummer IN (%1 AND TypeLid = 0)").arg(leden), QStringLiteral("CompetitieTeams WHERE 1"),
         QStringLiteral("* FROM LedenExt WHERE Jaar = %1").arg(LaatsteJaar), QStringLiteral("* FROM LedenFin WHERE Jaar = %1").arg(LaatsteJaar)},
        true);
    std::map<Werkkopie*, QByteArray> bestanden;
    MeetBeide(
        state, 1, false, cvloer,
        [&](Werkkopie& w) { bestanden[&w] = uitwisseling::ExporteerLeden(uitwisseling::LedenOmgeving{w.p.db}, LaatsteJaar, false); },
        [&](Werkkopie& w) {
            Eis(uitwisseling::ImporteerLeden(uitwisseling::LedenOmgeving{w.p.db}, bestanden.at(&w), LaatsteJaar).Geslaagd(),
                "the member document was refused");
        });
}
BENCHMARK(TienjarigLedenImport)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
