// Small routines the whole program calls: the larger and smaller of two numbers, the season caption,
// a word with a capital, a message with its value filled in.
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

// What a message whose text has no place marker does with its value.
enum class ZonderPlaats {
    Achteraan, // the value follows after a blank: what the user is told is never lost
    Weglaten,  // the value is left out: it only helps a message that asks for it (a field's name)
};

// Message `bericht` with `waarde` in the place of its lowest place marker ("%1" ... "%9", "%L1", as
// QString::arg fills them). A text without one (a text edited in the text table) gets the value as
// `zonder` says; an empty text is the value alone, and an empty value adds nothing.
QString MetWaarde(const QString& bericht, const QString& waarde, ZonderPlaats zonder = ZonderPlaats::Achteraan);

} // namespace club
