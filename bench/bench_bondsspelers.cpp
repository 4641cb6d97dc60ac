// Recalculating and ranking 120 federation players of 4 club teams over 9 rounds of board results,
// against the floor of moving the same rows with SQLite's own C interface in one transaction: reading
// the season's board results and the federation players with their member and person rows, writing each
// player's figures (every column) and his games per club team.
#include "app/state/programma.h"
#include "app/texts/tekstbestanden.h"
#include "clubbouwer.h"
#include "database/schema.h"
#include "federation/players/herberekenen.h"
#include "federation/tabellen/bordresultaten.h"
#include "klok.h"
#include "members/tabellen/leden.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>
#include <vector>

using namespace club;

namespace {

// Answers Yes without showing anything, so no dialog can hold up a measured run.
class StilleGebruiker : public UserInterface {
public:
    void message(MessageKind, const QString&) override {}
    Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
};

// The sizes give 120 / 4 = 30 players for each team and 4 * 9 * 8 = 288 board results. The group
// arithmetic below counts on Spelers being a multiple of Teams and on a group having at least
// Borden players.
constexpr int Jaar = 2026, Spelers = 120, Teams = 4, Rondes = 9, Borden = 8;

// The order of the members matters: dir is made first and destroyed last, so the folder outlives
// the database that p has open in it, and ui exists before p is given it.
struct Bondsclub {
    QTemporaryDir dir;
    StilleGebruiker ui;
    Programma p{TProgramma::Schaken, ui};
    // Made anew for each call from the data in p, which is where the constructor puts the
    // settings.
    bond::BondsSpelersOmgeving om() { return {Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens}; }

    Bondsclub()
    {
        p.db.open(dir.filePath(QStringLiteral("bond.sqlite")));
        schema::CreateSchema(p.db);
        VulTekstTabel(p.db, QStringLiteral(TM_DATA_DIR "/Teksten.xml"), false);
        p.sel.HuidigJaar = Jaar;
        p.sel.HuidigeTaal = 1;
        // These settings are put in the program's data in memory and not written to the database
        // here; the recalculation gets them through om().
        p.Jaargegevens.AantalTeams = Teams;
        p.Jaargegevens.PuntenWinstExtSpeler = 1;
        p.Jaargegevens.PuntenRemiseExtSpeler = 0.5;
        p.Jaargegevens.MaxAantalHogerTeam = 3;
        p.Jaargegevens.MinAantalExtRang = 4;
        for (int t = 1; t <= Teams; ++t)
            p.ClubTeamGegevens.Gegevens[t].LaatstIngevoerdeBordRonde = Rondes;
        // A fixed seed gives the same line-ups and scores in every process, so runs can be
        // compared.
        QRandomGenerator rnd(7);
        db::Transaction tr(p.db);
        test::ClubBouwer club(p.db, Jaar);
        for (int lid = 1; lid <= Spelers; ++lid) {
            club.speler(lid, QStringLiteral("Voornaam%1").arg(lid), QStringLiteral("Naam%1").arg(lid), {.speeltExtern = true});
            // Integer division cuts the players into equal blocks: 1 to 30 give team 1, player 31
            // gives 1 + 30 * 4 / 120 = 2, and player 120 gives 1 + 476 / 120 = 4.
            const int team = 1 + (lid - 1) * Teams / Spelers;
            SchrijfExterneTeams(p.db, lid, Jaar, team, team);
        }
        // Each team plays every round with players of its own group and now and then one of the next team.
        for (int t = 1; t <= Teams; ++t)
            for (int r = 1; r <= Rondes; ++r) {
                std::vector<int> groep;
                // The numbers of the team's own block, the inverse of the division above: team 2
                // gets 31 to 60.
                for (int k = 0; k < Spelers / Teams; ++k)
                    groep.push_back((t - 1) * Spelers / Teams + 1 + k);
                // In about half of the rounds the first place goes to a player of the next block,
                // for team 1 one of 31 to 60, which gives games for a team other than the player's
                // own. The last team has no next block and is left out.
                if (t < Teams && rnd.bounded(2))
                    groep[0] = t * Spelers / Teams + 1 + int(rnd.bounded(Spelers / Teams));
                // Only the first eight after the shuffle play, so the borrowed player often stays
                // on the bench. All numbers in the group differ, so nobody has two boards in one
                // match.
                std::shuffle(groep.begin(), groep.end(), rnd);
                for (int b = 1; b <= Borden; ++b)
                    bond::VoegBordUitslagToe(p.db, {Jaar, t, r, b, groep[size_t(b - 1)], int(rnd.bounded(3)),
                                                    b % 2 ? QStringLiteral("W") : QStringLiteral("Z"), false, false, 1800, 0});
            }
        tr.commit();
        // Recalculated once after the commit, so the figures are already stored when the measuring
        // starts and the measured runs replace rows, as the floor does.
        bond::HerberekenBondsspelers(p.db, om());
    }
};

// Built at the first call and kept, because the library may call the benchmark function several
// times while it looks for the number of iterations.
Bondsclub& Gedeeld()
{
    static Bondsclub c;
    return c;
}

// Done and row are normal results of a step, so they pass along with OK; any other code ends the
// benchmark with SQLite's own message.
void Controleer(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// The floor: the same rows read and written with SQLite's C interface, in one transaction.
bench::Vloerrun CVloer(const QString& pad)
{
    // The connection and its statements, kept for the runs.
    struct Werk {
        sqlite3* db = nullptr;
        sqlite3_stmt *borden = nullptr, *leden = nullptr, *stand = nullptr, *wisPar = nullptr, *par = nullptr;
        // The next free parameter number of the big insert, after the six fixed columns. The 27
        // counters take ?7 to ?33 and leave it at 34, one past the last.
        int n = 7;
        ~Werk()
        {
            // Statements go before the connection, since sqlite3_close refuses while one is still
            // open. Finalizing a null pointer does nothing, so this also works when a prepare
            // failed halfway.
            for (sqlite3_stmt* s : {borden, leden, stand, wisPar, par})
                sqlite3_finalize(s);
            sqlite3_close(db);
        }
    };
    // Shared, so that copies of the returned function use one connection, which is closed once,
    // when the last copy goes.
    auto w = std::make_shared<Werk>();
    Controleer(sqlite3_open(pad.toUtf8().constData(), &w->db), w->db);
    sqlite3* db = w->db;
    auto stmt = [&](const char* sql) {
        sqlite3_stmt* s = nullptr;
        Controleer(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), db);
        return s;
    };
    w->borden = stmt("SELECT Team, Ronde, Bord, LidNummer, Score, Kleur, Afgebroken, GeenUitslag, WedstrijdType "
                     "FROM BrdUitsl WHERE Jaar = ?1 AND LidNummer <> 0 ORDER BY Team, Ronde, Bord");
    // The left joins keep a federation player whose member or person row is missing; the names
    // then read as null, with length 0.
    w->leden = stmt("SELECT e.LidNummer, e.TeamBond, e.TeamClub, l.SpeeltExtern, s.Voornaam, s.Naam FROM LedenExt e "
                    "LEFT JOIN Leden l ON l.Lidnummer = e.LidNummer LEFT JOIN Spelers s ON s.Spelernummer = l.Spelernummer "
                    "WHERE e.Jaar = ?1 ORDER BY e.LidNummer");
    std::string kolommen = "Lidnummer, Jaar, RangNummerExtern, LaagsteTeam, TotaalExtern, TotaalEigenTeam";
    std::string waarden = "?1, ?2, ?3, ?4, ?5, ?6";
    const char* tellers[] = {"ScoreMetWitEigenTeam", "ScoreMetZwartEigenTeam", "AantalPartijenExtern", "AantalMetWitExtern",
                             "AantalWinstMetWitExt", "AantalRemiseMetWitExt", "AantalVerliesMetWitExt", "AantalWinstMetZwartExt",
                             "AantalRemiseMetZwartExt", "AantalVerliesMetZwartExt", "AantalVoorEigenTeam", "AantalMetWitEigenTeam",
                             "AantalWinstMetWitEt", "AantalRemiseMetWitEt", "AantalVerliesMetWitEt", "AantalWinstMetZwartEt",
                             "AantalRemiseMetZwartEt", "AantalVerliesMetZwartEt", "AantalVoorHogerTeam", "AantalMetWitHogerTeam",
                             "AantalWinstMetWitHt", "AantalRemiseMetWitHt", "AantalVerliesMetWitHt", "AantalWinstMetZwartHt",
                             "AantalRemiseMetZwartHt", "AantalVerliesMetZwartHt", "AantalAfgebrokenExtern"};
    // Column names and parameters grow together in one loop, so a counter added to the list gets
    // its place in both and is bound by the loop in the run without further change.
    for (const char* t : tellers) {
        kolommen += std::string(", ") + t;
        waarden += ", ?" + std::to_string(w->n++);
    }
    w->stand = stmt(("INSERT OR REPLACE INTO Afgelext (" + kolommen + ") VALUES (" + waarden + ")").c_str());
    w->wisPar = stmt("DELETE FROM ParPTeam WHERE Lidnummer = ?1");
    w->par = stmt("INSERT INTO ParPTeam (Lidnummer, Team, AantalPartijen) VALUES (?1, ?2, ?3)");
    return [w] {
        sqlite3* db = w->db;
        sqlite3_stmt *borden = w->borden, *leden = w->leden, *stand = w->stand, *wisPar = w->wisPar, *par = w->par;
        const int n = w->n;
        // The time starts after the statements were prepared and the connection opened, so it
        // holds only the moving of rows.
        const double begin = bench::ProcessorMs();
        Controleer(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        sqlite3_bind_int(borden, 1, Jaar);
        // Adding up what is read makes the run fetch the columns, and the sum later supplies
        // filler for the writes.
        long som = 0;
        while (sqlite3_step(borden) == SQLITE_ROW)
            som += sqlite3_column_int(borden, 3) + sqlite3_column_int(borden, 4) + sqlite3_column_bytes(borden, 5);
        // A statement must be reset before it can be bound again in the next run.
        sqlite3_reset(borden);
        sqlite3_bind_int(leden, 1, Jaar);
        // The numbers are gathered first, so that reading is finished before the first write.
        std::vector<int> nummers;
        while (sqlite3_step(leden) == SQLITE_ROW) {
            nummers.push_back(sqlite3_column_int(leden, 0));
            som += sqlite3_column_bytes(leden, 4) + sqlite3_column_bytes(leden, 5);
        }
        sqlite3_reset(leden);
        for (int lid : nummers) {
            sqlite3_bind_int(stand, 1, lid);
            sqlite3_bind_int(stand, 2, Jaar);
            // Only the amount written matters, so every remaining column gets the same small
            // number, 0 to 6.
            for (int k = 3; k < n; ++k)
                sqlite3_bind_int(stand, k, int(som % 7));
            Controleer(sqlite3_step(stand), db);
            sqlite3_reset(stand);
            sqlite3_bind_int(wisPar, 1, lid);
            Controleer(sqlite3_step(wisPar), db);
            sqlite3_reset(wisPar);
            // Every player gets a row for every team, 480 in all, after the old ones were deleted.
            for (int t = 1; t <= Teams; ++t) {
                sqlite3_bind_int(par, 1, lid);
                sqlite3_bind_int(par, 2, t);
                sqlite3_bind_int(par, 3, t);
                Controleer(sqlite3_step(par), db);
                sqlite3_reset(par);
            }
        }
        // Undone, so each run finds the same rows and the program's own connection can write again
        // afterwards. The floor therefore holds no cost of a commit.
        Controleer(sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr), db);
        const double tijd = bench::ProcessorMs() - begin;
        benchmark::DoNotOptimize(som);
        return tijd;
    };
}

void BM_BondsspelersHerberekenen(benchmark::State& state)
{
    Bondsclub& c = Gedeeld();
    bench::Vloerklok cvloer = CVloer(c.p.db.path());
    bench::Stopwatch w;
    for (auto _ : state) {
        // The floor has its turn before each recalculation and outside the stopwatch, so both are
        // measured under much the same conditions.
        cvloer.beurt(state);
        w.start();
        benchmark::DoNotOptimize(bond::HerberekenBondsspelers(c.p.db, c.om()).spelers);
        w.stop();
    }
    state.counters["cfloor_ms"] = cvloer.ms();
    state.counters["x_cfloor"] = bench::Verhouding(w, cvloer);
}
BENCHMARK(BM_BondsspelersHerberekenen)->Unit(benchmark::kMillisecond);

} // namespace
