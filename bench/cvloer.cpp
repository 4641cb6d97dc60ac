// The physical floor with SQLite's C interface.
#include "cvloer.h"

#include "klok.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace club::bench {

namespace {

// One value as SQLite gives it, kept to be written again.
struct Waarde {
    // The SQLite type code, which tells which of the fields below counts; the other ones stay at
    // their defaults.
    int soort = SQLITE_NULL;
    sqlite3_int64 geheel = 0;
    double reeel = 0;
    std::string tekst;
};
using Rij = std::vector<Waarde>;

// One prepared statement, finalized with its object. It cannot be copied, since two owners would
// finalize the same statement. Bindings survive a reset, so a key bound once with sleutel() serves
// each later run.
class Opdracht {
public:
    Opdracht(sqlite3* db, const char* sql) : db_(db)
    {
        // The flag tells SQLite that the statement will be kept for long. When preparing fails no
        // statement is left behind, so the throw from the constructor leaks nothing.
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Opdracht() { sqlite3_finalize(s_); }
    Opdracht(const Opdracht&) = delete;
    Opdracht& operator=(const Opdracht&) = delete;

    sqlite3_stmt* operator*() const { return s_; }
    // Binds the season, competition and round as ?1, ?2 and ?3 (as far as the statement has them).
    Opdracht& sleutel(int jaar, int groep, int ronde = 0)
    {
        // SQLite refuses to bind to a statement that is halfway through its rows, hence the reset
        // first.
        sqlite3_reset(s_);
        // Binding past the last parameter is an error, so a statement with only ?1 and ?2 gets the
        // season and the competition and the round is dropped.
        const int n = sqlite3_bind_parameter_count(s_);
        const int w[] = {jaar, groep, ronde};
        for (int i = 0; i < std::min(n, 3); ++i)
            sqlite3_bind_int(s_, i + 1, w[i]);
        return *this;
    }
    // Runs a write once and makes it ready for the next. The step's result is kept before the
    // reset, and a row coming back counts as success too.
    void klaar()
    {
        const int rc = sqlite3_step(s_);
        sqlite3_reset(s_);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    void bind(int i, const Waarde& w)
    {
        switch (w.soort) {
        case SQLITE_INTEGER: sqlite3_bind_int64(s_, i, w.geheel); break;
        case SQLITE_FLOAT: sqlite3_bind_double(s_, i, w.reeel); break;
        // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the value must stay in
        // place until the statement has been stepped.
        case SQLITE_TEXT: sqlite3_bind_text(s_, i, w.tekst.data(), int(w.tekst.size()), SQLITE_STATIC); break;
        default: sqlite3_bind_null(s_, i); break;
        }
    }
    // Reads every column of every row by its type, as a reader does; the sum keeps it from being
    // left out.
    size_t lees()
    {
        size_t n = 0;
        while (sqlite3_step(s_) == SQLITE_ROW) {
            const int k = sqlite3_column_count(s_);
            for (int i = 0; i < k; ++i) {
                switch (sqlite3_column_type(s_, i)) {
                case SQLITE_INTEGER: n += size_t(sqlite3_column_int64(s_, i)); break;
                case SQLITE_FLOAT: n += size_t(sqlite3_column_double(s_, i)); break;
                case SQLITE_TEXT:
                    // The first byte is touched as well as the length; for an empty text that byte
                    // is the closing zero, which adds nothing.
                    n += size_t(*sqlite3_column_text(s_, i));
                    n += size_t(sqlite3_column_bytes(s_, i));
                    break;
                // NULL has nothing to fetch but still counts for one.
                default: ++n; break;
                }
            }
        }
        sqlite3_reset(s_);
        return n;
    }
    // Copies the rows of the bound statement, because the pointers SQLite gives for a column are
    // valid only until the next step. The statement is reset afterwards, with its key still bound.
    std::vector<Rij> bewaar()
    {
        std::vector<Rij> rijen;
        while (sqlite3_step(s_) == SQLITE_ROW) {
            Rij r(size_t(sqlite3_column_count(s_)));
            for (int i = 0; i < int(r.size()); ++i) {
                Waarde& w = r[size_t(i)];
                w.soort = sqlite3_column_type(s_, i);
                if (w.soort == SQLITE_INTEGER)
                    w.geheel = sqlite3_column_int64(s_, i);
                else if (w.soort == SQLITE_FLOAT)
                    w.reeel = sqlite3_column_double(s_, i);
                else if (w.soort == SQLITE_TEXT)
                    w.tekst.assign(reinterpret_cast<const char*>(sqlite3_column_text(s_, i)), size_t(sqlite3_column_bytes(s_, i)));
            }
            rijen.push_back(std::move(r));
        }
        sqlite3_reset(s_);
        return rijen;
    }

private:
    // Borrowed for its error messages; the connection is closed elsewhere.
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
};

// A floor's prepared work: `doe(werk)` timed at each run, `werk` and the connection it was prepared on
// (`houder`) kept as long as the run is.
template <class T, class F>
Vloerrun AlsRun(std::shared_ptr<void> houder, std::shared_ptr<T> werk, F doe)
{
    // The statements were prepared before this point, so the time covers only the work itself.
    // Copies of the run share one `werk`, and with it the same statements.
    return [houder = std::move(houder), werk = std::move(werk), doe]() {
        const double begin = ProcessorMs();
        doe(*werk);
        return ProcessorMs() - begin;
    };
}

// For three columns this gives VALUES (?,?,?), whose parameters count from 1 in the table's column
// order, the order in which SELECT * returned the values.
std::string Invoegen(const char* tabel, size_t kolommen)
{
    std::string sql = std::string("INSERT INTO ") + tabel + " VALUES (";
    for (size_t i = 0; i < kolommen; ++i)
        sql += i ? ",?" : "?";
    return sql + ")";
}

// Rows of a table kept before the floor is timed, written again (deleted and inserted) in it.
// Without key columns the rows are deleted with the condition that selected them; with them
// each row is deleted by its key, as a table whose condition no index serves is best written.
struct Herschrijven {
    std::unique_ptr<Opdracht> wis, voegToe;
    std::vector<Rij> rijen;
    // Empty means that the rows are deleted together by the condition; otherwise entry k is the
    // place of the value bound as ?k+1 in the delete.
    std::vector<int> sleutels; // the key columns' places in a row

    Herschrijven(sqlite3* db, const char* tabel, const char* waar, int jaar, int groep, int ronde,
                 std::vector<std::string> sleutelKolommen = {})
    {
        // Needed only in this constructor, first for the rows and then for the names and the
        // number of the table's columns.
        Opdracht lees(db, (std::string("SELECT * FROM ") + tabel + " WHERE " + waar).c_str());
        rijen = lees.sleutel(jaar, groep, ronde).bewaar();
        std::string wisWaar = waar;
        if (!sleutelKolommen.empty()) {
            wisWaar.clear();
            for (size_t k = 0; k < sleutelKolommen.size(); ++k) {
                // Finds each key column's place by its name, ignoring case as SQLite does for
                // names.
                for (int i = 0; i < sqlite3_column_count(*lees); ++i)
                    if (sqlite3_stricmp(sqlite3_column_name(*lees, i), sleutelKolommen[k].c_str()) == 0)
                        sleutels.push_back(i);
                // The keys Lidnummer and Groep give "Lidnummer = ?1 AND Groep = ?2", numbered in
                // the same order as `sleutels`.
                wisWaar += (k ? " AND " : "") + sleutelKolommen[k] + " = ?" + std::to_string(k + 1);
            }
        }
        wis = std::make_unique<Opdracht>(db, (std::string("DELETE FROM ") + tabel + " WHERE " + wisWaar).c_str());
        voegToe = std::make_unique<Opdracht>(db, Invoegen(tabel, size_t(sqlite3_column_count(*lees))).c_str());
        // The condition's key is bound here once and stays bound over the resets. In the other
        // mode the delete gets its values row by row in schrijf().
        if (sleutels.empty())
            wis->sleutel(jaar, groep, ronde);
    }
    // Leaves the table with the rows that were kept at the start, so the next run finds the same
    // work again.
    void schrijf()
    {
        // All the rows must be gone before the first goes back in, or the delete would take the
        // new ones with it.
        if (sleutels.empty())
            wis->klaar();
        for (const Rij& r : rijen) {
            // By key each row is deleted just before it is inserted again, so a unique key is free
            // by the time the row returns.
            if (!sleutels.empty()) {
                for (size_t k = 0; k < sleutels.size(); ++k)
                    wis->bind(int(k) + 1, r[size_t(sleutels[k])]);
                wis->klaar();
            }
            for (size_t i = 0; i < r.size(); ++i)
                voegToe->bind(int(i) + 1, r[i]);
            voegToe->klaar();
        }
    }
};

} // namespace

struct CVloer::Staat {
    sqlite3* db = nullptr;
    // sqlite3_close_v2 puts off the real close while statements are still open, so it does not
    // matter whether a run lets go of its statements or of this connection first. A null
    // connection is accepted as well.
    ~Staat() { sqlite3_close_v2(db); }
};

CVloer::CVloer(const QString& pad) : s_(std::make_shared<Staat>())
{
    // SQLite usually hands back a connection even when opening fails. It is already stored in s_,
    // so the throw still closes it.
    if (sqlite3_open_v2(pad.toUtf8().constData(), &s_->db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("the floor cannot open the database");
    // Waits up to five seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(s_->db, 5000);
}

// The connection may outlive this object, since each run made from it holds s_ too.
CVloer::~CVloer() = default;

namespace {

// What a recalculation reads and writes, prepared once.
struct Herberekenen {
    // The connection on which the statements below were prepared.
    sqlite3* db;
    Opdracht deelnemers, uitslagen, redenen, rondeRijen, bijwerken, competitie;
    Herschrijven stand;
    // Rows of one round, updated with the values they already have; empty when no round is to be
    // updated.
    std::vector<Rij> bijgewerkt;

    // rondeRijen selects its eight columns in the order of the parameters ?1 to ?8 of bijwerken,
    // so that schrijf() can bind a kept row by position. A change to one list needs the same
    // change in the other. The standings rows are deleted by member and competition rather than by
    // the season's condition.
    Herberekenen(sqlite3* d, int jaar, int groep, int ronde, int bijgewerkteRonde)
        : db(d),
          deelnemers(d, "SELECT g.*, l.Spelernummer AS LidSpelernummer, l.TypeLid, s.Spelernummer AS PersoonNummer, "
                        "s.Naam, s.Voornaam FROM LedenGrp g JOIN Leden l ON l.LidNummer = g.LidNummer "
                        "LEFT JOIN Spelers s ON s.Spelernummer = l.Spelernummer "
                        "WHERE g.Jaar = ?1 AND g.Groep = ?2 ORDER BY g.LidNummer"),
          uitslagen(d, "SELECT * FROM RndUitsl WHERE Groep = ?2 AND Ronde <= ?3 AND Lidnummer IN "
                       "(SELECT LidNummer FROM LedenGrp WHERE Jaar = ?1 AND Groep = ?2) "
                       "ORDER BY Lidnummer, Ronde, WedstrijdType"),
          redenen(d, "SELECT RedenNr, Punten FROM AfwReden WHERE Jaar = ?1 AND Groep = ?2"),
          rondeRijen(d, "SELECT Punten, VoorlopigePunten, BordPunten, Rating, Lidnummer, Groep, Ronde, WedstrijdType "
                        "FROM RndUitsl WHERE Jaar = ?1 AND Groep = ?2 AND Ronde = ?3"),
          bijwerken(d, "UPDATE RndUitsl SET Punten = ?1, VoorlopigePunten = ?2, BordPunten = ?3, Rating = ?4 "
                       "WHERE Lidnummer = ?5 AND Groep = ?6 AND Ronde = ?7 AND WedstrijdType = ?8"),
          competitie(d, "UPDATE Groepgeg SET Sorteren = 0 WHERE Jaar = ?1 AND Groep = ?2"),
          stand(d, "Afgelint", "Jaar = ?1 AND Groep = ?2", jaar, groep, 0, {"Lidnummer", "Groep"})
    {
        deelnemers.sleutel(jaar, groep);
        // Reads one round further than `ronde`: for round 10 the rows of rounds 1 to 11.
        uitslagen.sleutel(jaar, groep, ronde + 1);
        redenen.sleutel(jaar, groep);
        competitie.sleutel(jaar, groep);
        // Zero means that no round's rows are updated; schrijf() then writes just the standings
        // and the competition's row.
        if (bijgewerkteRonde > 0)
            bijgewerkt = rondeRijen.sleutel(jaar, groep, bijgewerkteRonde).bewaar();
    }

    // The three reads go to the end and reset themselves, so no read is still open when the writes
    // begin.
    size_t lees() { return deelnemers.lees() + uitslagen.lees() + redenen.lees(); }
    // Writes the standings, then the round's points, and last clears the Sorteren mark of the
    // competition.
    void schrijf()
    {
        stand.schrijf();
        for (const Rij& r : bijgewerkt) {
            for (size_t i = 0; i < r.size(); ++i)
                bijwerken.bind(int(i) + 1, r[i]);
            bijwerken.klaar();
        }
        competitie.klaar();
    }
};

// For statements that return nothing of interest, such as the BEGIN and COMMIT around each run.
void Voer(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

} // namespace

// One transaction holds the reads and the writes, so a run pays for a single commit. The rows go
// back with the values read during preparation, which lets the run be repeated.
Vloerrun CVloer::HerberekeningRun(int jaar, int groep, int ronde, int bijgewerkt)
{
    sqlite3* db = s_->db;
    struct Werk {
        Herberekenen h;
        // Volatile, so that the sum, and with it the reads behind it, cannot be left out.
        volatile size_t som = 0;
    };
    // Herberekenen can be neither copied nor moved, as its statements cannot. The braces build it
    // straight in its place inside Werk.
    auto werk = std::shared_ptr<Werk>(new Werk{Herberekenen(db, jaar, groep, ronde, bijgewerkt)});
    return AlsRun(s_, werk, [db](Werk& w) {
        Voer(db, "BEGIN");
        w.som = w.som + w.h.lees();
        w.h.schrijf();
        Voer(db, "COMMIT");
    });
}

// Enters a round and recalculates in the same transaction: the round's results, pairing and date
// are rewritten, the competition's row is marked, and then the work of HerberekeningRun follows.
Vloerrun CVloer::RondeMetHerberekeningRun(int jaar, int groep, int ronde)
{
    sqlite3* db = s_->db;
    struct Werk {
        // The results go by their four key columns, row by row; the pairing and the date are
        // deleted by the condition at once.
        Herschrijven uitslagen, indeling, datum;
        Opdracht competitie;
        Herberekenen h;
        volatile size_t som = 0;
        // `ronde` goes to Herberekenen twice: as the round up to which it reads and as the round
        // whose rows it updates.
        Werk(sqlite3* db, int jaar, int groep, int ronde)
            : uitslagen(db, "RndUitsl", "Jaar = ?1 AND Groep = ?2 AND Ronde = ?3", jaar, groep, ronde,
                        {"Lidnummer", "Groep", "Ronde", "WedstrijdType"}),
              indeling(db, "Indeling", "Jaar = ?1 AND Groep = ?2 AND Ronde = ?3", jaar, groep, ronde),
              datum(db, "Rondedat", "Jaar = ?1 AND Groep = ?2 AND Ronde = ?3", jaar, groep, ronde),
              competitie(db, "UPDATE Groepgeg SET LaatstIngevoerdeRonde = ?3, LaatstIngedeeldeRonde = ?3, Sorteren = 1 "
                             "WHERE Jaar = ?1 AND Groep = ?2"),
              h(db, jaar, groep, ronde, ronde)
        {
            // The round is bound once as ?3 and fills both the last entered and the last paired
            // round.
            competitie.sleutel(jaar, groep, ronde);
        }
    };
    return AlsRun(s_, std::make_shared<Werk>(db, jaar, groep, ronde), [db](Werk& w) {
        Voer(db, "BEGIN");
        w.uitslagen.schrijf();
        w.indeling.schrijf();
        w.datum.schrijf();
        // Sets Sorteren to 1; the recalculation below puts it back to 0 before the commit.
        w.competitie.klaar();
        w.som = w.som + w.h.lees();
        w.h.schrijf();
        Voer(db, "COMMIT");
    });
}

// Reads what the lists of a round need and writes nothing: the standings with their members and
// persons, the results, and the members who no longer play.
Vloerrun CVloer::RondeLijstenRun(int jaar, int groep, int ronde)
{
    sqlite3* db = s_->db;
    struct Werk {
        Opdracht stand, uitslagen, gestopt;
        volatile size_t som = 0;
        explicit Werk(sqlite3* db)
            : stand(db, "SELECT a.*, g.*, s.* FROM Afgelint a "
                        "JOIN LedenGrp g ON g.LidNummer = a.Lidnummer AND g.Groep = a.Groep AND g.Jaar = a.Jaar "
                        "JOIN Leden l ON l.LidNummer = a.Lidnummer LEFT JOIN Spelers s ON s.Spelernummer = l.Spelernummer "
                        "WHERE a.Jaar = ?1 AND a.Groep = ?2 ORDER BY a.RangNummerIntern"),
              uitslagen(db, "SELECT * FROM RndUitsl WHERE Groep = ?2 AND Ronde <= ?3 AND Lidnummer IN "
                            "(SELECT LidNummer FROM LedenGrp WHERE Jaar = ?1 AND Groep = ?2) "
                            "ORDER BY Lidnummer, Ronde, WedstrijdType"),
              gestopt(db, "SELECT LidNummer FROM LedenGrp WHERE Jaar = ?1 AND Groep = ?2 AND Speelt = 0")
        {
        }
    };
    auto werk = std::make_shared<Werk>(db);
    // The keys are bound once, outside the timed part; lees() resets the statements but leaves the
    // bindings.
    werk->stand.sleutel(jaar, groep);
    // Here the results stop at `ronde` itself, where the same query in a recalculation goes one
    // round further.
    werk->uitslagen.sleutel(jaar, groep, ronde);
    werk->gestopt.sleutel(jaar, groep);
    return AlsRun(s_, werk, [db](Werk& w) {
        // One transaction around the three reads, so they see the same state of the file and the
        // read lock is taken once.
        Voer(db, "BEGIN");
        w.som = w.som + w.stand.lees() + w.uitslagen.lees() + w.gestopt.lees();
        Voer(db, "COMMIT");
    });
}

namespace {

// Accepts the three results that are no error, so it serves for preparing, executing and resetting
// alike.
void Controleer(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// Value `i` of the row into `w`, which keeps the room its text had.
void Neem(sqlite3_stmt* s, int i, VloerWaarde& w)
{
    // Only the field that goes with this kind is written. The others may still hold what an
    // earlier row left there.
    w.soort = sqlite3_column_type(s, i);
    if (w.soort == SQLITE_INTEGER)
        w.geheel = sqlite3_column_int64(s, i);
    else if (w.soort == SQLITE_FLOAT)
        w.reeel = sqlite3_column_double(s, i);
    else if (w.soort == SQLITE_TEXT || w.soort == SQLITE_BLOB) {
        // SQLite gives a null pointer for a blob of length zero, and a string may not be assigned
        // from null even for zero bytes.
        const char* b = static_cast<const char*>(sqlite3_column_blob(s, i));
        w.tekst.assign(b ? b : "", size_t(sqlite3_column_bytes(s, i)));
    }
}

// A fresh value for a reader that keeps its rows, where Neem writes over a value that is used
// again.
VloerWaarde WaardeVan(sqlite3_stmt* s, int i)
{
    VloerWaarde w;
    Neem(s, i, w);
    return w;
}

// Text and blobs are bound without a copy, so `w` must not change or go before the statement has
// been stepped. The callers bind from rows they keep for the whole run.
void Bind(sqlite3_stmt* s, int i, const VloerWaarde& w)
{
    switch (w.soort) {
    case SQLITE_INTEGER: sqlite3_bind_int64(s, i, w.geheel); break;
    case SQLITE_FLOAT: sqlite3_bind_double(s, i, w.reeel); break;
    case SQLITE_TEXT: sqlite3_bind_text(s, i, w.tekst.data(), int(w.tekst.size()), SQLITE_STATIC); break;
    case SQLITE_BLOB: sqlite3_bind_blob(s, i, w.tekst.data(), int(w.tekst.size()), SQLITE_STATIC); break;
    default: sqlite3_bind_null(s, i); break;
    }
}

// A floor's statements, each prepared once and finalized with it.
class Opdrachten {
public:
    explicit Opdrachten(sqlite3* db) : db_(db) {}
    // Must come before the connection closes: sqlite3_close refuses a connection that still has
    // statements.
    ~Opdrachten()
    {
        for (sqlite3_stmt* s : alle_)
            sqlite3_finalize(s);
    }
    Opdrachten(const Opdrachten&) = delete;
    Opdrachten& operator=(const Opdrachten&) = delete;

protected:
    sqlite3_stmt* Maak(const std::string& sql)
    {
        sqlite3_stmt* s = nullptr;
        Controleer(sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr), db_);
        // Owned from here on. When a later statement fails in a derived constructor, this base is
        // complete and still finalizes the ones already made.
        alle_.push_back(s);
        return s;
    }
    // A write, stepped and reset.
    void Stap(sqlite3_stmt* s)
    {
        // The result is kept over the reset, which leaves the statement ready for its next row.
        // Only SQLITE_DONE will do, so a write that returns a row is refused, unlike in
        // Opdracht::klaar().
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(std::string("the floor's write failed: ") + sqlite3_errmsg(db_));
    }

    sqlite3* db_;

private:
    std::vector<sqlite3_stmt*> alle_;
};

} // namespace

namespace {

// The parts a floor reads ("<table> WHERE ...", or "<columns> FROM <table> WHERE ..."), each statement prepared once,
// as a job keeps its own; every value of a run kept in a store of the reader's, each value in its place written over
// by the next run, as a job holds what it read in what it read it into before.
class Delenlezer : Opdrachten {
public:
    Delenlezer(sqlite3* db, const QStringList& delen, bool schrijf) : Opdrachten(db)
    {
        for (const QString& deel : delen) {
            // The part up to the first space is the table's name in the whole-row form, and it is
            // used only for the insert of that form.
            const std::string d = deel.toStdString(), tabel = d.substr(0, d.find(' '));
            // "<columns> FROM <table> WHERE ...": the FROM before the condition (which may hold a sub-query's own).
            const qsizetype van = deel.indexOf(QLatin1String(" FROM ")), waar = deel.indexOf(QLatin1String(" WHERE "));
            // "Naam FROM Leden WHERE ..." names columns, while in "Leden WHERE LidNummer IN
            // (SELECT LidNummer FROM LedenGrp)" the FROM comes after the WHERE and belongs to the
            // sub-query, so whole rows are read.
            const bool kolommen = van >= 0 && (waar < 0 || van < waar);
            Deel t;
            t.lees = Maak((kolommen ? "SELECT " : "SELECT * FROM ") + d);
            t.kolommen = sqlite3_column_count(t.lees);
            // A part that names its columns is only read, even in a floor that writes, because its
            // values do not make up a whole row to insert.
            if (schrijf && !kolommen) {
                std::string vraag = "?";
                for (int i = 1; i < t.kolommen; ++i)
                    vraag += ", ?";
                // Uses the part's own condition, so it removes the same rows that the read has
                // just kept.
                t.wis = Maak("DELETE FROM " + d);
                t.voegToe = Maak("INSERT INTO " + tabel + " VALUES (" + vraag + ")");
            }
            delen_.push_back(std::move(t));
        }
    }
    // Every part read, each value kept; the whole-row parts of a floor that writes then deleted and inserted again.
    // The sum of the values' sizes keeps the reads from being left out.
    long lees()
    {
        long som = 0;
        for (Deel& d : delen_) {
            // Counts values, not rows: two rows of three columns make 6.
            size_t n = 0;
            while (sqlite3_step(d.lees) == SQLITE_ROW) {
                // The store only grows. After a run with fewer rows old values remain beyond n,
                // and the loops below stop at n.
                if (d.waarden.size() < n + size_t(d.kolommen))
                    d.waarden.resize(n + size_t(d.kolommen));
                for (int i = 0; i < d.kolommen; ++i) {
                    som += sqlite3_column_bytes(d.lees, i);
                    Neem(d.lees, i, d.waarden[n++]);
                }
            }
            // The loop above ends on an error just as on the last row. The reset returns the error
            // of that last step, so a broken read is caught here, before anything is deleted.
            Controleer(sqlite3_reset(d.lees), db_);
            if (!d.wis)
                continue;
            Stap(d.wis);
            // r is the place of a row's first value: with three columns and n = 6 the rows start
            // at 0 and 3.
            for (size_t r = 0; r < n; r += size_t(d.kolommen)) {
                for (int i = 0; i < d.kolommen; ++i)
                    Bind(d.voegToe, i + 1, d.waarden[r + size_t(i)]);
                Stap(d.voegToe);
            }
        }
        return som;
    }

private:
    struct Deel {
        // `wis` and `voegToe` stay null for a part that is only read, and lees() goes by that.
        sqlite3_stmt *lees = nullptr, *wis = nullptr, *voegToe = nullptr;
        int kolommen = 0;
        std::vector<VloerWaarde> waarden; // the last run's values, row after row
    };
    std::vector<Deel> delen_;
};

sqlite3* OpenVloer(const QString& pad, int vlaggen = SQLITE_OPEN_READWRITE)
{
    sqlite3* db = nullptr;
    // A failed open usually still gives a connection, which holds the error text and has to be
    // closed. The text is copied before the close; a null connection means there was no memory for
    // one.
    if (sqlite3_open_v2(pad.toUtf8().constData(), &db, vlaggen, nullptr) != SQLITE_OK) {
        const std::string fout = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("the floor cannot open " + pad.toStdString() + ": " + fout);
    }
    sqlite3_busy_timeout(db, 5000);
    return db;
}

} // namespace

namespace {

// A connection of a floor's own, closed when the last run that uses it goes.
struct Verbinding {
    sqlite3* db;
    explicit Verbinding(const QString& pad) : db(OpenVloer(pad)) {}
    // This plain close needs the statements to be finalized first, so whatever holds statements on
    // this connection must be declared after it.
    ~Verbinding() { sqlite3_close(db); }
    Verbinding(const Verbinding&) = delete;
    Verbinding& operator=(const Verbinding&) = delete;
};

} // namespace

// Opens its own connection and prepares everything once; the timed part is one transaction around
// the reads and, when `schrijf` is set, the deletes and inserts that lees() does with them.
Vloerrun RijenVloerRun(const QString& pad, const QStringList& delen, bool schrijf)
{
    // The connection first: the statements go before it closes.
    struct Werk {
        Verbinding v;
        Delenlezer lezer;
        // Members are built in the order of their declaration, so v.db is open when the reader
        // prepares its statements on it.
        Werk(const QString& pad, const QStringList& delen, bool schrijf) : v(pad), lezer(v.db, delen, schrijf) {}
    };
    // Shared, so that copies of the run use the same connection, statements and store.
    auto werk = std::make_shared<Werk>(pad, delen, schrijf);
    return [werk] {
        sqlite3* db = werk->v.db;
        const double begin = ProcessorMs();
        Controleer(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        const long som = werk->lezer.lees();
        // Committed as a job's writes are (the rows go back as they were read).
        Controleer(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        const double tijd = ProcessorMs() - begin;
        // Uses the sum after the clock has stopped, which keeps the reads from being dropped.
        if (som < 0)
            throw std::runtime_error("a negative size");
        return tijd;
    };
}

double RijenVloer(const QString& pad, const QStringList& delen, bool schrijf)
{
    return Mediaan(RijenVloerRun(pad, delen, schrijf));
}

// ---- What a job changed ----------------------------------------------------------------------------

namespace {

// A value as a line shows it, and as a row's fingerprint holds it (its kind first).
std::string Tekst(const VloerWaarde& w)
{
    switch (w.soort) {
    case SQLITE_INTEGER: return std::to_string(w.geheel);
    case SQLITE_FLOAT: {
        char b[40];
        // Seventeen digits tell any two different doubles apart. The f in front keeps the real 1,
        // \"f1\", from matching the integer 1, \"1\".
        std::snprintf(b, sizeof b, "%.17g", w.reeel);
        return std::string("f") + b;
    }
    case SQLITE_TEXT: return "'" + w.tekst + "'";
    // The length comes first, so a blob's own bytes cannot be taken for the end of the value: the
    // bytes abc give x3:abc.
    case SQLITE_BLOB: return "x" + std::to_string(w.tekst.size()) + ":" + w.tekst;
    default: return "NULL";
    }
}

// A row of 1, the text a and NULL becomes (1|'a'|NULL). VergelijkDatabases uses this text as the
// row's fingerprint and regels() prints it.
std::string Tekst(const VloerRij& r)
{
    std::string t = "(";
    for (size_t i = 0; i < r.size(); ++i)
        t += (i ? "|" : "") + Tekst(r[i]);
    return t + ")";
}

std::vector<std::string> Tabellen(sqlite3* db)
{
    std::vector<std::string> uit;
    sqlite3_stmt* s = nullptr;
    // Leaves out SQLite's own tables. The underscore is escaped because in LIKE it stands for any
    // character. The order by name lets two files' lists be compared directly.
    Controleer(sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name", -1, &s,
                                  nullptr),
               db);
    while (sqlite3_step(s) == SQLITE_ROW)
        uit.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return uit;
}

// The columns of the table's first unique index (its own primary key first), empty without one.
std::vector<std::string> UniekeSleutel(sqlite3* db, const std::string& tabel)
{
    std::vector<std::string> pk;
    sqlite3_stmt* s = nullptr;
    Controleer(sqlite3_prepare_v2(db, ("SELECT name, pk FROM pragma_table_info('" + tabel + "') WHERE pk > 0 ORDER BY pk").c_str(), -1, &s, nullptr), db);
    while (sqlite3_step(s) == SQLITE_ROW)
        pk.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    if (!pk.empty())
        return pk;
    std::string index;
    Controleer(sqlite3_prepare_v2(db, ("SELECT name FROM pragma_index_list('" + tabel + "') WHERE \"unique\" = 1 ORDER BY seq DESC").c_str(), -1, &s,
                                  nullptr),
               db);
    if (sqlite3_step(s) == SQLITE_ROW)
        index = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    // No unique index either: the empty key makes VergelijkDatabases pair the rows by their rowid.
    if (index.empty())
        return pk;
    Controleer(sqlite3_prepare_v2(db, ("SELECT name FROM pragma_index_info('" + index + "') ORDER BY seqno").c_str(), -1, &s, nullptr), db);
    while (sqlite3_step(s) == SQLITE_ROW) {
        const unsigned char* naam = sqlite3_column_text(s, 0);
        if (!naam) { // an index on an expression names no column
            pk.clear();
            break;
        }
        pk.emplace_back(reinterpret_cast<const char*>(naam));
    }
    sqlite3_finalize(s);
    return pk;
}

// A whole table in memory: each row's rowid with its values, which stand in the order of
// `kolommen`.
struct Tabelinhoud {
    std::vector<std::string> kolommen;
    std::vector<std::pair<long long, VloerRij>> rijen;
};

Tabelinhoud LeesTabel(sqlite3* db, const std::string& tabel)
{
    Tabelinhoud t;
    sqlite3_stmt* s = nullptr;
    // The rowid is asked for by name in front of the columns, so the table must have one; for a
    // table made WITHOUT ROWID preparing fails and this throws.
    Controleer(sqlite3_prepare_v2(db, ("SELECT rowid, * FROM \"" + tabel + "\"").c_str(), -1, &s, nullptr), db);
    const int n = sqlite3_column_count(s);
    // Column 0 is the rowid, so the table's own columns start at 1 and number n - 1.
    for (int i = 1; i < n; ++i)
        t.kolommen.emplace_back(sqlite3_column_name(s, i));
    while (sqlite3_step(s) == SQLITE_ROW) {
        VloerRij r;
        r.reserve(size_t(n - 1));
        for (int i = 1; i < n; ++i)
            r.push_back(WaardeVan(s, i));
        t.rijen.emplace_back(sqlite3_column_int64(s, 0), std::move(r));
    }
    sqlite3_finalize(s);
    return t;
}

} // namespace

size_t Wijzigingen::rijen() const
{
    // An updated row counts once, though it has an old and a new version.
    size_t n = 0;
    for (const auto& [naam, t] : tabellen)
        n += t.verwijderd.size() + t.ingevoegd.size() + t.bijgewerkt.size();
    return n;
}

QStringList Wijzigingen::regels() const
{
    std::vector<std::string> r;
    for (const auto& [naam, t] : tabellen) {
        for (const auto& v : t.verwijderd)
            r.push_back(naam + " - " + Tekst(v.second));
        for (const auto& i : t.ingevoegd)
            r.push_back(naam + " + " + Tekst(i.second));
        for (const TabelWijzigingen::Bijgewerkt& b : t.bijgewerkt)
            r.push_back(naam + " ~ " + Tekst(b.voor) + " -> " + Tekst(b.na));
    }
    // Sorted as text, so the order does not depend on where the rows stand in the file and two
    // lists can be compared line by line.
    std::sort(r.begin(), r.end());
    QStringList uit;
    for (const std::string& l : r)
        uit << QString::fromStdString(l);
    return uit;
}

// Works in two passes per table. The first drops the rows whose whole content is on both sides;
// the second pairs what is left by key, or by rowid without a key, into updates. What finds no
// partner was deleted or inserted.
Wijzigingen VergelijkDatabases(const QString& voorPad, const QString& naPad)
{
    sqlite3* voor = OpenVloer(voorPad, SQLITE_OPEN_READONLY);
    sqlite3* na = OpenVloer(naPad, SQLITE_OPEN_READONLY);
    Wijzigingen w;
    try {
        const std::vector<std::string> tabellen = Tabellen(voor);
        // Rows can be compared only between the same tables with the same columns, so a change of
        // either ends the comparison.
        if (tabellen != Tabellen(na))
            throw std::runtime_error("the job changed the tables of the file");
        for (const std::string& tabel : tabellen) {
            Tabelinhoud a = LeesTabel(voor, tabel), b = LeesTabel(na, tabel);
            if (a.kolommen != b.kolommen)
                throw std::runtime_error("the job changed the columns of " + tabel);
            // The rows found whole on both sides are unchanged.
            std::multimap<std::string, size_t> over; // the rows before by their fingerprint
            // A multimap, because a table without a key may hold equal rows. Each match below
            // takes out one entry: three equal rows before and two after leave one deleted.
            for (size_t i = 0; i < a.rijen.size(); ++i)
                over.emplace(Tekst(a.rijen[i].second), i);
            TabelWijzigingen t;
            t.kolommen = a.kolommen;
            // The rowid is no part of the fingerprint, so a row with the same content in another
            // place counts as unchanged.
            for (auto& [rowid, rij] : b.rijen) {
                const auto gevonden = over.find(Tekst(rij));
                if (gevonden != over.end())
                    over.erase(gevonden);
                else
                    t.ingevoegd.emplace_back(rowid, std::move(rij));
            }
            std::vector<size_t> weg;
            for (const auto& [vingerafdruk, i] : over)
                weg.push_back(i);
            // The multimap gave the rows in the order of their fingerprints; sorting restores the
            // order in which they were read.
            std::sort(weg.begin(), weg.end());
            // Of the rest, a row whose key is on both sides was updated.
            std::vector<size_t> sleutel;
            // The places of the key's columns, in the key's order; both sides use them, as their
            // columns were found equal above.
            for (const std::string& k : UniekeSleutel(voor, tabel))
                for (size_t i = 0; i < a.kolommen.size(); ++i)
                    if (sqlite3_stricmp(a.kolommen[i].c_str(), k.c_str()) == 0)
                        sleutel.push_back(i);
            auto sleutelVan = [&](const VloerRij& r) {
                VloerRij k;
                for (size_t i : sleutel)
                    k.push_back(r[i]);
                return Tekst(k);
            };
            // A table without a key has a row updated where one went and another came in its place (an update
            // keeps a row's place).
            std::map<std::string, size_t> verwijderdOpSleutel;
            // emplace keeps the first row when two give the same key; the others are not paired
            // and end up as deleted.
            for (size_t i : weg)
                verwijderdOpSleutel.emplace(sleutel.empty() ? std::to_string(a.rijen[i].first) : sleutelVan(a.rijen[i].second), i);
            std::vector<bool> bijgewerkt(a.rijen.size(), false);
            std::vector<std::pair<long long, VloerRij>> ingevoegd;
            // With the first column as key, (1|'a') before and (1|'b') after differ as a whole but
            // share the key (1), so they become one update. Each old row is paired once, since its
            // entry is erased.
            for (auto& [plaats, r] : t.ingevoegd) {
                const auto v = verwijderdOpSleutel.find(sleutel.empty() ? std::to_string(plaats) : sleutelVan(r));
                if (v != verwijderdOpSleutel.end()) {
                    bijgewerkt[v->second] = true;
                    // Keeps the rowid from before, because that is where the row stands when
                    // Wijzigingsschrijver writes the update.
                    t.bijgewerkt.push_back({a.rijen[v->second].first, a.rijen[v->second].second, std::move(r)});
                    verwijderdOpSleutel.erase(v);
                } else {
                    ingevoegd.emplace_back(plaats, std::move(r));
                }
            }
            // What remains are the rows without a partner, the real inserts.
            t.ingevoegd = std::move(ingevoegd);
            for (size_t i : weg)
                if (!bijgewerkt[i])
                    t.verwijderd.push_back(std::move(a.rijen[i]));
            // Only tables with a change get an entry, so an empty map means that the two files
            // hold the same rows.
            if (!t.verwijderd.empty() || !t.ingevoegd.empty() || !t.bijgewerkt.empty())
                w.tabellen.emplace(tabel, std::move(t));
        }
    } catch (...) {
        // The connections are plain pointers, so they are closed here before the error goes on to
        // the caller.
        sqlite3_close(voor);
        sqlite3_close(na);
        throw;
    }
    sqlite3_close(voor);
    sqlite3_close(na);
    return w;
}

// Copies through SQLite's backup interface, page by page, which replaces whatever database `naar`
// held and creates the file when it is missing.
void KopieerDatabase(const QString& van, const QString& naar)
{
    sqlite3* bron = OpenVloer(van, SQLITE_OPEN_READONLY);
    sqlite3* doel = OpenVloer(naar, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_backup* b = sqlite3_backup_init(doel, "main", bron, "main");
    // -1 copies all pages in one step, which then ends in SQLITE_DONE. Without a backup object the
    // reason is found at the destination connection.
    const int rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(doel);
    // Finishing comes before both closes, because the backup uses the two connections; on null it
    // does nothing.
    sqlite3_backup_finish(b);
    // Copied now, as the text belongs to the connection that is closed next.
    const std::string fout = sqlite3_errmsg(doel);
    sqlite3_close(bron);
    sqlite3_close(doel);
    if (rc != SQLITE_DONE)
        throw std::runtime_error("the floor cannot copy the database: " + fout);
}

namespace {

// The statements that write a job's changed rows, and those that undo them, prepared once.
class Wijzigingsschrijver : Opdrachten {
public:
    Wijzigingsschrijver(sqlite3* db, const Wijzigingen& w) : Opdrachten(db), w_(w)
    {
        for (const auto& [naam, t] : w.tabellen) {
            std::string kolommen, vraag;
            for (size_t i = 0; i < t.kolommen.size(); ++i) {
                // Columns Naam and Punten give the quoted list \"Naam\", \"Punten\" beside the
                // parameters ?, ?.
                kolommen += (i ? ", \"" : "\"") + t.kolommen[i] + "\"";
                vraag += i ? ", ?" : "?";
            }
            Tabel& s = tabellen_[naam];
            s.wis = Maak("DELETE FROM \"" + naam + "\" WHERE rowid = ?");
            s.voegToe = Maak("INSERT INTO \"" + naam + "\" VALUES (" + vraag + ")");
            // Here the rowid is the first parameter, so a row's values start at the second;
            // maakOngedaan() binds them with that shift.
            s.zetTerug = Maak("INSERT INTO \"" + naam + "\" (rowid, " + kolommen + ") VALUES (?, " + vraag + ")");
            for (const TabelWijzigingen::Bijgewerkt& b : t.bijgewerkt) {
                // The places of the columns whose value changed; an update sets only those. A pair
                // from VergelijkDatabases differs somewhere, as equal rows were dropped there.
                std::vector<size_t> anders;
                for (size_t i = 0; i < b.voor.size(); ++i)
                    if (!(b.voor[i] == b.na[i]))
                        anders.push_back(i);
                // Rows that change the same columns share one statement: a hundred rows that
                // differ only in columns 2 and 5 need a single UPDATE.
                auto& st = s.werkBij[anders];
                if (!st) {
                    std::string zet;
                    for (size_t k = 0; k < anders.size(); ++k)
                        zet += (k ? ", \"" : "\"") + t.kolommen[anders[k]] + "\" = ?";
                    st = Maak("UPDATE \"" + naam + "\" SET " + zet + " WHERE rowid = ?");
                }
                // One entry per updated row, in the order of t.bijgewerkt, so that both writing
                // and undoing can use the same index.
                s.bijwerken.push_back({std::move(anders), st});
            }
        }
    }
    // The job's writes: the deleted rows deleted and the updated ones updated by their places, the new
    // rows inserted (the places they take noted for the undoing).
    void schrijf()
    {
        // Deletes come first, so a unique value held by a row that goes is free for the updates
        // and inserts after it.
        for (const auto& [naam, t] : w_.tabellen) {
            Tabel& s = tabellen_.at(naam);
            for (const auto& [rowid, rij] : t.verwijderd) {
                sqlite3_bind_int64(s.wis, 1, rowid);
                Stap(s.wis);
            }
            for (size_t i = 0; i < t.bijgewerkt.size(); ++i) {
                const auto& [anders, st] = s.bijwerken[i];
                for (size_t k = 0; k < anders.size(); ++k)
                    Bind(st, int(k) + 1, t.bijgewerkt[i].na[anders[k]]);
                // The rowid follows the changed columns: with two of them it is the third
                // parameter.
                sqlite3_bind_int64(st, int(anders.size()) + 1, t.bijgewerkt[i].rowid);
                Stap(st);
            }
            // Only the places of the latest run count; those of an earlier one have been undone by
            // then.
            s.nieuw.clear();
            for (const auto& [plaats, r] : t.ingevoegd) {
                for (size_t i = 0; i < r.size(); ++i)
                    Bind(s.voegToe, int(i) + 1, r[i]);
                Stap(s.voegToe);
                // Has to be asked right after each insert, since it gives the place of the
                // connection's latest one. The insert names no rowid.
                s.nieuw.push_back(sqlite3_last_insert_rowid(db_));
            }
        }
    }
    // The file back as before schrijf(), every row in its place.
    void maakOngedaan()
    {
        // Undoes in the opposite order. A new row may have taken the place of a deleted one: if
        // the last row, 10, went and a new one got rowid 10, the new one must go before the old
        // can return there.
        for (const auto& [naam, t] : w_.tabellen) {
            Tabel& s = tabellen_.at(naam);
            for (const long long rowid : s.nieuw) {
                sqlite3_bind_int64(s.wis, 1, rowid);
                Stap(s.wis);
            }
            for (size_t i = 0; i < t.bijgewerkt.size(); ++i) {
                const auto& [anders, st] = s.bijwerken[i];
                // The same statement as in schrijf(), now with the values from before; the rowid
                // did not change, so it finds the same row.
                for (size_t k = 0; k < anders.size(); ++k)
                    Bind(st, int(k) + 1, t.bijgewerkt[i].voor[anders[k]]);
                sqlite3_bind_int64(st, int(anders.size()) + 1, t.bijgewerkt[i].rowid);
                Stap(st);
            }
            for (const auto& [rowid, rij] : t.verwijderd) {
                sqlite3_bind_int64(s.zetTerug, 1, rowid);
                for (size_t i = 0; i < rij.size(); ++i)
                    Bind(s.zetTerug, int(i) + 2, rij[i]);
                Stap(s.zetTerug);
            }
        }
    }

private:
    struct Tabel {
        // `wis` goes by rowid and serves twice: for the rows the job deleted and, when undoing,
        // for those it inserted.
        sqlite3_stmt *wis = nullptr, *voegToe = nullptr, *zetTerug = nullptr; // a row deleted, inserted, inserted in its place
        std::map<std::vector<size_t>, sqlite3_stmt*> werkBij; // by the columns an update changes
        std::vector<std::pair<std::vector<size_t>, sqlite3_stmt*>> bijwerken; // per updated row
        std::vector<long long> nieuw; // the places the new rows took
    };

    // A reference, so the changes must outlive this object; the rows are also bound from it
    // without a copy.
    const Wijzigingen& w_;
    std::map<std::string, Tabel> tabellen_;
};

} // namespace

// Reads the given parts and then writes exactly the changes found earlier, rather than all the
// rows read. `pad` must hold the state from before the job, because rows are found by the rowids
// they had there.
Vloerrun RijenVloerRun(const QString& pad, const QStringList& delen, const Wijzigingen& wijzigingen)
{
    // The connection first: the statements go before it closes.
    struct Werk {
        Verbinding v;
        // Its own copy, declared before `schrijver`, which refers to it.
        Wijzigingen w;
        Wijzigingsschrijver schrijver;
        Delenlezer lezer;
        // Whether the file now holds the job's changes and has to be put back before the next run.
        bool geschreven = false;
        Werk(const QString& pad, const QStringList& delen, const Wijzigingen& wijzigingen)
            : v(pad), w(wijzigingen), schrijver(v.db, w), lezer(v.db, delen, false)
        {
        }
    };
    auto werk = std::make_shared<Werk>(pad, delen, wijzigingen);
    return [werk] {
        sqlite3* db = werk->v.db;
        // The undoing has its own transaction and is committed before the clock starts, so each
        // timed run begins from the same rows. After the last run the changes stay in the file.
        if (werk->geschreven) {
            Controleer(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
            werk->schrijver.maakOngedaan();
            Controleer(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        }
        const double begin = ProcessorMs();
        Controleer(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        const long som = werk->lezer.lees();
        werk->schrijver.schrijf();
        Controleer(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        const double tijd = ProcessorMs() - begin;
        // Set only after the commit, when there is something to undo.
        werk->geschreven = true;
        if (som < 0)
            throw std::runtime_error("a negative size");
        return tijd;
    };
}

// As the other RijenVloer, with the number of runs given by the caller.
double RijenVloer(const QString& pad, const QStringList& delen, const Wijzigingen& wijzigingen, int runs)
{
    return Mediaan(RijenVloerRun(pad, delen, wijzigingen), runs);
}

// Each file is written beside its target under the name with \".nieuw\" added and then renamed
// over it. The paths are worked out here, outside the timed part.
Vloerrun BestandenVloerRun(const QString& map, const std::vector<VloerBestand>& bestanden)
{
    std::vector<std::string> paden, naast;
    for (const VloerBestand& b : bestanden) {
        paden.push_back((map + QLatin1Char('/') + b.naam).toStdString());
        naast.push_back(paden.back() + ".nieuw");
    }
    // Captures copies, so the run does not depend on the caller's list.
    return [paden, naast, bestanden] {
        const double begin = ProcessorMs();
        for (size_t i = 0; i < bestanden.size(); ++i) {
            std::FILE* f = std::fopen(naast[i].c_str(), "wb");
            if (!f)
                throw std::runtime_error("cannot write " + naast[i]);
            const QByteArray& inhoud = bestanden[i].inhoud;
            // The outcome is only noted here, because the file must be closed whether or not
            // everything was written.
            const bool geheel = std::fwrite(inhoud.constData(), 1, size_t(inhoud.size()), f) == size_t(inhoud.size());
            // fclose stands first, so it is called in any case; it also flushes the buffer, which
            // is where a full disk may show. The rename is reached only when both write and close
            // succeeded, so a half-written file does not replace the target.
            if (std::fclose(f) != 0 || !geheel || std::rename(naast[i].c_str(), paden[i].c_str()) != 0)
                throw std::runtime_error("cannot write " + paden[i]);
        }
        return ProcessorMs() - begin;
    };
}

double BestandenVloer(const QString& map, const std::vector<VloerBestand>& bestanden)
{
    return Mediaan(BestandenVloerRun(map, bestanden));
}

} // namespace club::bench
