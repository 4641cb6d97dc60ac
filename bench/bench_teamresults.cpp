// Ranking the federation teams of a season of 20 poules of 10 teams over 9 rounds: the engine alone,
// and the whole ranking (reading the teams and results, ranking every poule, replacing the season's
// standings in one transaction) as a ratio to its physical floor ("x_cfloor"): the same rows read and
// written with SQLite's own C interface, statements prepared once, the writes in one transaction.
// The goal: the whole ranking at most 3 times its floor.
#include "klok.h"

#include "clubbouwer.h"
#include "database/schema.h"
#include "federation/teamresults/engine/teamstand.h"
#include "federation/teamresults/teamsorteren.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

using namespace club;

namespace {

constexpr int Jaar = 2026, Poules = 20, Teams = 10, Ronden = 9;

// The ranking tells nothing here; a failure ends the run.
struct StilleUi : UserInterface {
    void message(MessageKind, const QString& text) override { throw std::runtime_error(text.toStdString()); }
    Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
};

struct Seizoen {
    QTemporaryDir dir;
    StilleUi ui;
    db::Database db;
    TekstTabel teksten{db};
    TJaargeg jaar;
    TPoulegeg poules;

    Seizoen()
    {
        db.open(dir.filePath(QStringLiteral("bench.sqlite")));
        schema::CreateSchema(db);
        jaar.AantalPoules = Poules;
        jaar.PuntenWinstTeams = 2;
        jaar.PuntenRemiseTeams = 1;
        QRandomGenerator rnd(7);
        db::Transaction t(db);
        test::ClubBouwer club(db, Jaar);
        for (int p = 1; p <= Poules; ++p) {
            poules.Gegevens[p].AantalTeamsInPoule = Teams;
            poules.Gegevens[p].LaatstIngevoerdeTeamRonde = Ronden;
            std::vector<int> nrs;
            for (int i = 0; i < Teams; ++i) {
                nrs.push_back(p * 100 + i);
                club.bondsTeam(p * 100 + i, QStringLiteral("Team %1").arg(rnd.bounded(50)), p);
            }
            // A single round robin by rotation: team 0 stays, the others turn.
            for (int r = 1; r <= Ronden; ++r) {
                for (int k = 0; k < Teams / 2; ++k) {
                    const int thuis = nrs[size_t(k)], uit = nrs[size_t(Teams - 1 - k)];
                    const int bp = int(rnd.bounded(9));
                    const int score = bp > 4 ? 2 : bp == 4 ? 1 : 0;
                    club.teamUitslag({.TeamNummer = thuis, .Ronde = r, .Poule = p, .Tegenstander = uit, .Lokatie = QStringLiteral("T"), .Score = score, .BordPunten = double(bp)})
                        .teamUitslag({.TeamNummer = uit, .Ronde = r, .Poule = p, .Tegenstander = thuis, .Lokatie = QStringLiteral("U"), .Score = 2 - score, .BordPunten = double(8 - bp)});
                }
                std::rotate(nrs.begin() + 1, nrs.end() - 1, nrs.end());
            }
        }
        t.commit();
    }

    Omgeving kern()
    {
        Omgeving o{db, ui, teksten};
        o.sel.HuidigJaar = Jaar;
        return o;
    }
};

Seizoen& seizoen()
{
    static Seizoen s;
    return s;
}

// The floor: the season's teams and results read, every standings row of the season deleted and
// written again, in one transaction.
bench::Vloerrun Vloer(const QString& pad, const std::vector<bond::TeamStandRij>& rijen)
{
    // The connection and its statements, kept for the runs.
    struct Werk {
        sqlite3* db = nullptr;
        sqlite3_stmt *teams = nullptr, *uitslagen = nullptr, *weg = nullptr, *erin = nullptr;
        std::vector<bond::TeamStandRij> rijen;
        size_t som = 0;
        ~Werk()
        {
            for (sqlite3_stmt* s : {teams, uitslagen, weg, erin})
                sqlite3_finalize(s);
            sqlite3_close(db);
        }
    };
    auto w = std::make_shared<Werk>();
    w->rijen = rijen;
    if (sqlite3_open_v2(pad.toUtf8().constData(), &w->db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("open");
    sqlite3* db = w->db;
    auto prepare = [db](const char* sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        return s;
    };
    w->teams = prepare("SELECT * FROM TeamGeg WHERE Jaar = ?1");
    w->uitslagen = prepare("SELECT * FROM TmUitsl WHERE Jaar = ?1");
    w->weg = prepare("DELETE FROM Afgtmgeg WHERE Jaar = ?1");
    w->erin = prepare("INSERT INTO Afgtmgeg (TeamNummer, Jaar, AantalPunten, AantalBordPunten, AantalGespeeld, "
                      "AantalAfgebroken, RangNummer) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    return [w] {
        sqlite3* db = w->db;
        sqlite3_stmt *weg = w->weg, *erin = w->erin;
        const double begin = bench::ProcessorMs();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (sqlite3_stmt* s : {w->teams, w->uitslagen}) {
            sqlite3_reset(s);
            sqlite3_bind_int(s, 1, Jaar);
            while (sqlite3_step(s) == SQLITE_ROW)
                for (int i = 0; i < sqlite3_column_count(s); ++i)
                    w->som += sqlite3_column_type(s, i) == SQLITE_TEXT ? size_t(sqlite3_column_bytes(s, i)) : size_t(sqlite3_column_double(s, i));
        }
        sqlite3_reset(weg);
        sqlite3_bind_int(weg, 1, Jaar);
        sqlite3_step(weg);
        for (const bond::TeamStandRij& r : w->rijen) {
            sqlite3_reset(erin);
            sqlite3_bind_int(erin, 1, r.TeamNummer);
            sqlite3_bind_int(erin, 2, Jaar);
            sqlite3_bind_double(erin, 3, r.AantalPunten);
            sqlite3_bind_double(erin, 4, r.AantalBordPunten);
            sqlite3_bind_int(erin, 5, r.AantalGespeeld);
            sqlite3_bind_int(erin, 6, r.AantalAfgebroken);
            sqlite3_bind_int(erin, 7, r.RangNummer);
            sqlite3_step(erin);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        const double tijd = bench::ProcessorMs() - begin;
        benchmark::DoNotOptimize(w->som);
        return tijd;
    };
}

// The engine over the loaded rows of every poule.
void TeamStandBerekening(benchmark::State& state)
{
    Seizoen& s = seizoen();
    const std::vector<bond::BondsTeam> teams = bond::BondsTeamsVanSeizoen(s.db, Jaar);
    const std::vector<bond::TeamUitslag> uitslagen = bond::TeamUitslagenVanSeizoen(s.db, Jaar);
    for (auto _ : state)
        benchmark::DoNotOptimize(BerekenTeamStanden(s.jaar, s.poules, teams, uitslagen));
}

// Everything the ranking does: read, rank, write.
void TeamsSorterenVolledig(benchmark::State& state)
{
    Seizoen& s = seizoen();
    Omgeving o = s.kern();
    SorteerTeams(o, s.jaar, s.poules);
    bench::Vloerklok vloer = Vloer(s.db.path(), BerekenTeamStanden(s.jaar, s.poules, bond::BondsTeamsVanSeizoen(s.db, Jaar),
                                                                bond::TeamUitslagenVanSeizoen(s.db, Jaar)));
    bench::Stopwatch w;
    for (auto _ : state) {
        vloer.beurt(state);
        w.start();
        benchmark::DoNotOptimize(SorteerTeams(o, s.jaar, s.poules));
        w.stop();
    }
    state.counters["cfloor_ms"] = vloer.ms();
    state.counters["x_cfloor"] = bench::Verhouding(w, vloer);
}

} // namespace

BENCHMARK(TeamStandBerekening)->Unit(benchmark::kMillisecond);
BENCHMARK(TeamsSorterenVolledig)->Unit(benchmark::kMillisecond);
