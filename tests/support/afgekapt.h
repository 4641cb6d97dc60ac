// For the dialogs' tests: the cells of a list view that it shows cut ("…"), because their text is
// wider than the room the view draws it in, and the pixels a closed choice box or an edit box lacks to
// show its text whole.
#pragma once

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTreeWidget>
#include <algorithm>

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

// The pixels a closed choice box lacks to show its chosen item whole (0: it shows it whole): the room
// its style gives the text, less the pixel it keeps at either side.
inline int KeuzeTekort(const QComboBox& keuze)
{
    QStyleOptionComboBox o;
    o.initFrom(&keuze);
    o.editable = keuze.isEditable();
    o.frame = keuze.hasFrame();
    o.currentText = keuze.currentText();
    const QRect veld = keuze.style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, &keuze);
    return std::max(0, keuze.fontMetrics().horizontalAdvance(keuze.currentText()) + 2 - veld.width());
}

// The pixels an edit box lacks to show its text whole, as the box lays its line out (the style's room
// for the contents, two pixels of margin at either side, the cursor's pixel and what the glyphs stick
// out); a box short of them scrolls the text's beginning out of sight.
inline int VakTekort(const QLineEdit& vak)
{
    QStyleOptionFrame o;
    o.initFrom(&vak);
    o.lineWidth = vak.hasFrame() ? vak.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &vak) : 0;
    o.state |= QStyle::State_Sunken;
    const QRect inhoud = vak.style()->subElementRect(QStyle::SE_LineEditContents, &o, &vak).marginsRemoved(vak.textMargins());
    const QFontMetrics fm = vak.fontMetrics();
    const int nodig = fm.horizontalAdvance(vak.text()) + 1 + std::max(0, -fm.minLeftBearing()) + std::max(0, -fm.minRightBearing());
    return std::max(0, nodig - (inhoud.width() - 2 * 2));
}

} // namespace club::test
