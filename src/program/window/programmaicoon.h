// The window icon of each edition: a chess king for Tesmar, a draughts king for Dorvalen. Built into
// the program, so that every window has it also before the program folder is known.
#pragma once

#include "app/records/editie.h"

#include <QIcon>

namespace club {

QIcon ProgrammaIcoon(TProgramma editie);

} // namespace club
