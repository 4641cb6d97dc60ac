// Making a new database with its texts and list layouts, and importing the text file into an
// existing one.
#include "app/texts/importeren.h"
#include "database/schema.h"
#include "platform/userinterface.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace club;

namespace {

// Times two jobs: one builds a database from nothing in each pass, the other builds one before the
// timing and imports into it repeatedly. The folder ends in a slash because file names are
// appended directly.
const QString programmaMap = QStringLiteral(TM_DATA_DIR "/");

// Answers Yes at once, so that no pass waits for a user.
struct Stil : UserInterface {
    void message(MessageKind, const QString&) override {}
    Answer question(MessageKind, const QString&, Buttons) override { return Answer::Yes; }
};

void NewDatabase(benchmark::State& state)
{
    for (auto _ : state) {
        // Making and removing the directory counts in the time; the database, declared later, is
        // destroyed before its directory.
        QTemporaryDir dir;
        db::Database db;
        db.open(dir.filePath(QStringLiteral("new.sqlite")));
        CreateDataBase(db, programmaMap);
        VulFinancieel(db, 2026);
        benchmark::DoNotOptimize(db.count(QStringLiteral("Teksten")));
    }
}
BENCHMARK(NewDatabase)->Unit(benchmark::kMillisecond);

void ImportTexts(benchmark::State& state)
{
    QTemporaryDir dir;
    db::Database db;
    db.open(dir.filePath(QStringLiteral("existing.sqlite")));
    CreateDataBase(db, programmaMap);
    Stil ui;
    // Later passes import into the database as the previous pass left it.
    for (auto _ : state) {
        const bool ok = ImporteerTeksten(db, programmaMap + QStringLiteral("Teksten.xml"), 1, 5560, ui);
        if (!ok)
            state.SkipWithError("import failed");
    }
}
BENCHMARK(ImportTexts)->Unit(benchmark::kMillisecond);

} // namespace
