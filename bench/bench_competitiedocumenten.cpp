// The internal competition document of a season of 300 members and 4 competitions of 35 rounds: its
// export (the season read into the document, written in the tag form and encoded) and its import (the
// file decoded, read whole and applied in one transaction), against the floor of moving the same rows
// with SQLite's own C interface: for the export, reading the season's participant, round, result and
// pairing rows with every column; for the import, deleting and inserting them again in one transaction.
// The imports of the large documents (a season of 3,000 members: the internal one and the external one of
// its federation competition) held to the rules of what the season may never hold, against the same imports
// held to none.
#include "app/state/programma.h"
#include "app/texts/tekstbestanden.h"
#include "clubbouwer.h"
#include "app/state/invarianten.h"
#include "database/schema.h"
#include "exchange/competitie/competitiedocumenten.h"
#include "cvloer.h"
#include "klok.h"
#include "metenzonderregels.h"
#include "exchange/engine/conventies.h"
#include "platform/codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

using namespace club;

namespace {

class StilleGebruiker : public UserInterface {
public:
    void message(MessageKind, const QString&) override {}
    Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
};

constexpr int Jaar = 2026, Leden = 300, GroteClub = 3000, Competities = 4, Rondes = 35;

struct DocumentClub {
    QTemporaryDir dir;
    StilleGebruiker ui;
    Programma p{TProgramma::Schaken, ui};
    CompetitieDocumentOmgeving om()
    {
        return {Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Poulegegevens, p.ClubTeamGegevens};
    }
    QString bestand() const { return dir.filePath(QStringLiteral("Intern26.exp")); }

    // `indelingen`: every round's pairing lines besides its results, as the pairing dialog stores them.
    explicit DocumentClub(int leden = Leden, bool indelingen = false)
    {
        p.db.open(dir.filePath(QStringLiteral("intern.sqlite")));
        schema::CreateSchema(p.db);
        VulTekstTabel(p.db, QStringLiteral(TM_DATA_DIR "/Teksten.xml"), false);
        p.sel.HuidigJaar = Jaar;
        p.sel.HuidigeTaal = 1;
        p.AlgemeneGegevens.ExportXML = true;
        db::Transaction tr(p.db);
        test::ClubBouwer club(p.db, Jaar);
        club.seizoen(Competities).spelers(leden);
        const int perGroep = leden / Competities;
        for (int g = 1; g <= Competities; ++g) {
            TGroepgegRij c;
            c.CompetitieNaam = QStringLiteral("Competitie %1").arg(g);
            c.MaxAantalRonden = Rondes;
            c.LaatstIngevoerdeRonde = Rondes;
            c.PuntenWinst = 1;
            c.PuntenRemise = 0.5;
            club.competitie(g, c).competitie(g, c);
            const int eerste = (g - 1) * perGroep + 1;
            club.deelnemers(g, eerste + perGroep - 1, eerste);
            // Every round pairs the competition's players in a rotating order, each player once:
            // the players in the order eerste + (j + r) mod perGroep, by twos (white, black).
            for (int r = 1; r <= Rondes; ++r) {
                club.rondeDatum(g, r, QDate(Jaar, 9, 1).addDays(7 * (r - 1)), QStringLiteral("Ronde %1").arg(r));
                for (int k = 0; k + 1 < perGroep; k += 2) {
                    const int wit = eerste + (k + r) % perGroep, zwart = eerste + (k + 1 + r) % perGroep;
                    club.partij(g, r, k / 2 + 1, wit, zwart, (k + r) % 3);
                    if (indelingen)
                        club.indeling(g, r, k / 2 + 1, wit, zwart);
                }
            }
        }
        tr.commit();
        p.Jaargegevens.Read(p.db, p.sel, p.ClubTeamGegevens);
        p.Competitiegegevens.Read(p.db, p.sel, Competities);
        ExporteerIntern(om(), bestand());
    }
};

DocumentClub& Gedeeld()
{
    static DocumentClub c;
    return c;
}

// The floor of the export: every row of the season's participant, round, result and pairing tables
// and of the member document at its head (member rows, their persons and periods) read, every column
// touched, and the file's bytes written with plain stdio. The floor of the import: the same rows read,
// deleted and inserted again in one transaction (rolled back).
bench::Vloerrun CVloer(const QString& pad, bool schrijf)
{
    QStringList delen;
    for (const char* t : {"LedenGrp", "Rondedat", "RndUitsl", "Indeling", "Leden"})
        delen << QStringLiteral("%1 WHERE Jaar = %2").arg(QLatin1String(t)).arg(Jaar);
    const QString leden = QStringLiteral("SELECT Spelernummer FROM Leden WHERE Jaar = %1").arg(Jaar);
    delen << QStringLiteral("Spelers WHERE Spelernummer IN (%1)").arg(leden)
          << QStringLiteral("Lidmschp WHERE Spelernummer IN (%1 AND TypeLid = 0)").arg(leden);
    return bench::RijenVloerRun(pad, delen, schrijf);
}

bench::Vloerrun BestandVloer(const DocumentClub& c)
{
    QFile f(c.bestand());
    f.open(QIODevice::ReadOnly);
    const QFileInfo i(c.bestand());
    return bench::BestandenVloerRun(c.dir.filePath(QStringLiteral("vloer")), {{i.fileName(), f.readAll()}});
}

void BM_InternExporteren(benchmark::State& state)
{
    DocumentClub& c = Gedeeld();
    QDir(c.dir.path()).mkpath(QStringLiteral("vloer"));
    bench::Vloerklok cvloer = CVloer(c.p.db.path(), false);
    cvloer += BestandVloer(c);
    bench::Stopwatch w;
    for (auto _ : state) {
        cvloer.beurt(state);
        w.start();
        benchmark::DoNotOptimize(ExporteerIntern(c.om(), c.bestand()));
        w.stop();
    }
    state.counters["cfloor_ms"] = cvloer.ms();
    state.counters["x_cfloor"] = bench::Verhouding(w, cvloer);
}
BENCHMARK(BM_InternExporteren)->Unit(benchmark::kMillisecond);

void BM_InternImporteren(benchmark::State& state)
{
    DocumentClub& c = Gedeeld();
    bench::Vloerklok cvloer = CVloer(c.p.db.path(), true);
    bench::Stopwatch w;
    for (auto _ : state) {
        cvloer.beurt(state);
        CompetitieDocumentOmgeving o = c.om();
        w.start();
        benchmark::DoNotOptimize(ImporteerIntern(o, c.bestand()).geslaagd);
        w.stop();
    }
    state.counters["cfloor_ms"] = cvloer.ms();
    state.counters["x_cfloor"] = bench::Verhouding(w, cvloer);
}
BENCHMARK(BM_InternImporteren)->Unit(benchmark::kMillisecond);

// The import of a document already read, in turn held to every rule of what the season may never hold and to
// none (bench::MetEnZonderRegels). The document replaces what the season holds with the same rows, so that the
// rules find nothing and are read once.
template <typename Document>
void MetEnZonderRegels(benchmark::State& state, CompetitieDocumentOmgeving o, const Document& d,
                       ImportUitkomst (*pas)(CompetitieDocumentOmgeving&, const Document&, const uitwisseling::leden::LedenDocument*,
                                             const invariant::Regels&))
{
    bench::MetEnZonderRegels(
        state, o.kern.db, invariant::SeizoensRegels(), Jaar, [&](const invariant::Regels& regels) { return pas(o, d, nullptr, regels).geslaagd; },
        [] {});
}

// The internal document of 3,000 members in 4 competitions of 35 rounds (52,500 games with their pairing lines).
void BM_InternImportRegels(benchmark::State& state)
{
    static DocumentClub c(GroteClub, true);
    QFile f(c.bestand());
    f.open(QIODevice::ReadOnly);
    const auto gelezen = competitiedoc::LeesIntern(uitwisseling::UitBestand(f.readAll()));
    if (!std::holds_alternative<competitiedoc::InternDocument>(gelezen)) {
        state.SkipWithError("the export does not read");
        return;
    }
    MetEnZonderRegels(state, c.om(), std::get<competitiedoc::InternDocument>(gelezen), &PasInternToe);
}
BENCHMARK(BM_InternImportRegels)->Unit(benchmark::kMillisecond)->Iterations(3);

// A season of 3,000 members whose club plays the federation competition with ten club teams, each in a poule
// of its own of ten teams of eight boards, after the eighteen rounds of the double round robin: the pairings,
// both teams' results of every match and the club teams' board results (every game drawn).
struct ExternClub {
    static constexpr int Poules = 10, TeamsPerPoule = 10, Borden = 8, Ronden = 2 * (TeamsPerPoule - 1);
    QTemporaryDir dir;
    StilleGebruiker ui;
    Programma p{TProgramma::Schaken, ui};
    CompetitieDocumentOmgeving om()
    {
        return {Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Poulegegevens, p.ClubTeamGegevens};
    }
    static int TeamNummer(int poule, int t) { return 20000 + 100 * poule + t; }

    ExternClub()
    {
        p.db.open(dir.filePath(QStringLiteral("extern.sqlite")));
        schema::CreateSchema(p.db);
        VulTekstTabel(p.db, QStringLiteral(TM_DATA_DIR "/Teksten.xml"), false);
        p.sel.HuidigJaar = Jaar;
        p.sel.HuidigeTaal = 1;
        p.AlgemeneGegevens.ExportXML = true;
        p.AlgemeneGegevens.Ledenregistratie = true;
        db::Transaction tr(p.db);
        test::ClubBouwer club(p.db, Jaar);
        club.seizoen(1).spelers(GroteClub);
        TJaargeg j;
        TClubTeamGeg teams;
        j.Read(p.db, p.sel, teams);
        j.AantalPoules = Poules;
        j.AantalTeams = Poules;
        j.PuntenWinstTeams = 2;
        j.PuntenRemiseTeams = 1;
        j.PuntenVerliesTeams = 0;
        j.PuntenWinstExtSpeler = 1;
        j.PuntenRemiseExtSpeler = 0.5;
        j.PuntenVerliesExtSpeler = 0;
        j.Write(p.db, p.sel);
        TPoulegeg poules;
        for (int poule = 1; poule <= Poules; ++poule) {
            poules.Gegevens[poule] = {TeamsPerPoule, Borden, QStringLiteral("K%1").arg(poule), Ronden, Ronden, 0};
            teams.Gegevens[poule] = {.Poule = poule, .LaatstIngevoerdeBordRonde = Ronden, .TeamLeider = (poule - 1) * Borden + 1,
                                     .ClubTeamNummer = TeamNummer(poule, 1)};
        }
        // A row the records add starts without rounds; the second write stores them.
        for (int keer = 0; keer < 2; ++keer) {
            poules.Write(p.db, p.sel, Poules, 0);
            teams.Write(p.db, p.sel, Poules, 0);
        }
        for (int poule = 1; poule <= Poules; ++poule) {
            for (int t = 1; t <= TeamsPerPoule; ++t)
                club.bondsTeam(TeamNummer(poule, t), QStringLiteral("Team %1").arg(TeamNummer(poule, t)), poule);
            for (int bord = 1; bord <= Borden; ++bord)
                club.bondsLid((poule - 1) * Borden + bord, poule, poule);
            // The circle: team 1 stays, the others turn; the second half plays the first with home and away swapped.
            std::vector<int> kring(TeamsPerPoule);
            for (int t = 0; t < TeamsPerPoule; ++t)
                kring[size_t(t)] = t + 1;
            for (int r = 1; r <= Ronden / 2; ++r) {
                for (int i = 0; i < TeamsPerPoule / 2; ++i) {
                    const int a = TeamNummer(poule, kring[size_t(i)]), b = TeamNummer(poule, kring[size_t(TeamsPerPoule - 1 - i)]);
                    for (const bool terug : {false, true}) {
                        const int ronde = terug ? r + Ronden / 2 : r;
                        const int thuis = terug ? b : a, uit = terug ? a : b;
                        const QDate datum = QDate(Jaar, 9, 5).addDays(14 * (ronde - 1));
                        club.teamWedstrijd(poule, ronde, thuis, uit, datum);
                        club.teamUitslag({thuis, ronde, Jaar, poule, uit, QStringLiteral("T"), false, false, 1, Borden / 2.0, datum});
                        club.teamUitslag({uit, ronde, Jaar, poule, thuis, QStringLiteral("U"), false, false, 1, Borden / 2.0, datum});
                    }
                }
                std::rotate(kring.begin() + 1, kring.end() - 1, kring.end());
            }
            for (int ronde = 1; ronde <= Ronden; ++ronde)
                for (int bord = 1; bord <= Borden; ++bord)
                    club.bordUitslag({Jaar, poule, ronde, bord, (poule - 1) * Borden + bord, 1, bord % 2 ? QStringLiteral("W") : QStringLiteral("Z"),
                                      false, false, 1800, 0});
        }
        tr.commit();
        p.Jaargegevens.Read(p.db, p.sel, p.ClubTeamGegevens);
        p.Poulegegevens.Read(p.db, p.sel, p.Jaargegevens.AantalPoules);
        p.ClubTeamGegevens.Read(p.db, p.sel, p.Jaargegevens.AantalTeams);
    }
};

void BM_ExternImportRegels(benchmark::State& state)
{
    static ExternClub c;
    const std::optional<QByteArray> bestand = MaakExternBestand(c.om());
    if (!bestand) {
        state.SkipWithError("no export");
        return;
    }
    const auto gelezen = competitiedoc::LeesExtern(uitwisseling::UitBestand(*bestand));
    if (!std::holds_alternative<competitiedoc::ExternDocument>(gelezen)) {
        state.SkipWithError("the export does not read");
        return;
    }
    MetEnZonderRegels(state, c.om(), std::get<competitiedoc::ExternDocument>(gelezen), &PasExternToe);
}
BENCHMARK(BM_ExternImportRegels)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
