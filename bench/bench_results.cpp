// Storing a round of 60 games in a competition with 35 earlier rounds, and opening the results
// entry on it; beside them the floor: the same 120 rows written with one prepared statement in one
// transaction.
#include "app/state/diensten.h"
#include "stillediensten.h"
#include "app/texts/tekstbestanden.h"
#include "competition/results/rondeopslag.h"
#include "app/ui/kit/mycontrols.h"
#include "competition/results/ui/uitslagenform.h"
#include "competition/results/ui/uitslagui.h"
#include "database/schema.h"
#include "clubbouwer.h"
#include "widgettoepassing.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace club;

namespace {

// Stands in for the user: messages vanish and every question gets Yes, so storing a round or
// opening the form never stops to wait.
class StilleGebruiker : public UserInterface {
public:
    void message(MessageKind, const QString&) override {}
    Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
};

using GeenDiensten = test::StilleDiensten;

// Leden has to stay even: a round is Leden / 2 games, and the pairing formula relies on it to give
// each member exactly one game.
constexpr int Jaar = 2024, Leden = 120, Ronden = 35;

// 120 members, 35 rounds of 60 games stored, round 36 paired.
struct Competitie {
    // Destroyed last, after p with its open database, because it is declared first. In the same
    // way ui has to precede p, which receives it on construction.
    QTemporaryDir dir;
    StilleGebruiker ui;
    GeenDiensten d;
    Programma p{TProgramma::Schaken, ui};

    Competitie()
    {
        p.db.open(dir.filePath(QStringLiteral("bench.sqlite")));
        schema::CreateSchema(p.db);
        VulTekstTabel(p.db, QStringLiteral(TM_DATA_DIR "/Teksten.xml"), false);
        p.sel.HuidigJaar = Jaar;
        p.sel.HuidigeGroep = 1;
        p.sel.HuidigeTaal = TaalNederlands;
        p.Jaargegevens.AantalGroepen = 1;
        TGroepgegRij& c = p.Competitiegegevens.Gegevens[1];
        c.CompetitieNaam = QStringLiteral("Interne competitie");
        c.PuntenWinst = 1;
        c.MaxAantalRonden = 40;
        // Takes in the members, 36 x 60 = 2,160 pairings and 35 x 120 = 4,200 result rows, so the
        // setup pays for one commit only.
        db::Transaction t(p.db);
        test::ClubBouwer club(p.db, Jaar);
        for (int n = 1; n <= Leden; ++n)
            club.speler(n, QStringLiteral("Voornaam%1").arg(n), QStringLiteral("Achternaam%1").arg(n))
                .deelnemer({.lidnr = n, .groep = 1, .speelt = true, .volgnummer = n});
        // Goes one round past Ronden: round 36 gets its pairing, but the continue below skips its
        // results, which leaves it ready to be entered.
        for (int r = 1; r <= Ronden + 1; ++r)
            for (int g = 0; g < Leden / 2; ++g) {
                // Within a round 2 * g + r and 2 * g + 1 + 3 * r differ in parity, and modulo an
                // even Leden they keep that. So White and Black come from separate halves and
                // nobody plays twice or against himself. In round 1 game 0 is 2 against 5; in
                // round 36 it is 37 against 110.
                const int w = 1 + (2 * g + r) % Leden, z = 1 + (2 * g + 1 + 3 * r) % Leden;
                club.indeling(1, r, g + 1, w, z);
                if (r > Ronden)
                    continue;
                // Each game is stored twice, once per player with the opponent, colour and score
                // of that side; both rows carry the game number g + 1.
                for (const auto& [lid, tegen, kleur, score] : {std::tuple{w, z, "W", 2}, std::tuple{z, w, "Z", 0}})
                    club.uitslag({.lidnr = lid, .ronde = r, .soort = WedstrijdType::Partij, .tegenstander = tegen,
                                  .kleur = QString::fromLatin1(kleur), .score = score, .nr = g + 1});
            }
        // c refers to the record inside p, so the program's state and the stored row both say that
        // round 35 is entered and round 36 paired.
        c.LaatstIngevoerdeRonde = Ronden;
        c.LaatstIngedeeldeRonde = Ronden + 1;
        p.Competitiegegevens.Write(p.db, p.sel, 1, 1);
        t.commit();
    }

    // Builds the entry for round 36 in memory. The players follow from the same formula as in the
    // constructor; if one is changed without the other, the results no longer belong to the stored
    // pairing.
    RondeInvoer Ronde() const
    {
        RondeInvoer i;
        i.groep = 1;
        i.ronde = Ronden + 1;
        for (int g = 0; g < Leden / 2; ++g) {
            UitslagRegel l;
            l.Witspeler = 1 + (2 * g + i.ronde) % Leden;
            l.ZwartSpeler = 1 + (2 * g + 1 + 3 * i.ronde) % Leden;
            // Every third game is a draw with score 1, the rest are wins with score 2: 20 draws
            // and 40 wins.
            l.uitslag = g % 3 == 0 ? Uitslag::Remise : Uitslag::Winst;
            l.Score = g % 3 == 0 ? 1 : 2;
            i.regels.push_back(l);
        }
        for (int n = 1; n <= Leden; ++n)
            i.leden.push_back(n);
        i.gegevens.Datum = QDate(2025, 5, 1);
        return i;
    }
};

// Stores the same round over and over in one database. Only the first iteration meets a round
// without results; the later ones store it again over itself.
void BM_RondeOpslaan(benchmark::State& state)
{
    Competitie c;
    const RondeInvoer ronde = c.Ronde();
    UitslagOmgeving o = UitslagOmgevingVan(c.p);
    for (auto _ : state) {
        // A failed store marks the run as an error, so that its time is not taken for that of a
        // stored round.
        if (!SlaRondeOp(o, ronde, &c.d))
            state.SkipWithError("storing failed");
    }
}
BENCHMARK(BM_RondeOpslaan)->Unit(benchmark::kMillisecond);

// The floor: the round's 120 result rows with one prepared statement in one transaction.
void BM_RondeRijenRauw(benchmark::State& state)
{
    Competitie c;
    const RondeInvoer ronde = c.Ronde();
    const TGroepgegRij& comp = c.p.Competitiegegevens.Gegevens[1];
    for (auto _ : state) {
        db::Transaction t(c.p.db);
        // Clears the rows of the previous iteration, so that each one inserts the full round
        // again; it runs in the same transaction as the inserts.
        c.p.db.exec(QStringLiteral("Delete From RndUitsl Where Jaar = :J and Groep = 1 and Ronde = :R"), {{"J", Jaar}, {"R", ronde.ronde}});
        // Raised once per game, not per row, so both rows of a game share a number from 1 to 60,
        // as in the constructor.
        int nr = 0;
        for (const UitslagRegel& l : ronde.regels)
            for (const RndUitslRij& r : RijenVanRegel(comp, l, ++nr))
                c.p.db.exec(QStringLiteral("Insert Into RndUitsl (Lidnummer, Groep, Ronde, Jaar, LidnummerTegenstander, Score, Kleur, "
                                           "Afgebroken, WedstrijdType, GeenUitslag, BordPunten, RatingTegenstander, Nr) Values "
                                           "(:L, 1, :R, :J, :T, :S, :K, :A, :W, :G, :B, :RT, :N)"),
                            {{"L", r.Lidnummer}, {"R", ronde.ronde}, {"J", Jaar}, {"T", r.LidnummerTegenstander}, {"S", r.Score},
                             {"K", r.Kleur}, {"A", r.Afgebroken}, {"W", r.WedstrijdType}, {"G", r.GeenUitslag}, {"B", r.BordPunten},
                             {"RT", r.RatingTegenstander}, {"N", r.Nr}});
        // Inside the loop on purpose: the commit is part of the floor, and without it the rows
        // would be rolled back when t goes out of scope.
        t.commit();
    }
}
BENCHMARK(BM_RondeRijenRauw)->Unit(benchmark::kMillisecond);

void BM_UitslagenDialoogOpenen(benchmark::State& state)
{
    // Qt widgets cannot be made without an application object. Testing for it first also avoids
    // filling a database for nothing.
    if (!bench::WidgetToepassing()) {
        state.SkipWithError("no widget application");
        return;
    }
    Competitie c;
    UitslagOmgeving o = UitslagOmgevingVan(c.p);
    // Stored once and outside the timing, so that the form opens on a competition whose round 36
    // has results.
    SlaRondeOp(o, c.Ronde(), nullptr);
    for (auto _ : state) {
        // Made and destroyed in each iteration, so the time covers the constructor and the
        // destructor; the form is not shown here.
        TUitslagenForm f(c.p, c.d);
        benchmark::DoNotOptimize(f.RegelLijst->topLevelItemCount());
    }
}
BENCHMARK(BM_UitslagenDialoogOpenen)->Unit(benchmark::kMillisecond);

} // namespace
