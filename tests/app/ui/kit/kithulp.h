// Helpers of the widget kit tests: a database with the schema and texts written straight into it,
// and key presses as the user types them.
#pragma once

#include "testsupport.h"

#include <QString>

class QWidget;

namespace club::test {

struct KitDb : TempDb {
    KitDb();
    void tekst(int taal, int h, int m, int s, int p, int soort, int volgNr, const QString& tekst, const QString& hint = {});
};

// Types `tekst` into `w`, one key press per character ("\b" is Backspace).
void typ(QWidget* w, const QString& tekst);
// Ctrl+A.
void ctrlA(QWidget* w);

} // namespace club::test
