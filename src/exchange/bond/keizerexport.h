// One Keizer competition of the season read from the database into the pairing program's document
// (engine/keizerbestand.h). Reads only; the export changes nothing.
#pragma once

#include "exchange/bond/bondsomgeving.h"
#include "exchange/bond/engine/keizerbestand.h"

#include <QByteArray>
#include <optional>

namespace club::bondsbestand {

// The document of competition `groep`; nullopt when it is no Keizer competition (told).
std::optional<KeizerDocument> LeesKeizerDocument(BondsOmgeving& o, int groep);

// The document as a file: Windows-1252, CR LF after every line.
QByteArray KeizerBestand(const KeizerDocument& d);

// The name the file is proposed under: the competition's name with ".kzr" (characters a file name cannot
// hold replaced), "Comp<n>.kzr" without a name.
QString KeizerBestandsnaam(const QString& competitienaam, int groep);

} // namespace club::bondsbestand
