// The member dialogs show each competition entry they made in the participant editor.
#pragma once

#include "members/lidtoevoegen.h"

#include <set>
#include <vector>

class QWidget;

namespace club {

struct Programma;
class Diensten;

// Opens the participant editor (when the build has it) on every entry, with the entry's competition
// as the current one while it is open, and carries out what it ended with. Adds the competitions
// whose start values are to be made again to `startwaarden`.
void ToonDeelnemerEditors(Programma& p, Diensten& d, QWidget* eigenaar, const std::vector<Inschrijving>& inschrijvingen,
                          std::set<int>& startwaarden);

// Makes the start values of those competitions again (once each) and forgets them.
void MaakStartWaardenOpnieuw(Programma& p, std::set<int>& startwaarden);

} // namespace club
