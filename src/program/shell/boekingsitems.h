// The items of the booking menu: one per day book of a season, in the order of the day books' kind.
// The main window only makes its menu items from them, and asks for them on the program's state.
#pragma once

#include <QString>
#include <vector>

namespace club {

struct Programma;

struct BoekingsItem {
    int Dagboeknummer = 0;
    QString Caption; // the number right-aligned in two places, a blank, "&" and the description
};

// The caption of the item of day book `nummer`: " 3 &Kas", "12 &Bank".
QString BoekingsCaption(int nummer, const QString& omschrijving);

// The day books of the program's current season ordered by their kind (Soort), then by number.
std::vector<BoekingsItem> BoekingsItems(Programma& p);

} // namespace club
