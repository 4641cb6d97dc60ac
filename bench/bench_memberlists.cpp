// The player list of a register of 5,000 persons and 1,500 members of the season: opening it (the
// query and the cells of every row), ordering it by another column, and writing it as HTML, against
// reading the same rows with one query. The goal: the list costs a small multiple of that floor.
#include "program/shell/opstart.h"
#include "stillediensten.h"
#include "app/listkit/listwriters.h"
#include "members/spelerlijst.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace club;

namespace {

constexpr int Personen = 5000;
constexpr int Leden = 1500;

struct Stil : UserInterface {
    void message(MessageKind, const QString&) override {}
    Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
};

using Venster = test::StilleDiensten;

struct Register {
    QTemporaryDir dir;
    Stil ui;
    Venster d;
    Programma p{TProgramma::Schaken, ui};

    Register()
    {
        p.instellingen = std::make_unique<SettingsFile>(dir.filePath(QStringLiteral("config/Tesmar.ini")));
        p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
        p.mappen.DocumentenMap = dir.filePath(QStringLiteral("docs/"));
        QDir().mkpath(p.mappen.DocumentenMap);
        Opstarten(p, d, QLocale(QLocale::Dutch, QLocale::Netherlands));
        const char* namen[] = {"Jansen", "de Vries", "Bakker", "Visser", "Smit", "Meijer", "Mulder", "Bos", "Vos", "Peters"};
        db::Transaction t(p.db);
        for (int nr = 1; nr <= Personen; ++nr) {
            p.db.insertRow(QStringLiteral("Spelers"),
                           {{"Spelernummer", nr}, {"Naam", QString::fromLatin1(namen[nr % 10]) + QString::number(nr % 97)},
                            {"Voornaam", QStringLiteral("Voornaam%1").arg(nr)}, {"Plaats", QStringLiteral("Plaats%1").arg(nr % 50)},
                            {"Telefoon", QStringLiteral("0301234%1").arg(nr % 1000)}, {"Email", QStringLiteral("p%1@club.nl").arg(nr)},
                            {"Geboortedatum", QDate(1940, 1, 1).addDays(nr * 5)}, {"Bondsnummer", QString::number(8000000 + nr)},
                            {"BondsRating", 1200 + nr % 900}, {"BeginJaar", 2000 + nr % 25}});
            if (nr <= Leden)
                p.db.insertRow(QStringLiteral("Leden"), {{"LidNummer", nr}, {"Spelernummer", nr}, {"Jaar", p.sel.HuidigJaar},
                                                         {"SoortLid", nr % 3}});
        }
        t.commit();
    }
};

Register& Gedeeld()
{
    static Register r;
    return r;
}

void BM_SpelerlijstLeesVloer(benchmark::State& state)
{
    Register& r = Gedeeld();
    for (auto _ : state) {
        db::Query q = r.p.db.query(leden::SpelerlijstSql(leden::AlleSpelersKeuze, QStringLiteral("Order by s.Naam, s.Voornaam")));
        benchmark::DoNotOptimize(q.all());
    }
}
BENCHMARK(BM_SpelerlijstLeesVloer)->Unit(benchmark::kMillisecond);

// Opening: the columns from the stored layout, the rows and every cell as the screen shows it.
void BM_SpelerlijstOpenen(benchmark::State& state)
{
    Register& r = Gedeeld();
    for (auto _ : state) {
        leden::PersoonLijst l(LijstOmgeving::Van(r.p), leden::PersoonLijst::Soort::Spelers);
        l.MaakKolommen(9, 96);
        l.Vul(leden::AlleSpelersKeuze);
        int tekens = 0;
        for (int rij = 0; rij < l.Aantal(); ++rij)
            for (int k = 0; k < l.Kolommen().AantalLijstKolommen(); ++k)
                tekens += int(l.Cel(rij, k).size());
        benchmark::DoNotOptimize(tekens);
    }
}
BENCHMARK(BM_SpelerlijstOpenen)->Unit(benchmark::kMillisecond);

// Ordering by the birth-date column: the rows read again in that order, with their cells.
void BM_SpelerlijstSorteren(benchmark::State& state)
{
    Register& r = Gedeeld();
    leden::PersoonLijst l(LijstOmgeving::Van(r.p), leden::PersoonLijst::Soort::Spelers);
    l.MaakKolommen(9, 96);
    l.Vul(leden::AlleSpelersKeuze);
    for (auto _ : state) {
        l.Klik(5);
        int tekens = 0;
        for (int rij = 0; rij < l.Aantal(); ++rij)
            for (int k = 0; k < l.Kolommen().AantalLijstKolommen(); ++k)
                tekens += int(l.Cel(rij, k).size());
        benchmark::DoNotOptimize(tekens);
    }
}
BENCHMARK(BM_SpelerlijstSorteren)->Unit(benchmark::kMillisecond);

void BM_SpelerlijstHtml(benchmark::State& state)
{
    Register& r = Gedeeld();
    leden::PersoonLijst l(LijstOmgeving::Van(r.p), leden::PersoonLijst::Soort::Spelers);
    l.MaakKolommen(9, 96);
    l.Vul(leden::AlleSpelersKeuze);
    for (auto _ : state)
        benchmark::DoNotOptimize(listkit::htmlList(l.Beschrijving(false), r.p.AlgemeneGegevens));
}
BENCHMARK(BM_SpelerlijstHtml)->Unit(benchmark::kMillisecond);

} // namespace
