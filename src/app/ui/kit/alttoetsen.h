// Every control of a window that the user reaches by an Alt+letter has one of its own, and an Alt+letter
// that no control answers to does nothing.
//
// Its texts give a button, tick box, option, page or a label that names a box (its buddy) its letter
// ("&Opslaan"); where a text gives none, or a letter another control shown beside it has already, the
// window gives the control a free one of its text as it is shown, the first letters of its words first. What
// is shown at once shares no letter: the window's own controls and the pages of its tab widgets, and the
// controls of one page; two pages never shown together may use the same. A text of signs alone ("...", "<")
// takes none: such a button has its function key or stands beside the box it serves. A label given no buddy
// names the box it stands before in its layout ("Datum:" before the date box of its grid row, the date box's
// button between), and is tied to it so that its letter reaches the box; a label that shows a value after its
// box, or stands before another label, names none and takes no letter.
//
// Qt hands an Alt+letter that no shortcut took to the box with the focus as a letter typed, so that Alt+S in
// a dialog without an "&S" typed an "s" into a name, or moved a choice box to the first line starting with an
// S (the captain of a club team changed to another member, without a word). A letter or digit pressed with
// Alt (and without Ctrl, which with Alt is AltGr on some systems and types a character) reaches no box; Alt
// and the arrows (Alt+Down opens a choice box) do.
#pragma once

class QWidget;

namespace club {

// Starts the watch over every window of the application (once; a second call does nothing): the letters are
// given as a dialog is shown and a page of it is chosen (the main window's menus have their own). The program, its test programs and its picture
// programs start it with the program's style (ZetProgrammaStijl).
void VangLosseAltLetters();

// Gives the controls of `venster` shown at once their Alt+letters, as above (the watch does it as the
// window is shown; a dialog whose texts change while it is shown calls it again).
void ZetAltLetters(QWidget& venster);

} // namespace club
