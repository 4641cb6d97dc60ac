// The competition players list of 200 participants in a competition with 35 rounds of results:
// reading its rows (with the standing and next-round absence reasons) and writing it as HTML,
// against the floor of reading the same participant rows with one query.
#include "app/listkit/listwriters.h"
#include "app/state/programma.h"
#include "app/texts/tekstbestanden.h"
#include "competition/participants/spelerslijst.h"
#include "database/schema.h"
#include "clubbouwer.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <numeric>

using namespace club;

namespace {

// Drops messages and answers Yes to every question, so that no benchmark waits for a user.
class StilleGebruiker : public UserInterface {
public:
    void message(MessageKind, const QString&) override {}
    Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
};

constexpr int Jaar = 2026, Deelnemers = 200, Rondes = 35;

// The order of the members matters. p is handed ui when it is constructed, so ui comes first; and
// dir, declared before p, is destroyed after it, so the directory outlives the database that p
// holds open in it.
struct Spelerslijst {
    QTemporaryDir dir;
    StilleGebruiker ui;
    Programma p{TProgramma::Schaken, ui};
    // Put together anew on each call from the state of p. The benchmarks call it inside their
    // loops, so this small cost is part of their times.
    DeelnemersOmgeving om() { return {Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens}; }

    Spelerslijst()
    {
        // The order is fixed: a database has to be open before the schema can be created in it,
        // and the schema has to be there before the texts are loaded.
        p.db.open(dir.filePath(QStringLiteral("spelers.sqlite")));
        schema::CreateSchema(p.db);
        VulTekstTabel(p.db, QStringLiteral(TM_DATA_DIR "/Teksten.xml"), false);
        p.sel.HuidigJaar = Jaar;
        p.sel.HuidigeGroep = 1;
        p.sel.HuidigeTaal = 1;
        p.Jaargegevens.AantalGroepen = 1;
        // A reference into p, so the settings below change the program's own record as well as
        // what Write stores. With 35 as the last round entered, round 36 is the next one, and the
        // absences further down are written for that round.
        TGroepgegRij& c = p.Competitiegegevens.Gegevens[1];
        c.CompetitieNaam = QStringLiteral("Interne competitie");
        c.PuntenRemise = 0.5;
        c.MaxAantalRonden = 40;
        c.LaatstIngevoerdeRonde = Rondes;
        p.Competitiegegevens.Write(p.db, p.sel, 1, 1);
        // A fixed seed gives the same ratings, barrier points and pairings in every run, so that
        // times of different runs can be compared.
        QRandomGenerator rnd(11);
        // One transaction around all the inserts, among them 35 x 200 = 7,000 result rows, saves a
        // commit per row. Without the commit at the end of the constructor they would be rolled
        // back.
        db::Transaction t(p.db);
        test::ClubBouwer club(p.db, Jaar);
        for (int r = 1; r <= 3; ++r)
            club.afwReden(1, r, QStringLiteral("Reden %1").arg(r));
        for (int lid = 1; lid <= Deelnemers; ++lid) {
            // bounded(1000) gives 0 to 999, so ratings run from 1200 to 2199; the barrier points
            // below are 0, 0.5, 1 or 1.5.
            const int rating = 1200 + int(rnd.bounded(1000));
            const double barriere = rnd.bounded(4) * 0.5;
            // Every seventh member, 28 of the 200, gets the standard absence reason
            // EigenRedenCode(2); the others get 0.
            club.speler(lid, QStringLiteral("Voornaam%1").arg(lid), QStringLiteral("Achternaam%1").arg(lid), {.speeltIntern = true})
                .deelnemer({.lidnr = lid, .groep = 1, .speelt = true, .volgnummer = lid, .startRating = rating, .rondeVanStartPunten = 1,
                            .overige = {{"BarrierePunten", barriere}, {"StandaardAfwReden", lid % 7 == 0 ? EigenRedenCode(2) : 0}}});
            // Every fifth member, 40 in all, is also absent in round 36. Members 35, 70, 105, 140
            // and 175 have both this and a standard reason, so the list meets each combination.
            if (lid % 5 == 0)
                club.afwezig(lid, 1, Rondes + 1, int(WedstrijdType::Afgezegd));
        }
        std::vector<int> leden(Deelnemers);
        std::iota(leden.begin(), leden.end(), 1);
        for (int ronde = 1; ronde <= Rondes; ++ronde) {
            // Shuffles the order left by the round before, after which neighbours in the vector
            // play each other.
            std::shuffle(leden.begin(), leden.end(), rnd);
            // Each pair gives two rows, one seen from either side: with 17 and 4 in front, 17
            // against 4 with W and 4 against 17 with Z. The bound k + 1 would leave out the last
            // member of an odd number.
            for (size_t k = 0; k + 1 < leden.size(); k += 2)
                for (auto [lid, tegen, kleur] : {std::tuple{leden[k], leden[k + 1], "W"}, {leden[k + 1], leden[k], "Z"}})
                    club.uitslag({.lidnr = lid, .ronde = ronde, .soort = WedstrijdType::Partij, .tegenstander = tegen,
                                  .kleur = QString::fromLatin1(kleur), .score = 1});
        }
        t.commit();
    }
};

// Built on the first call and then shared by the benchmarks of this file. A benchmark that changed
// its rows or settings would change what the others measure.
Spelerslijst& Gedeeld()
{
    static Spelerslijst s;
    return s;
}

void BM_SpelerslijstVullen(benchmark::State& state)
{
    // Fetched before the loop, so that filling the database is not timed.
    Spelerslijst& s = Gedeeld();
    for (auto _ : state) {
        participants::SpelersLijst l = participants::LeesSpelersLijst(s.om(), 1, 12, 14);
        benchmark::DoNotOptimize(l.rijen.data());
    }
    state.counters["rows"] = Deelnemers;
}
BENCHMARK(BM_SpelerslijstVullen)->Unit(benchmark::kMillisecond);

// Reads the list again in each iteration, so the cost of the HTML alone is the difference with
// BM_SpelerslijstVullen.
void BM_SpelerslijstVullenEnHTML(benchmark::State& state)
{
    Spelerslijst& s = Gedeeld();
    for (auto _ : state) {
        const participants::SpelersLijst l = participants::LeesSpelersLijst(s.om(), 1, 12, 14);
        const QByteArray html = listkit::htmlList(participants::SpelersLijstBeschrijving(s.om(), l, 12, 14, 24), s.p.AlgemeneGegevens);
        benchmark::DoNotOptimize(html.data());
    }
}
BENCHMARK(BM_SpelerslijstVullenEnHTML)->Unit(benchmark::kMillisecond);

// The floor: the same participant rows with their names, in one query.
void BM_SpelerslijstEenQuery(benchmark::State& state)
{
    Spelerslijst& s = Gedeeld();
    for (auto _ : state) {
        auto q = s.p.db.query(QStringLiteral("Select l.LidNummer, g.*, s.Voornaam, s.Voorvoegsel, s.Naam From Leden l "
                                             "Join Spelers s On s.Spelernummer = l.Spelernummer "
                                             "Join LedenGrp g On g.LidNummer = l.LidNummer and g.Groep = :G "
                                             "Where l.Jaar = :J Order by s.Naam"));
        q.bind(QStringLiteral("G"), 1).bind(QStringLiteral("J"), Jaar);
        int n = 0;
        while (q.next()) {
            const db::Row r = q.row();
            // Takes one value out of each row, so that the floor includes building the row and
            // finding a column by name.
            benchmark::DoNotOptimize(r.getInt(u"StartRating"));
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_SpelerslijstEenQuery)->Unit(benchmark::kMillisecond);

} // namespace
