// Importing the federation's rating list of 20,000 lines into a register of 20,000 persons with federation
// numbers (the file read whole, then every rating stored in one transaction), against the floor
// ("x_cfloor") of moving the same rows with SQLite's own C interface in one transaction: the persons
// read, the season's members read and the 20,000 new ratings written. The federation's member list, its rating
// list and the Keizer file into a season of 300 members in four competitions of 35 rounds (the Keizer file also
// into a season of its own competition alone), in turn held to the
// rules of what the season may never hold and to none (an empty list of rules): the held one as a ratio to the
// other (x_zonder_regels).
#include "app/state/programma.h"
#include "app/texts/tekstbestanden.h"
#include "clubbouwer.h"
#include "database/schema.h"
#include "exchange/bond/bondsimport.h"
#include "exchange/bond/keizerexport.h"
#include "exchange/bond/keizerimport.h"
#include "klok.h"
#include "metenzonderregels.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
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

// A new database `naam` with the program's texts, its season the rating list's.
struct Bondsclub {
    QTemporaryDir dir;
    StilleBondsgebruiker ui;
    Programma p{TProgramma::Schaken, ui};
    bondsbestand::BondsOmgeving om()
    {
        return {Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Clubgegevens};
    }

    explicit Bondsclub(const QString& naam)
    {
        p.db.open(dir.filePath(naam));
        schema::CreateSchema(p.db);
        VulTekstTabel(p.db, QStringLiteral(TM_DATA_DIR "/Teksten.xml"), false);
        p.sel.HuidigJaar = RatingJaar;
        p.sel.HuidigeTaal = 1;
    }
};

struct Ratingclub : Bondsclub {
    Ratingclub() : Bondsclub(QStringLiteral("rating.sqlite"))
    {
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
bench::Vloerrun BulkVloer(const QString& pad)
{
    // The connection and its statements, kept for the runs.
    struct Werk {
        sqlite3* db = nullptr;
        sqlite3_stmt *personen = nullptr, *leden = nullptr, *rating = nullptr;
        int run = 0;
        ~Werk()
        {
            for (sqlite3_stmt* s : {personen, leden, rating})
                sqlite3_finalize(s);
            sqlite3_close(db);
        }
    };
    auto w = std::make_shared<Werk>();
    BondsControleer(sqlite3_open(pad.toUtf8().constData(), &w->db), w->db);
    sqlite3* db = w->db;
    const auto bereid = [db](const char* sql) {
        sqlite3_stmt* s = nullptr;
        BondsControleer(sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr), db);
        return s;
    };
    w->personen = bereid("SELECT Spelernummer, Bondsnummer, BondsRating FROM Spelers "
                         "WHERE trim(COALESCE(Bondsnummer, '')) <> '' ORDER BY Spelernummer");
    w->leden = bereid("SELECT Spelernummer, MIN(LidNummer) FROM Leden WHERE Jaar = ?1 AND COALESCE(TypeLid, 0) = 0 "
                      "GROUP BY Spelernummer");
    w->rating = bereid("UPDATE Spelers SET BondsRating = ?1 WHERE Spelernummer = ?2");
    return [w] {
        sqlite3* db = w->db;
        const int run = w->run++;
        const double begin = bench::ProcessorMs();
        BondsControleer(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        long som = 0;
        sqlite3_bind_int(w->leden, 1, RatingJaar);
        while (sqlite3_step(w->leden) == SQLITE_ROW)
            som += sqlite3_column_int(w->leden, 0) + sqlite3_column_int(w->leden, 1);
        sqlite3_reset(w->leden);
        std::vector<int> nummers;
        while (sqlite3_step(w->personen) == SQLITE_ROW) {
            nummers.push_back(sqlite3_column_int(w->personen, 0));
            som += sqlite3_column_bytes(w->personen, 1) + sqlite3_column_int(w->personen, 2);
        }
        sqlite3_reset(w->personen);
        for (const int nr : nummers) {
            sqlite3_bind_int(w->rating, 1, 1000 + (nr * 7 + (run + 1) % 2) % 1500);
            sqlite3_bind_int(w->rating, 2, nr);
            BondsControleer(sqlite3_step(w->rating), db);
            sqlite3_reset(w->rating);
        }
        BondsControleer(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        const double tijd = bench::ProcessorMs() - begin;
        if (som < 0 || nummers.size() != size_t(Regels))
            throw std::runtime_error("the floor did not find the persons");
        return tijd;
    };
}

void BM_RatinglijstImporteren(benchmark::State& state)
{
    static Ratingclub c;
    bench::Vloerklok vloer = BulkVloer(c.p.db.path());
    const QString lijsten[] = {Ratinglijst(0), Ratinglijst(1)};
    bench::Stopwatch w;
    int n = 0;
    for (auto _ : state) {
        vloer.beurt(state);
        const QString& tekst = lijsten[n++ % 2];
        w.start();
        const bondsbestand::RatingUitkomst gelezen = bondsbestand::LeesRatingbestand(QStringLiteral("20260101KNSB.csv"), tekst);
        bondsbestand::BondsOmgeving o = c.om();
        benchmark::DoNotOptimize(bondsbestand::ImporteerRatings(o, gelezen.ratings, {})->gerate);
        w.stop();
    }
    state.counters["cfloor_ms"] = vloer.ms();
    state.counters["x_cfloor"] = bench::Verhouding(w, vloer);
}
BENCHMARK(BM_RatinglijstImporteren)->Unit(benchmark::kMillisecond)->Iterations(15);

// ---- Held to the rules and to none ----------------------------------------------------------------

constexpr int PerCompetitie = 75, RegelRonden = 35;

// A season of `competities` competitions of 75 members (persons with federation numbers) and 35 rounds, each
// round's results and pairing lines; the last of them a Keizer competition, whose document the Keizer import
// reads into the empty one after it.
struct Regelclub : Bondsclub {
    const int competities, keizerGroep = competities + 1;
    QByteArray keizer;

    explicit Regelclub(int n) : Bondsclub(QStringLiteral("regels.sqlite")), competities(n)
    {
        p.AlgemeneGegevens.Ledenregistratie = true;
        test::ClubBouwer club(p.db, RatingJaar);
        club.samen([this](test::ClubBouwer& b) {
            b.seizoen(keizerGroep).spelers(competities * PerCompetitie);
            for (int g = 1; g <= keizerGroep; ++g) {
                TGroepgegRij c = test::CompetitieInstellingen(QStringLiteral("Competitie %1").arg(g),
                                                              g >= competities ? PuntenSysteem::Keizer : PuntenSysteem::Zwitsers);
                c.MaxAantalRonden = RegelRonden;
                c.LaatstIngevoerdeRonde = g <= competities ? RegelRonden : 0;
                b.competitie(g, c);
                if (g > competities)
                    continue;
                const int eerste = (g - 1) * PerCompetitie + 1;
                b.deelnemers(g, eerste + PerCompetitie - 1, eerste);
                for (int r = 1; r <= RegelRonden; ++r)
                    for (int k = 0; k + 1 < PerCompetitie; k += 2) {
                        const int wit = eerste + (k + r) % PerCompetitie, zwart = eerste + (k + 1 + r) % PerCompetitie;
                        b.partij(g, r, k / 2 + 1, wit, zwart, (k + r) % 3).indeling(g, r, k / 2 + 1, wit, zwart);
                    }
            }
        });
        p.db.exec(QStringLiteral("UPDATE Spelers SET Bondsnummer = CAST(8000000 + Spelernummer AS TEXT)"));
        p.Jaargegevens.Read(p.db, p.sel, p.ClubTeamGegevens);
        p.Competitiegegevens.Read(p.db, p.sel, keizerGroep);
        bondsbestand::BondsOmgeving o = om();
        keizer = bondsbestand::KeizerBestand(*bondsbestand::LeesKeizerDocument(o, competities));
    }

    // The Keizer competition emptied of what the import brought, outside the time measured.
    void LeegKeizer()
    {
        db::Transaction t(p.db);
        for (const char* tabel : {"LedenGrp", "RndUitsl", "AfwReden"})
            p.db.exec(QStringLiteral("DELETE FROM %1 WHERE Jaar = :J AND Groep = :G").arg(QLatin1String(tabel)),
                      {{"J", RatingJaar}, {"G", keizerGroep}});
        t.commit();
    }
};

// The club of `competities` competitions; `eigen` gives a benchmark that grows the club one of its own, so that the
// others measure the club as described whichever ran before them.
Regelclub& DeRegelclub(int competities = 4, bool eigen = false)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<Regelclub>> clubs;
    std::unique_ptr<Regelclub>& c = clubs[{competities, eigen}];
    if (!c)
        c = std::make_unique<Regelclub>(competities);
    return *c;
}

// 50 new members from the federation's list, each run others, into the first competition (of a club of its own,
// which grows by them).
void BM_LedenlijstImportRegels(benchmark::State& state)
{
    Regelclub& c = DeRegelclub(4, true);
    static int volgende = 0; // every run new numbers, repetitions too
    std::vector<bondsbestand::BondsLid> lijst;
    bench::MetEnZonderRegels(
        state, c.p.db, invariant::SeizoensRegels(), RatingJaar,
        [&](const invariant::Regels& regels) {
            bondsbestand::BondsOmgeving o = c.om();
            return bondsbestand::ImporteerLeden(o, lijst, {1}, regels).has_value();
        },
        [&] {
            lijst.clear();
            for (int i = 0; i < 50; ++i, ++volgende) {
                bondsbestand::BondsLid l;
                l.regel = i + 2;
                l.Bondsnummer = QString::number(9000000 + volgende);
                l.Naam = QStringLiteral("Nieuw%1").arg(volgende);
                l.Voorletters = QStringLiteral("N.");
                l.Rating = 1500 + volgende % 500;
                lijst.push_back(l);
            }
        });
}
BENCHMARK(BM_LedenlijstImportRegels)->Unit(benchmark::kMillisecond)->Iterations(10);

// The rating list of 20,000 lines, every run new ratings, as the start ratings of the four competitions.
void BM_RatinglijstImportRegels(benchmark::State& state)
{
    Regelclub& c = DeRegelclub();
    std::vector<bondsbestand::Rating> lijsten[2];
    for (int v = 0; v < 2; ++v)
        lijsten[v] = bondsbestand::LeesRatingbestand(QStringLiteral("20260101KNSB.csv"), Ratinglijst(v)).ratings;
    int n = 0;
    bench::MetEnZonderRegels(
        state, c.p.db, invariant::SeizoensRegels(), RatingJaar,
        [&](const invariant::Regels& regels) {
            bondsbestand::BondsOmgeving o = c.om();
            return bondsbestand::ImporteerRatings(o, lijsten[n++ % 2], {.competities = {1, 2, 3, 4}}, regels).has_value();
        },
        [] {});
}
BENCHMARK(BM_RatinglijstImportRegels)->Unit(benchmark::kMillisecond)->Iterations(10);

// The Keizer file of the season's Keizer competition (75 players, 35 rounds) into an empty one, in a season of
// that competition alone and in one of four competitions: the rules read the whole season, the import one
// competition.
void BM_KeizerImportRegels(benchmark::State& state)
{
    Regelclub& c = DeRegelclub(int(state.range(0)));
    bench::MetEnZonderRegels(
        state, c.p.db, invariant::SeizoensRegels(), RatingJaar,
        [&](const invariant::Regels& regels) {
            bondsbestand::BondsOmgeving o = c.om();
            return bondsbestand::ImporteerKeizer(o, c.keizerGroep, c.keizer, regels).has_value();
        },
        [&] { c.LeegKeizer(); });
}
BENCHMARK(BM_KeizerImportRegels)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(10);

// ---- The pick ------------------------------------------------------------------------------------

// The federation's member list of `aantal` members read into `sessie`; the places of all of them in the file.
std::vector<int> LeesLedenlijst(bondsbestand::LedenImportSessie& sessie, int aantal)
{
    QString tekst = QStringLiteral("Relatienummer;Volledige naam;KNSB-rating\n");
    for (int i = 1; i <= aantal; ++i)
        tekst += QStringLiteral("%1;Naam%2, A.B. (Jan);%3\n").arg(9000000 + i).arg(i).arg(1200 + i % 900);
    if (sessie.LeesBestand(QStringLiteral("LEDENLIJST.csv"), tekst))
        throw std::runtime_error("the member list was refused");
    std::vector<int> allen(static_cast<size_t>(aantal));
    for (int i = 0; i < aantal; ++i)
        allen[size_t(i)] = i;
    return allen;
}

// The federation's member list of `aantal` members read, then all of them picked to import at once (the list
// emptied outside the time measured): whether a name is picked already is one look-up, so 20,000 cost within
// 12 times 2,000.
void BM_BondsledenKiezen(benchmark::State& state)
{
    const int aantal = int(state.range(0));
    // An empty club with the program's texts: the pick reads nothing of the register.
    static const std::unique_ptr<Bondsclub> c = std::make_unique<Bondsclub>(QStringLiteral("kiezen.sqlite"));
    bondsbestand::LedenImportSessie sessie(c->om());
    const std::vector<int> allen = LeesLedenlijst(sessie, aantal);
    for (auto _ : state) {
        sessie.Kies(allen);
        benchmark::DoNotOptimize(sessie.Lijst().size());
        state.PauseTiming();
        if (int(sessie.Lijst().size()) != aantal)
            throw std::runtime_error("not every member was picked");
        sessie.Annuleer();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BondsledenKiezen)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A whole member list of `aantal` picked (outside the time measured), then every other player on it taken out
// of it at once, the first and the last among them: one pass over the list, so 20,000 cost within 12 times 2,000.
void BM_BondsledenVerwijderen(benchmark::State& state)
{
    const int aantal = int(state.range(0));
    static const std::unique_ptr<Bondsclub> c = std::make_unique<Bondsclub>(QStringLiteral("verwijderen.sqlite"));
    bondsbestand::LedenImportSessie sessie(c->om());
    const std::vector<int> allen = LeesLedenlijst(sessie, aantal);
    std::vector<int> weg;
    for (const int i : allen)
        if (i % 2 == 0 || i == aantal - 1)
            weg.push_back(i);
    for (auto _ : state) {
        state.PauseTiming();
        sessie.Annuleer();
        sessie.Kies(allen);
        state.ResumeTiming();
        sessie.Verwijder(weg);
        benchmark::DoNotOptimize(sessie.Lijst().size());
        state.PauseTiming();
        if (sessie.Lijst().size() != allen.size() - weg.size())
            throw std::runtime_error("not every player picked out was taken out");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BondsledenVerwijderen)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
