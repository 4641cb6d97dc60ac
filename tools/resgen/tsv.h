// The tab-separated source files: UTF-8, one record per line, "#" comment lines and blank lines left out.
#pragma once

#include "resgen.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace resgen {

struct TsvLine {
    int number = 0; // from 1
    QStringList cells;
};

// The records of a file. A line that is not UTF-8 or holds a character the program's files cannot
// carry (a control character, or one outside the 16-bit range of a character reference) is reported
// and left out. A missing file is reported at line 0.
// With `aanwijzingen`, the lines that name a place ("#plaats <Naam> <HoofdMenu> <Menu> <SubMenu> <Prog>")
// or a series ("#reeks <Naam> <Eerste> <Aantal>") come there in their order, split at their blanks
// (the first cell "#plaats" or "#reeks").
std::vector<TsvLine> readTsv(const QString& path, Diagnostics& diag, std::vector<TsvLine>* aanwijzingen = nullptr);

// A whole number from `min` to `max` written in decimal digits only; nothing otherwise.
std::optional<int> parseNumber(const QString& cell, int min, int max);

// "True" or "False" in any letter case, as the list-layout file reads yes/no values.
std::optional<bool> parseYesNo(const QString& cell);

} // namespace resgen
