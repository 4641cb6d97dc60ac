// The words for a failure that ended an action of the user: what the one place that starts every
// dialog and menu command shows when an exception reaches it.
#pragma once

#include "app/state/programma.h"

#include <exception>

namespace club {

// A database error as message (0,0,0,0) 41 with its reason (never its statement); any other failure
// as message (0,0,0,0) 43 with its description. When the text table itself cannot be read (it may be
// what failed), the start-up's own words in the current language.
QString FoutTekst(Programma& p, const std::exception& fout);

// Notes the failure in the program's log for the maker: a database error with the statement that
// failed, which the user never sees.
void LogFout(const std::exception& fout);

} // namespace club
