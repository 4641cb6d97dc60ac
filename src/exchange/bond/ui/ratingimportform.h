// The federation's rating list taken into the register: the competitions whose start ratings follow it
// (all ticked), the choice to empty those start ratings first, and the file. The core reads the file
// whole and writes everything at once.
#pragma once

#include "bondsbestandenui.h"

class QCheckBox;

namespace club {

class TCheckListBox;

class TImportKNSBRatingForm : public TUitwisselingForm {
public:
    TImportKNSBRatingForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    TCheckListBox* competitiesLijst = nullptr; // CheckListBox1: the competitions whose start ratings follow the list
    QCheckBox* leegmakenVink = nullptr;        // CheckBox1: those start ratings emptied first

    // Reads file `pad` whole, asks, and stores its ratings; true when they were stored.
    bool Importeer(const QString& pad);

protected:
    // Chooses the file, imports it and closes.
    void Uitvoeren() override;
};

} // namespace club
