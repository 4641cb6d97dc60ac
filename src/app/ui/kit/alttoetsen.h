// An Alt+letter that no control of the window answers to is swallowed: Qt hands such a key to the box with
// the focus as a typed letter, so that Alt+S in a dialog without an "&S" typed an "s" into a name, or moved
// a choice box to the first line starting with an S (the captain of a club team changed to another member,
// without a word). A letter or digit pressed with Alt (and without Ctrl, which with Alt is AltGr on some
// systems and types a character) reaches no box; the shortcuts of the window, its buttons, tick boxes,
// pages and labelled boxes, take their key before, as do Alt and the arrows (Alt+Down opens a choice box).
#pragma once

namespace club {

// Starts the watch over every window of the application (once; a second call does nothing). The program,
// its test programs and its picture programs start it with the program's style (ZetProgrammaStijl).
void VangLosseAltLetters();

} // namespace club
