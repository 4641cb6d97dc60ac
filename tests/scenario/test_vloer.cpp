// The floors of the benchmarks of a club's history write exactly the rows their jobs change: on a small
// club of three seasons (members coming and going), what each job changed of the file, compared before
// and after, is what its floor writes on a copy of the file as it stood before the job.
#include "tienjarig.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using namespace club::bench;

TienjarigeClub& KleineClub()
{
    static TienjarigeClub c(Omvang{.seizoenen = 3, .personen = 24, .competities = 2, .deelnemers = 6, .ronden = 3, .bankstukken = 8, .kasstukken = 4,
                                   .wisselingen = 3});
    return c;
}

void Voer(const QString& pad, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(pad.toUtf8().constData(), &db), SQLITE_OK);
    char* fout = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &fout);
    const std::string f = fout ? fout : "";
    sqlite3_free(fout);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << f;
}

// What a job changed: a row updated is found by its unique key (without one, by its place in the file), a row
// deleted and inserted again with the same values is no change.
TEST(ScenarioVloer, VindtDeRijenDieEenTaakWijzigde)
{
    QTemporaryDir dir;
    const QString voor = dir.filePath(QStringLiteral("voor.sqlite")), na = dir.filePath(QStringLiteral("na.sqlite")),
                  vloer = dir.filePath(QStringLiteral("vloer.sqlite"));
    Voer(voor, "CREATE TABLE T (Nr INTEGER, Naam TEXT, Bedrag REAL); CREATE UNIQUE INDEX T_Nr ON T (Nr);"
               "CREATE TABLE Z (A INTEGER, B TEXT);"
               "INSERT INTO T VALUES (1, 'een', 1.5), (2, 'twee', NULL), (3, 'drie', 3), (4, 'vier', 4);"
               "INSERT INTO Z VALUES (1, 'x'), (1, 'x'), (2, 'y'), (4, 'v');");
    KopieerDatabase(voor, na);
    Voer(na, "UPDATE T SET Bedrag = 2.25 WHERE Nr = 2; DELETE FROM T WHERE Nr IN (3, 4); INSERT INTO T VALUES (4, 'vier', 4), (5, 'vijf', NULL);"
             "UPDATE Z SET B = 'z' WHERE rowid = 2; DELETE FROM Z WHERE A = 2; INSERT INTO Z VALUES (3, 'w');");
    const Wijzigingen w = VergelijkDatabases(voor, na);
    EXPECT_EQ(w.regels(), QStringList({QStringLiteral("T + (5|'vijf'|NULL)"), QStringLiteral("T - (3|'drie'|f3)"),
                                       QStringLiteral("T ~ (2|'twee'|NULL) -> (2|'twee'|f2.25)"), QStringLiteral("Z + (3|'w')"),
                                       QStringLiteral("Z - (2|'y')"), QStringLiteral("Z ~ (1|'x') -> (1|'z')")}));
    // The floor writes them on a copy of the file before, and after a run undone and made again the
    // copy holds what the job left.
    KopieerDatabase(voor, vloer);
    RijenVloer(vloer, {QStringLiteral("T WHERE Nr > 1")}, w, 3);
    EXPECT_EQ(VergelijkDatabases(voor, vloer).regels(), w.regels());
    EXPECT_TRUE(VergelijkDatabases(na, vloer).regels().isEmpty());
    // Run by run, as a benchmark runs a floor in turn with its job, with other work between the runs: after
    // each the copy holds what the job left.
    const QString perRun = dir.filePath(QStringLiteral("perrun.sqlite"));
    KopieerDatabase(voor, perRun);
    const Vloerrun run = RijenVloerRun(perRun, {QStringLiteral("T WHERE Nr > 1")}, w);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(run(), 0);
        EXPECT_TRUE(VergelijkDatabases(na, perRun).regels().isEmpty());
    }
}

// The two sides of a ratio are medians of their runs, and their ratio the median of the pairs' ratios (two
// runs made one beside the other share the host's pace); a floor run in turn with a job takes at least
// fifteen runs in all, at least one before each iteration.
TEST(ScenarioVloer, MedianenEnVloerbeurten)
{
    const struct {
        std::vector<double> tijden;
        double mediaan;
    } medianen[] = {{{}, 0}, {{7}, 7}, {{5, 1, 3}, 3}, {{4, 1, 3, 2}, 2.5}, {{1, 90, 2, 3, 2}, 2}, {{9, 9, 1, 1}, 5}};
    for (const auto& m : medianen)
        EXPECT_DOUBLE_EQ(Mediaan(m.tijden), m.mediaan) << ::testing::PrintToString(m.tijden);
    const struct {
        std::vector<double> job, vloer;
        double verhouding;
    } verhoudingen[] = {
        {{}, {}, 0},
        {{6, 2, 9}, {3, 1, 3}, 2},
        // The host slows down halfway: the medians of the two sides fall on different paces, the pairs do not.
        {{10, 10, 10, 20, 20}, {5, 5, 10, 10, 10}, 2},
        // Pairs as far as the shorter side goes; a floor's run of no time left out.
        {{4, 4, 4, 90}, {2, 2, 0}, 2},
    };
    for (const auto& v : verhoudingen)
        EXPECT_DOUBLE_EQ(MediaanVerhouding(v.job, v.vloer), v.verhouding) << ::testing::PrintToString(v.job);
    const std::pair<long long, int> beurten[] = {{0, 15}, {1, 15}, {3, 5}, {4, 4}, {9, 2}, {15, 1}, {200, 1}};
    for (const auto& [iteraties, runs] : beurten)
        EXPECT_EQ(VloerrunsPerIteratie(iteraties), runs) << iteraties;
}

// Each job of the books on the club of three seasons: its floor writes the rows the job changed (a write in the
// first season carries into the two that follow; a document read back as it was made changes none).
TEST(ScenarioVloer, SchrijftPreciesDeRijenVanDeTaak)
{
    TienjarigeClub& c = KleineClub();
    const int eerste = c.omvang.eerste();
    QByteArray bestand;
    std::vector<int> betalers;
    struct Taak {
        const char* naam;
        std::function<void(Werkkopie&)> voor, job;
        bool wijzigt = true;
    };
    const Taak taken[] = {
        {"bank document, current season", [&](Werkkopie& w) { betalers = Betalers(w, LaatsteJaar); },
         [&](Werkkopie& w) { Bankstuk(w, LaatsteJaar, betalers); }},
        {"bank document, first season", [&](Werkkopie& w) { betalers = Betalers(w, eerste); }, [&](Werkkopie& w) { Bankstuk(w, eerste, betalers); }},
        {"contribution run, current season", [](Werkkopie&) {}, [](Werkkopie& w) { Kontributierun(w, LaatsteJaar); }},
        {"contribution run, first season", [&](Werkkopie& w) { w.Seizoen(eerste); }, [&](Werkkopie& w) { Kontributierun(w, eerste); }},
        {"new season", [](Werkkopie&) {}, [](Werkkopie& w) { NieuwSeizoen(w); }},
        {"financial import", [&](Werkkopie& w) { bestand = FinancieelBestand(w); }, [&](Werkkopie& w) { LeesFinancieelBestandIn(w, bestand); }, false},
        {"member import", [&](Werkkopie& w) { bestand = LedenBestand(w); }, [&](Werkkopie& w) { LeesLedenBestandIn(w, bestand); }, false},
        {"member number", [](Werkkopie&) {}, [](Werkkopie& w) { LidnummerUitgegeven(w); }},
    };
    for (const Taak& t : taken) {
        SCOPED_TRACE(t.naam);
        const Vloermeting m = MeetVloer(c, {Seizoensdeel("Leden")}, t.voor, t.job, 2);
        EXPECT_EQ(m.wijzigingen.rijen() > 0, t.wijzigt);
        EXPECT_EQ(VergelijkDatabases(m.voor, m.vloer).regels(), m.wijzigingen.regels());
    }
}

} // namespace
