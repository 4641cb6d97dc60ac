// The page header of this installation's printed lists.
#pragma once

#include "app/listkit/listprinter.h"
#include "lijstomgeving.h"

#include <QDate>

namespace club {

// The page header of this installation: "Clublogo.bmp" from the program folder (LijstOmgeving::programmaMap) when it exists and
// can be read (a list prints without a logo otherwise), the club's short name or the edition's
// name, and the date in the program's date format.
listkit::PageHeader PaginaKop(const LijstOmgeving& o, QDate date = QDate::currentDate());

} // namespace club
