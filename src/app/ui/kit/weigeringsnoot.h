// The note that tells beside a box what the box refused as it was typed. The note is shown whole, by its
// box and inside the box's window: it takes the size its text needs and goes where the window has free
// room right by the box (under it, above it, beside it), else a little further off in the box's row or
// column; a window without free room near the box (a form of rows of boxes) shows it right by the box,
// over what covers least of the other controls and labels, never away from the box nor outside the
// window. Only a window too small to hold the note shows it as a balloon beside the box, outside the
// window. It never covers its box. One note per window, which its boxes share: the latest refusal
// replaces what the note said before.
#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace club {

// The note of window `venster` (objectName "Weigering"); made the first time it is asked for. It takes
// no focus and no mouse, and goes when the window moves, changes size or is hidden.
QLabel* WeigeringsNoot(QWidget& venster);

// The lines of the note's text as it stands at `breedte` pixels: broken at blanks, never within a word
// such as "dd-mm-yyyy" unless the word is wider than the note.
QStringList NootRegels(const QLabel& noot, int breedte);

// Shows `tekst` in `noot` for box `vak` of the note's window; a box in a scroll area is scrolled into
// sight.
void ToonWeigeringsNoot(QLabel& noot, QWidget& vak, const QString& tekst);

} // namespace club
