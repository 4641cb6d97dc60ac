// The note that tells beside a box what the box refused as it was typed. The note is shown whole and
// lies over no other control or label: it takes the size its text needs and goes where the window has
// room for it near the box (under it, above it, beside it); a window without such room shows it as a
// balloon just outside the window, beside the box's row, over none of the window's controls. One note
// per window, which its boxes share: the latest refusal replaces what the note said before.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace club {

// The note of window `venster` (objectName "Weigering"); made the first time it is asked for. It takes
// no focus and no mouse, and goes when the window moves, changes size or is hidden.
QLabel* WeigeringsNoot(QWidget& venster);

// Shows `tekst` in `noot` for box `vak` of the note's window.
void ToonWeigeringsNoot(QLabel& noot, const QWidget& vak, const QString& tekst);

} // namespace club
