// The competition and cycle choice of the list dialogs that look at one competition of the season:
// the two combo boxes, reading a chosen number back and the range check of a typed competition.
// Their lists step with the keys of app/ui/kit/navigatietoetsen.h.
#pragma once

#include "app/ui/kit/competitiekeuze.h"

#include <QString>
#include <optional>

class QComboBox;

namespace club {

struct Programma;
struct Selectie;
struct TGroepgegRij;

// The competitions of the season in the kit's chooser, the selection's one chosen. A list dialog passes
// its own copy of the selection.
void VulCompetitieKeuze(TCompetitieKeuze* keuze, const Programma& p, const Selectie& sel);
// The cycles of `groep` that have begun.
void VulCyclusKeuze(QComboBox* keuze, const TGroepgegRij& groep);
// The number that item `index` begins with (within its first `tekens` characters; -1: the whole text).
std::optional<int> GekozenNummer(const QComboBox* keuze, int index, int tekens = -1);
// A competition number of the season; another one is refused with `bereik` and the number of
// competitions, and the box shows the selection's competition again.
bool GeldigeCompetitie(Programma& p, const Selectie& sel, int groep, TCompetitieKeuze* keuze, const QString& bereik);
// The name a list shows for competition `groep` (the selection's) in the selection's cycle: the cycle's
// own name when the competition is played per cycle, else the competition's, else the word and
// number. `cyclusGenoemd` tells whether it is the cycle's name.
QString LijstNaam(Programma& p, const Selectie& sel, const TGroepgegRij& groep, bool* cyclusGenoemd = nullptr);

} // namespace club
