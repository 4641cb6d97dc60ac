// Typing a name in a long list of the dialog kit: a member list of 500 rows and one of 20,000 (a federation's
// rating list), each key as the user types it, in processor time (klok.h). The search must not grow with the
// list, nor with where in it the row typed for stands (at a tenth, half and nine tenths of it): "ms_per_key" is
// a key's time, "x_500" its ratio to a key typed for the row at the same place in the list of 500 rows measured
// beside it (the goal: within 1.5).
#include "app/ui/kit/mycontrols.h"
#include "klok.h"
#include "widgettoepassing.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <vector>

#include <memory>

using namespace club;

namespace {

// A surname of four letters that stands at place `i` of `n` in the alphabet, so that the rows stand in the
// order of names and every first letter has its share of them.
QString Achternaam(int i, int n)
{
    qint64 code = qint64(i) * 26 * 26 * 26 * 26 / n;
    QString s(4, QLatin1Char('A'));
    for (int k = 3; k >= 0; --k) {
        s[k] = QChar(u'a' + char16_t(code % 26));
        code /= 26;
    }
    s[0] = s[0].toUpper();
    return s;
}

// A list of `n` persons in the order of names, first name and surname, searched by name as the dialogs do.
std::unique_ptr<TMyListView> Lijst(int n)
{
    auto l = std::make_unique<TMyListView>();
    l->setColumnCount(3);
    QList<QTreeWidgetItem*> rijen;
    rijen.reserve(n);
    for (int i = 0; i < n; ++i)
        rijen << new QTreeWidgetItem(QStringList{QStringLiteral("Voornaam %1").arg(i), Achternaam(i, n), QString::number(i + 1)});
    l->addTopLevelItems(rijen);
    l->ZoekOpNaam(2, 1);
    l->resize(400, 600);
    l->show();
    l->setCurrentItem(l->topLevelItem(0));
    return l;
}

// The surname and the first letters of the first name of the row at `tienden` tenths of the list, as one types
// them, key by key, after a pause.
double Typ(TMyListView& l, int tienden)
{
    const int n = l.topLevelItemCount();
    const QTreeWidgetItem* doel = l.topLevelItem(n * tienden / 10);
    const QString naam = doel->text(1).toLower() + doel->text(0).left(2).toLower();
    l.StartSearch();
    const double begin = bench::ProcessorMs();
    for (const QChar c : naam) {
        QKeyEvent druk(QEvent::KeyPress, Qt::Key_A + (c.unicode() - u'a'), Qt::NoModifier, QString(c));
        QApplication::sendEvent(&l, &druk);
    }
    const double tijd = bench::ProcessorMs() - begin;
    if (l.currentItem() != doel)
        return -1;
    return tijd / double(naam.size());
}

void BM_KitTypNaam(benchmark::State& state)
{
    if (!bench::WidgetToepassing()) {
        state.SkipWithError("needs a QApplication");
        return;
    }
    const std::unique_ptr<TMyListView> kort = Lijst(500);
    const std::unique_ptr<TMyListView> lijst = Lijst(int(state.range(0)));
    // The median key of each list, the two typed in turn (klok.h).
    std::vector<double> toetsen, toetsenKort;
    for (auto _ : state) {
        const double toets = Typ(*lijst, int(state.range(1)));
        const double toetsKort = Typ(*kort, int(state.range(1)));
        if (toets < 0 || toetsKort < 0) {
            state.SkipWithError("the name typed was not found");
            return;
        }
        toetsen.push_back(toets);
        toetsenKort.push_back(toetsKort);
    }
    state.counters["ms_per_key"] = bench::Mediaan(toetsen);
    state.counters["x_500"] = bench::MediaanVerhouding(toetsen, toetsenKort);
}
BENCHMARK(BM_KitTypNaam)->ArgNames({"rijen", "tienden"})->ArgsProduct({{500, 20000}, {1, 5, 9}})->Unit(benchmark::kMillisecond);

} // namespace
