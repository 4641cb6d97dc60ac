// The physical floor with SQLite's C interface.
#include "cvloer.h"

#include "klok.h"

#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace club::bench {

namespace {

// One value as SQLite gives it, kept to be written again.
struct Waarde {
    int soort = SQLITE_NULL;
    sqlite3_int64 geheel = 0;
    double reeel = 0;
    std::string tekst;
};
using Rij = std::vector<Waarde>;

class Opdracht {
public:
    Opdracht(sqlite3* db, const char* sql) : db_(db)
    {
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
        sqlite3_reset(s_);
        const int n = sqlite3_bind_parameter_count(s_);
        const int w[] = {jaar, groep, ronde};
        for (int i = 0; i < std::min(n, 3); ++i)
            sqlite3_bind_int(s_, i + 1, w[i]);
        return *this;
    }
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
                    n += size_t(*sqlite3_column_text(s_, i));
                    n += size_t(sqlite3_column_bytes(s_, i));
                    break;
                default: ++n; break;
                }
            }
        }
        sqlite3_reset(s_);
        return n;
    }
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
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
};

template <class F>
double Mediaan(F doe)
{
    std::vector<double> t;
    for (int i = 0; i < 15; ++i) {
        const double begin = ProcessorMs();
        doe();
        t.push_back(ProcessorMs() - begin);
    }
    std::nth_element(t.begin(), t.begin() + 7, t.end());
    return t[7];
}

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
    std::vector<int> sleutels; // the key columns' places in a row

    Herschrijven(sqlite3* db, const char* tabel, const char* waar, int jaar, int groep, int ronde,
                 std::vector<std::string> sleutelKolommen = {})
    {
        Opdracht lees(db, (std::string("SELECT * FROM ") + tabel + " WHERE " + waar).c_str());
        rijen = lees.sleutel(jaar, groep, ronde).bewaar();
        std::string wisWaar = waar;
        if (!sleutelKolommen.empty()) {
            wisWaar.clear();
            for (size_t k = 0; k < sleutelKolommen.size(); ++k) {
                for (int i = 0; i < sqlite3_column_count(*lees); ++i)
                    if (sqlite3_stricmp(sqlite3_column_name(*lees, i), sleutelKolommen[k].c_str()) == 0)
                        sleutels.push_back(i);
                wisWaar += (k ? " AND " : "") + sleutelKolommen[k] + " = ?" + std::to_string(k + 1);
            }
        }
        wis = std::make_unique<Opdracht>(db, (std::string("DELETE FROM ") + tabel + " WHERE " + wisWaar).c_str());
        voegToe = std::make_unique<Opdracht>(db, Invoegen(tabel, size_t(sqlite3_column_count(*lees))).c_str());
        if (sleutels.empty())
            wis->sleutel(jaar, groep, ronde);
    }
    void schrijf()
    {
        if (sleutels.empty())
            wis->klaar();
        for (const Rij& r : rijen) {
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
};

CVloer::CVloer(const QString& pad) : s_(std::make_unique<Staat>())
{
    if (sqlite3_open_v2(pad.toUtf8().constData(), &s_->db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("the floor cannot open the database");
    sqlite3_busy_timeout(s_->db, 5000);
}

CVloer::~CVloer()
{
    sqlite3_close_v2(s_->db);
}

namespace {

// What a recalculation reads and writes, prepared once.
struct Herberekenen {
    sqlite3* db;
    Opdracht deelnemers, uitslagen, redenen, rondeRijen, bijwerken, competitie;
    Herschrijven stand;
    std::vector<Rij> bijgewerkt;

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
        uitslagen.sleutel(jaar, groep, ronde + 1);
        redenen.sleutel(jaar, groep);
        competitie.sleutel(jaar, groep);
        if (bijgewerkteRonde > 0)
            bijgewerkt = rondeRijen.sleutel(jaar, groep, bijgewerkteRonde).bewaar();
    }

    size_t lees() { return deelnemers.lees() + uitslagen.lees() + redenen.lees(); }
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

void Voer(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

} // namespace

double CVloer::Herberekening(int jaar, int groep, int ronde, int bijgewerkt)
{
    Herberekenen h(s_->db, jaar, groep, ronde, bijgewerkt);
    volatile size_t som = 0;
    return Mediaan([&] {
        Voer(s_->db, "BEGIN");
        som = som + h.lees();
        h.schrijf();
        Voer(s_->db, "COMMIT");
    });
}

double CVloer::RondeMetHerberekening(int jaar, int groep, int ronde)
{
    sqlite3* db = s_->db;
    Herschrijven uitslagen(db, "RndUitsl", "Jaar = ?1 AND Groep = ?2 AND Ronde = ?3", jaar, groep, ronde,
                           {"Lidnummer", "Groep", "Ronde", "WedstrijdType"});
    Herschrijven indeling(db, "Indeling", "Jaar = ?1 AND Groep = ?2 AND Ronde = ?3", jaar, groep, ronde);
    Herschrijven datum(db, "Rondedat", "Jaar = ?1 AND Groep = ?2 AND Ronde = ?3", jaar, groep, ronde);
    Opdracht competitie(db, "UPDATE Groepgeg SET LaatstIngevoerdeRonde = ?3, LaatstIngedeeldeRonde = ?3, Sorteren = 1 "
                            "WHERE Jaar = ?1 AND Groep = ?2");
    competitie.sleutel(jaar, groep, ronde);
    Herberekenen h(db, jaar, groep, ronde, ronde);
    volatile size_t som = 0;
    return Mediaan([&] {
        Voer(db, "BEGIN");
        uitslagen.schrijf();
        indeling.schrijf();
        datum.schrijf();
        competitie.klaar();
        som = som + h.lees();
        h.schrijf();
        Voer(db, "COMMIT");
    });
}

double CVloer::RondeLijsten(int jaar, int groep, int ronde)
{
    sqlite3* db = s_->db;
    Opdracht stand(db, "SELECT a.*, g.*, s.* FROM Afgelint a "
                       "JOIN LedenGrp g ON g.LidNummer = a.Lidnummer AND g.Groep = a.Groep AND g.Jaar = a.Jaar "
                       "JOIN Leden l ON l.LidNummer = a.Lidnummer LEFT JOIN Spelers s ON s.Spelernummer = l.Spelernummer "
                       "WHERE a.Jaar = ?1 AND a.Groep = ?2 ORDER BY a.RangNummerIntern");
    Opdracht uitslagen(db, "SELECT * FROM RndUitsl WHERE Groep = ?2 AND Ronde <= ?3 AND Lidnummer IN "
                           "(SELECT LidNummer FROM LedenGrp WHERE Jaar = ?1 AND Groep = ?2) "
                           "ORDER BY Lidnummer, Ronde, WedstrijdType");
    Opdracht gestopt(db, "SELECT LidNummer FROM LedenGrp WHERE Jaar = ?1 AND Groep = ?2 AND Speelt = 0");
    stand.sleutel(jaar, groep);
    uitslagen.sleutel(jaar, groep, ronde);
    gestopt.sleutel(jaar, groep);
    volatile size_t som = 0;
    return Mediaan([&] {
        Voer(db, "BEGIN");
        som = som + stand.lees() + uitslagen.lees() + gestopt.lees();
        Voer(db, "COMMIT");
    });
}

namespace {

void Controleer(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

} // namespace

double RijenVloer(const QString& pad, const QStringList& delen, bool schrijf)
{
    sqlite3* db = nullptr;
    Controleer(sqlite3_open(pad.toUtf8().constData(), &db), db);
    std::vector<double> tijden;
    for (int run = 0; run < 15; ++run) {
        const double begin = ProcessorMs();
        Controleer(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        long som = 0;
        for (const QString& deel : delen) {
            const std::string d = deel.toStdString(), tabel = d.substr(0, d.find(' '));
            // "<columns> FROM <table> WHERE ..."; a whole-row part may hold a sub-query after its WHERE.
            const qsizetype from = deel.indexOf(QLatin1String(" FROM ")), where = deel.indexOf(QLatin1String(" WHERE "));
            const bool kolommen = from >= 0 && (where < 0 || from < where);
            sqlite3_stmt* lees = nullptr;
            Controleer(sqlite3_prepare_v2(db, ((kolommen ? "SELECT " : "SELECT * FROM ") + d).c_str(), -1, &lees, nullptr), db);
            const int n = sqlite3_column_count(lees);
            std::vector<std::vector<sqlite3_value*>> rijen;
            while (sqlite3_step(lees) == SQLITE_ROW) {
                std::vector<sqlite3_value*> rij;
                for (int i = 0; i < n; ++i) {
                    som += sqlite3_column_bytes(lees, i);
                    rij.push_back(sqlite3_value_dup(sqlite3_column_value(lees, i)));
                }
                rijen.push_back(std::move(rij));
            }
            sqlite3_finalize(lees);
            if (schrijf && !kolommen) {
                Controleer(sqlite3_exec(db, ("DELETE FROM " + d).c_str(), nullptr, nullptr, nullptr), db);
                std::string vraag = "?";
                for (int i = 1; i < n; ++i)
                    vraag += ", ?";
                sqlite3_stmt* voeg = nullptr;
                Controleer(sqlite3_prepare_v2(db, ("INSERT INTO " + tabel + " VALUES (" + vraag + ")").c_str(), -1, &voeg, nullptr), db);
                for (const auto& rij : rijen) {
                    for (int i = 0; i < n; ++i)
                        sqlite3_bind_value(voeg, i + 1, rij[size_t(i)]);
                    Controleer(sqlite3_step(voeg), db);
                    sqlite3_reset(voeg);
                }
                sqlite3_finalize(voeg);
            }
            for (auto& rij : rijen)
                for (sqlite3_value* v : rij)
                    sqlite3_value_free(v);
        }
        Controleer(sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr), db);
        tijden.push_back(ProcessorMs() - begin);
        if (som < 0)
            throw std::runtime_error("a negative size");
    }
    sqlite3_close(db);
    std::nth_element(tijden.begin(), tijden.begin() + 7, tijden.end());
    return tijden[7];
}

double BestandenVloer(const QString& map, const std::vector<VloerBestand>& bestanden)
{
    std::vector<std::string> paden;
    for (const VloerBestand& b : bestanden)
        paden.push_back((map + QLatin1Char('/') + b.naam).toStdString());
    std::vector<double> tijden;
    for (int run = 0; run < 15; ++run) {
        const double begin = ProcessorMs();
        for (size_t i = 0; i < bestanden.size(); ++i) {
            std::FILE* f = std::fopen(paden[i].c_str(), "wb");
            if (!f)
                throw std::runtime_error("cannot write " + paden[i]);
            const QByteArray& inhoud = bestanden[i].inhoud;
            if (std::fwrite(inhoud.constData(), 1, size_t(inhoud.size()), f) != size_t(inhoud.size()))
                throw std::runtime_error("cannot write " + paden[i]);
            std::fclose(f);
        }
        tijden.push_back(ProcessorMs() - begin);
    }
    std::nth_element(tijden.begin(), tijden.begin() + 7, tijden.end());
    return tijden[7];
}

} // namespace club::bench
