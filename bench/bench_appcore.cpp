// The start-up of the application core: the database check with the season load (OpenDataBase,
// which runs InitJaar), on the database of a new installation and on one that holds ten seasons
// of competitions, results and pairings. The window's services only record that they were asked.
#include "program/shell/databasebestand.h"
#include "program/shell/opstart.h"
#include "seasons/seizoen.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace club;

namespace {

// Every question is answered with Yes at once, so the start-up never waits for a user and takes
// the path that agrees.
struct Stil : UserInterface {
    void message(MessageKind, const QString&) override {}
    Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
};

struct Venster : Diensten {
    int aanroepen = 0;
    // The count is raised before it is returned, so the result is at least 1 and converts to true:
    // the start-up is told that the import was done, though nothing is read.
    bool ImporteerLijstenDialoog() override { return ++aanroepen; }
    bool ImporteerTekstenDialoog() override { return ++aanroepen; }
    void LeesMenu() override { ++aanroepen; }
    void VulBoekingsItems() override { ++aanroepen; }
    void ToonMenus() override { ++aanroepen; }
    void ZetMenuToestand(const MenuToestand&) override { ++aanroepen; }
    void ToonVoorplaat(const QString&) override { ++aanroepen; }
    void Titel() override { ++aanroepen; }
    void ToonHelp(const QString&) override { ++aanroepen; }
    void SorterenIntern(Rangschikking) override { ++aanroepen; }
};

// A fixed day keeps runs comparable whenever they are made. Its year is also the last of the ten
// seasons in TienSeizoenen, so the two must move together.
const QDate Vandaag(2025, 10, 15);

// The database of a new installation, made once.
QString NieuweDatabase(QTemporaryDir& dir)
{
    Mappen m;
    m.DBPath = dir.path() + QStringLiteral("/nieuw/");
    // SQLite makes a missing file but not a missing folder, so the folder has to exist first. A
    // folder of its own keeps this database apart from tien.sqlite and werk.sqlite in the same
    // temporary directory.
    QDir().mkpath(m.DBPath);
    m.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    db::Database db;
    OpenOfMaakDatabase(TProgramma::Schaken, m, db, Vandaag.year());
    return db.path();
}

// Ten seasons 2016..2025, each with four competitions of 30 players and 20 rounds of results and
// pairings, two poules and three club teams with board results; the texts are current.
QString TienSeizoenen(QTemporaryDir& dir, const QString& nieuw)
{
    const QString pad = dir.filePath(QStringLiteral("tien.sqlite"));
    QFile::copy(nieuw, pad);
    Stil ui;
    Programma p(TProgramma::Schaken, ui);
    p.Vandaag = Vandaag;
    p.sel.HuidigeTaal = 1;
    p.db.open(pad, false);
    // One transaction holds all the rows: 24,000 results, 12,000 pairing lines and 2,160 board
    // results. Without it each insert would be a commit of its own and the preparation would take
    // far longer.
    db::Transaction t(p.db);
    VoegVolledigeRijToe(p.db, QStringLiteral("Algemeen"), StandaardAlgemeen(p));
    p.db.exec(QStringLiteral("UPDATE Algemeen SET Maand = 9, TekstVersie = '5560', TekstVersieNL = '5560'"));
    p.db.insertRow(QStringLiteral("Clubgeg"), {{"Clubnaam", QStringLiteral("SV De Toren")}});
    for (int jaar = 2016; jaar <= 2025; ++jaar) {
        QVariantMap j = StandaardJaargeg(jaar);
        j[QStringLiteral("AantalGroepen")] = 4;
        j[QStringLiteral("AantalPoules")] = 2;
        j[QStringLiteral("AantalTeams")] = 3;
        VoegVolledigeRijToe(p.db, QStringLiteral("Jaargeg"), j);
        for (int g = 1; g <= 4; ++g) {
            QVariantMap c = StandaardGroepgeg(jaar, QStringLiteral("groep"));
            c[QStringLiteral("Groep")] = g;
            c[QStringLiteral("LaatstIngevoerdeRonde")] = 19; // one behind: the counters are repaired
            VoegVolledigeRijToe(p.db, QStringLiteral("Groepgeg"), c);
            for (int ronde = 1; ronde <= 20; ++ronde) {
                for (int speler = 1; speler <= 30; ++speler) {
                    // Season, competition and player each have their own digits, so no number is
                    // shared between competitions or seasons: 2018, competition 3, player 12 gives
                    // 2 * 1000 + 300 + 12 = 2312. This holds while a competition has fewer than
                    // 100 players and a season fewer than ten competitions.
                    const int lid = (jaar - 2016) * 1000 + g * 100 + speler;
                    p.db.exec(QStringLiteral("INSERT INTO RndUitsl (Lidnummer, Groep, Ronde, Jaar, WedstrijdType, GeenUitslag) "
                                             "VALUES (:l, :g, :r, :j, 0, 0)"),
                              {{"l", lid}, {"g", g}, {"r", ronde}, {"j", jaar}});
                    // Only odd players get a line, one for each pair: 15 lines a round, with Nr
                    // running 1, 3, 5 up to 29.
                    if (speler % 2)
                        p.db.exec(QStringLiteral("INSERT INTO Indeling (Jaar, Groep, Ronde, Nr) VALUES (:j, :g, :r, :n)"),
                                  {{"j", jaar}, {"g", g}, {"r", ronde}, {"n", speler}});
                }
            }
        }
        for (int poule = 1; poule <= 2; ++poule) {
            QVariantMap pg = StandaardPoulegeg(jaar);
            pg[QStringLiteral("Poule")] = poule;
            VoegVolledigeRijToe(p.db, QStringLiteral("Poulegeg"), pg);
        }
        for (int team = 1; team <= 3; ++team) {
            QVariantMap ct = StandaardClubTeam(jaar);
            ct[QStringLiteral("Team")] = team;
            // Teams 1 and 2 share the first poule and team 3 has the second, which fits the two
            // poules made above.
            ct[QStringLiteral("Poule")] = team == 3 ? 2 : 1;
            VoegVolledigeRijToe(p.db, QStringLiteral("ClubTeam"), ct);
            for (int ronde = 1; ronde <= 9; ++ronde)
                for (int bord = 1; bord <= 8; ++bord)
                    p.db.exec(QStringLiteral("INSERT INTO BrdUitsl (Jaar, Team, Ronde, Bord, GeenUitslag) VALUES (:j, :t, :r, :b, 0)"),
                              {{"j", jaar}, {"t", team}, {"r", ronde}, {"b", bord}});
        }
    }
    t.commit();
    // Committed and closed before the path is handed back, because StartOp copies the file itself
    // and the copy must hold all the rows.
    p.db.close();
    return pad;
}

// The source database is built once, outside the loop. Each pass then starts up on a fresh copy,
// since the start-up can write to it: a second start on the same file would find the counters
// already repaired and measure less work.
void StartOp(benchmark::State& state, bool tienSeizoenen)
{
    QTemporaryDir dir;
    const QString nieuw = NieuweDatabase(dir);
    const QString bron = tienSeizoenen ? TienSeizoenen(dir, nieuw) : nieuw;
    const QString werk = dir.filePath(QStringLiteral("werk.sqlite"));
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy refuses to overwrite, so the copy of the previous pass has to go first. On
        // the first pass there is nothing to remove and the call has no effect.
        QFile::remove(werk);
        QFile::copy(bron, werk);
        Stil ui;
        Venster venster;
        Programma p(TProgramma::Schaken, ui);
        p.Vandaag = Vandaag;
        p.mappen.ProgrammaMap = dir.path() + QLatin1Char('/');
        p.mappen.DBPath = dir.path() + QLatin1Char('/');
        // Opened while the clock stands still, so the time covers OpenDataBase and not the opening
        // of the file.
        p.db.open(werk, false);
        state.ResumeTiming();
        if (!OpenDataBase(p, venster))
            state.SkipWithError("the start-up failed");
        benchmark::DoNotOptimize(p.Jaargegevens.AantalGroepen);
        state.PauseTiming();
        p.db.close();
        // The clock must run again at the end of the body, because the next pass begins by pausing
        // it.
        state.ResumeTiming();
    }
}

// BENCHMARK takes a function with the state as its one parameter, so each kind of database has a
// small function that fills in the choice for StartOp.
void StartOpNieuweDatabase(benchmark::State& state)
{
    StartOp(state, false);
}
BENCHMARK(StartOpNieuweDatabase)->Unit(benchmark::kMillisecond);

void StartOpTienSeizoenen(benchmark::State& state)
{
    StartOp(state, true);
}
BENCHMARK(StartOpTienSeizoenen)->Unit(benchmark::kMillisecond);

} // namespace
