// The start of the program up to the main window shown (offscreen): the window with its menu tree,
// tool bar and status bar, the start-up of the core with the menu texts, the booking menu and the
// main picture, and the first paint. On a new installation (the database is made and its texts and
// list layouts imported) and on a database that holds ten seasons.
#include "app/state/programma.h"
#include "seasons/seizoen.h"
#include "program/shell/seizoenstart.h"
#include "program/window/hoofdform.h"
#include "database/schema.h"
#include "widgettoepassing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

using namespace club;

namespace {

// A home folder of its own for the settings file, the documents and the database.
class Thuis {
public:
    Thuis()
    {
        for (const char* naam : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            vorig_[naam] = qgetenv(naam);
        const QByteArray h = dir_.path().toUtf8();
        qputenv("HOME", h);
        qputenv("XDG_CONFIG_HOME", h + "/.config");
        qputenv("XDG_DATA_HOME", h + "/.local/share");
        QDir().mkpath(dir_.path() + QStringLiteral("/run"));
        QFile::setPermissions(dir_.path() + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", h + "/run");
    }
    ~Thuis()
    {
        for (const auto& [naam, waarde] : vorig_)
            waarde.isEmpty() ? qunsetenv(naam.constData()) : qputenv(naam.constData(), waarde);
    }

private:
    QTemporaryDir dir_;
    std::map<QByteArray, QByteArray> vorig_;
};

// Makes the window, runs the start-up and paints it once; false when the start failed.
bool StartEnToon(THoofdform& venster)
{
    venster.show();
    if (!venster.Start())
        return false;
    QCoreApplication::processEvents();
    venster.repaint();
    return venster.MenusZichtbaar();
}

void StartNieuweInstallatie(benchmark::State& state)
{
    if (!bench::WidgetToepassing()) {
        state.SkipWithError("another benchmark made a QGuiApplication first; run this one with a filter");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto thuis = std::make_unique<Thuis>();
        state.ResumeTiming();
        auto venster = std::make_unique<THoofdform>(TProgramma::Schaken);
        if (!StartEnToon(*venster))
            state.SkipWithError("the start-up failed");
        state.PauseTiming();
        venster->close();
        venster.reset();
        thuis.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartNieuweInstallatie)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The current season and the nine before it, each with a competition of 30 players who played 20
// rounds, and the default day books.
void VulTienSeizoenen(Programma& p)
{
    const int huidig = p.sel.HuidigJaar;
    db::Transaction t(p.db);
    for (int jaar = huidig - 9; jaar <= huidig; ++jaar) {
        if (jaar != huidig) {
            p.sel.HuidigJaar = jaar;
            CreateJaarGegevens(SeizoenOmgevingVan(p), p.sel);
            VulFinancieel(p.db, jaar);
        }
        for (int ronde = 1; ronde <= 20; ++ronde)
            for (int speler = 1; speler <= 30; ++speler)
                p.db.exec(QStringLiteral("INSERT INTO RndUitsl (Lidnummer, Groep, Ronde, Jaar, WedstrijdType, GeenUitslag) "
                                         "VALUES (:l, 1, :r, :j, 0, 0)"),
                          {{"l", (jaar - huidig + 9) * 100 + speler}, {"r", ronde}, {"j", jaar}});
    }
    t.commit();
    p.sel.HuidigJaar = huidig;
}

void StartTienSeizoenen(benchmark::State& state)
{
    if (!bench::WidgetToepassing()) {
        state.SkipWithError("another benchmark made a QGuiApplication first; run this one with a filter");
        return;
    }
    Thuis thuis;
    {
        THoofdform eerste(TProgramma::Schaken);
        if (!StartEnToon(eerste)) {
            state.SkipWithError("the first start-up failed");
            return;
        }
        VulTienSeizoenen(eerste.programma());
        eerste.close();
    }
    for (auto _ : state) {
        auto venster = std::make_unique<THoofdform>(TProgramma::Schaken);
        if (!StartEnToon(*venster))
            state.SkipWithError("the start-up failed");
        state.PauseTiming();
        venster->close();
        venster.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartTienSeizoenen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
