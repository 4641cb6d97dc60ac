// The row colours of the list views on screen: even rows (counted from 0) in the button face, odd
// rows a shade darker, so that a long row stays easy to follow.
#pragma once

#include <QColor>

class QAbstractItemView;

namespace club {

// KleurEvenRij: the button face. KleurOnevenRij: a grey face keeps its blue and loses 5% of its red
// and green; any other face loses 10% of all three; below 16 bits per pixel it is the face itself.
QColor KleurEvenRij();
QColor KleurOnevenRij();
QColor OnevenRijKleurVan(const QColor& knopKleur, int kleurDiepte);

// Paints the rows of a view in those two colours.
void ZetRijKleuren(QAbstractItemView* view);

} // namespace club
