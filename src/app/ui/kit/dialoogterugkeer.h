// The window that opened a dialog gets the keyboard back when the dialog ends: it is made the active
// window again, with the focus in the box that had it. A window manager hands the keyboard back by its
// own rule, and not always: a dialog that ends while the dialog it opened is still closing (an add dialog
// that closes itself after its last editor, a progress dialog that ends itself) leaves no window with
// the keyboard, Escape and the Alt keys lost until the user clicks a window. One watch over the whole
// application holds it for every dialog, the kit's, Qt's message boxes and file choosers alike.
#pragma once

namespace club {

// Starts the watch over every dialog of the application (once; a second call does nothing). The program,
// its test programs and its picture programs start it with the program's style (ZetProgrammaStijl).
void VolgDialoogTerugkeer();

} // namespace club
