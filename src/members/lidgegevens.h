// The member view: the person's data and three flags of the membership, read once, as texts.
#pragma once

#include "ledenomgeving.h"

#include <QString>
#include <vector>

namespace club::leden {

struct LidgegevensRegel {
    QString kenmerk; // the control the value goes to ("Label18")
    QString waarde;
};

struct Lidgegevens {
    bool gevonden = false;
    QString naam; // first name, prefix, surname: the view's caption follows it
    std::vector<LidgegevensRegel> regels;
};

// The values of member Lidnummer, in the order of the view's captions. The flags read as the
// shared words for yes and no; dates in the program's date format, empty when empty. A member
// or person that does not exist gives nothing found and no values. (The view's dialog port of the same
// name, poorten.h, hides the type where both are known: hence "struct".)
struct Lidgegevens LeesLidgegevens(const LedenOmgeving& o, int Lidnummer);

} // namespace club::leden
