// Small routines the whole program calls: the larger and smaller of two numbers, the season caption.
#pragma once

#include <QString>

namespace club {

int Max(int a, int b);
int Min(int a, int b);

// The caption of the season that starts in month `Maand` of year `Jaar`: the year right-aligned in
// four positions when the season is a calendar year (`Maand` 1 or less: "2019"), otherwise the last
// two digits of both calendar years ("19/20", "09/10", "99/00").
QString SeizoenTekst(int Jaar, int Maand);

} // namespace club
