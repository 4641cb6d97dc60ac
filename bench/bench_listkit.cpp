// A long list of 500 rows and 20 columns written as a text file, as an HTML page and as printed
// pages drawn into pictures: what the user waits for after pressing one of a list's buttons. The
// HTML writer is also measured on the pages of a club's website (many small pages of cells with
// colours, links and numbers); both HTML measurements are given as a ratio ("x_cfloor") to writing
// the same bytes with plain stdio (cvloer.h), in processor time (klok.h).
#include "app/listkit/htmlpage.h"
#include "app/listkit/listkit.h"
#include "app/records/algemeen.h"
#include "cvloer.h"
#include "klok.h"
#include "platform/format.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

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
        // Made once and never destroyed: destroyed at exit, after Qt's own statics made since, it would fault.
        new QGuiApplication(argc, argv);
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

// The floor of writing `bytes` as the files of `pages`: plain stdio in a folder of its own.
bench::Vloerrun HtmlVloer(const std::vector<bench::VloerBestand>& pages)
{
    auto dir = std::make_shared<QTemporaryDir>();
    bench::Vloerrun run = bench::BestandenVloerRun(dir->path(), pages);
    return [dir, run] { return run(); };
}

void BM_ListkitHtml500x20(benchmark::State& state)
{
    const ListDescription list = longList();
    TAlgemeen s = settings();
    s.HTMLCharsetUTF8 = state.range(0) != 0;
    bench::Vloerklok cvloer = HtmlVloer({{QStringLiteral("lijst.htm"), htmlList(list, s)}});
    bench::Stopwatch w;
    for (auto _ : state) {
        cvloer.beurt(state);
        w.start();
        benchmark::DoNotOptimize(htmlList(list, s));
        w.stop();
    }
    state.counters["cfloor_ms"] = cvloer.ms();
    state.counters["x_cfloor"] = bench::Verhouding(w, cvloer);
}
BENCHMARK(BM_ListkitHtml500x20)->Arg(0)->Arg(1)->ArgName("utf8")->Unit(benchmark::kMillisecond);

// The pages of a club's website in the shape the site builder gives them: 76 pages, each a table
// of 15 rows of 12 cells (a number, two linked names, scores with a background and a text colour,
// blank cells of a fixed width), the numbers formatted as the lists format them.
std::vector<bench::VloerBestand> sitePages(const TAlgemeen& s)
{
    FormatSettings fs;
    fs.DecimalSeparator = QLatin1Char(',');
    fs.ThousandSeparator = QLatin1Char('.');
    std::vector<bench::VloerBestand> pages;
    for (int p = 0; p < 76; ++p) {
        HtmlPage page(s, HtmlMarkup::Tables);
        page.styleLinks();
        page.begin(QStringLiteral("Competitie 1 seizoen 25/26"));
        page.beginTable();
        page.titleRow(QStringLiteral("Kruistabel na ronde %1").arg(p), 12);
        page.columnHeadings({{QStringLiteral("Nr"), Alignment::Right}, {QStringLiteral("Naam")}, {QStringLiteral("Punten"), Alignment::Right}});
        for (int r = 0; r < 15; ++r) {
            const QString link = QStringLiteral("C1P14%1.htm").arg(r);
            HtmlCell name{QStringLiteral("Voornaam%1").arg(r)};
            name.link = link;
            HtmlCell surname{QString::fromUtf8("Achternaam%1 Öztürk").arg(r)};
            surname.link = link;
            std::vector<HtmlCell> cells{{QString::number(r + 1), Alignment::Right}, name, surname,
                                        {FloatToStrF(r * 0.5 + p, FloatFormat::Fixed, 15, 1, fs), Alignment::Right}};
            for (int k = 0; k < 8; ++k) {
                HtmlCell score{(r + k) % 3 ? FloatToStrF(((r * k) % 5) * 0.5, FloatFormat::Fixed, 15, 1, fs) : QString(),
                               Alignment::Centre};
                score.background = (r + k) % 2 ? QStringLiteral("White") : QStringLiteral("Silver");
                score.colour = QStringLiteral("Black");
                if (score.text.isEmpty()) {
                    score.wrap = false;
                    score.width = 15;
                }
                cells.push_back(score);
            }
            page.dataRow(cells, r % 2 == 1);
        }
        page.endTable();
        page.footer(QStringLiteral("Gemaakt met het clubprogramma"));
        page.end();
        pages.push_back({QStringLiteral("C1P%1.htm").arg(p), page.bytes()});
    }
    return pages;
}

void BM_ListkitHtmlSite(benchmark::State& state)
{
    TAlgemeen s = settings();
    s.HTMLCharsetUTF8 = state.range(0) != 0;
    const std::vector<bench::VloerBestand> pages = sitePages(s);
    bench::Vloerklok cvloer = HtmlVloer(pages);
    qsizetype bytes = 0;
    for (const bench::VloerBestand& p : pages)
        bytes += p.inhoud.size();
    bench::Stopwatch w;
    for (auto _ : state) {
        cvloer.beurt(state);
        w.start();
        benchmark::DoNotOptimize(sitePages(s));
        w.stop();
    }
    state.counters["html_bytes"] = double(bytes);
    state.counters["cfloor_ms"] = cvloer.ms();
    state.counters["x_cfloor"] = bench::Verhouding(w, cvloer);
}
BENCHMARK(BM_ListkitHtmlSite)->Arg(0)->Arg(1)->ArgName("utf8")->Unit(benchmark::kMillisecond);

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
