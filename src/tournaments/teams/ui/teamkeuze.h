// What the add and change dialogs of the tournament teams share: the chosen team's name, the tick for
// playing in one or more competitions and the team competitions to tick, one above the other; and the
// participant editors that complete a team's new entries.
#pragma once

#include "app/records/competitiegeg.h"

#include <vector>

class QBoxLayout;
class QWidget;
class QCheckBox;
class QLabel;
class QListWidget;
class QWidget;

namespace club {

struct Programma;
struct Selectie;
class Diensten;

struct TeamKeuzeVelden {
    QLabel* naam;             // Label1, data: plain text
    QCheckBox* speelt;        // CheckBox1
    QListWidget* competities; // CheckListBox1, an item per competition of `competities`, its number in the item data
};
// Makes them in `ouder`, added to `in`; every item unticked.
TeamKeuzeVelden BouwTeamKeuze(QWidget* ouder, QBoxLayout* in, const TCompetitiegeg& gegevens, const std::vector<int>& competities);

// Opens the participant editor of team `lid` for each of `competities` (on `sel` with that competition),
// makes a competition's start values again when its editor changed them, and gives the competitions
// whose editor was cancelled.
std::vector<int> OpenDeelnemerEditors(Programma& p, Diensten& d, QWidget* eigenaar, const Selectie& sel, int lid,
                                      const std::vector<int>& competities);

} // namespace club
