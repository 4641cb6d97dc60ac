// What the add and change dialogs of the tournament teams share: the chosen team's name, the tick for
// playing in one or more competitions and the team competitions to tick, one above the other.
#pragma once

#include "app/records/competitiegeg.h"

#include <vector>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QListWidget;
class QWidget;

namespace club {

struct TeamKeuzeVelden {
    QLabel* naam;             // Label1, data: plain text
    QCheckBox* speelt;        // CheckBox1
    QListWidget* competities; // CheckListBox1, an item per competition of `competities`, its number in the item data
};
// Makes them in `ouder`, added to `in`; every item unticked.
TeamKeuzeVelden BouwTeamKeuze(QWidget* ouder, QBoxLayout* in, const TCompetitiegeg& gegevens, const std::vector<int>& competities);

} // namespace club
