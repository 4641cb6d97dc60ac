// The window that opened a dialog gets the keyboard back when the dialog ends: it is made the active
// window again, with the focus in the box that had it. Qt leaves that to the window manager, which gives the
// keyboard to the window it had before the ending one: the dialog's owner. Where the owner ends in the same
// turn (the members add dialog right after "Wijzig debiteurgegevens", "Leden toevoegen aan competitie" right
// after its last participant editor, a progress dialog that ends itself), both endings reach the manager at
// once: it hands the keyboard to the owner that is gone already and then to nobody (openbox), so Escape and
// the Alt keys do nothing until the user clicks a window or presses Alt+Tab. One watch over the whole
// application holds it for every dialog, the kit's, Qt's message boxes and file choosers alike.
#pragma once

namespace club {

// Starts the watch over every dialog of the application (once; a second call does nothing). The program,
// its test programs and its picture programs start it with the program's style (ZetProgrammaStijl).
void VolgDialoogTerugkeer();

} // namespace club
