// What an import writes over the rows it finds stored: one rule for the member, internal, external and
// financial documents. A value is written only where the document says something else than the stored value
// would say, written by the same document (as its export writes it: rounded, trimmed, cut to its width, empty
// or 0 where nothing is stored); a column the document does not carry keeps its stored value where a row of
// the same key is written over. So a document read into the database that wrote it changes nothing.
#pragma once

#include "conventies.h"
#include "vastekolommen.h"

#include <QString>
#include <QStringView>
#include <QVariant>
#include <utility>
#include <vector>

namespace club::uitwisseling {

// A row's values by column (the data layer's db::Values).
using Kolomwaarden = std::vector<std::pair<QString, QVariant>>;

// Whether a document of form `vorm` carries a column that has `breedte` positions in the fixed-column form: the
// tag form carries every column it names; the fixed-column form only a column with a place in its lines. A column
// of no width there is not carried by that form (another form may carry it): the form writes nothing of it and its
// reader reads nothing, so an import keeps the stored value, as of any column a document does not carry.
constexpr bool Draagt(Vorm vorm, int breedte) { return vorm == Vorm::Tag || breedte > 0; }

// Whether the fixed-column line `regel` carries column `kolom`: the column has a place in the form and the line
// reaches its first position. A line an earlier version wrote ends before the columns added since: it says nothing
// of them, and an import keeps the stored values there (a row it adds gets what a new row gets).
constexpr bool Draagt(QStringView regel, Kolom kolom) { return Draagt(Vorm::VasteKolommen, kolom.breedte) && kolom.begin <= regel.size(); }

// The text a reader takes back of a value its writer wrote as `geschreven`, in form `vorm`: the tag form codes
// it and decodes it again (control characters left out); the fixed-column form holds it in the files' code
// page, in a column of `breedte` positions, and reads it from there without the blanks around it. A column
// the fixed-column form does not carry (no width: Draagt) takes nothing of the file's way: the value comes back
// as given, and the caller keeps the stored value. A document's own writer and reader make the rest of a value's
// way (a number's digits, a text cut to the document's width).
QString ZoalsGelezen(QStringView geschreven, Vorm vorm, int breedte = 0);

// A fixed-column line as a file holds it: in the files' code page, a character it lacks as "?". A document's
// reader then takes the line's values from their columns.
QString RegelZoalsGelezen(QStringView regel);

// Whether two values of a column say the same: both without a value (NULL or none), or equal.
bool ZelfdeWaarde(const QVariant& a, const QVariant& b);

// The columns of `document` (the values a document gives a row) that say something else than `gedragen` (the
// stored row's values of the same columns as the same document carries them: written by its writer, read back by
// its reader): those an import writes over the stored row. A column `gedragen` lacks counts as another value;
// column names are compared without regard to case. Empty: the document says of the row what is stored.
Kolomwaarden Verschil(const Kolomwaarden& gedragen, const Kolomwaarden& document);

} // namespace club::uitwisseling
