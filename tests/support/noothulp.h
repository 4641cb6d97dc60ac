// The note by a box that refused a key, as the user sees it: shown whole, by its box in its window, and
// over no other control or label of the window unless the window has no free room by the box. For the
// dialogs' tests: what is wrong with the note as it stands.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QScreen>
#include <QStyle>
#include <QStringList>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace club::test {

// The note of window `venster` ("Weigering"); nullptr while it has none.
inline QLabel* Noot(const QWidget& venster)
{
    return venster.findChild<QLabel*>(QStringLiteral("Weigering"), Qt::FindDirectChildrenOnly);
}

inline bool NootGetoond(const QWidget& venster)
{
    const QLabel* noot = Noot(venster);
    return noot && noot->isVisible();
}

namespace noot {

// A part of the window that holds controls, as the note sees it: a group box, a page control, a scroll
// area, a page of a stack.
inline bool IsHouder(const QWidget& w)
{
    return qobject_cast<const QGroupBox*>(&w) || qobject_cast<const QTabWidget*>(&w) || qobject_cast<const QScrollArea*>(&w)
        || qobject_cast<const QStackedWidget*>(w.parentWidget());
}

inline QRect Globaal(const QWidget& w)
{
    return QRect(w.mapToGlobal(QPoint(0, 0)), w.size());
}

// Whether `r` stands by `vak`: beside it in its row or under or above it in its column, with no more
// than a narrow gap between them.
inline bool BijVak(const QRect& r, const QRect& vak)
{
    const int dx = std::max({0, vak.left() - r.right() - 1, r.left() - vak.right() - 1});
    const int dy = std::max({0, vak.top() - r.bottom() - 1, r.top() - vak.bottom() - 1});
    return (dx == 0 || dy == 0) && dx + dy <= 16;
}

} // namespace noot

// What is wrong with the note of the shown window `venster`, one line per fault: its text cut (lower
// than its lines need at its width), a note in the window reaching outside it, a balloon reaching off the
// screen, a note in the window away from its box (not beside, under or above it), over its own box or
// over a button; and the note over a box, list, button, check box, label or group box title of the
// window while a place of its size right by its box (under it, above it, beside it, inside the parts
// holding the box) was free. A scroll bar counts as a control. Empty when the note is fine or not shown.
inline QStringList NootFouten(const QWidget& venster)
{
    const QLabel* noot = Noot(venster);
    if (!noot || !noot->isVisible())
        return {};
    QStringList fouten;
    const QString wat = QLatin1Char('"') + QString(noot->text()).replace(QLatin1Char('\n'), QLatin1Char('|')) + QStringLiteral("\": ");
    if (noot->height() < noot->heightForWidth(noot->width()))
        fouten << wat + QStringLiteral("cut, %1 high where its text needs %2").arg(noot->height()).arg(noot->heightForWidth(noot->width()));
    const QRect plek = noot->isWindow() ? noot->geometry() : noot::Globaal(*noot);
    const QRect raam = noot::Globaal(venster);
    if (noot->isWindow()) {
        if (noot->screen() && !noot->screen()->availableGeometry().contains(plek))
            fouten << wat + QStringLiteral("a balloon reaching off the screen");
    } else if (!QRect(QPoint(0, 0), venster.size()).contains(noot->geometry())) {
        fouten << wat + QStringLiteral("reaches outside the window");
    }
    const auto* vak = qobject_cast<const QWidget*>(noot->property("vak").value<QObject*>());
    const QRect plekVak = vak ? noot::Globaal(*vak) : QRect();
    if (vak && plek.intersects(plekVak))
        fouten << wat + QStringLiteral("over its own box");
    if (vak && !noot->isWindow() && !noot::BijVak(plek, plekVak))
        fouten << wat + QStringLiteral("away from its box");
    // What the note covers, and what a place by the box may not: the controls and label texts, and the
    // parts of the window that do not hold the box.
    std::vector<std::pair<QRect, QString>> bezet;
    std::vector<QRect> buiten, binnen; // parts not holding the box; parts holding it
    for (const QWidget* w : venster.findChildren<QWidget*>()) {
        if (w == noot || w->isWindow() || !w->isVisible() || w == vak || (vak && vak->isAncestorOf(w)))
            continue;
        QRect r = noot::Globaal(*w);
        if (vak && noot::IsHouder(*w))
            (w->isAncestorOf(vak) ? binnen : buiten).push_back(r);
        QString naam = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        if (auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (g->title().isEmpty())
                continue;
            r.setHeight(std::max(1, g->contentsMargins().top()));
            naam += QStringLiteral(" title \"") + g->title() + QLatin1Char('"');
        } else if (auto* l = qobject_cast<const QLabel*>(w)) {
            // Its text as it stands in it: a label wider than its text covers nothing beside the text.
            if (l->text().isEmpty() && l->pixmap().isNull())
                continue;
            if (l->pixmap().isNull()) {
                int vlaggen = int(QStyle::visualAlignment(l->layoutDirection(), l->alignment())) | Qt::TextShowMnemonic;
                if (l->wordWrap())
                    vlaggen |= Qt::TextWordWrap;
                const QRect tekst = l->fontMetrics().boundingRect(l->contentsRect(), vlaggen, l->text()) & l->rect();
                r = QRect(w->mapToGlobal(tekst.topLeft()), tekst.size());
            }
            naam += QStringLiteral(" \"") + l->text() + QLatin1Char('"');
        } else if (auto* k = qobject_cast<const QAbstractButton*>(w)) {
            naam += QStringLiteral(" \"") + k->text() + QLatin1Char('"');
            if (!noot->isWindow() && (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w)) && r.intersects(plek))
                fouten << wat + QStringLiteral("over the button ") + naam;
        } else if (!qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w) && !qobject_cast<const QAbstractSpinBox*>(w)
                   && !qobject_cast<const QAbstractItemView*>(w) && !qobject_cast<const QPlainTextEdit*>(w)
                   && !qobject_cast<const QTextEdit*>(w) && !qobject_cast<const QTabBar*>(w)
                   && !qobject_cast<const QAbstractSlider*>(w)) {
            continue;
        }
        bezet.emplace_back(r, naam);
    }
    QStringList over;
    for (const auto& [r, naam] : bezet)
        if (r.intersects(plek))
            over << naam;
    if (over.isEmpty())
        return fouten;
    // Over other controls: only a note by its box in a window without free room there.
    const auto vrij = [&](const QRect& r) {
        if (!raam.contains(r) || r.intersects(plekVak))
            return false;
        for (const QRect& h : binnen)
            if (!h.contains(r))
                return false;
        for (const QRect& h : buiten)
            if (h.intersects(r))
                return false;
        for (const auto& [b, naam] : bezet)
            if (b.intersects(r))
                return false;
        return true;
    };
    const int b = plek.width(), h = plek.height();
    const QRect bijVak[] = {
        {plekVak.left(), plekVak.bottom() + 3, b, h},       {plekVak.right() + 1 - b, plekVak.bottom() + 3, b, h},
        {plekVak.left(), plekVak.top() - 2 - h, b, h},      {plekVak.right() + 1 - b, plekVak.top() - 2 - h, b, h},
        {plekVak.right() + 6, plekVak.top(), b, h},         {plekVak.right() + 6, plekVak.bottom() + 1 - h, b, h},
        {plekVak.left() - 6 - b, plekVak.top(), b, h},      {plekVak.left() - 6 - b, plekVak.bottom() + 1 - h, b, h},
    };
    bool ruimte = !vak || noot->isWindow();
    for (const QRect& r : bijVak)
        ruimte = ruimte || vrij(r);
    if (ruimte)
        for (const QString& naam : over)
            fouten << wat + QStringLiteral("over ") + naam;
    return fouten;
}

} // namespace club::test
