// The backgrounds of list rows on screen: rows of even index (from 0) on the button-face colour,
// the others on a slightly darker shade of it, and a row that its list marks on its own colour.
#pragma once

#include "listdescription.h"

#include <QColor>

namespace club::listkit {

// `KleurEvenRij` and `KleurOnevenRij`.
struct RowColours {
    QColor even;
    QColor odd;
};

// From the button-face colour: a grey (red, green and blue equal) keeps its blue and has red and
// green times 0.95, so the odd rows are faintly blue; any other colour has all three times 0.9.
// Each is rounded half to even. With fewer than 16 bits per pixel both are the button face, since
// such a screen cannot show the difference.
RowColours rowColours(const QColor& buttonFace, int colourDepth);

// The background of one row: its own colour when the list gives one, else by its index.
QColor rowBackground(const RowColours& colours, const RowSource& rows, int row);

} // namespace club::listkit
