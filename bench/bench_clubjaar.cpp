// A club's year over 8 seasons of every subsystem's history (2018..2025): 200 persons, 100 members a
// season, two internal competitions of 40 participants and 30 rounds, the federation's poule of four
// teams of eight boards with six rounds of team and board results, and the books of a year (40
// accounts, 1,250 documents, 50 debtors); the current season is one round short everywhere. Measured
// on it: the start-up; a club evening (the next round paired and its pairing stored, its results
// entered and stored with the recalculation, the standings list as HTML and the website of the round
// made and written into its folder);
// a federation match evening (the team round stored through its session with its board results, the
// team standings and the federation players' recalculation); the year's financial statements; and
// the season exported (member, internal and external competition documents) and imported into a new
// installation. Each time is given as a ratio ("x_cfloor") to its physical floor in the same run: the
// rows the job reads and writes, moved with SQLite's own C interface, and the files it writes, the same
// bytes through plain stdio (cvloer.h). Times are processor times (klok.h).
#include "boekenjaar.h"
#include "clubbouwer.h"
#include "clubhulp.h"
#include "cvloer.h"
#include "klok.h"
#include "stillediensten.h"

#include "app/listkit/listwriters.h"
#include "app/records/competitiecodes.h"
#include "competition/pairing/sessie.h"
#include "competition/results/rondeopslag.h"
#include "competition/standings/ui/sorterenform.h"
#include "competition/standingslists/ranglijsten.h"
#include "exchange/competitie/competitiedocumenten.h"
#include "exchange/members/ledenuitwisseling.h"
#include "federation/players/bordinvoer.h"
#include "federation/players/herberekenen.h"
#include "federation/teamresults/teamsorteren.h"
#include "federation/teamresults/teamuitslagensessie.h"
#include "finance/rapporten/overzichten.h"
#include "program/shell/databasebestand.h"
#include "program/shell/opstart.h"
#include "seasons/seizoen.h"
#include "website/website.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <stdexcept>

using namespace club;

namespace {

struct Stil : UserInterface {
    void message(MessageKind, const QString&) override {}
    Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
};

constexpr int EersteJaar = 2018, LaatsteJaar = 2025;
constexpr int Personen = 200, Leden = 100, Competities = 2, Deelnemers = 40, Ronden = 30;
constexpr int Teams = 4, Borden = 8, TeamRonden = 6, Bondsspelers = 16;
const QDate Vandaag(2025, 10, 15);

// The federation's teams of a season: its own numbers (the team results are keyed by team and round),
// the club team the first.
int TeamNummer(int jaar, int i) { return (jaar - EersteJaar + 1) * 10 + i + 1; }
// Per round of the double round robin: home, away, home, away (indexes of the teams).
constexpr int TeamSchema[TeamRonden][4] = {{0, 1, 2, 3}, {2, 0, 3, 1}, {0, 3, 1, 2}, {1, 0, 3, 2}, {0, 2, 1, 3}, {3, 0, 2, 1}};

// The history, made once per process through the program's own schema, texts, default rows and
// recalculations; beside it the database of a new installation (the target of the season's import).
struct Clubjaar {
    QTemporaryDir dir;
    QString bron, leeg;

    Clubjaar()
    {
        bron = bench::NieuweInstallatie(dir.path() + QStringLiteral("/db"), Vandaag);
        Stil ui;
        Programma p(TProgramma::Schaken, ui);
        p.Vandaag = Vandaag;
        p.sel.HuidigeTaal = 1;
        p.db.open(bron, false);
        leeg = dir.filePath(QStringLiteral("leeg.sqlite"));
        p.db.backupTo(leeg);
        bench::Personen(p.db, Personen);
        std::mt19937 gen(20261213u);
        for (int jaar = EersteJaar; jaar <= LaatsteJaar; ++jaar)
            Seizoen(p, jaar, gen);
        p.db.close();
        EersteStart();
    }

    // The installation as its first start leaves it: the seasons written above, which no new season made, are
    // linked once to the seasons before them, as those of an older version's database are, so that every start
    // measured is a later one, as the club meets it.
    void EersteStart()
    {
        Stil ui;
        test::StilleDiensten venster;
        Programma p(TProgramma::Schaken, ui);
        p.Vandaag = Vandaag;
        p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
        p.mappen.DBPath = dir.path() + QLatin1Char('/');
        p.db.open(bron, false);
        if (!OpenDataBase(p, venster))
            throw std::runtime_error("the first start failed");
        p.db.close();
    }

    void Seizoen(Programma& p, int jaar, std::mt19937& gen)
    {
        const bool huidig = jaar == LaatsteJaar;
        db::Transaction t(p.db);
        QVariantMap j = StandaardJaargeg(jaar);
        j[QStringLiteral("AantalGroepen")] = Competities;
        j[QStringLiteral("AantalPoules")] = 1;
        j[QStringLiteral("AantalTeams")] = 1;
        j[QStringLiteral("PuntenWinstTeams")] = 2;
        j[QStringLiteral("PuntenRemiseTeams")] = 1;
        j[QStringLiteral("PuntenWinstExternSpeler")] = 1;
        j[QStringLiteral("PuntenRemiseExternSpeler")] = 0.5;
        VoegVolledigeRijToe(p.db, QStringLiteral("Jaargeg"), j);

        // Each season 100 of the 200 persons are members, with a number of their own in each season;
        // the first sixteen play for the federation team.
        test::ClubBouwer club(p.db, jaar);
        std::vector<int> leden;
        for (int i = 0; i < Leden; ++i) {
            const int lid = (jaar - EersteJaar) * 200 + i + 1;
            leden.push_back(lid);
            club.lid({.lidnr = lid, .spelernummer = 1 + ((jaar - EersteJaar) * 20 + i) % Personen, .speeltIntern = true,
                      .speeltExtern = i < Bondsspelers});
            if (i < Bondsspelers)
                club.bondsLid(lid, 1, 1);
        }

        // The internal competitions: 40 of the members each, the two overlapping.
        for (int g = 1; g <= Competities; ++g) {
            bench::CompetitieRij(p.db, jaar, g, 0, Ronden + 5, huidig ? Ronden - 1 : Ronden);
        }
        p.sel.HuidigJaar = jaar;
        p.Competitiegegevens.Read(p.db, p.sel, Competities);
        for (int g = 1; g <= Competities; ++g) {
            const std::vector<int> d(leden.begin() + (g - 1) * 30, leden.begin() + (g - 1) * 30 + Deelnemers);
            int volgnr = 0;
            for (int lid : d)
                club.deelnemer({.lidnr = lid, .groep = g, .speelt = true, .volgnummer = ++volgnr});
            bench::SpeelRonden(club, p.Competitiegegevens.Gegevens[g], g, d, p.Competitiegegevens.Gegevens[g].LaatstIngevoerdeRonde, gen);
        }

        // The federation: the poule, the club team and the rounds played.
        const int gespeeld = huidig ? TeamRonden - 1 : TeamRonden;
        QVariantMap poule = StandaardPoulegeg(jaar);
        poule[QStringLiteral("AantalTeamsInPoule")] = Teams;
        poule[QStringLiteral("AantalBordenPerTeam")] = Borden;
        poule[QStringLiteral("Klasse")] = QStringLiteral("1A");
        poule[QStringLiteral("LaatstIngevoerdeTeamRonde")] = gespeeld;
        VoegVolledigeRijToe(p.db, QStringLiteral("Poulegeg"), poule);
        QVariantMap team = StandaardClubTeam(jaar);
        team[QStringLiteral("Poule")] = 1;
        team[QStringLiteral("ClubTeamNummer")] = TeamNummer(jaar, 0);
        team[QStringLiteral("LaatstIngevoerdeBordRonde")] = gespeeld;
        VoegVolledigeRijToe(p.db, QStringLiteral("ClubTeam"), team);
        for (int i = 0; i < Teams; ++i)
            club.bondsTeam(TeamNummer(jaar, i), QStringLiteral("Team %1").arg(TeamNummer(jaar, i)));
        for (int r = 1; r <= gespeeld; ++r) {
            const int* s = TeamSchema[r - 1];
            for (int m = 0; m < 2; ++m) {
                const int thuis = TeamNummer(jaar, s[2 * m]), uit = TeamNummer(jaar, s[2 * m + 1]);
                const double punten = 0.5 * double(gen() % 17);
                const int score = punten > 4 ? 2 : punten == 4 ? 1 : 0;
                club.teamWedstrijd(1, r, thuis, uit, QDate(jaar, 10, 1).addDays(14 * r));
                club.teamUitslag({.TeamNummer = thuis, .Ronde = r, .Jaar = jaar, .Poule = 1, .Tegenstander = uit, .Lokatie = "T",
                                  .Score = score, .BordPunten = punten, .Speeldatum = QDate(jaar, 10, 1).addDays(14 * r)});
                club.teamUitslag({.TeamNummer = uit, .Ronde = r, .Jaar = jaar, .Poule = 1, .Tegenstander = thuis, .Lokatie = "U",
                                  .Score = 2 - score, .BordPunten = 8 - punten, .Speeldatum = QDate(jaar, 10, 1).addDays(14 * r)});
            }
            for (int b = 1; b <= Borden; ++b)
                club.bordUitslag({.Team = 1, .Ronde = r, .Bord = b, .LidNummer = leden[size_t((b + r) % Bondsspelers)],
                                  .Score = int(gen() % 3), .Kleur = b % 2 ? "W" : "Z"});
        }

        // The books: the season's own accounts and day books instead of the installation's defaults.
        p.db.exec(QStringLiteral("DELETE FROM Rekening WHERE Jaar = :J"), {{"J", jaar}});
        p.db.exec(QStringLiteral("DELETE FROM Dagboek WHERE Jaar = :J"), {{"J", jaar}});
        bench::SchrijfBoekjaar(p.db, jaar, (jaar - EersteJaar) * 50);

        // The standings of every subsystem, as the program leaves them.
        p.Jaargegevens.Read(p.db, p.sel, p.ClubTeamGegevens);
        p.Poulegegevens.Read(p.db, p.sel, 1);
        p.ClubTeamGegevens.Read(p.db, p.sel, 1);
        for (int g = 1; g <= Competities; ++g) {
            p.sel.HuidigeRonde = p.Competitiegegevens.Gegevens[g].LaatstIngevoerdeRonde;
            if (!SorteerCompetitieKern(StandOmgeving{Omgeving::Van(p), p.Jaargegevens, p.Competitiegegevens}, g))
                throw std::runtime_error("the history could not be recalculated");
        }
        Omgeving kern = Omgeving::Van(p);
        if (!SorteerTeams(kern, p.Jaargegevens, p.Poulegegevens))
            throw std::runtime_error("the team standings could not be made");
        bond::HerberekenBondsspelers(p.db, bond::BondsSpelersOmgeving{Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens});
        t.commit();
    }
};

Clubjaar& clubjaar()
{
    static Clubjaar c;
    return c;
}

// A working copy of a database, started as the program starts.
struct Gestart {
    QString pad;
    Stil ui;
    test::StilleDiensten venster;
    Programma p{TProgramma::Schaken, ui};

    Gestart(const QString& bron, const QString& naam)
    {
        Clubjaar& c = clubjaar();
        pad = c.dir.filePath(naam);
        QFile::remove(pad);
        QFile::copy(bron, pad);
        p.Vandaag = Vandaag;
        p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
        p.mappen.DBPath = c.dir.path() + QLatin1Char('/');
        p.db.open(pad, false);
        if (!OpenDataBase(p, venster))
            throw std::runtime_error("the start-up failed");
        p.sel.HuidigeGroep = 1;
    }
    ~Gestart()
    {
        p.db.close();
        QFile::remove(pad);
    }
    CompetitieDocumentOmgeving Documenten()
    {
        return {Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Poulegegevens, p.ClubTeamGegevens};
    }
};

// Processor time of the measured stretches, reported against the physical floor (run in turn with
// the job, klok.h).
struct Stopwatch : bench::Stopwatch {
    void meld(benchmark::State& state, const bench::Vloerklok& vloer) const { bench::MeldTegenVloer(state, *this, vloer); }
};

QString Seizoen(const char* tabel) { return QStringLiteral("%1 WHERE Jaar = %2").arg(QLatin1String(tabel)).arg(LaatsteJaar); }

// ---- The start-up ----------------------------------------------------------------------------------

// The floor of the start-up: the settings rows of the installation and of the current season (its
// competitions, poules and club teams) and the season's result and pairing rows of every subsystem
// read (the round counters are checked against them).
void JaarStart(benchmark::State& state)
{
    Clubjaar& c = clubjaar();
    bench::Vloerklok cvloer = bench::RijenVloerRun(c.bron, {QStringLiteral("Algemeen WHERE 1"), QStringLiteral("Clubgeg WHERE 1"), Seizoen("Jaargeg"),
                                                     Seizoen("Groepgeg"), Seizoen("Poulegeg"), Seizoen("ClubTeam"), Seizoen("RndUitsl"),
                                                     Seizoen("Indeling"), Seizoen("TmUitsl"), Seizoen("BrdUitsl")},
                                            false);
    const QString werk = c.dir.filePath(QStringLiteral("start.sqlite"));
    Stopwatch w;
    for (auto _ : state) {
        cvloer.beurt(state);
        QFile::remove(werk);
        QFile::copy(c.bron, werk);
        Stil ui;
        test::StilleDiensten venster;
        Programma p(TProgramma::Schaken, ui);
        p.Vandaag = Vandaag;
        p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
        p.mappen.DBPath = c.dir.path() + QLatin1Char('/');
        w.start();
        p.db.open(werk, false);
        if (!OpenDataBase(p, venster))
            state.SkipWithError("the start-up failed");
        benchmark::DoNotOptimize(p.Competitiegegevens.Gegevens[2].LaatstIngevoerdeRonde);
        w.stop();
    }
    w.meld(state, cvloer);
}
BENCHMARK(JaarStart)->Unit(benchmark::kMillisecond)->Iterations(9);

// ---- A club evening ----------------------------------------------------------------------------------

// Round 30 of competition 1: paired and its pairing stored, its results entered (seeded) and stored
// with the recalculation, the standings list as HTML and the website of the competition up to the
// round made and written into folder `map` as the website folder is written. The bytes of the
// pages; `stappen` (when given) times the four steps, `site` (when given) keeps the pages.
struct Avondstappen {
    Stopwatch indelen, opslaan, lijsten, website;
};

qsizetype Clubavond(Programma& p, std::mt19937& gen, const QString& map, Avondstappen* stappen = nullptr,
                    website::Site* site = nullptr)
{
    Avondstappen ongebruikt;
    Avondstappen& st = stappen ? *stappen : ongebruikt;
    st.indelen.start();
    Omgeving kern = Omgeving::Van(p);
    kern.sel.HuidigeGroep = 1;
    pairing::IndelingSessie s(pairing::IndelingOmgeving{std::move(kern), p.Competitiegegevens});
    s.Open();
    pairing::ZaadRandom rnd(gen());
    if (!s.Maak(rnd) || !s.Opslaan())
        throw std::runtime_error("the round could not be paired");
    st.indelen.stop();

    st.opslaan.start();
    RondeInvoer invoer;
    invoer.groep = 1;
    invoer.ronde = s.IndelingsRonde();
    for (const pairing::Regel& l : s.Lijnen().regels) {
        UitslagRegel r;
        r.Witspeler = l.Witspeler;
        r.ZwartSpeler = l.ZwartSpeler;
        r.Wedstrijd = l.Wedstrijd;
        if (l.Wedstrijd == int(WedstrijdType::Partij)) {
            r.Score = int(gen() % 3);
            r.uitslag = r.Score == 2 ? Uitslag::Winst : r.Score == 1 ? Uitslag::Remise : Uitslag::Verlies;
        }
        invoer.regels.push_back(r);
        for (int lid : {l.Witspeler, l.ZwartSpeler})
            if (lid > 0)
                invoer.leden.push_back(lid);
    }
    UitslagOmgeving o{LijstOmgeving::Van(p), p.Competitiegegevens};
    invoer.gegevens = StandaardRondeGegevens(o, 1, invoer.ronde);
    if (!SlaRondeOp(o, invoer, nullptr))
        throw std::runtime_error("the round could not be stored");
    p.sel.HuidigeGroep = 1;
    p.sel.HuidigeRonde = invoer.ronde;
    if (!SorteerCompetitieKern(StandOmgeving{Omgeving::Van(p), p.Jaargegevens, p.Competitiegegevens}, 1))
        throw std::runtime_error("the recalculation failed");
    st.opslaan.stop();

    st.lijsten.start();
    standingslists::Ranglijst l(LijstOmgeving::Van(p), standingslists::RanglijstSoortVan(1));
    l.MaakKolommen(9, 96);
    qsizetype bytes = listkit::htmlList(l.Beschrijving(listkit::Output::Html), p.AlgemeneGegevens).size();
    st.lijsten.stop();
    st.website.start();
    p.sel.StartRonde = 1;
    p.sel.EindRonde = invoer.ronde;
    website::Site gemaakt = website::MaakSite(LijstOmgeving::Van(p), QDateTime(Vandaag, QTime(22, 30)));
    if (!website::SchrijfSite(gemaakt, map))
        throw std::runtime_error("the website could not be written");
    for (const website::Pagina& pagina : gemaakt.paginas)
        bytes += pagina.inhoud.size();
    st.website.stop();
    if (site)
        *site = std::move(gemaakt);
    return bytes;
}

// The floor of the evening: the rows the pairing reads (the participants with their persons and
// standings, their games up to the round, the forbidden pairings, the absences and the pairing of
// the round); the round stored with its recalculation and the round's lists (cvloer.h); the rows the
// website reads besides (the round dates, the absence reasons, the absences announced and the
// pairing of the round to come); and its pages written with stdio.
void ClubavondBench(benchmark::State& state)
{
    Clubjaar& c = clubjaar();
    std::mt19937 gen(30);
    const QString map = c.dir.filePath(QStringLiteral("website")), vloermap = c.dir.filePath(QStringLiteral("websitevloer"));
    QDir().mkpath(vloermap);
    // The floor moves the rows of a stored round 30 and writes the pages of its site.
    Gestart vloerclub(c.bron, QStringLiteral("avondvloer.sqlite"));
    bench::Vloerklok cvloer;
    {
        Gestart& g = vloerclub;
        website::Site site;
        Clubavond(g.p, gen, map, nullptr, &site);
        bench::CVloer v(g.pad);
        cvloer += v.RondeMetHerberekeningRun(LaatsteJaar, 1, Ronden);
        cvloer += v.RondeLijstenRun(LaatsteJaar, 1, Ronden);
        const QString competitie = QStringLiteral(" WHERE Jaar = %1 AND Groep = 1").arg(LaatsteJaar);
        const QString deelnemers = QStringLiteral("SELECT LidNummer FROM LedenGrp") + competitie;
        cvloer += bench::RijenVloerRun(
            g.pad,
            {QStringLiteral("g.*, s.Voornaam, s.Voorvoegsel, s.Naam, a.* FROM LedenGrp g JOIN Leden l ON l.LidNummer = g.LidNummer "
                            "JOIN Spelers s ON s.Spelernummer = l.Spelernummer "
                            "LEFT JOIN Afgelint a ON a.Lidnummer = g.LidNummer AND a.Groep = g.Groep WHERE g.Jaar = %1 AND g.Groep = 1")
                 .arg(LaatsteJaar),
             QStringLiteral("Lidnummer, Ronde, LidnummerTegenstander, WedstrijdType, Kleur FROM RndUitsl WHERE Groep = 1 AND Ronde <= %1 "
                            "AND Lidnummer IN (%2)")
                 .arg(Ronden)
                 .arg(deelnemers),
             QStringLiteral("VerbodenInd") + competitie,
             QStringLiteral("AfwRonden WHERE Groep = 1 AND Ronde = %1 AND Lidnummer IN (%2)").arg(Ronden).arg(deelnemers),
             QStringLiteral("Indeling") + competitie + QStringLiteral(" AND Ronde = %1").arg(Ronden)},
            false);
        cvloer += bench::RijenVloerRun(g.pad, {QStringLiteral("Rondedat") + competitie, QStringLiteral("AfwReden") + competitie,
                                            QStringLiteral("AfwRonden") + competitie + QStringLiteral(" AND Ronde > %1").arg(Ronden),
                                            QStringLiteral("Indeling") + competitie + QStringLiteral(" AND Ronde = %1").arg(Ronden + 1)},
                                    false);
        std::vector<bench::VloerBestand> bestanden;
        for (const website::Pagina& pagina : site.paginas)
            bestanden.push_back({pagina.naam, pagina.inhoud});
        cvloer += bench::BestandenVloerRun(vloermap, bestanden);
    }
    Stopwatch w;
    Avondstappen stappen;
    qsizetype bytes = 0;
    for (auto _ : state) {
        cvloer.beurt(state);
        state.PauseTiming();
        auto g = std::make_unique<Gestart>(c.bron, QStringLiteral("avond.sqlite"));
        state.ResumeTiming();
        w.start();
        bytes = Clubavond(g->p, gen, map, &stappen);
        w.stop();
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
    state.counters["html_bytes"] = double(bytes);
    state.counters["pair_ms"] = stappen.indelen.ms();
    state.counters["store_ms"] = stappen.opslaan.ms();
    state.counters["lists_ms"] = stappen.lijsten.ms();
    state.counters["site_ms"] = stappen.website.ms();
    w.meld(state, cvloer);
}
BENCHMARK(ClubavondBench)->Name("Clubavond")->Unit(benchmark::kMillisecond)->Iterations(11);

// ---- A federation match evening ------------------------------------------------------------------------

// Round 6 of the poule: both matches entered through the team results' session and stored, the club
// team's eight boards entered and stored, the team standings made and the federation players
// recalculated. Each of the four steps is its own dialog and commits its own transaction; `stappen`
// receives the processor time of each.
struct Bondsstappen {
    Stopwatch teamronde, borden, teamstand, spelers;
};

void Bondsavond(Programma& p, std::mt19937& gen, Bondsstappen* stappen = nullptr)
{
    Bondsstappen ongebruikt;
    Bondsstappen& st = stappen ? *stappen : ongebruikt;
    st.teamronde.start();
    TeamUitslagOmgeving o{LijstOmgeving::Van(p), p.Poulegegevens, p.ClubTeamGegevens};
    TeamUitslagenSessie s(o);
    s.Open(1, TeamRonden);
    while (!s.Wedstrijden().empty())
        s.Verwijder(0);
    for (int i : TeamSchema[TeamRonden - 1])
        s.Kies(TeamNummer(LaatsteJaar, i));
    for (int m = 0; m < 2; ++m)
        for (unsigned i = 0, n = 1 + gen() % 6; i < n; ++i)
            s.Toets(m, gen() % 2 ? teamuitslag::Toets::ThuisOmhoog : teamuitslag::Toets::ThuisOmlaag);
    if (!s.Opslaan())
        throw std::runtime_error("the team round could not be stored");
    st.teamronde.stop();

    st.borden.start();
    bond::BordInvoerSessie b({Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens, p.Poulegegevens});
    b.Laad(1, TeamRonden);
    for (int bord = 0; bord < Borden; ++bord)
        b.Wis(bord);
    const std::vector<bond::BordKandidaat> kandidaten = b.Kandidaten(false);
    constexpr bond::BordResultaat uitslagen[] = {bond::BordResultaat::Winst, bond::BordResultaat::Remise, bond::BordResultaat::Verlies};
    for (int bord = 0; bord < Borden && bord < int(kandidaten.size()); ++bord) {
        b.PlaatsSpeler(bord, kandidaten[size_t(bord)]);
        b.ZetUitslag(bord, uitslagen[gen() % 3]);
    }
    if (!b.Opslaan())
        throw std::runtime_error("the boards could not be stored");
    st.borden.stop();

    st.teamstand.start();
    Omgeving kern = Omgeving::Van(p);
    if (!SorteerTeams(kern, p.Jaargegevens, p.Poulegegevens))
        throw std::runtime_error("the standings could not be made");
    st.teamstand.stop();
    st.spelers.start();
    if (!bond::HerberekenBondsspelers(bond::BondsSpelersOmgeving{Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens}))
        throw std::runtime_error("the federation players could not be recalculated");
    st.spelers.stop();
}

// The floor: the season's team results, board results, team standings, federation players' figures
// and their games per club team read, deleted and inserted again in one transaction; the season's
// teams and the federation players with their member and person rows read.
void BondsavondBench(benchmark::State& state)
{
    Gestart g(clubjaar().bron, QStringLiteral("bond.sqlite"));
    std::mt19937 gen(6);
    Bondsavond(g.p, gen); // the floor finds the round's rows
    const QString spelers = QStringLiteral("(SELECT LidNummer FROM LedenExt WHERE Jaar = %1)").arg(LaatsteJaar);
    bench::Vloerklok cvloer = bench::RijenVloerRun(
        g.pad,
        {Seizoen("TmUitsl"), Seizoen("BrdUitsl"), Seizoen("Afgtmgeg"), Seizoen("Afgelext"),
         QStringLiteral("ParPTeam WHERE Lidnummer IN ") + spelers, QStringLiteral("* FROM ") + Seizoen("TeamGeg"),
         QStringLiteral("e.*, l.*, s.* FROM LedenExt e LEFT JOIN Leden l ON l.LidNummer = e.LidNummer LEFT JOIN Spelers s ON "
                        "s.Spelernummer = l.Spelernummer WHERE e.Jaar = %1").arg(LaatsteJaar)},
        true);
    Stopwatch w;
    Bondsstappen stappen;
    for (auto _ : state) {
        cvloer.beurt(state);
        w.start();
        Bondsavond(g.p, gen, &stappen);
        w.stop();
    }
    if (g.p.db.count(QStringLiteral("BrdUitsl"), {{"Jaar", LaatsteJaar}, {"Ronde", TeamRonden}}) != Borden)
        state.SkipWithError("the boards are not stored");
    state.counters["teamround_ms"] = stappen.teamronde.ms();
    state.counters["boards_ms"] = stappen.borden.ms();
    state.counters["teamstandings_ms"] = stappen.teamstand.ms();
    state.counters["players_ms"] = stappen.spelers.ms();
    w.meld(state, cvloer);
}
BENCHMARK(BondsavondBench)->Name("Bondsavond")->Unit(benchmark::kMillisecond);

// ---- The year's financial statements --------------------------------------------------------------------

// The balance, the income statement of the season and the open items, each read from the database and
// made into its list as the dialogs do. The floor: the columns of the season's accounts, lines and
// relations that the statements use, read.
void Jaarrapporten(benchmark::State& state)
{
    Gestart g(clubjaar().bron, QStringLiteral("rapporten.sqlite"));
    bench::Vloerklok cvloer = bench::RijenVloerRun(g.pad, {QStringLiteral("Rekeningnummer, Soort, Startbedrag, Omschrijving FROM ") + Seizoen("Rekening"),
                                                    QStringLiteral("Rekeningnummer, Relatienummer, Debet, Credit, Invoerdatum FROM ") + Seizoen("Boeking"),
                                                    QStringLiteral("Relatienummer, Naam, Voornaam FROM ") + Seizoen("Relaties")},
                                            false);
    const financien::FinancieOmgeving om{Omgeving::Van(g.p), g.p.Jaargegevens};
    using namespace financien::rapporten;
    const LijstWoorden woorden{QStringLiteral("Overzicht"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}, {}};
    Stopwatch w;
    qsizetype bytes = 0;
    for (auto _ : state) {
        cvloer.beurt(state);
        w.start();
        const Boeken b = LeesBedragen(om);
        bytes = listkit::htmlList(BalansLijst(om, Balans(b.rekeningen, b.regels), woorden).beschrijving, g.p.AlgemeneGegevens).size();
        const QDate van = SeizoenBegin(om);
        bytes += listkit::htmlList(ResultatenLijst(om, Resultaten(b.rekeningen, b.regels, van, van.addYears(1).addDays(-1)), woorden, {}).beschrijving,
                                   g.p.AlgemeneGegevens).size();
        bytes += listkit::htmlList(OpenPostenLijst(om, OpenstaandePosten(LeesRelaties(om), LeesRelatieBedragen(om), SoortOverzicht::Alle), woorden)
                                       .beschrijving, g.p.AlgemeneGegevens).size();
        w.stop();
    }
    state.counters["html_bytes"] = double(bytes);
    w.meld(state, cvloer);
}
BENCHMARK(Jaarrapporten)->Unit(benchmark::kMillisecond);

// ---- The season exported and imported -------------------------------------------------------------------

// What the season's documents carry: its members and persons, the internal competitions' rows and the
// federation's rows.
QStringList SeizoenDelen()
{
    return {Seizoen("Leden"), QStringLiteral("Spelers WHERE 1"), Seizoen("LedenExt"), Seizoen("LedenGrp"), Seizoen("Rondedat"),
            Seizoen("RndUitsl"), Seizoen("Indeling"), Seizoen("TmUitsl"), Seizoen("BrdUitsl"), Seizoen("TeamGeg")};
}

struct Documenten {
    QByteArray leden, intern, extern_;
};

// The season's three documents: the member document read and written once, its bytes at the head of the
// two competition documents.
Documenten Exporteer(Gestart& g)
{
    const uitwisseling::LedenOmgeving lo = uitwisseling::LedenOmgevingUit(g.p.db, g.p.AlgemeneGegevens, g.p.Jaargegevens, 1, g.p.Vandaag);
    const uitwisseling::leden::LedenDocument ld = uitwisseling::LeesLedenDocument(lo, LaatsteJaar, false);
    const QByteArray leden = uitwisseling::LedenBestand(lo, ld);
    return {leden, MaakInternBestandMetLeden(g.Documenten(), leden).value_or(QByteArray()),
            MaakExternBestandMetLeden(g.Documenten(), leden).value_or(QByteArray())};
}

// The season's three documents made and written as files, as the export does (the member document read
// and written once, its bytes at the head of the competition documents). The floor: the rows the documents carry
// read, and the same bytes written with plain stdio.
void SeizoenExporteren(benchmark::State& state)
{
    Gestart g(clubjaar().bron, QStringLiteral("export.sqlite"));
    const QDir map(clubjaar().dir.filePath(QStringLiteral("export")));
    map.mkpath(QStringLiteral("."));
    const QString leden = map.filePath(uitwisseling::BestandsNaam(uitwisseling::Soort::Leden, LaatsteJaar)),
                  intern = map.filePath(uitwisseling::BestandsNaam(uitwisseling::Soort::Intern, LaatsteJaar)),
                  extern_ = map.filePath(uitwisseling::BestandsNaam(uitwisseling::Soort::Extern, LaatsteJaar));
    auto exporteer = [&] {
        const uitwisseling::LedenOmgeving lo = uitwisseling::LedenOmgevingUit(g.p.db, g.p.AlgemeneGegevens, g.p.Jaargegevens, 1, g.p.Vandaag);
        const uitwisseling::leden::LedenDocument ld = uitwisseling::LeesLedenDocument(lo, LaatsteJaar, false);
        const QByteArray ledenBestand = uitwisseling::LedenBestand(lo, ld);
        QFile f(leden);
        return f.open(QIODevice::WriteOnly) && f.write(ledenBestand) == ledenBestand.size() && (f.close(), true)
            && ExporteerInternMetLeden(g.Documenten(), intern, ledenBestand) && ExporteerExternMetLeden(g.Documenten(), extern_, ledenBestand);
    };
    // The floor writes the bytes of the files the job writes: the job once before, so that the floor runs in
    // turn with it.
    if (!exporteer())
        state.SkipWithError("a document could not be written");
    std::vector<bench::VloerBestand> bestanden;
    qsizetype bytes = 0;
    for (const QString& pad : {leden, intern, extern_}) {
        QFile f(pad);
        f.open(QIODevice::ReadOnly);
        bestanden.push_back({QFileInfo(pad).fileName(), f.readAll()});
        bytes += bestanden.back().inhoud.size();
    }
    bench::Vloerklok cvloer = bench::RijenVloerRun(g.pad, SeizoenDelen(), false);
    cvloer += bench::BestandenVloerRun(map.path(), bestanden);
    Stopwatch w;
    for (auto _ : state) {
        cvloer.beurt(state);
        w.start();
        const bool gelukt = exporteer();
        w.stop();
        if (!gelukt)
            state.SkipWithError("a document could not be written");
    }
    state.counters["bytes"] = double(bytes);
    w.meld(state, cvloer);
}
BENCHMARK(SeizoenExporteren)->Unit(benchmark::kMillisecond);

// Into a new installation (started on the season): the member document, then the internal and the
// external competition document, each read whole and applied in one transaction.
void SeizoenImporteren(benchmark::State& state)
{
    Clubjaar& c = clubjaar();
    std::unique_ptr<Gestart> bron = std::make_unique<Gestart>(c.bron, QStringLiteral("importbron.sqlite"));
    const Documenten d = Exporteer(*bron);
    bench::Vloerklok cvloer = bench::RijenVloerRun(bron->pad, SeizoenDelen(), true);
    const QString intern = c.dir.filePath(QStringLiteral("intern.exp")), extern_ = c.dir.filePath(QStringLiteral("extern.exp"));
    for (const auto& [pad, inhoud] : {std::pair{intern, d.intern}, std::pair{extern_, d.extern_}}) {
        QFile f(pad);
        if (!f.open(QIODevice::WriteOnly) || f.write(inhoud) != inhoud.size())
            throw std::runtime_error("a document could not be written");
    }
    Stopwatch w;
    for (auto _ : state) {
        cvloer.beurt(state);
        state.PauseTiming();
        auto g = std::make_unique<Gestart>(c.leeg, QStringLiteral("import.sqlite"));
        // The competitions of the new installation are not run by it: the documents replace them.
        g->p.db.exec(QStringLiteral("UPDATE Groepgeg SET VerantwoordelijkVoorGroep = 0"));
        g->p.Competitiegegevens.Read(g->p.db, g->p.sel, g->p.Jaargegevens.AantalGroepen);
        state.ResumeTiming();
        w.start();
        const uitwisseling::LedenOmgeving lo = uitwisseling::LedenOmgevingUit(g->p.db, g->p.AlgemeneGegevens, g->p.Jaargegevens, 1, g->p.Vandaag);
        CompetitieDocumentOmgeving o = g->Documenten();
        const bool gelukt = uitwisseling::ImporteerLeden(lo, d.leden, LaatsteJaar, {}).Geslaagd() && ImporteerIntern(o, intern).geslaagd
            && ImporteerExtern(o, extern_).geslaagd;
        w.stop();
        state.PauseTiming();
        const bool heel = g->p.db.count(QStringLiteral("RndUitsl"), {{"Jaar", LaatsteJaar}}) == (Ronden - 1) * Deelnemers * Competities
            && g->p.db.count(QStringLiteral("BrdUitsl"), {{"Jaar", LaatsteJaar}}) == (TeamRonden - 1) * Borden;
        g.reset();
        state.ResumeTiming();
        if (!gelukt || !heel) {
            state.SkipWithError(gelukt ? "the import lost results" : "an import failed");
            break;
        }
    }
    w.meld(state, cvloer);
}
BENCHMARK(SeizoenImporteren)->Unit(benchmark::kMillisecond)->Iterations(11);

} // namespace
