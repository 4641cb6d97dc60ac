// The pairing program's document of one Keizer competition: the competition chosen, the file handed to
// the save-and-send dialog. The export changes nothing in the database.
#pragma once

#include "bondsbestandenui.h"

namespace club {

class TExportSysteemKeizerForm : public TKeizerBestandForm {
public:
    TExportSysteemKeizerForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    // Writes the chosen competition's document and hands it over; false when it is no Keizer
    // competition (told) or the file could not be written.
    bool Exporteer();

protected:
    void Uitvoeren() override;
};

} // namespace club
