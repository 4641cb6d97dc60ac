// A club of many seasons for the benchmarks of a club's history and for the test that holds their floors
// to the jobs: each season made from the one before as the program makes it ("Make new season data"),
// its members (some of whom give notice each season, and new ones join) playing two internal competitions
// with every round played (the current season one round short), and its books (bank statements of five
// lines, cash documents of two, the contribution run in every season but the first and the current, whose
// runs are left to the jobs). The jobs measured on it, each a function here, and their floors: the rows
// the job reads, and exactly the rows it changed (cvloer.h).
#pragma once

#include "cvloer.h"
#include "stillediensten.h"

#include "app/state/programma.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <vector>

namespace club::bench {

inline constexpr int LaatsteJaar = 2025;
inline constexpr qint64 TienjarigKas = 1000, TienjarigBank = 1100, TienjarigDebiteuren = 1200;

// The size of the club: its seasons up to LaatsteJaar, its members and competitions, the rounds and
// documents of a season and the members who leave and join at each new season.
struct Omvang {
    int seizoenen = 10;
    int personen = 300, competities = 2, deelnemers = 40, ronden = 30;
    int bankstukken = 1000, kasstukken = 700;
    int wisselingen = 15;
    int eerste() const { return LaatsteJaar - seizoenen + 1; }
};

QDate TienjarigVandaag(int jaar);
void Eis(bool gelukt, const char* wat);

// The first column of every row of `sql` with `waarden` bound, as numbers.
std::vector<int> Getallen(db::Database& db, const QString& sql, const db::Values& waarden);

// The club, made at construction in a folder of its own: `bron` its database, of which the jobs and their
// floors each take a copy (the floors on the job's own file, with no index the job's file lacks).
struct TienjarigeClub {
    Omvang omvang;
    QTemporaryDir dir;
    QString bron;

    explicit TienjarigeClub(const Omvang& o);
};

// A working copy of a club's database, started as the program starts, on
// competition 1 of the current season.
struct Werkkopie {
    struct StilleUi : UserInterface {
        void message(MessageKind, const QString&) override {}
        Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
    };
    TienjarigeClub& club;
    QString pad;
    StilleUi ui;
    test::StilleDiensten diensten;
    Programma p{TProgramma::Schaken, ui};

    Werkkopie(TienjarigeClub& c, const QString& naam);
    ~Werkkopie();
    // The copy on another season of its database.
    void Seizoen(int jaar);
};

// ---- The jobs ----

// Two members' debtors of season `jaar`.
std::vector<int> Betalers(Werkkopie& w, int jaar);
// A bank statement of five lines in season `jaar` through the document session: the two members of
// `relaties` pay, three costs are paid.
void Bankstuk(Werkkopie& w, int jaar, const std::vector<int>& relaties);
// The contribution run of season `jaar`: every member charged.
void Kontributierun(Werkkopie& w, int jaar);
// "Make new season data" from the current season.
void NieuwSeizoen(Werkkopie& w);
// The season's financial document, and that document read back into the season.
QByteArray FinancieelBestand(Werkkopie& w);
void LeesFinancieelBestandIn(Werkkopie& w, const QByteArray& bestand);
// The season's member document, and that document read back into the season.
QByteArray LedenBestand(Werkkopie& w);
void LeesLedenBestandIn(Werkkopie& w, const QByteArray& bestand);
// The number of a new club member, noted as handed out.
void LidnummerUitgegeven(Werkkopie& w);

// The condition "<table> WHERE Jaar = <jaar><verder>" of a part a floor reads (cvloer.h).
QString Seizoensdeel(const char* tabel, const char* verder = "", int jaar = LaatsteJaar);

// A job's floor on a copy of the club's file: the job (after `voor`, outside it) run on a working copy of
// the club's file, what it changed of the file found, then the parts `delen` read and exactly those rows
// written (RijenVloer) on a copy of the file as it stood before the job, `runs` times (`ms` their median);
// `run` makes one more run, so that a benchmark runs the floor in turn with its job (klok.h). The file the
// floor wrote, and the one before the job, are kept for a test.
struct Vloermeting {
    double ms = 0;
    Vloerrun run;
    Wijzigingen wijzigingen;
    QString voor, vloer;
};
Vloermeting MeetVloer(TienjarigeClub& c, const QStringList& delen, const std::function<void(Werkkopie&)>& voor,
                      const std::function<void(Werkkopie&)>& job, int runs = 15);

} // namespace club::bench
