// Small routines the whole program calls: the larger and smaller of two numbers, the season caption,
// a word with a capital.
#pragma once

#include <QString>

namespace club {

int Max(int a, int b);
int Min(int a, int b);

// The caption of the season that starts in month `Maand` of year `Jaar`: the year right-aligned in
// four positions when the season is a calendar year (`Maand` 1 or less: "2019"), otherwise the last
// two digits of both calendar years ("19/20", "09/10", "99/00").
QString SeizoenTekst(int Jaar, int Maand);

// The text with its first character as a capital ("seizoen" gives "Seizoen", "école" "École"); the
// rest is left as it is. The words of the text table are stored in lower case where a sentence uses
// them, so a caption or a name that starts with one asks for this.
QString EersteHoofdletter(QString s);

} // namespace club
