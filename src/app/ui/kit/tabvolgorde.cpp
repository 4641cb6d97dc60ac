// The tab order from the layouts.
#include "tabvolgorde.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <vector>

namespace club {

namespace {

void VolgLayout(QLayout& l, std::vector<QWidget*>& volgorde);
void VolgWidget(QWidget* w, std::vector<QWidget*>& volgorde);

// The widgets a dialog placed by hand, without a layout, in the order they stand: line by line from the
// top, a line led by the widget highest up and holding every widget that starts beside it (within its
// height), each line from left to right and a column within it (beside a tall list) from the top down.
void VolgPlaatsen(QWidget& ouder, std::vector<QWidget*>& volgorde)
{
    std::vector<QWidget*> kinderen;
    for (QWidget* k : ouder.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!k->isWindow())
            kinderen.push_back(k);
    std::stable_sort(kinderen.begin(), kinderen.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    for (size_t begin = 0; begin < kinderen.size();) {
        const QRect regel = kinderen[begin]->geometry();
        size_t eind = begin + 1;
        while (eind < kinderen.size() && kinderen[eind]->y() <= regel.bottom())
            ++eind;
        std::stable_sort(kinderen.begin() + std::ptrdiff_t(begin), kinderen.begin() + std::ptrdiff_t(eind),
                         [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        for (size_t i = begin; i < eind; ++i)
            VolgWidget(kinderen[i], volgorde);
        begin = eind;
    }
}

// `w` and what stands within it, in the order they stand. A widget that takes no focus itself (a group box,
// a panel, a page) holds controls, in its layout or placed by hand; one that takes the focus (a choice box,
// a calendar) is one control, whatever it is made of inside.
void VolgWidget(QWidget* w, std::vector<QWidget*>& volgorde)
{
    if (!w || w->isWindow())
        return;
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        volgorde.push_back(tabs->tabBar());
        for (int i = 0; i < tabs->count(); ++i)
            VolgWidget(tabs->widget(i), volgorde);
        return;
    }
    if (auto* splitter = qobject_cast<QSplitter*>(w)) {
        for (int i = 0; i < splitter->count(); ++i)
            VolgWidget(splitter->widget(i), volgorde);
        return;
    }
    if (auto* rol = qobject_cast<QScrollArea*>(w); rol && rol->widget()) {
        VolgWidget(rol->widget(), volgorde);
        return;
    }
    const bool neemtFocus = (w->focusPolicy() & Qt::TabFocus) != 0;
    if (neemtFocus)
        volgorde.push_back(w); // a group box with a tick before its boxes
    if (neemtFocus && !qobject_cast<QGroupBox*>(w))
        return;
    if (QLayout* l = w->layout())
        VolgLayout(*l, volgorde);
    else
        VolgPlaatsen(*w, volgorde);
}

void VolgLayout(QLayout& l, std::vector<QWidget*>& volgorde)
{
    // Each item with its place: (row, column) in a grid, (row, side) in a form, its position in a box
    // in the direction it runs.
    std::vector<std::tuple<int, int, QLayoutItem*>> items;
    auto* rooster = qobject_cast<QGridLayout*>(&l);
    auto* formulier = qobject_cast<QFormLayout*>(&l);
    auto* doos = qobject_cast<QBoxLayout*>(&l);
    const bool terug = doos && (doos->direction() == QBoxLayout::RightToLeft || doos->direction() == QBoxLayout::BottomToTop);
    for (int i = 0; i < l.count(); ++i) {
        int rij = 0, kolom = 0;
        if (rooster) {
            int rijen = 0, kolommen = 0;
            rooster->getItemPosition(i, &rij, &kolom, &rijen, &kolommen);
        } else if (formulier) {
            QFormLayout::ItemRole rol{};
            formulier->getItemPosition(i, &rij, &rol);
            kolom = int(rol);
        } else {
            rij = terug ? l.count() - 1 - i : i;
        }
        items.emplace_back(rij, kolom, l.itemAt(i));
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b)); });
    for (const auto& [rij, kolom, item] : items) {
        if (QWidget* w = item->widget())
            VolgWidget(w, volgorde);
        else if (QLayout* binnen = item->layout())
            VolgLayout(*binnen, volgorde);
    }
}

} // namespace

void ZetTabVolgorde(QWidget& venster)
{
    std::vector<QWidget*> volgorde;
    if (QLayout* l = venster.layout())
        VolgLayout(*l, volgorde);
    else
        VolgPlaatsen(venster, volgorde);
    for (size_t i = 1; i < volgorde.size(); ++i)
        QWidget::setTabOrder(volgorde[i - 1], volgorde[i]);
}

} // namespace club
