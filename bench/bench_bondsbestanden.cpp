// Importing the federation's rating list of 20,000 lines into a register of 20,000 persons with federation
// numbers (the file read whole, then every rating stored in one transaction), against the floor of
// inserting the same 20,000 rows (number and rating) with SQLite's own C interface in one transaction.
#include "app/state/programma.h"
#include "app/texts/tekstbestanden.h"
#include "clubbouwer.h"
#include "database/schema.h"
#include "exchange/bond/bondsimport.h"
#include "klok.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <vector>

using namespace club;

namespace {

class StilleBondsgebruiker : public UserInterface {
public:
    void message(MessageKind, const QString&) override {}
    Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
};

constexpr int RatingJaar = 2026, Regels = 20000;

QString Bondsnr(int i) { return QString::number(8000000 + i); }

// The rating list, its ratings shifted by `verschuiving` so that each run stores new ones.
QString Ratinglijst(int verschuiving)
{
    QString t = QStringLiteral("Relatienummer;Naam;Vereniging;Land;Rating\r\n");
    for (int i = 1; i <= Regels; ++i)
        t += Bondsnr(i) + QStringLiteral(";Naam%1;Club;NED;%2\r\n").arg(i).arg(1000 + (i * 7 + verschuiving) % 1500);
    return t;
}

struct Ratingclub {
    QTemporaryDir dir;
    StilleBondsgebruiker ui;
    Programma p{TProgramma::Schaken, ui};
    bondsbestand::BondsOmgeving om()
    {
        return {Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Clubgegevens};
    }

    Ratingclub()
    {
        p.db.open(dir.filePath(QStringLiteral("rating.sqlite")));
        schema::CreateSchema(p.db);
        VulTekstTabel(p.db, QStringLiteral(TM_DATA_DIR "/Teksten.xml"), false);
        p.sel.HuidigJaar = RatingJaar;
        p.sel.HuidigeTaal = 1;
        test::ClubBouwer club(p.db, RatingJaar);
        club.samen([](test::ClubBouwer& b) {
            for (int i = 1; i <= Regels; ++i)
                b.persoon({i, QStringLiteral("V"), QStringLiteral("Naam%1").arg(i), {}, {}, {}, {{QStringLiteral("Bondsnummer"), Bondsnr(i)}}});
        });
    }
};

void BondsControleer(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// The floor: the file's 20,000 rows inserted with SQLite's C interface in one transaction (rolled back).
double BulkVloer(const QString& pad)
{
    sqlite3* db = nullptr;
    BondsControleer(sqlite3_open(pad.toUtf8().constData(), &db), db);
    BondsControleer(sqlite3_exec(db, "CREATE TEMP TABLE Ratings (Bondsnummer TEXT, Rating INTEGER)", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* ins = nullptr;
    BondsControleer(sqlite3_prepare_v2(db, "INSERT INTO Ratings (Bondsnummer, Rating) VALUES (?1, ?2)", -1, &ins, nullptr), db);
    std::vector<std::string> nummers;
    for (int i = 1; i <= Regels; ++i)
        nummers.push_back(Bondsnr(i).toStdString());
    std::vector<double> tijden;
    for (int run = 0; run < 15; ++run) {
        const double begin = bench::ProcessorMs();
        BondsControleer(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        for (int i = 1; i <= Regels; ++i) {
            sqlite3_bind_text(ins, 1, nummers[size_t(i - 1)].c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(ins, 2, 1000 + i % 1500);
            BondsControleer(sqlite3_step(ins), db);
            sqlite3_reset(ins);
        }
        BondsControleer(sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr), db);
        tijden.push_back(bench::ProcessorMs() - begin);
    }
    sqlite3_finalize(ins);
    sqlite3_close(db);
    std::nth_element(tijden.begin(), tijden.begin() + 7, tijden.end());
    return tijden[7];
}

void BM_RatinglijstImporteren(benchmark::State& state)
{
    static Ratingclub c;
    const double vloer = BulkVloer(c.p.db.path());
    const QString lijsten[] = {Ratinglijst(0), Ratinglijst(1)};
    double totaal = 0;
    int n = 0;
    for (auto _ : state) {
        const QString& tekst = lijsten[n++ % 2];
        const double begin = bench::ProcessorMs();
        const bondsbestand::RatingUitkomst gelezen = bondsbestand::LeesRatingbestand(QStringLiteral("20260101KNSB.csv"), tekst);
        bondsbestand::BondsOmgeving o = c.om();
        benchmark::DoNotOptimize(bondsbestand::ImporteerRatings(o, gelezen.ratings, {})->gerate);
        totaal += bench::ProcessorMs() - begin;
    }
    state.counters["cfloor_ms"] = vloer;
    state.counters["x_cfloor"] = state.iterations() ? totaal / double(state.iterations()) / vloer : 0;
}
BENCHMARK(BM_RatinglijstImporteren)->Unit(benchmark::kMillisecond);

} // namespace
