// The entry controls of a person, shared by the add and the edit dialog: five rows of labelled boxes,
// named as the form texts know them (Edit1..Edit16, the sex list MyComboBox1, the title list
// MyComboBox2 and, in the edit dialog, the check box CheckBox1). Which field each control edits, and
// how it is limited, is the dialog's table of controls over the person's fields.
#pragma once

#include "members/spelerbewerken.h"

#include "app/ui/kit/veldbesturing.h"

#include <QWidget>
#include <vector>

namespace club {

// Builds the controls in a panel of `dialoog` (`metAfgevoerd`: the edit dialog's "gone" box;
// `emailBreedte` the e-mail box's width) and returns it.
QWidget* BouwSpelerVelden(QWidget* dialoog, bool metAfgevoerd, int emailBreedte);

// The add dialog's table of controls; the edit dialog's adds the "gone" box.
std::vector<Besturingsregel<Speler>> SpelerToevoegenBesturingen();
std::vector<Besturingsregel<Speler>> SpelerWijzigenBesturingen();

} // namespace club
