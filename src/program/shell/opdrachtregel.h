// The import of an exchange file named on the command line (opening it from the file manager): its
// name gives the kind and the season; after a question the file is imported into that season, which is
// created only when the user says so; the season worked in is current again afterwards.
#pragma once

#include "app/state/diensten.h"
#include "app/state/programma.h"

#include "exchange/members/ledenuitwisseling.h"

#include <QStringList>
#include <functional>

namespace club {

// What follows an import that brought members (the link dialog and the rest of the provisional members'
// steps, which the window shows): the season and what the member import did.
using NaLedenImport = std::function<void(int jaar, const uitwisseling::LedenImportUitkomst&)>;

// The file the arguments name, as a path from the root: the arguments joined with blanks (a path the shell
// split), taken from the working folder when relative. Empty without arguments.
QString OpdrachtregelBestand(const QStringList& argumenten);

// Imports the file the arguments name (OpdrachtregelBestand). A name that gives no kind and season is not
// imported: the user is told what it must say. The file is read as every file the user names
// (LeesImportBestand: only a regular file, no over-long line) and checked whole before a season is made
// for it; `naLeden` follows every import that took members in. True when data were imported.
bool ImporteerVanOpdrachtregel(Programma& p, Diensten& d, const QStringList& argumenten, const NaLedenImport& naLeden = {});

} // namespace club
