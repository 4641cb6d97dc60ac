// The words Qt itself shows (the buttons of message boxes, the file and print dialogs) in the
// language of the program's texts.
#pragma once

namespace club {

// Installs Qt's own translation for language 1 (Dutch) and removes it for any other language.
// Returns false when the translation is not installed on this machine; Qt then speaks English.
bool KiesQtVertaling(int Taal);

} // namespace club
