// A file the program writes on the user's behalf, and the one way its failure is told: the file and what
// stood in its way, in the program's words where the disk shows what (a folder that is not there, one
// the program may not write in, a file that is read-only), else in the system's own. Every writer of such
// a file (lists, prints, copies, exports, the website's folder, the backup) says it so, never as success.
#pragma once

#include "omgeving.h"
#include "platform/schrijfbestand.h"

#include <QByteArray>
#include <QString>

namespace club {

// "The file <file> could not be written." and on the next line what stood in its way.
QString SchrijfFoutTekst(const Omgeving& o, const SchrijfFout& fout);

// Writes `inhoud` as the whole file `bestand` (an existing one replaced, or left as it was on failure);
// false after the user has been told why (as an error).
bool SchrijfGebruikersbestand(const Omgeving& o, const QString& bestand, const QByteArray& inhoud);

} // namespace club
