// The pictures of the main window's tool buttons.
#pragma once

#include "app/records/editie.h"

class QIcon;

namespace club {

// The picture of tool button `nummer` (1..20); an empty picture for another number. The results
// button shows the score of a won game as the edition writes it ("1-0" in chess, "2-0" in draughts).
QIcon WerkbalkIcoon(int nummer, TProgramma editie = TProgramma::Schaken);

} // namespace club
