// Shared fixtures of the list kit tests: a small list of four columns and rows with the characters
// that need care, and general settings as a club would have them.
#pragma once

#include "app/listkit/listkit.h"
#include "app/records/algemeen.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace club::listkit::test {

// Columns: "Nr" right 3, "Naam" left 8, "Mid" centred 6, "Punten" right 5; four rows with "&",
// "<", "€", a text longer than its column, a quote and a kept blank (U+00A0).
ListDescription smallList();

// HTML settings of the golden files: UTF-8, border, cell spacing 2, bold heading on a grey
// background, colours and font names given with blanks around them.
TAlgemeen htmlSettings();

// Print settings: font sizes 10 and 14, at most 60 rows, a spacing band every 5 rows.
TAlgemeen printSettings();

// A list of n rows and the given column widths, the cells "r<row>c<column>".
ListDescription generatedList(int rows, const std::vector<int>& widths);

// The bytes of a file under tests/data/listkit.
QByteArray golden(const QString& name);

} // namespace club::listkit::test
