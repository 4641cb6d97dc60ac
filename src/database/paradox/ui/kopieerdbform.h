// The dialog shown while an old database is converted at start-up: the kit's progress dialog with a
// bar over the tables copied and, under the panel's text, the rows copied so far. It runs the
// conversion once it is on screen and closes by itself, Accepted when the conversion succeeded,
// Rejected when it did not (the conversion has told the user why).
#pragma once

#include "app/state/diensten.h"
#include "app/ui/kit/voortgangform.h"

namespace club {

struct Programma;

class TCopyDBForm : public TVoortgangForm {
public:
    // `tabellen`: the number of tables the conversion copies (the bar's end).
    TCopyDBForm(Programma& p, Diensten::ConversieWerk werk, int tabellen, QWidget* parent = nullptr);

protected:
    bool Werk(const Progress& voortgang) override;

private:
    void Rijen(int gedaan, int totaal);

    Programma& p_;
    Diensten::ConversieWerk werk_;
    QString tekst_; // the panel's own text, above the rows line
};

} // namespace club
