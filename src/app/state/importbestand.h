// A file the user names for the program to read (an exchange document, a federation file, the pairing
// program's file), read the one way (LeesGewoonBestand), and the user told why when it cannot be.
#pragma once

#include "omgeving.h"
#include "platform/leesbestand.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace club {

// The words for a file that was not read: `onleesbaar` (the reader's own message of a file it cannot read,
// naming it as %1 or followed by its name) for a file that is missing or cannot be read; the shared
// messages for what is no regular file and for a line longer than any of such a file.
QString LeesFoutTekst(const Omgeving& o, const GelezenBestand& gelezen, const QString& pad, tekst::Bericht onleesbaar);

// The file `pad` whole; nothing when it cannot be read, after the user has been told why (as an error).
std::optional<QByteArray> LeesImportBestand(const Omgeving& o, const QString& pad, tekst::Bericht onleesbaar);

} // namespace club
