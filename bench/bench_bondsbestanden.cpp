// Importing the federation's rating list of 20,000 lines into a register of 20,000 persons with federation
// numbers (the file read whole, then every rating stored in one transaction), against the floor
// ("x_cfloor") of moving the same rows with SQLite's own C interface in one transaction: the persons
// read, the season's members read and the 20,000 new ratings written.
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
#include <stdexcept>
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

// The floor: the rows the import reads and writes, with SQLite's C interface in one transaction
// (committed, as the import's is): the persons with a federation number read (number, federation
// number and rating), the season's member numbers of the persons read, and every person's new rating written
// (each run's list changes all 20,000, as the job's lists do).
double BulkVloer(const QString& pad)
{
    sqlite3* db = nullptr;
    BondsControleer(sqlite3_open(pad.toUtf8().constData(), &db), db);
    const auto bereid = [db](const char* sql) {
        sqlite3_stmt* s = nullptr;
        BondsControleer(sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr), db);
        return s;
    };
    sqlite3_stmt* personen = bereid("SELECT Spelernummer, Bondsnummer, BondsRating FROM Spelers "
                                    "WHERE trim(COALESCE(Bondsnummer, '')) <> '' ORDER BY Spelernummer");
    sqlite3_stmt* leden = bereid("SELECT Spelernummer, MIN(LidNummer) FROM Leden WHERE Jaar = ?1 AND COALESCE(TypeLid, 0) = 0 "
                                 "GROUP BY Spelernummer");
    sqlite3_stmt* rating = bereid("UPDATE Spelers SET BondsRating = ?1 WHERE Spelernummer = ?2");
    std::vector<double> tijden;
    for (int run = 0; run < 15; ++run) {
        const double begin = bench::ProcessorMs();
        BondsControleer(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        long som = 0;
        sqlite3_bind_int(leden, 1, RatingJaar);
        while (sqlite3_step(leden) == SQLITE_ROW)
            som += sqlite3_column_int(leden, 0) + sqlite3_column_int(leden, 1);
        sqlite3_reset(leden);
        std::vector<int> nummers;
        while (sqlite3_step(personen) == SQLITE_ROW) {
            nummers.push_back(sqlite3_column_int(personen, 0));
            som += sqlite3_column_bytes(personen, 1) + sqlite3_column_int(personen, 2);
        }
        sqlite3_reset(personen);
        for (const int nr : nummers) {
            sqlite3_bind_int(rating, 1, 1000 + (nr * 7 + (run + 1) % 2) % 1500);
            sqlite3_bind_int(rating, 2, nr);
            BondsControleer(sqlite3_step(rating), db);
            sqlite3_reset(rating);
        }
        BondsControleer(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        tijden.push_back(bench::ProcessorMs() - begin);
        if (som < 0 || nummers.size() != size_t(Regels))
            throw std::runtime_error("the floor did not find the persons");
    }
    for (sqlite3_stmt* s : {personen, leden, rating})
        sqlite3_finalize(s);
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
