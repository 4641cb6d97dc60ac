// The row colours of the list views on screen: even rows (counted from 0) in the button face, odd
// rows a shade darker, so that a long row stays easy to follow. The rule itself is the list kit's
// (listkit::rowColours); this applies it to the palette and the screen the program runs on.
#pragma once

#include "app/listkit/rowcolours.h"

class QAbstractItemView;

namespace club {

// KleurEvenRij and KleurOnevenRij of this screen: from the palette's button face at the primary
// screen's colour depth. A list that colours rows of its own asks listkit::rowBackground with these.
listkit::RowColours RijKleuren();

// Paints the rows of a view in those two colours.
void ZetRijKleuren(QAbstractItemView* view);

} // namespace club
