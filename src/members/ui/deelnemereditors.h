// The member dialogs show each competition entry they made in the participant editor.
#pragma once

#include "members/lidtoevoegen.h"

#include <set>
#include <vector>

class QWidget;

namespace club {

struct Programma;
class Diensten;

// Opens the participant editor (when the build has it) on every entry, on a selection of the entry's
// competition (the program's current one stays), and carries out what it ended with. Adds the competitions
// whose start values are to be made again to `startwaarden`.
void ToonDeelnemerEditors(Programma& p, Diensten& d, QWidget* eigenaar, const std::vector<Inschrijving>& inschrijvingen,
                          std::set<int>& startwaarden);

// Makes the start values of those competitions again (once each) and forgets them.
void MaakStartWaardenOpnieuw(Programma& p, std::set<int>& startwaarden);

} // namespace club
