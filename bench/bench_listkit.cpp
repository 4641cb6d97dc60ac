// A long list of 500 rows and 20 columns written as a text file, as an HTML page and as printed
// pages drawn into pictures: what the user waits for after pressing one of a list's buttons.
#include "app/listkit/listkit.h"
#include "app/records/algemeen.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace club;
using namespace club::listkit;

namespace {

// Drawing text needs a GUI application; the offscreen platform needs no display.
void ensureGuiApplication()
{
    static int argc = 1;
    static char name[] = "tm_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

ListDescription longList()
{
    ListDescription list;
    for (int k = 0; k < 20; ++k)
        list.columns.push_back({QStringLiteral("Kolom %1").arg(k), k == 1 ? 24 : 5, alignmentFrom(k % 3)});
    auto rows = std::make_shared<TableRows>();
    for (int r = 0; r < 500; ++r) {
        QStringList cells;
        for (int k = 0; k < 20; ++k)
            cells << (k == 1 ? QStringLiteral("Speler %1 van Ångström & Zn").arg(r) : QString::number(r * 20 + k));
        rows->add(cells);
    }
    list.rows = rows;
    list.title = QStringLiteral("Ranglijst na ronde 5");
    list.subtitle = QStringLiteral("Seizoen 2024-2025");
    list.labels = {QStringLiteral("Blad:"), QStringLiteral("Datum:"), QStringLiteral("Groep")};
    list.print.kind = PrintKind::Competition;
    return list;
}

TAlgemeen settings()
{
    TAlgemeen s;
    s.HTMLEvenBackgrnd = QStringLiteral("EFEFEF");
    s.HTMLLijstFontName = QStringLiteral("Verdana");
    s.HTMLBackgrnd = QStringLiteral("FFFFFF");
    s.HTMLHeaderBackgrnd = QStringLiteral("C0C0C0");
    s.HTMLWebsiteLijstFontColor = QStringLiteral("000000");
    s.HTMLWebsiteHeaderFontColor = QStringLiteral("000080");
    s.HTMLHeaderFontName = QStringLiteral("Arial");
    s.HTMLHeaderFontStyle = 1;
    s.LetterGrootteHTML = 10;
    s.HTMLHeaderLetterGrootte = 14;
    s.LetterGrootte = 10;
    s.LetterGrootteKop = 14;
    s.AantalRegels = 60;
    s.AantalRegelsPerGroep = 5;
    s.PrintLijstFontName = QStringLiteral("DejaVu Sans");
    s.PrintLijstKopFontName = QStringLiteral("DejaVu Sans");
    return s;
}

void BM_ListkitText500x20(benchmark::State& state)
{
    const ListDescription list = longList();
    for (auto _ : state)
        benchmark::DoNotOptimize(textList(list));
}
BENCHMARK(BM_ListkitText500x20)->Unit(benchmark::kMillisecond);

void BM_ListkitHtml500x20(benchmark::State& state)
{
    const ListDescription list = longList();
    TAlgemeen s = settings();
    s.HTMLCharsetUTF8 = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(htmlList(list, s));
}
BENCHMARK(BM_ListkitHtml500x20)->Arg(0)->Arg(1)->ArgName("utf8")->Unit(benchmark::kMillisecond);

// Layout and every page drawn into a picture of the sheet, as the JPG pages and the preview need.
void BM_ListkitPrintedPages500x20(benchmark::State& state)
{
    ensureGuiApplication();
    const ListDescription list = longList();
    const TAlgemeen s = settings();
    int pages = 0;
    for (auto _ : state) {
        const ListPrinter printer(list, s, PageHeader{});
        pages = printer.pageCount();
        for (int n = 0; n < pages; ++n)
            benchmark::DoNotOptimize(printer.pageImage(n));
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ListkitPrintedPages500x20)->Unit(benchmark::kMillisecond);

// The same pages compressed as JPG pictures.
void BM_ListkitJpgPages500x20(benchmark::State& state)
{
    ensureGuiApplication();
    const ListPrinter printer(longList(), settings(), PageHeader{});
    for (auto _ : state)
        for (int n = 0; n < printer.pageCount(); ++n)
            benchmark::DoNotOptimize(encodeJpeg(printer.pageImage(n)));
    state.counters["pages"] = printer.pageCount();
}
BENCHMARK(BM_ListkitJpgPages500x20)->Unit(benchmark::kMillisecond);

} // namespace
