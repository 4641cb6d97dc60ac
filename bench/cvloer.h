// The physical floor of the speed goals: the rows a job reads and writes, moved with SQLite's own
// C interface on a connection of its own, every statement prepared once and the writes in one
// transaction. Each job's rows are named at its function; a benchmark reports its time as a ratio
// to this floor ("x_cfloor") next to the floor it had before ("x_floor": the same rows through
// the data layer). Times are processor times (klok.h). Each floor is to be had as a run that can be
// made again at any moment (a Vloerrun, klok.h), so that a benchmark runs it in turn with its job, and
// as the median of 15 such runs.
#pragma once

#include "klok.h"

#include <QString>
#include <QByteArray>
#include <QStringList>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace club::bench {

class CVloer {
public:
    explicit CVloer(const QString& pad);
    ~CVloer();
    CVloer(const CVloer&) = delete;
    CVloer& operator=(const CVloer&) = delete;

    // The recalculation of competition `groep` of season `jaar` up to round `ronde`.
    // Reads:  the participants (LedenGrp with their Leden and Spelers rows), their results up
    //         to the next round (RndUitsl) and the competition's absence reasons (AfwReden).
    // Writes: the competition's standings rows (Afgelint), deleted and inserted again with every
    //         column; the points and rating of the result rows of round `bijgewerkt` (none for 0);
    //         the competition's row (Groepgeg: its recalculation flag).
    // The median of 15 runs, in milliseconds of processor time. The runs keep the connection open.
    double Herberekening(int jaar, int groep, int ronde, int bijgewerkt) { return Mediaan(HerberekeningRun(jaar, groep, ronde, bijgewerkt)); }
    Vloerrun HerberekeningRun(int jaar, int groep, int ronde, int bijgewerkt);

    // Storing round `ronde` with its recalculation, in one transaction.
    // Writes: the round's result rows (RndUitsl) and pairing rows (Indeling), deleted and
    //         inserted again; the round's date row (Rondedat) and the competition's row (Groepgeg);
    //         then what Herberekening(jaar, groep, ronde, ronde) reads and writes.
    double RondeMetHerberekening(int jaar, int groep, int ronde) { return Mediaan(RondeMetHerberekeningRun(jaar, groep, ronde)); }
    Vloerrun RondeMetHerberekeningRun(int jaar, int groep, int ronde);

    // The round's lists of competition `groep` up to round `ronde`.
    // Reads:  the standings rows with the participant and person of each (Afgelint with LedenGrp,
    //         Leden and Spelers, every column), the participants' results up to the round
    //         (RndUitsl) and the participants who stopped (LedenGrp).
    double RondeLijsten(int jaar, int groep, int ronde) { return Mediaan(RondeLijstenRun(jaar, groep, ronde)); }
    Vloerrun RondeLijstenRun(int jaar, int groep, int ronde);

private:
    struct Staat;
    std::shared_ptr<Staat> s_;
};

// The floor of a job that reads, or replaces, whole sets of rows: each of `delen` ("<table> WHERE
// <condition>", or "<columns> FROM <table> WHERE <condition>" for a part only read) read and every
// value kept; with `schrijf` the rows of the whole-row parts then deleted and inserted again, all in one
// transaction, committed as the job's own writes are. The median of 15 runs, in milliseconds of
// processor time; or one run at a time.
double RijenVloer(const QString& pad, const QStringList& delen, bool schrijf);
Vloerrun RijenVloerRun(const QString& pad, const QStringList& delen, bool schrijf);

// What a job changed of a database: its file compared, table by table, before and after the job. A row
// found whole in both is unchanged; of the rest, a row whose unique key (a table's first unique index)
// is found on both sides was updated (in a table without one, a row whose place, its rowid, is), and the
// others were deleted or inserted. Rows are kept with every
// column by their types; the deleted and updated ones with their place (rowid) in the file before.
struct VloerWaarde {
    int soort = 5; // SQLITE_NULL
    long long geheel = 0;
    double reeel = 0;
    std::string tekst; // text or blob
    bool operator==(const VloerWaarde&) const = default;
};
using VloerRij = std::vector<VloerWaarde>;
struct TabelWijzigingen {
    std::vector<std::string> kolommen;
    std::vector<std::pair<long long, VloerRij>> verwijderd; // by their places before
    std::vector<std::pair<long long, VloerRij>> ingevoegd;  // by their places after
    struct Bijgewerkt {
        long long rowid = 0;
        VloerRij voor, na;
    };
    std::vector<Bijgewerkt> bijgewerkt;
};
struct Wijzigingen {
    std::map<std::string, TabelWijzigingen> tabellen; // only the tables with a change
    size_t rijen() const;
    // One line a changed row ("<table> - …", "+ …", "~ … -> …"), sorted: two jobs that changed the
    // same rows give the same lines, wherever in the file they put them.
    QStringList regels() const;
};
Wijzigingen VergelijkDatabases(const QString& voor, const QString& na);

// A copy of a database page by page (SQLite's backup), so that every row keeps its place in the file.
void KopieerDatabase(const QString& van, const QString& naar);

// The floor of a job that changes rows: each of `delen` read as RijenVloer reads it, then exactly the
// rows `wijzigingen` names written (the deleted ones deleted and the updated ones updated by their
// place, the inserted ones inserted), in one transaction. Run on a copy of the file as it was before the
// job; before each run but the first the writes are undone outside the clock, so the file ends as
// the job left it. The median of `runs` runs, in milliseconds of processor time; or one run at a time
// (the run keeps its own copy of `wijzigingen`).
double RijenVloer(const QString& pad, const QStringList& delen, const Wijzigingen& wijzigingen, int runs = VloerRuns);
Vloerrun RijenVloerRun(const QString& pad, const QStringList& delen, const Wijzigingen& wijzigingen);

// The floor of the files a job writes: the same bytes written with plain stdio in folder `map`, each
// file as the program writes one, so that the folder holds the old file or the new one and never half of
// one: written whole under a name of its own beside it, closed and renamed over it. Add it to the rows'
// floor of the same job. The median of 15 runs, in milliseconds of processor time; or one run at a time.
struct VloerBestand {
    QString naam;
    QByteArray inhoud;
};
double BestandenVloer(const QString& map, const std::vector<VloerBestand>& bestanden);
Vloerrun BestandenVloerRun(const QString& map, const std::vector<VloerBestand>& bestanden);

} // namespace club::bench
