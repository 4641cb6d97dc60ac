// The entry fields of a person, shared by the add and the edit dialog: five rows of labelled
// fields, each text limited to its column, the initials and postal code in upper case.
#pragma once

#include "members/spelerbewerken.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace club {

class TMyComboBox;

class SpelerVelden : public QWidget {
    Q_OBJECT
public:
    // `metAfgevoerd`: the edit dialog's "gone" box; `emailBreedte` the e-mail field's width.
    SpelerVelden(QWidget* parent, bool metAfgevoerd, int emailBreedte);

    SpelerGegevens Lees() const;
    void Toon(const SpelerGegevens& g);
    // Empties every field; the title keeps its choice.
    void Leeg();
    // The control of a field, to put the cursor in.
    QWidget* Veld(SpelerVeld v, const SpelerTekstVeld* tekst = nullptr) const;

    std::vector<QLineEdit*> Edits;      // Edit1..Edit16
    TMyComboBox* MyComboBox1 = nullptr; // sex
    TMyComboBox* MyComboBox2 = nullptr; // title
    QCheckBox* CheckBox1 = nullptr;     // gone (edit dialog only)

private:
    QLineEdit* Edit(QString SpelerGegevens::*veld) const;
};

} // namespace club
