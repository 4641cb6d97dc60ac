// The note by a box that refused a key, as the user sees it: shown whole and over no other control or
// label of its window. For the dialogs' tests: what is wrong with the note as it stands.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QStringList>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>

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

// What is wrong with the note of the shown window `venster`, one line per fault: its text cut (lower
// than its lines need at its width), a note in the window reaching outside it, a balloon reaching off the screen, or the note over a box, list, button, check box, label or
// group box title of the window. Empty when the note is fine or not shown.
inline QStringList NootFouten(const QWidget& venster)
{
    const QLabel* noot = Noot(venster);
    if (!noot || !noot->isVisible())
        return {};
    QStringList fouten;
    const QString wat = QLatin1Char('"') + QString(noot->text()).replace(QLatin1Char('\n'), QLatin1Char('|')) + QStringLiteral("\": ");
    if (noot->height() < noot->heightForWidth(noot->width()))
        fouten << wat + QStringLiteral("cut, %1 high where its text needs %2").arg(noot->height()).arg(noot->heightForWidth(noot->width()));
    const QRect plek = noot->isWindow() ? noot->geometry() : QRect(noot->mapToGlobal(QPoint(0, 0)), noot->size());
    if (noot->isWindow()) {
        if (noot->screen() && !noot->screen()->availableGeometry().contains(plek))
            fouten << wat + QStringLiteral("a balloon reaching off the screen");
    } else if (!QRect(QPoint(0, 0), venster.size()).contains(noot->geometry())) {
        fouten << wat + QStringLiteral("reaches outside the window");
    }
    for (const QWidget* w : venster.findChildren<QWidget*>()) {
        if (w == noot || w->isWindow() || !w->isVisible())
            continue;
        QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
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
        } else if (!qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w) && !qobject_cast<const QAbstractSpinBox*>(w)
                   && !qobject_cast<const QAbstractItemView*>(w) && !qobject_cast<const QPlainTextEdit*>(w)
                   && !qobject_cast<const QTextEdit*>(w) && !qobject_cast<const QTabBar*>(w)) {
            continue;
        }
        if (r.intersects(plek))
            fouten << wat + QStringLiteral("over ") + naam;
    }
    return fouten;
}

} // namespace club::test
