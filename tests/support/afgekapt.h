// For the dialogs' tests: the cells of a list view that it shows cut ("…"), because their text is
// wider than the room the view draws it in.
#pragma once

#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QTreeWidget>

namespace club::test {

// Every cell text of a shown column (one wider than 0) that does not fit its column, with the margin
// the style keeps on both sides of a cell's text; as "<row>,<column>: <text>".
inline QStringList AfgekapteCellen(const QTreeWidget& lijst)
{
    const int marge = 2 * (lijst.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lijst) + 1);
    QStringList uit;
    for (int r = 0; r < lijst.topLevelItemCount(); ++r)
        for (int k = 0; k < lijst.columnCount(); ++k) {
            const QString tekst = lijst.topLevelItem(r)->text(k);
            if (lijst.columnWidth(k) > 0 && !lijst.isColumnHidden(k)
                && lijst.fontMetrics().horizontalAdvance(tekst) + marge > lijst.columnWidth(k))
                uit << QStringLiteral("%1,%2: %3").arg(r).arg(k).arg(tekst);
        }
    return uit;
}

} // namespace club::test
