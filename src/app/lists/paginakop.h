// The page header of this installation's printed lists, from the program state.
#pragma once

#include "app/listkit/listprinter.h"
#include "app/state/programma.h"

#include <QDate>

namespace club {

// The page header of this installation: "Clublogo.bmp" from the program folder when it exists and
// can be read (a list prints without a logo otherwise), the club's short name or the edition's
// name, and the date in the program's date format.
listkit::PageHeader PaginaKop(const Programma& program, QDate date = QDate::currentDate());

} // namespace club
